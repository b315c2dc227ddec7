/*
 * Plants troublesome files in a private copy of the fixture assets and checks that loading,
 * instantiating, dumping and asset checking cope with them. The cases are prefabs that include
 * each other in a circle, folders named like files, and a very deep parent chain. The fixture must
 * copy the assets and switch the asset root before a test writes its files; the tests then load by
 * relative path and read the outcome from the log or the returned errors.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/scene/AssetCheck.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneWriter.h"
#include "support/SceneFixtures.h"

namespace washtown::testing {
namespace {

namespace fs = std::filesystem;

// A writable copy of the fixture assets, so a test can plant hostile files in it.
class HostileFiles : public FixtureAssets {
protected:
    // The test's name is part of the folder, so tests running at the same time do not share one.
    // Leftovers of an earlier run are removed before copying, and the root is switched last, once
    // the copy is complete.
    HostileFiles() {
        root = fs::path(::testing::TempDir()) /
               ("washtown-hostile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::copy(WASHTOWN_SOURCE_DIR "/tests/fixtures/assets", root, fs::copy_options::recursive);
        wt::Assets::SetRoot(root);
    }
    // Creates missing parent folders first, because ofstream does not. The temporary stream is
    // closed at the end of the statement, so the file is complete on disk when the next call reads
    // it.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    static std::string Joined(const std::vector<std::string>& errors) {
        std::string all;
        for (const std::string& e : errors) all += e + "\n";
        return all;
    }
    fs::path root;
};

// Object 2 has no name, which is why the expected errors call it '#2'. The path is pasted into the
// JSON unescaped, so it must not contain quotes or backslashes.
std::string PrefabIncluding(const std::string& other) {
    return R"({"objects": [{"id": 1, "name": "Top"}, {"id": 2, "parent": 1, "prefab": ")" + other + R"("}]})";
}

// Covers a prefab that includes itself directly, and a pair where A includes B and B includes A,
// reached both on its own and through a scene.
TEST_F(HostileFiles, PrefabsThatIncludeThemselvesAreReportedNotFollowed) {
    Write("prefabs/Self.json", PrefabIncluding("prefabs/Self.json"));
    Write("prefabs/A.json", PrefabIncluding("prefabs/B.json"));
    Write("prefabs/B.json", PrefabIncluding("prefabs/A.json"));
    Write("scenes/Loop.json", R"({"objects": [{"id": 1, "name": "Yard", "prefab": "prefabs/A.json"}]})");

    struct Case {
        const char* prefab;
        const char* expected;
    };
    // The error belongs to the file whose entry closes the circle. Starting from A.json the chain
    // is A, B, A, so B.json is named although A.json was loaded.
    for (const Case& c : {Case{"prefabs/Self.json", "prefabs/Self.json: object '#2', field 'prefab': prefab "
                                                    "'prefabs/Self.json' includes itself (prefabs/Self.json -> "
                                                    "prefabs/Self.json)"},
                          Case{"prefabs/A.json", "prefabs/B.json: object '#2', field 'prefab': prefab 'prefabs/A.json' "
                                                 "includes itself (prefabs/A.json -> prefabs/B.json -> "
                                                 "prefabs/A.json)"}}) {
        std::string error;
        // Loading succeeds because the circle is found only when the prefab is instantiated.
        auto prefab = wt::Assets::Load<wt::Prefab>(c.prefab, error);
        ASSERT_TRUE(prefab) << error;
        // Drops earlier lines so that the text found below comes from this instantiation.
        log.Clear();
        // Only the offending entry is left out; the rest of the prefab is still built.
        EXPECT_NE(wt::Instantiate(*prefab), nullptr) << c.prefab;
        EXPECT_TRUE(log.ContainsText(c.expected)) << c.prefab;
    }

    EXPECT_TRUE(wt::SceneManager::Of(world).LoadScene("Loop"));
    EXPECT_NE(world.Find("Yard"), nullptr);
    // The asset check reports circles from each starting point, so B.json appears as its own start
    // here, and the last expected text begins with the scene that leads into the circle.
    const std::string all = Joined(wt::CheckAssets().errors);
    for (const char* expected : {"prefab 'prefabs/Self.json' includes itself", "prefab 'prefabs/A.json' includes itself",
                                 "prefab 'prefabs/B.json' includes itself",
                                 "(scenes/Loop.json -> prefabs/A.json -> prefabs/B.json -> prefabs/A.json)"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
}

TEST_F(HostileFiles, PathsNamingAFolderAreRefusedWithAReason) {
    // Both are directories despite their .json names, so code that only tests whether the path
    // exists would take them for files.
    fs::create_directories(root / "scenes/Folder.json");
    fs::create_directories(root / "meshes/Hollow.json");
    Write("scenes/UsesFolder.json",
          R"({"objects": [{"id": 1, "name": "a", "components": [{"type": "FieldZoo", "fields": {"mesh": "meshes/Hollow.json"}}]}]})");

    std::string text;
    std::string error;
    EXPECT_FALSE(wt::Assets::ReadFile("scenes", text, error));
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;

    EXPECT_FALSE(wt::SceneManager::Of(world).LoadScene("Folder"));
    EXPECT_TRUE(log.ContainsText("scenes/Folder.json is a folder")) << "a scene named after a folder";

    EXPECT_TRUE(wt::SceneManager::Of(world).LoadScene("UsesFolder"));
    // The field error calls the folder a missing asset; the asset check below gives the actual
    // reason.
    EXPECT_TRUE(log.ContainsText("field 'FieldZoo.mesh': missing asset 'meshes/Hollow.json'"));
    EXPECT_NE(Joined(wt::CheckAssets().errors).find("meshes/Hollow.json is a folder"), std::string::npos);
}

// One object under another, `depth` deep: the shape that made every tool
// walk the chain once per object, and recurse once per level.
std::string ParentChain(int depth) {
    // Ids run from 1, and each object's parent is the one before it. ParentChain(2) yields n1
    // without a parent and n2 with "parent": 1. A depth of 0 gives an empty object list.
    std::string text = R"({"objects": [)";
    for (int id = 1; id <= depth; ++id) {
        if (id > 1) text += ",";
        text += R"({"id": )" + std::to_string(id) + R"(, "name": "n)" + std::to_string(id) + '"';
        if (id > 1) text += R"(, "parent": )" + std::to_string(id - 1);
        text += "}";
    }
    return text + "]}";
}

TEST_F(HostileFiles, DeepParentChainsLoadDumpAndCheck) {
    // Deep enough to matter: walking up from each object would cost 20000 * 19999 / 2, about 200
    // million steps, and recursing once per level could exhaust the stack.
    constexpr int kDepth = 20000;
    Write("scenes/Deep.json", ParentChain(kDepth));

    EXPECT_TRUE(wt::SceneManager::Of(world).LoadScene("Deep"));
    wt::GameObject* leaf = world.Find("n" + std::to_string(kDepth));
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->transform().parent()->gameObject().name(), "n" + std::to_string(kDepth - 1));

    const nlohmann::json dumped = wt::DumpScene(world, world.activeScene().handle);
    ASSERT_EQ(dumped["objects"].size(), static_cast<std::size_t>(kDepth));
    // Indices start at 0 and ids at 1, so entry 19999 is object 20000, whose parent is 19999. This
    // also fixes the dump's order and numbering.
    EXPECT_EQ(dumped["objects"][kDepth - 1]["parent"], kDepth - 1);
    // The check covers the whole copied folder, so the ordinary fixture assets must be free of
    // errors too.
    EXPECT_EQ(Joined(wt::CheckAssets().errors), "");
}

}  // namespace
}  // namespace washtown::testing
