/*
 * Tests the loading screen, first its display alone and then real scene changes. The fixture
 * writes two tiny scenes and a build list to a temporary folder and points the assets there.
 * LoadScene then shows the overlay at once, the frames move the percentage, and the overlay hides
 * when the scene is ready, unless the caller asked for it to stay. The screen itself outlives the
 * scenes it changes, so one instance serves several loads.
 */
#include "ui/menus/LoadingUI.h"

#include <filesystem>
#include <fstream>

#include "platform/assets/Assets.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

// A loading screen built as the prefab builds it, over a folder of two small scenes.
class LoadingScreen : public HeadlessWorld {
protected:
    LoadingScreen() {
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "scenes/build.json") << R"(["First", "Second"])";
        std::ofstream(root / "scenes/First.json") << R"({"objects": [{"id": 1, "name": "In first"}]})";
        std::ofstream(root / "scenes/Second.json") << R"({"objects": [{"id": 1, "name": "In second"}]})";
        wt::Assets::SetRoot(root);
        // The build list is read from the asset root, so it has to be reloaded after the root
        // changes, here and in the destructor.
        wt::BuildList::Reload();
        wt::SceneManager::Of(world).LoadScene("First");

        wt::GameObject& object = world.CreateObject("LoadingUI");
        wt::GameObject& container = world.CreateObject("Container", &object.transform());
        screen = &object.AddComponent<LoadingUI>();
        screen->container = &container;
        screen->text_Title = &world.CreateObject("Title", &container.transform()).AddComponent<wt::Text>();
        screen->text_Progress = &world.CreateObject("Percentage", &container.transform()).AddComponent<wt::Text>();
        screen->image_LoadingBar = &world.CreateObject("Bar", &container.transform()).AddComponent<wt::Image>();
        // Only the child container is hidden. The object that carries the component stays active,
        // so it can go on running the load.
        container.SetActive(false);
    }
    ~LoadingScreen() override {
        LoadingUI::instance.reset();
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        wt::BuildList::Reload();
        // The folder goes last, once the asset root and the build list no longer point into it.
        std::filesystem::remove_all(root);
    }
    std::string Percentage() const { return screen->text_Progress->text; }
    bool Shown() const { return screen->container->activeSelf(); }

    // The test's name is part of the path, so tests run side by side do not share or delete each
    // other's folder.
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) /
        ("washtown-loading-screen-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    LoadingUI* screen = nullptr;
};

TEST_F(LoadingScreen, ShowsTheLoadAsAWholePercentOfAtLeastTwoDigits) {
    struct Case {
        float reported;  // what the engine says; it stops at 0.9 until the scene activates
        const char* shown;
        float bar;
    };
    for (const Case& c : {Case{0.45f, "50%", 0.5f}, Case{0.9f, "100%", 1.0f}, Case{0.027f, "03%", 0.03f},
                          Case{0.0f, "00%", 0.0f}, Case{0.95f, "100%", 1.0f}}) {
        // The reported value is divided by 0.9 and capped at 1: 0.45 gives 0.5, 0.027 gives 0.03,
        // and 0.95 would give 1.06 but shows 100%.
        screen->SetProgress(LoadingUI::ShownProgress(c.reported), "Loading...");
        EXPECT_EQ(Percentage(), c.shown) << c.reported;
        EXPECT_NEAR(screen->image_LoadingBar->fillAmount, c.bar, 1e-4f) << c.reported;
        EXPECT_EQ(screen->text_Title->text, "Loading...");
    }
    // SetProgress takes the value to show, already scaled, and does not divide again.
    screen->SetProgress(0.03f, "Loading...");
    EXPECT_EQ(Percentage(), "03%");
}

TEST_F(LoadingScreen, DeactivatingLeavesItBlankForTheNextTime) {
    screen->ActivateLoadingScreen();
    screen->SetProgress(0.7f, "Loading...");
    screen->DeactivateLoadingScreen();
    EXPECT_FALSE(Shown());
    // The blank text is "0.0%", not the "00%" that a progress of zero gives.
    EXPECT_EQ(Percentage(), "0.0%");
    EXPECT_EQ(screen->text_Title->text, "");
    EXPECT_EQ(screen->image_LoadingBar->fillAmount, 0.0f);
}

TEST_F(LoadingScreen, ShowsProgressAtOnceAndHidesWhenTheSceneIsReady) {
    screen->LoadScene("Second");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Percentage(), "00%");
    Frames(1);
    // A reported 0.3 gives this: 0.3 / 0.9 is 33%.
    EXPECT_EQ(Percentage(), "33%");
    Frames(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.activeScene().name, "Second");
    EXPECT_EQ(world.Find("In first"), nullptr);
    // The screen lives on: the same one serves the next change, by build index.
    ASSERT_TRUE(LoadingUI::instance);
    EXPECT_EQ(LoadingUI::instance.get(), screen);
    // Index 0 is the first name in build.json, which is First.
    screen->LoadScene(0);
    Frames(4);
    EXPECT_EQ(world.activeScene().name, "First");
}

TEST_F(LoadingScreen, StaysUpWhenAskedUntilSomeoneDeactivatesIt) {
    // With false the screen does not hide itself when the scene is ready, so it is still up at
    // 100% after more than enough frames.
    screen->LoadScene("Second", false);
    Frames(6);
    EXPECT_EQ(world.activeScene().name, "Second");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Percentage(), "100%");
    screen->DeactivateLoadingScreen();
    EXPECT_FALSE(Shown());
}

TEST_F(LoadingScreen, ASceneThatCannotLoadLeavesThePlayerWhereTheyWere) {
    screen->LoadScene("Missing", false);
    Frames(3);
    // Hidden even though the call asked for it to stay up: a failed load overrides that, or the
    // player would be stuck behind the overlay.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.activeScene().name, "First");
}

TEST_F(LoadingScreen, ALaterCopyGivesWayToTheOneThatLivesForTheRun) {
    // The reference turns empty when its component is destroyed, so it can be tested after the
    // copy has gone. A plain pointer would dangle.
    const wt::Ref<LoadingUI> later(&world.CreateObject("Another loading screen").AddComponent<LoadingUI>());
    Frames(1);
    EXPECT_FALSE(later);
    EXPECT_EQ(LoadingUI::instance.get(), screen);
}

}  // namespace
}  // namespace washtown::testing
