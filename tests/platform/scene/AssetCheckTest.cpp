/*
 * Runs the asset checker over the fixture assets, once as they are and once on a copy with
 * deliberately broken files. The second test makes the copy, overwrites or adds one bad file of
 * each kind, points the asset root at it and looks for the exact message each should cause. Joined
 * turns a report into one text for searching and for failure output.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/scene/AssetCheck.h"
#include "support/SceneFixtures.h"

namespace washtown::testing {
namespace {

std::string Joined(const wt::AssetCheckReport& report) {
    std::string all;
    for (const std::string& e : report.errors) all += e + "\n";
    return all;
}

TEST_F(FixtureAssets, AssetCheckPassesOnGoodData) {
    const wt::AssetCheckReport report = wt::CheckAssets();
    EXPECT_TRUE(report.errors.empty()) << Joined(report);
    EXPECT_GT(report.filesChecked, 5);
    EXPECT_EQ(world.Find("Zoo"), nullptr) << "checking builds scenes in a scratch world";
}

TEST_F(FixtureAssets, AssetCheckNamesEveryBrokenFile) {
    const std::filesystem::path copy = std::filesystem::path(::testing::TempDir()) / "washtown-check-copy";
    // A copy left by an earlier run would make the recursive copy fail on files that already
    // exist. Removing a folder that is not there is no error.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(WASHTOWN_SOURCE_DIR "/tests/fixtures/assets", copy, std::filesystem::copy_options::recursive);
    // Gamma is listed without a scene file. Each of these streams is a temporary, closed at the
    // end of its statement, so the contents are on disk before the check reads them.
    std::ofstream(copy / "scenes/build.json") << R"(["Alpha", "Beta", "Gamma"])";
    std::ofstream(copy / "prefabs/Card.json")
        << R"({"objects": [{"id": 1, "name": "Card", "components": [{"type": "Counter", "fields": {"label": 3}}]}]})";
    std::ofstream(copy / "resources/Objects/TestSection.json") << R"({"$type": "TestSection", "count": "many"})";
    std::ofstream(copy / "resources/Objects/Untyped.json") << R"({"count": 1})";
    std::ofstream(copy / "materials/Broken.json") << R"({"textures": {"_TextureSample1": "textures/gone.png"}})";
    std::ofstream(copy / "textures/fake.png") << "not an image";
    std::ofstream(copy / "audio/fake.wav") << "not a sound";
    std::ofstream(copy / "meshes/Cone.json") << R"({"primitive": "Cylinder", "radius": 0})";
    // Has to come before the check, which takes no path and works on the current root.
    wt::Assets::SetRoot(copy);

    const std::string all = Joined(wt::CheckAssets());
    // Searching the joined text leaves the order of the errors open and tolerates further ones.
    for (const char* expected :
         {"scenes/build.json: scene 'Gamma' has no file scenes/Gamma.json",
          "prefabs/Card.json: object 'Card', field 'Counter.label': expected a reference",
          "resources/Objects/TestSection.json: object '(asset)', field 'count': expected an integer",
          "resources/Objects/Untyped.json: a resource is an object naming its kind in \"$type\"",
          "materials/Broken.json: object '(material)', field 'textures._TextureSample1': missing asset 'textures/gone.png'",
          "textures/fake.png: not a readable image",
          "audio/fake.wav: not a readable WAV or OGG Vorbis file",
          "meshes/Cone.json: object '(mesh)', field 'radius': must be positive, found 0.0"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n---\n" << all;
}

}  // namespace
}  // namespace washtown::testing
