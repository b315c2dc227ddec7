/*
 * Builds scenes and prefabs around a small binary model and checks how scene entries reach into
 * the model's own nodes. An entry with "node" addresses an object that the model has already
 * created, so it can add components, set existing ones or move the part, and other entries can
 * refer to it by id. The fixture writes the model into a folder of its own and makes that the
 * asset root; Build then parses and builds a text in the fixture's world. Further tests cover the
 * messages for bad references and the asset check over all models.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/assets/Model.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/AssetCheck.h"
#include "platform/scene/SceneBuilder.h"
#include "support/GlbBuilder.h"
#include "support/SceneFixtures.h"

namespace washtown::testing {
namespace {

// An assets folder of its own holding models/Car.glb (the builder's triangle model).
class ModelScenes : public FixtureAssets {
protected:
    // root has an initializer in the class, so it is set before this body runs. Old files go
    // first, because a Broken.glb left by an earlier run would add errors.
    ModelScenes() {
        std::filesystem::remove_all(root);
        GlbBuilder::Triangle().Write(root / "models/Car.glb");
        wt::Assets::SetRoot(root);
    }

    void WriteFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. Build errors
    // are returned, not checked, so each test decides whether they are expected.
    wt::SceneBuildResult Build(const std::string& text) {
        wt::SceneDocument document;
        std::string error;
        EXPECT_TRUE(wt::ParseSceneDocument("scenes/Test.json", text, document, error)) << error;
        return wt::BuildScene(world, document, world.activeScene().handle);
    }

    static std::string Errors(const wt::SceneBuildResult& built) {
        std::string all;
        for (const std::string& e : built.errors) all += e + "\n";
        return all;
    }

    // One folder per test: ctest runs the tests of this fixture side by side.
    const std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) /
        ("washtown-models-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(ModelScenes, AModelBuildsItsNodesAndSceneDataReachesItsParts) {
    // Entry 2 has no name or position of its own: it addresses the node at Root/Part below object
    // 1. Entry 3 refers to that node by id 2, just like any other object.
    const auto built = Build(R"({"objects": [
        {"id": 1, "name": "Customer car", "model": "models/Car.glb", "position": [0, 0, 5]},
        {"id": 2, "parent": 1, "node": "Root/Part", "tag": "Body", "components": [{"type": "Counter"}]},
        {"id": 3, "name": "Zoo", "components": [{"type": "FieldZoo", "fields": {"mesh": "models/Car.glb#Part", "other": {"ref": 2}}}]}]})");
    ASSERT_TRUE(built.errors.empty()) << Errors(built);
    ASSERT_EQ(built.roots.size(), 2u) << "the model and the zoo; the node entry is no new root";
    wt::GameObject& car = *built.roots[0];
    EXPECT_EQ(car.name(), "Customer car");
    EXPECT_EQ(car.transform().localPosition, glm::vec3(0, 0, 5));
    // The path starts below the car object, so the model's top node "Root" is its child and not
    // the car itself.
    wt::Transform* part = car.transform().Find("Root/Part");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->localPosition, glm::vec3(-1, 2, 3)) << "the node keeps the model's placement";
    EXPECT_EQ(part->gameObject().tag(), "Body");
    EXPECT_TRUE(part->gameObject().GetComponent<Counter>()) << "components land on the model's own object";
    EXPECT_EQ(car.transform().Find("Root")->childCount(), 1) << "no second object for the node entry";

    // No scene entry declares these two components; they come from the model.
    auto* filter = part->gameObject().GetComponent<wt::MeshFilter>();
    auto* renderer = part->gameObject().GetComponent<wt::MeshRenderer>();
    ASSERT_TRUE(filter && renderer);
    ASSERT_TRUE(renderer->material());
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Gloss"), 0.75f);
    FieldZoo* zoo = world.Find("Zoo")->GetComponent<FieldZoo>();
    // The field uses the form file#node with the bare node name "Part", while "node" takes a path.
    // Equal pointers show that the mesh was not loaded a second time.
    EXPECT_EQ(zoo->mesh, filter->mesh) << "a mesh field naming the part shares the part's mesh";
    EXPECT_EQ(zoo->other.get(), &part->gameObject());
}

// "of" names the object whose model is searched and "parent" the object that the part is moved
// under. Without "of", as in the test above, the parent serves as both.
TEST_F(ModelScenes, SceneDataSetsTheModelsOwnComponentsAndMayGatherPartsElsewhere) {
    WriteFile("materials/Mud.json", R"({"floats": {"_FresnelPower": 2}})");
    const auto built = Build(R"({"objects": [
        {"id": 1, "name": "Car", "model": "models/Car.glb", "position": [10, 0, 0]},
        {"id": 2, "name": "Task", "position": [0, 5, 0]},
        {"id": 3, "parent": 2, "of": 1, "node": "Root/Part",
         "components": [{"type": "MeshRenderer", "fields": {"materials": ["materials/Mud.json"]}}, {"type": "MeshRenderer"}]}]})");
    ASSERT_TRUE(built.errors.empty()) << Errors(built);
    wt::GameObject* task = world.Find("Task");
    ASSERT_TRUE(task);
    ASSERT_EQ(task->transform().childCount(), 1);
    wt::Transform& part = *task->transform().GetChild(0);
    EXPECT_EQ(part.gameObject().name(), "Part");
    EXPECT_EQ(world.Find("Car")->transform().Find("Root")->childCount(), 0) << "moved, not copied";
    // The car stands at x 10 and the part at (-1, 2, 3) inside it, so its world position has x 9
    // and y 2. Task's height of 5 must not be added on.
    const glm::vec3 placed = part.position();
    EXPECT_NEAR(placed.x, 9.0f, 1e-4f) << "it keeps its place in the world";
    EXPECT_NEAR(placed.y, 2.0f, 1e-4f);
    const auto renderers = part.gameObject().GetComponents<wt::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u) << "the model's renderer took the first entry; the second is a new one";
    // The order matters: the first MeshRenderer entry sets the material on the renderer that the
    // model brought along.
    EXPECT_EQ(renderers[0]->material()->name, "materials/Mud.json");
}

TEST_F(ModelScenes, APrefabMayBeAModelWithComponentsOnItsParts) {
    WriteFile("prefabs/Car.json", R"({"objects": [
        {"id": 1, "model": "models/Car.glb"},
        {"id": 2, "parent": 1, "node": "Root/Part", "components": [{"type": "Counter"}]}]})");
    // The prefab is used twice, so that the loop below can show that both instances have their own
    // nodes and a Counter on the part.
    const auto built = Build(R"({"objects": [{"id": 1, "prefab": "prefabs/Car.json"}, {"id": 2, "prefab": "prefabs/Car.json"}]})");
    ASSERT_TRUE(built.errors.empty()) << Errors(built);
    ASSERT_EQ(built.roots.size(), 2u);
    // Neither the scene entry nor the prefab's object gives a name, so the default applies.
    EXPECT_EQ(built.roots[0]->name(), "Car") << "a model's root is named after its file";
    for (wt::GameObject* car : built.roots) {
        wt::Transform* part = car->transform().Find("Root/Part");
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->gameObject().GetComponent<Counter>());
    }
}

TEST_F(ModelScenes, BadModelReferencesNameTheFileObjectAndField) {
    // Plain text under a .glb name, so the file exists and fails when it is read as a model.
    WriteFile("models/Broken.glb", "not a model");
    struct Case {
        const char* scene;
        const char* expected;
    };
    // Entries are built in list order: in the fifth case entry 3 needs object 2, which comes later
    // in the list, and is refused. For a missing node the error names the object that was
    // searched, here 'Car', since the entry itself has no name.
    const Case cases[] = {
        {R"({"objects": [{"id": 1, "model": "models/Gone.glb"}]})", "field 'model': missing asset 'models/Gone.glb'"},
        {R"({"objects": [{"id": 1, "model": "models/Broken.glb"}]})", "models/Broken.glb: not a glTF 2.0 binary"},
        {R"({"objects": [{"id": 1, "name": "Car", "model": "models/Car.glb"}, {"id": 2, "parent": 1, "node": "Root/Wing"}]})",
         "object 'Car', field 'node': no node 'Root/Wing' under this object"},
        {R"({"objects": [{"id": 2, "node": "Root"}]})", "needs the model's object as \"parent\""},
        {R"({"objects": [{"id": 1, "model": "models/Car.glb"}, {"id": 3, "parent": 2, "node": "Part"}, {"id": 2, "parent": 1, "node": "Root"}]})",
         "object 2 was not built before this node of it"},
        {R"({"objects": [{"id": 1, "components": [{"type": "FieldZoo", "fields": {"mesh": "models/Car.glb#Wing"}}]}]})",
         "models/Car.glb: no node 'Wing'"},
        {R"({"objects": [{"id": 1, "components": [{"type": "FieldZoo", "fields": {"mesh": "models/Car.glb#Root"}}]}]})",
         "node 'Root' has no mesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // All cases build into the same world, but only the errors returned by this case's build
        // are searched.
        const std::string errors = Errors(Build(c.scene));
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
    }
}

TEST_F(ModelScenes, AssetCheckValidatesEveryModel) {
    WriteFile("models/Broken.glb", "not a model");
    WriteFile("scenes/build.json", "[]");
    const wt::AssetCheckReport report = wt::CheckAssets();
    std::string all;
    for (const std::string& e : report.errors) all += e + "\n";
    EXPECT_NE(all.find("models/Broken.glb: not a glTF 2.0 binary"), std::string::npos) << all;
    // npos is wanted here: the valid model must not appear in any error, so the check does more
    // than complain about each model it finds.
    EXPECT_EQ(all.find("models/Car.glb"), std::string::npos) << all;
}

}  // namespace
}  // namespace washtown::testing
