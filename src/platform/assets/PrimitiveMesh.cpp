/*
 * Turns a JSON description such as {"primitive": "Sphere", "radius": 1} into a mesh. FindPrimitive
 * picks a table entry by name, and its builder reads the remaining keys into a shape struct, runs
 * Check and calls Make, which hands over to MeshFactory. BuildPrimitiveMesh then scales the UVs. A
 * new shape needs a struct with Reflect, Check and Make and a row in Primitives(); problems are
 * reported through the FieldContext.
 */
#include "platform/assets/PrimitiveMesh.h"

#include <functional>
#include <optional>
#include <string>

#include "platform/assets/MeshFactory.h"
#include "platform/engine/MathCodecs.h"
#include "platform/engine/RecordCodec.h"

namespace wt {
namespace {

constexpr int kMaxSegments = 256;  // beyond this a shape costs more than it shows

// Goes through JSON to get a short form: 0.5 prints as "0.5", where std::to_string would give
// "0.500000".
std::string Number(float value) { return nlohmann::json(value).dump(); }

// Zero fails as well as negatives, and so does NaN, since it compares false.
bool Positive(float value, const char* field, FieldContext& context) {
    if (value > 0.0f) return true;
    context.field = field;
    context.Fail("must be positive, found " + Number(value));
    return false;
}

bool Positive(glm::vec2 value, const char* field, FieldContext& context) {
    // Testing the smallest component covers them all, and it is the one reported: (2, -1) fails
    // with -1.
    return Positive(glm::min(value.x, value.y), field, context);
}

bool Positive(glm::vec3 value, const char* field, FieldContext& context) {
    return Positive(glm::min(value.x, glm::min(value.y, value.z)), field, context);
}

// Both limits are inclusive. The upper one is shared by all shapes, while least depends on what
// the shape needs to enclose a volume.
bool InRange(int value, int least, const char* field, FieldContext& context) {
    if (value >= least && value <= kMaxSegments) return true;
    context.field = field;
    context.Fail("must be from " + std::to_string(least) + " to " + std::to_string(kMaxSegments) + ", found " +
                 std::to_string(value));
    return false;
}

struct BoxShape {
    glm::vec3 size{1.0f};
    static void Reflect(RecordBuilder<BoxShape>& r) { r.Field("size", &BoxShape::size); }
    bool Check(FieldContext& c) const { return Positive(size, "size", c); }
    Mesh Make() const { return MeshFactory::Box(size); }
};

struct PlaneShape {
    glm::vec2 size{1.0f};  // width along X, depth along Z
    static void Reflect(RecordBuilder<PlaneShape>& r) { r.Field("size", &PlaneShape::size); }
    bool Check(FieldContext& c) const { return Positive(size, "size", c); }
    Mesh Make() const { return MeshFactory::Plane(size.x, size.y); }
};

struct CylinderShape {
    float radius = 0.5f;
    float height = 1.0f;
    int segments = 32;
    static void Reflect(RecordBuilder<CylinderShape>& r) {
        r.Field("radius", &CylinderShape::radius)
            .Field("height", &CylinderShape::height)
            .Field("segments", &CylinderShape::segments);
    }
    bool Check(FieldContext& c) const {
        // Each result is stored before they are combined; chaining the calls with && would stop at
        // the first failure and hide the others.
        const bool radiusOk = Positive(radius, "radius", c);
        const bool heightOk = Positive(height, "height", c);
        const bool segmentsOk = InRange(segments, 3, "segments", c);
        return radiusOk && heightOk && segmentsOk;
    }
    Mesh Make() const { return MeshFactory::Cylinder(radius, height, segments); }
};

struct SphereShape {
    float radius = 0.5f;
    int segments = 32;
    int rings = 16;
    static void Reflect(RecordBuilder<SphereShape>& r) {
        r.Field("radius", &SphereShape::radius).Field("segments", &SphereShape::segments).Field("rings", &SphereShape::rings);
    }
    bool Check(FieldContext& c) const {
        const bool radiusOk = Positive(radius, "radius", c);
        const bool segmentsOk = InRange(segments, 3, "segments", c);
        // The minimums match those MeshFactory::Sphere clamps to, so a smaller number is reported
        // here and not quietly raised there.
        const bool ringsOk = InRange(rings, 2, "rings", c);
        return radiusOk && segmentsOk && ringsOk;
    }
    Mesh Make() const { return MeshFactory::Sphere(radius, segments, rings); }
};

struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f;  // both caps included
    int segments = 32;
    int ringsPerCap = 8;
    static void Reflect(RecordBuilder<CapsuleShape>& r) {
        r.Field("radius", &CapsuleShape::radius)
            .Field("height", &CapsuleShape::height)
            .Field("segments", &CapsuleShape::segments)
            .Field("ringsPerCap", &CapsuleShape::ringsPerCap);
    }
    bool Check(FieldContext& c) const {
        const bool segmentsOk = InRange(segments, 3, "segments", c);
        const bool ringsOk = InRange(ringsPerCap, 1, "ringsPerCap", c);
        // The height limit is derived from the radius, so a bad radius ends the check: with -1,
        // the limit would be a meaningless -2.
        if (!Positive(radius, "radius", c)) return false;
        // Radius 0.5 needs a height of at least 1, and exactly 1 is allowed and gives a sphere.
        // Anything shorter would come out taller than requested, because MeshFactory::Capsule
        // never makes the body negative.
        const bool heightOk = height >= 2.0f * radius;
        if (!heightOk) {
            c.field = "height";
            c.Fail("must be at least twice the radius (" + Number(2.0f * radius) + "), found " + Number(height));
        }
        return segmentsOk && ringsOk && heightOk;
    }
    Mesh Make() const { return MeshFactory::Capsule(radius, height, segments, ringsPerCap); }
};

using ShapeBuilder = std::function<std::optional<Mesh>(const nlohmann::json& parameters, FieldContext& context)>;

// Wraps one shape type in a common function signature, so different structs can sit in one table.
// Every call starts from a fresh Shape with its default values, and Make runs only after both
// reading and checking have succeeded.
template <class Shape>
ShapeBuilder Builder() {
    return [](const nlohmann::json& parameters, FieldContext& context) -> std::optional<Mesh> {
        Shape shape;
        if (!ReadRecord(parameters, shape, context) || !shape.Check(context)) return std::nullopt;
        return shape.Make();
    };
}

struct Primitive {
    const char* name;
    ShapeBuilder build;
};

// The table is built on first use, so it does not depend on the order in which other statics are
// initialised. It never changes afterwards, which keeps the pointers FindPrimitive returns valid.
const std::vector<Primitive>& Primitives() {
    static const std::vector<Primitive> primitives = {
        {"Box", Builder<BoxShape>()},
        {"Plane", Builder<PlaneShape>()},
        {"Cylinder", Builder<CylinderShape>()},
        {"Sphere", Builder<SphereShape>()},
        {"Capsule", Builder<CapsuleShape>()},
    };
    return primitives;
}

const Primitive* FindPrimitive(const nlohmann::json& name, FieldContext& context) {
    context.field = "primitive";
    if (!name.is_string()) {
        context.Fail("expected a shape name, found " + std::string(name.type_name()));
        return nullptr;
    }
    std::string known;
    // Names must match exactly, including case. The list of known names grows as entries are
    // passed over, so it is complete when the loop ends without a match.
    for (const Primitive& primitive : Primitives()) {
        if (name.get<std::string>() == primitive.name) return &primitive;
        known += (known.empty() ? "" : ", ") + std::string(primitive.name);
    }
    context.Fail("unknown shape '" + name.get<std::string>() + "'; known shapes: " + known);
    return nullptr;
}

}  // namespace

