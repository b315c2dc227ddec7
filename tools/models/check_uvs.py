#!/usr/bin/env python3
"""Checks the UVs of every textured part of the given models: washing paints
into a part's texture by UV, so each texel may belong to one place only and
every UV must lie in the texture. Prints each part's share of texels claimed
twice; exits 1 when a part is outside the unit square or overlaps.

    tools/models/check_uvs.py assets/models/*.glb
"""
import json
import struct
import sys

GRID = 256
ALLOWED_OVERLAP = 0.002  # texel centres exactly on a shared edge may count twice


def read_glb(path):
    data = open(path, "rb").read()
    length = struct.unpack_from("<I", data, 12)[0]
    gltf = json.loads(data[20:20 + length])
    binary = data[20 + length + 8:]
    return gltf, binary


def accessor(gltf, binary, index):
    acc = gltf["accessors"][index]
    view = gltf["bufferViews"][acc["bufferView"]]
    width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}[acc["type"]]
    fmt = {5126: "f", 5125: "I", 5123: "H", 5121: "B"}[acc["componentType"]]
    start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
    size = struct.calcsize(fmt)
    stride = view.get("byteStride", size * width)
    return [struct.unpack_from("<" + fmt * width, binary, start + i * stride) for i in range(acc["count"])]


def triangles(gltf, binary, mesh):
    for primitive in mesh["primitives"]:
        if "TEXCOORD_0" not in primitive["attributes"]:
            continue
        uv = accessor(gltf, binary, primitive["attributes"]["TEXCOORD_0"])
        order = [i[0] for i in accessor(gltf, binary, primitive["indices"])]
        for k in range(0, len(order), 3):
            yield uv[order[k]], uv[order[k + 1]], uv[order[k + 2]]


def coverage(tris):
    """Texel-centre hits per texel of a GRID x GRID texture."""
    hits = bytearray(GRID * GRID)
    for a, b, c in tris:
        area = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])
        if abs(area) < 1e-12:
            continue
        lo_x = max(0, int(min(a[0], b[0], c[0]) * GRID))
        hi_x = min(GRID - 1, int(max(a[0], b[0], c[0]) * GRID))
        lo_y = max(0, int(min(a[1], b[1], c[1]) * GRID))
        hi_y = min(GRID - 1, int(max(a[1], b[1], c[1]) * GRID))
        for y in range(lo_y, hi_y + 1):
            py = (y + 0.5) / GRID
            for x in range(lo_x, hi_x + 1):
                px = (x + 0.5) / GRID
                w0 = (b[0] - px) * (c[1] - py) - (c[0] - px) * (b[1] - py)
                w1 = (c[0] - px) * (a[1] - py) - (a[0] - px) * (c[1] - py)
                w2 = (a[0] - px) * (b[1] - py) - (b[0] - px) * (a[1] - py)
                if (w0 >= 0 and w1 >= 0 and w2 >= 0) or (w0 <= 0 and w1 <= 0 and w2 <= 0):
                    hits[y * GRID + x] = min(255, hits[y * GRID + x] + 1)
    return hits


def check(path):
    gltf, binary = read_glb(path)
    ok = True
    for node in gltf["nodes"]:
        if "mesh" not in node:
            continue
        tris = list(triangles(gltf, binary, gltf["meshes"][node["mesh"]]))
        if not tris:
            continue
        outside = sum(1 for t in tris for u, v in t if not (0 <= u <= 1 and 0 <= v <= 1))
        hits = coverage(tris)
        used = sum(1 for h in hits if h)
        twice = sum(1 for h in hits if h > 1)
        share = twice / max(used, 1)
        bad = outside or share > ALLOWED_OVERLAP
        ok = ok and not bad
        print(f"{'FAIL' if bad else 'ok  '} {path}#{node['name']}: {used / GRID / GRID:.0%} of the texture used, "
              f"{share:.2%} claimed twice, {outside} UVs outside")
    return ok


def main():
    results = [check(path) for path in sys.argv[1:]]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
