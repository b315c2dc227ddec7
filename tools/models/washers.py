"""The pressure washers, held in first person. The spray leaves the nozzle's
tip, which sits 0.46 m ahead of the model's origin and 0.02 m above it (in
the game's axes), where the washer's nozzle object emits.
Parts: Gun (grip, trigger and housing), Lance, Nozzle, and for some a Tank.
"""

import math

import bmesh
from mathutils import Matrix, Vector

import kit

TIP_FORWARD = 0.46
TIP_UP = 0.02


class Recipe:
    def __init__(self, name, colour, lance_length, nozzle, tank=None, lances=1):
        self.name = name
        self.colour = colour
        self.lance_length = lance_length  # from the housing's front to the nozzle's back
        self.nozzle = nozzle              # "round", "fan" or "turbo"
        self.tank = tank                  # None, "bottle" or "box"
        self.lances = lances


def gun(recipe):
    body = kit.material("Washer " + recipe.colour, recipe.colour, metallic=0.1, roughness=0.45)
    grip_mat = kit.material("Grip", "trim", roughness=0.8)
    housing = kit.box_bmesh((0.065, 0.2, 0.075), (0, 0.12, 0.0))
    grip = kit.box_bmesh((0.045, 0.055, 0.13), (0, 0.0, 0.0))
    bmesh.ops.rotate(grip, verts=grip.verts, cent=(0, 0, 0), matrix=Matrix.Rotation(math.radians(-18), 3, "X"))
    bmesh.ops.translate(grip, vec=Vector((0, 0.17, -0.09)), verts=grip.verts)
    guard = kit.box_bmesh((0.02, 0.07, 0.012), (0, 0.1, -0.075))
    hose = kit.cylinder_bmesh(0.016, 0.05, 10, "Y", (0, 0.245, -0.01))
    g = kit.object_from_bmesh("Gun", kit.merge([housing, guard, hose]), body)
    kit.bevel(g, 0.012, 2)
    gr = kit.object_from_bmesh("Grip", grip, grip_mat, g)
    kit.bevel(gr, 0.012, 2)
    trigger = kit.box("Trigger", (0.014, 0.025, 0.05), (0, 0.085, -0.055), kit.material("Trigger", "trim"), g,
                      round_by=0.005)
    return g, trigger


def lance(recipe, parent):
    steel = kit.material("Lance steel", "chrome", metallic=0.9, roughness=0.25)
    start = 0.02  # the housing's front, forward is -Y
    end = TIP_FORWARD - nozzle_length(recipe)
    parts = []
    offsets = [0.0] if recipe.lances == 1 else [-0.018, 0.018]
    for x in offsets:
        parts.append(kit.cylinder_bmesh(0.009, end - start, 10, "Y", (x, -(start + end) / 2, TIP_UP)))
    collar = kit.cylinder_bmesh(0.02, 0.035, 12, "Y", (0, -start - 0.015, TIP_UP))
    obj = kit.object_from_bmesh("Lance", kit.merge(parts + [collar]), steel, parent)
    return obj


def nozzle_length(recipe):
    return {"round": 0.03, "fan": 0.035, "turbo": 0.07}[recipe.nozzle]


def nozzle(recipe, parent):
    brass = kit.material("Nozzle " + recipe.nozzle, {"round": "yellow", "fan": "red", "turbo": "trim"}[recipe.nozzle],
                         metallic=0.4, roughness=0.4)
    length = nozzle_length(recipe)
    centre = (0, -(TIP_FORWARD - length / 2), TIP_UP)
    if recipe.nozzle == "round":
        bm = kit.cylinder_bmesh(0.016, length, 12, "Y", centre, radius_top=0.011)
    elif recipe.nozzle == "fan":
        bm = kit.box_bmesh((0.05 if recipe.lances == 1 else 0.07, length, 0.018), centre)
    else:
        bm = kit.cylinder_bmesh(0.024, length, 14, "Y", centre, radius_top=0.014)
    obj = kit.object_from_bmesh("Nozzle", bm, brass, parent)
    kit.bevel(obj, 0.004, 1)
    return obj


def tank(recipe, parent):
    mat = kit.material("Tank " + recipe.colour, "white", metallic=0.0, roughness=0.5)
    if recipe.tank == "bottle":
        obj = kit.cylinder("Tank", 0.04, 0.14, 14, "Y", (0, 0.06, -0.07), mat, parent, round_by=0.015)
    else:
        obj = kit.box("Tank", (0.06, 0.12, 0.07), (0, 0.06, 0.075), mat, parent, round_by=0.015)
    cap_mat = kit.material("Cap " + recipe.colour, recipe.colour)
    if recipe.tank == "bottle":
        kit.cylinder("Tank cap", 0.018, 0.02, 10, "Y", (0, -0.02, -0.07), cap_mat, obj)
    else:
        kit.cylinder("Tank cap", 0.014, 0.02, 10, "Z", (0, 0.06, 0.115), cap_mat, obj)
    return obj


def build(recipe):
    g, _ = gun(recipe)
    lance(recipe, g)
    nozzle(recipe, g)
    if recipe.tank:
        tank(recipe, g)
    return g


COMPACT = Recipe("WasherCompact", "yellow", 0.3, "round")
JET = Recipe("WasherJet", "blue", 0.34, "fan")
PRO = Recipe("WasherPro", "red", 0.34, "turbo", tank="bottle")
TANK = Recipe("WasherTank", "green", 0.34, "fan", tank="box")
TWIN = Recipe("WasherTwin", "orange", 0.34, "fan", tank="bottle", lances=2)

ALL = [COMPACT, JET, PRO, TANK, TWIN]