// The description must contain "primitive", because a const json cannot be indexed by a missing
// key; LoadMesh checks that before calling.
std::shared_ptr<Mesh> BuildPrimitiveMesh(const nlohmann::json& description, FieldContext& context) {
    const Primitive* primitive = FindPrimitive(description["primitive"], context);
    if (!primitive) return nullptr;
    // Works on a copy so keys can be removed. "primitive" and "uvScale" belong to no shape struct,
    // so they are taken out before the builder reads the rest as shape fields.
    nlohmann::json parameters = description;
    parameters.erase("primitive");
    glm::vec2 uvScale{1.0f};
    if (parameters.contains("uvScale")) {
        context.field = "uvScale";
        if (!FieldCodec<glm::vec2>::Read(parameters["uvScale"], uvScale, context) ||
            !Positive(uvScale, "uvScale", context))
            return nullptr;
        parameters.erase("uvScale");
    }
    // The field still names the key read last; clearing it keeps that name out of the shape's own
    // errors.
    context.field.clear();
    std::optional<Mesh> mesh = primitive->build(parameters, context);
    if (!mesh) return nullptr;
    // A scale of (2, 3) stretches UVs from [0,1] to 0..2 and 0..3, so a repeating texture tiles
    // twice by three times. The default of 1 changes nothing.
    for (glm::vec2& uv : mesh->uvs) uv *= uvScale;
    return std::make_shared<Mesh>(std::move(*mesh));
}

}  // namespace wt
