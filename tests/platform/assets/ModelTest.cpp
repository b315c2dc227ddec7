/*
 * Feeds binary glTF files built in memory to the parser and checks the resulting model or the
 * error text. A test takes a valid file from the builder, edits its JSON or its binary part, and
 * only then has it serialised and parsed, so edits must come first. The good cases follow the
 * conversions on import: x is mirrored, linear colours become sRGB and roughness becomes gloss.
 * The bad cases expect no model and a message that starts with the file's path.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/assets/Model.h"
#include "support/GlbBuilder.h"

namespace washtown::testing {
namespace {

// The fixed path matters to the callers: it returns as the prefix of error messages and in the
// names of embedded textures.
std::shared_ptr<wt::Model> Parse(const GlbBuilder& builder, std::string& error) {
    return wt::ParseGlb("models/Test.glb", builder.Bytes(), error);
}

TEST(GlbModel, NodesMeshesAndMaterialsArriveInOurAxesAndColours) {
    std::string error;
    auto model = Parse(GlbBuilder::Triangle(), error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->nodes.size(), 2u);
    EXPECT_EQ(model->roots, std::vector<int>{0});
    const wt::ModelNode* part = model->FindNode("Part");
    ASSERT_TRUE(part);
    // Parent and child links are indices into the node list, and both directions have to agree.
    EXPECT_EQ(part->parent, 0);
    EXPECT_EQ(model->nodes[0].children, std::vector<int>{1});
    EXPECT_EQ(part->translation, glm::vec3(-1, 2, 3)) << "glTF is right-handed: x turns round";
    ASSERT_EQ(part->primitives.size(), 1u);
    const wt::Mesh& mesh = *part->primitives[0].mesh;
    ASSERT_EQ(mesh.positions.size(), 3u);
    EXPECT_EQ(mesh.positions[1], glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh.uvs[1], glm::vec2(1, 0));
    // Mirroring one axis reverses the winding of every triangle, so the importer has to turn the
    // corner order round as well. The cross product would point away from the normal if it did
    // not.
    const glm::vec3 face = glm::cross(mesh.positions[mesh.indices[1]] - mesh.positions[mesh.indices[0]],
                                      mesh.positions[mesh.indices[2]] - mesh.positions[mesh.indices[0]]);
    EXPECT_GT(glm::dot(face, mesh.normals[0]), 0.0f) << "still counter-clockwise seen from the normal's side";
    ASSERT_EQ(mesh.colors.size(), 3u);
    EXPECT_NEAR(mesh.colors[1].r, 0.7354f, 1e-3f) << "linear 0.5 shown as sRGB";
    EXPECT_FLOAT_EQ(mesh.colors[2].a, 0.5f) << "alpha is not a colour";

    ASSERT_EQ(part->primitives[0].material, 0);
    const wt::Material& paint = *model->materials[0];
    // This is 0.25 in linear light: 1.055 * 0.25^(1/2.4) - 0.055 = 0.5371. The metallic value
    // below is a plain factor and passes through without conversion.
    EXPECT_NEAR(paint.colors.at("_Color").g, 0.5371f, 1e-3f);
    EXPECT_FLOAT_EQ(paint.GetFloat("_Metallic"), 0.75f);
    EXPECT_FLOAT_EQ(paint.GetFloat("_Gloss"), 0.75f) << "gloss is one minus roughness";
    EXPECT_EQ(paint.GetTexture("_TextureSample1"), nullptr);
}

TEST(GlbModel, LeftOutPartsGetSensibleDefaults) {
    GlbBuilder builder = GlbBuilder::Triangle();
    auto& primitive = builder.gltf["meshes"][0]["primitives"][0];
    // glTF makes normals, colours, indices and material optional, so the file stays valid with all
    // four removed.
    primitive["attributes"].erase("NORMAL");
    primitive["attributes"].erase("COLOR_0");
    primitive.erase("indices");
    primitive.erase("material");
    // glTF matrices are stored column by column: 2 on the diagonal is the scale, and the 5 in the
    // last column is the x translation. The parser has to split the matrix into these parts and
    // mirror x to -5.
    builder.gltf["nodes"][0]["matrix"] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 5, 0, 0, 1};
    std::string error;
    auto model = Parse(builder, error);
    ASSERT_TRUE(model) << error;
    const wt::ModelNode& root = model->nodes[0];
    EXPECT_EQ(root.scale, glm::vec3(2.0f));
    EXPECT_NEAR(root.translation.x, -5.0f, 1e-5f);
    const wt::ModelPrimitive& primitive0 = model->FindNode("Part")->primitives[0];
    // Minus one stands for no material, as 0 is a valid index.
    EXPECT_EQ(primitive0.material, -1);
    const wt::Mesh& mesh = *primitive0.mesh;
    EXPECT_EQ(mesh.triangleCount(), 1u) << "without indices the vertices are the triangles";
    ASSERT_EQ(mesh.normals.size(), 3u);
    EXPECT_NEAR(mesh.normals[0].z, 1.0f, 1e-5f) << "normals computed from the triangle";
    // Missing colours leave the list empty, whereas missing normals are filled in.
    EXPECT_TRUE(mesh.colors.empty());
}

TEST(GlbModel, AnEmbeddedBaseColourTextureBecomesTheSurfaceTexture) {
    GlbBuilder builder = GlbBuilder::Triangle();
    // A 1x1 opaque green PNG.
    const std::vector<unsigned char> png = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
        0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0x60, 0xF8, 0xCF, 0x00, 0x00, 0x02, 0x02, 0x01, 0x00, 0x7B,
        0x09, 0x81, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    while (builder.bin.size() % 4) builder.bin.push_back('\0');
    // The offset is the size of the binary part before the image is appended, so this entry has to
    // be written first. The padding above keeps that offset a multiple of 4.
    builder.gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", builder.bin.size()}, {"byteLength", png.size()}});
    builder.bin.append(png.begin(), png.end());
    // The outermost braces make an array holding one image, and size minus one is the index of the
    // view just added.
    builder.gltf["images"] = {{{"name", "Decal"}, {"bufferView", builder.gltf["bufferViews"].size() - 1}, {"mimeType", "image/png"}}};
    builder.gltf["textures"] = {{{"source", 0}}};
    // The lookup runs from material to texture 0, from there to image 0, and on to the buffer view
    // with the PNG bytes.
    builder.gltf["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
    std::string error;
    auto model = Parse(builder, error);
    ASSERT_TRUE(model) << error;
    auto texture = model->materials[0]->GetTexture("_TextureSample1");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 1);
    // The second byte of the only pixel is its green channel.
    EXPECT_EQ(texture->texels[1], 255) << "green";
    // The name joins the file path and the image's own name with a hash sign, so images from
    // different files stay apart.
    EXPECT_EQ(texture->name, "models/Test.glb#Decal");
}

TEST(GlbModel, SkinsAndClipsArriveInOurAxes) {
    std::string error;
    auto model = Parse(GlbBuilder::SkinnedTriangle(), error);
    ASSERT_TRUE(model) << error;
    const wt::ModelNode* part = model->FindNode("Part");
    ASSERT_EQ(part->skin, 0);
    ASSERT_EQ(model->skins.size(), 1u);
    // Joints are named by node index, so they point into the same list as parents and children.
    EXPECT_EQ(model->skins[0].joints, std::vector<int>{2});
    EXPECT_EQ(model->skins[0].inverseBindMatrices[0], glm::mat4(1.0f));
    const wt::Mesh& mesh = *part->primitives[0].mesh;
    ASSERT_EQ(mesh.joints.size(), 3u);
    // The vertex hangs wholly on the first joint slot, and the remaining slots carry no weight.
    EXPECT_EQ(mesh.weights[1], glm::vec4(1, 0, 0, 0));
    ASSERT_EQ(model->clips.size(), 2u);
    const wt::AnimationClip& walking = model->clips[0];
    EXPECT_EQ(walking.name, "Walking");
    EXPECT_FLOAT_EQ(walking.duration, 1.0f);
    ASSERT_EQ(walking.channels.size(), 1u);
    EXPECT_EQ(walking.channels[0].node, "Bone");
    // Sampling at the clip's full duration returns the last key. Its x is negative here because
    // the importer mirrors animated translations too; otherwise a bone would leave its mirrored
    // rest position in the wrong direction.
    EXPECT_EQ(walking.channels[0].Sample(1.0f), glm::vec4(-1, 0, 0, 0)) << "translations mirror like nodes";
}

// One way to spoil a valid file. The expected text is only a fragment of the message, so the
// wording around it may change.
struct BadFile {
    const char* name;
    std::function<void(GlbBuilder&)> breakIt;
    const char* expected;
};

TEST(GlbModel, BadFilesAreRefusedWithTheFileAndTheFault) {
    // Each edit leaves the rest of the file valid, so the fault it introduces is the one that gets
    // reported. The out-of-range index is written straight into the binary part, while most other
    // rows change only the JSON.
    const BadFile cases[] = {
        {"not glTF 2.0", [](GlbBuilder& b) { b.gltf["asset"]["version"] = "1.0"; }, "not a glTF 2.0 binary"},
        {"missing buffer", [](GlbBuilder& b) { b.gltf["bufferViews"][0]["buffer"] = 3; }, "buffer 3 is missing"},
        {"outside buffer file",
         [](GlbBuilder& b) { b.gltf["buffers"] = {{{"byteLength", 400}, {"uri", "../../etc/passwd"}}}; },
         "outside file"},
        {"accessor past the buffer", [](GlbBuilder& b) { b.gltf["accessors"][0]["count"] = 1000; },
         "accessor 0 reaches past its buffer"},
        {"view past the buffer", [](GlbBuilder& b) { b.gltf["bufferViews"][1]["byteLength"] = 1u << 30; },
         "reaches past its buffer"},
        {"index out of range", [](GlbBuilder& b) { b.bin[b.bin.size() - 2] = 9; },
         "mesh 'PartMesh' primitive 0: index 9 is past the last vertex"},
        {"lines", [](GlbBuilder& b) { b.gltf["meshes"][0]["primitives"][0]["mode"] = 1; },
         "only triangle lists are supported, found mode 1"},
        {"strips", [](GlbBuilder& b) { b.gltf["meshes"][0]["primitives"][0]["mode"] = 5; }, "found mode 5"},
        {"no positions", [](GlbBuilder& b) { b.gltf["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); },
         "has no POSITION"},
        {"uv of the wrong size", [](GlbBuilder& b) { b.gltf["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_0"] = 0; },
         "TEXCOORD_0: expected 2 components, found 3"},
        {"missing material", [](GlbBuilder& b) { b.gltf["meshes"][0]["primitives"][0]["material"] = 4; },
         "material 4 does not exist"},
        {"missing mesh", [](GlbBuilder& b) { b.gltf["nodes"][1]["mesh"] = 7; }, "node 'Part': mesh 7 does not exist"},
        {"own child", [](GlbBuilder& b) { b.gltf["nodes"][1]["children"] = {1}; }, "child 1 is not another node"},
        {"two parents", [](GlbBuilder& b) { b.gltf["nodes"].push_back({{"name", "Other"}, {"children", {1}}}); },
         "node 'Part' has two parents"},
        {"cycle",
         [](GlbBuilder& b) {
             // Node 0 already has node 1 as its child, so this closes a loop in which each node
             // has exactly one parent. The check for two parents therefore cannot catch it.
             b.gltf["nodes"][1]["children"] = {0};
             // Emptying the scene's list keeps node 0 from being named as a root while it is also
             // a child.
             b.gltf["scenes"][0]["nodes"] = nlohmann::json::array();
         },
         "parents form a cycle"},
        {"joint past the skin",
         [](GlbBuilder& b) {
             // The default triangle has no skin, so the whole builder is replaced before the edit.
             b = GlbBuilder::SkinnedTriangle();
             // Twelve bytes are four joint slots for each of three vertices, all naming joint 3.
             // The type code 5121 means unsigned byte in glTF. With one joint in the skin, only 0
             // would be valid.
             const int joints = b.Add(std::vector<std::uint8_t>(12, 3), 5121, "VEC4", 4);
             b.gltf["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"] = joints;
         },
         "a vertex names joint 3 of a skin with 1"},
        {"cubic keys",
         [](GlbBuilder& b) {
             b = GlbBuilder::SkinnedTriangle();
             b.gltf["animations"][0]["samplers"][0]["interpolation"] = "CUBICSPLINE";
         },
         "cubic spline keys are not supported"},
        {"float indices",
         [](GlbBuilder& b) { b.gltf["meshes"][0]["primitives"][0]["indices"] = 0; },
         "indices must be unsigned integer scalars"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        // A fresh builder for each row keeps one fault from leaking into the next.
        GlbBuilder builder = GlbBuilder::Triangle();
        bad.breakIt(builder);
        std::string error;
        EXPECT_FALSE(Parse(builder, error));
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind("models/Test.glb: ", 0), 0u) << error;
        EXPECT_NE(error.find(bad.expected), std::string::npos) << error;
    }
}

TEST(GlbModel, TruncatedFilesAreRefusedAtEveryLength) {
    const std::string whole = GlbBuilder::Triangle().Bytes();
    // Begins with an empty file and stops short of the whole one. As 7 shares no factor with 4,
    // the cuts fall at every alignment within the four-byte fields, not just between them.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        std::string error;
        EXPECT_FALSE(wt::ParseGlb("models/Cut.glb", whole.substr(0, length), error)) << length;
        // Every cut must give an error text as well as no model, whichever part of the file it
        // falls in.
        EXPECT_EQ(error.rfind("models/Cut.glb: ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace washtown::testing
