/*
 * Loads the real Gallery scene from the source tree and uses it as a player would, with taps and
 * drags. Objects are looked up by name, so the names here and in the scene have to agree. Taps
 * report through the text of the Status object.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

// The gallery scene doubles as the toolkit's sample; it must load cleanly and work.
class GalleryScene : public UiScene {
protected:
    void SetUp() override {
        // The root is set before loading, because the scene is looked up under it.
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        ASSERT_TRUE(wt::SceneManager::Of(world).LoadScene("Gallery"));
        Seconds(1.0f);  // the panel and cards have popped in
    }
    wt::Text& Status() { return *world.Find("Status")->GetComponent<wt::Text>(); }
    glm::vec2 CenterOf(const std::string& name) {
        return world.Find(name)->GetComponent<wt::RectTransform>()->Geometry().ScreenBounds().center();
    }
};

TEST_F(GalleryScene, LoadsWithoutErrorsAndDrawsEveryPart) {
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0) << (log.lines().empty() ? "" : log.lines().front().text);
    const wt::UiDrawList list = ui.BuildDrawList();
    EXPECT_GT(list.quads.size(), 300u);
    EXPECT_NE(world.Find("Profiler")->GetComponentInChildren<wt::Text>()->text.find("Frame Time: "), std::string::npos);
    EXPECT_FALSE(world.Find("WidgetsPanel")->GetComponent<wt::TweenAnimation>()->isPlaying());
}

TEST_F(GalleryScene, TapsReachButtonsCardsAndTheScrollToggle) {
    Tap(CenterOf("PlayButton"));
    EXPECT_EQ(Status().text, "Play pressed");
    // The locked button leaves the status as the tap before it did.
    Tap(CenterOf("LockedButton"));
    EXPECT_EQ(Status().text, "Play pressed");
    Tap(CenterOf("Card2"));
    EXPECT_EQ(Status().text, "Card 2 tapped");

    auto& scroll = *world.Find("TaskList")->GetComponent<wt::ScrollRect>();
    // Without inertia nothing glides on after the release, so the offset is exactly the finger's
    // travel: 900 - 600 = 300.
    scroll.inertia = false;
    Drag({990, 900}, {990, 600});
    EXPECT_FLOAT_EQ(scroll.scrollOffset(), 300.0f);
    Tap(CenterOf("ScrollToggle"));
    EXPECT_FALSE(scroll.vertical);
    // The same drag with vertical scrolling off leaves the offset at 300.
    Drag({990, 900}, {990, 600});
    EXPECT_FLOAT_EQ(scroll.scrollOffset(), 300.0f);
}

}  // namespace
}  // namespace washtown::testing
