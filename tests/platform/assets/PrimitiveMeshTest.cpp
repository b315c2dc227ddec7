/*
 * Checks that JSON descriptions of primitive shapes turn into the same meshes as direct factory
 * calls, and that bad descriptions give no mesh and exact error messages. The table tests push
 * each description through Build, which parses the text, runs the mesh builder with a fresh
 * context and hands back the errors gathered there. Expected geometry comes from wt::MeshFactory
 * instead of stored vertices, so the tests pin how fields and defaults map to factory arguments,
 * not the geometry itself. The last test goes through the asset loader with a mesh file.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/assets/MeshFactory.h"
#include "platform/assets/PrimitiveMesh.h"
#include "support/SceneFixtures.h"

namespace washtown::testing {
namespace {

// The file and object names in the context are the ones the expected messages start with. The
// caller's error list is replaced, not appended to; malformed JSON throws in parse before the
// builder runs.
std::shared_ptr<wt::Mesh> Build(const char* text, std::vector<std::string>* errors = nullptr) {
    wt::FieldContext context{"meshes/Shape.json", "(mesh)", "", {}, {}, {}};
    auto mesh = wt::BuildPrimitiveMesh(nlohmann::json::parse(text), context);
    if (errors) *errors = context.errors;
    return mesh;
}

struct GoodShape {
    const char* json;
    std::function<wt::Mesh()> expected;
};

TEST(PrimitiveMesh, DescriptionsBuildTheFactoryShapes) {
    // Rows that leave fields out pin the defaults: a Box without a size is 1 on each side, and a
    // bare Sphere has radius 0.5 with the factory's own segment and ring counts.
    const GoodShape shapes[] = {
        {R"({"primitive": "Box", "size": [1, 0.5, 2]})", [] { return wt::MeshFactory::Box({1.0f, 0.5f, 2.0f}); }},
        {R"({"primitive": "Box"})", [] { return wt::MeshFactory::Box(glm::vec3(1.0f)); }},
        {R"({"primitive": "Plane", "size": [4, 2]})", [] { return wt::MeshFactory::Plane(4.0f, 2.0f); }},
        {R"({"primitive": "Cylinder", "radius": 0.4, "height": 2, "segments": 12})",
         [] { return wt::MeshFactory::Cylinder(0.4f, 2.0f, 12); }},
        {R"({"primitive": "Sphere", "radius": 2, "segments": 8, "rings": 4})",
         [] { return wt::MeshFactory::Sphere(2.0f, 8, 4); }},
        {R"({"primitive": "Sphere"})", [] { return wt::MeshFactory::Sphere(0.5f); }},
        {R"({"primitive": "Capsule", "radius": 0.5, "height": 3, "segments": 10, "ringsPerCap": 3})",
         [] { return wt::MeshFactory::Capsule(0.5f, 3.0f, 10, 3); }},
    };
    for (const GoodShape& shape : shapes) {
        std::vector<std::string> errors;
        const auto mesh = Build(shape.json, &errors);
        // The first error is read only when there is one, since front() on an empty vector is
        // undefined.
        ASSERT_TRUE(mesh) << shape.json << ": " << (errors.empty() ? "" : errors.front());
        const wt::Mesh expected = shape.expected();
        // Compared without tolerance: a number such as 0.4 in the JSON has to reach the factory as
        // the same float as the literal 0.4f.
        EXPECT_EQ(mesh->positions, expected.positions) << shape.json;
        EXPECT_EQ(mesh->uvs, expected.uvs) << shape.json;
        EXPECT_EQ(mesh->indices, expected.indices) << shape.json;
    }
}

TEST(PrimitiveMesh, UvScaleRepeatsTheTexture) {
    const auto tiled = Build(R"({"primitive": "Plane", "size": [80, 80], "uvScale": [20, 10]})");
    ASSERT_TRUE(tiled);
    const wt::Mesh plain = wt::MeshFactory::Plane(80.0f, 80.0f);
    ASSERT_EQ(tiled->uvs.size(), plain.uvs.size());
    // The scale works per axis: a uv of (1, 1) has to come out as (20, 10). The size check above
    // keeps both indexes in range.
    for (std::size_t i = 0; i < plain.uvs.size(); ++i) EXPECT_EQ(tiled->uvs[i], plain.uvs[i] * glm::vec2(20.0f, 10.0f));
}

struct BadShape {
    const char* json;
    std::vector<std::string> errors;
};

TEST(PrimitiveMesh, BadDescriptionsNameFileAndField) {
    const std::string at = "meshes/Shape.json: object '(mesh)', field ";
    // The whole list is compared, in order. The Cylinder row expects three errors, so the builder
    // must carry on after a bad field. For the Capsule, radius 1 asks for a height of at least 2,
    // so 1.5 is refused.
    const BadShape shapes[] = {
        {R"({"primitive": "Cone"})",
         {at + "'primitive': unknown shape 'Cone'; known shapes: Box, Plane, Cylinder, Sphere, Capsule"}},
        {R"({"primitive": 3})", {at + "'primitive': expected a shape name, found number"}},
        {R"({"primitive": "Box", "size": [1, 2]})", {at + "'size': expected an array of 3 numbers"}},
        {R"({"primitive": "Box", "size": [1, 0, 2]})", {at + "'size': must be positive, found 0.0"}},
        {R"({"primitive": "Box", "radius": 1})", {at + "'radius': unknown field"}},
        {R"({"primitive": "Box", "positions": []})", {at + "'positions': unknown field"}},
        {R"({"primitive": "Plane", "uvScale": [0, 1]})", {at + "'uvScale': must be positive, found 0.0"}},
        {R"({"primitive": "Cylinder", "radius": -1, "height": 0, "segments": 2})",
         {at + "'radius': must be positive, found -1.0", at + "'height': must be positive, found 0.0",
          at + "'segments': must be from 3 to 256, found 2"}},
        {R"({"primitive": "Sphere", "rings": 1000})", {at + "'rings': must be from 2 to 256, found 1000"}},
        {R"({"primitive": "Sphere", "segments": 1.5})", {at + "'segments': expected an integer, found number"}},
        {R"({"primitive": "Capsule", "radius": 1, "height": 1.5})",
         {at + "'height': must be at least twice the radius (2.0), found 1.5"}},
        {R"({"primitive": "Capsule", "ringsPerCap": 0})", {at + "'ringsPerCap': must be from 1 to 256, found 0"}},
    };
    for (const BadShape& shape : shapes) {
        std::vector<std::string> errors;
        EXPECT_EQ(Build(shape.json, &errors), nullptr) << shape.json;
        EXPECT_EQ(errors, shape.errors) << shape.json;
    }
}

TEST_F(FixtureAssets, MeshFilesMayDescribeAPrimitive) {
    std::string error;
    const auto mesh = wt::Assets::Load<wt::Mesh>("meshes/Crate.json", error);
    ASSERT_TRUE(mesh) << error;
    // A loaded mesh is named after its asset path, and the file has to describe a 1 x 0.5 x 2 box.
    EXPECT_EQ(mesh->name, "meshes/Crate.json");
    EXPECT_EQ(mesh->positions, wt::MeshFactory::Box({1.0f, 0.5f, 2.0f}).positions);
}

}  // namespace
}  // namespace washtown::testing
