/*
 * Checks how mission progress reaches the fill bar and the percentage text. The first test feeds
 * values straight to the panel. The others report clean counts on surfaces and run a frame, so the
 * value passes through the mission's mean and the controller before the panel shows it. Build
 * comes before AddPanel in each test, and the panel is hooked to the controller before the mission
 * begins.
 */
#include <gtest/gtest.h>

#include "support/MissionRig.h"
#include "ui/level/TaskStatusUI.h"

namespace washtown::testing {
namespace {

// The panel as the sandbox lays it out: fill bar and percentage text.
class TaskStatusPanel : public MissionRig {
protected:
    void AddPanel() {
        wt::GameObject& panel = world.CreateObject("Task status");
        status = &panel.AddComponent<TaskStatusUI>();
        status->image_TaskProgressFill = &world.CreateObject("Fill", &panel.transform()).AddComponent<wt::Image>();
        status->text_TMPro_TaskProgress = &world.CreateObject("Percent", &panel.transform()).AddComponent<wt::Text>();
        controller->ui.taskStatusUI = status;
    }
    std::string Shown() const { return status->text_TMPro_TaskProgress->text; }
    float Fill() const { return status->image_TaskProgressFill->fillAmount; }

    TaskStatusUI* status = nullptr;
};

TEST_F(TaskStatusPanel, ShowsTheProgressClampedAsAWholePercentageBelowOneHundred) {
    Build(1);
    AddPanel();
    const struct {
        float progress;
        const char* text;
        float fill;
    } cases[] = {{0.004f, "00%", 0.004f}, {0.5f, "50%", 0.5f}, {0.076f, "08%", 0.076f}, {0.996f, "99%", 0.996f}, {1.2f, "99%", 1.0f}, {-0.1f, "00%", 0.0f}};
    // The text is rounded and then held at 99: 0.076 is 7.6 and reads 08%, while 0.996 is 99.6 and
    // would round to 100. The bar keeps the unrounded value and is only clamped to between 0 and
    // 1.
    for (const auto& c : cases) {
        status->UpdateProgress(c.progress);
        EXPECT_EQ(Shown(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.progress;
    }
}

TEST_F(TaskStatusPanel, FollowsTheMissionsMeanEveryFrameAndClosesOnCompletion) {
    Build(2);
    AddPanel();
    mission->Events().onMissionStart.AddListener([this](Mission& m) { controller->OnMissionStart(m); });
    mission->Events().onMissionComplete.AddListener([this](Mission& m) { controller->OnMissionComplete(m); });
    // Hidden by hand, so that the panel being visible after Begin has to come from the start
    // listener.
    status->gameObject().SetActive(false);
    mission->Begin();
    EXPECT_TRUE(status->gameObject().activeSelf());
    EXPECT_EQ(Shown(), "00%");

    Report(surfaces_[0], 50, 100);  // half clean
    // The mean is (0.5 + 0) / 2 = 0.25. The panel picks it up on the next frame, so a frame
    // follows the report.
    Frames(1);
    EXPECT_EQ(Shown(), "25%");
    Report(surfaces_[1], 100, 100);  // clean, and the mean is 0.75
    Frames(1);
    EXPECT_EQ(Shown(), "75%");
    EXPECT_FLOAT_EQ(Fill(), 0.75f);

    Report(surfaces_[0], 100, 100);
    EXPECT_TRUE(mission->Completed());
    // No frame is run after the last report: completion itself closes the panel and sets the text
    // back.
    EXPECT_FALSE(status->gameObject().activeSelf());
    EXPECT_EQ(Shown(), "00%");
}

// An over-counted clean surface beside a dirty one: the mean of the raw
// fractions would pass 1 while dirt is still there.
TEST_F(TaskStatusPanel, NeverReadsOneHundredWhileASurfaceIsDirty) {
    Build(2);
    AddPanel();
    mission->Begin();
    surfaces_[1].washable->multiplierClean = 2.0f;
    Report(surfaces_[1], 700, 1000);  // clean at a fraction of 1.4
    ASSERT_TRUE(surfaces_[1].washable->shouldBeCompleted);
    const struct {
        int dirtyCount;
        const char* text;
    } cases[] = {{200, "60%"}, {900, "95%"}, {980, "99%"}, {989, "99%"}};
    // The over-counted surface adds 1 to the mean, not 1.4. At 200 that is (0.2 + 1) / 2 = 0.6,
    // and at 989 it is 0.9945, which reads 99%. With raw fractions 900 would already give (0.9 +
    // 1.4) / 2 = 1.15.
    for (const auto& c : cases) {
        Report(surfaces_[0], c.dirtyCount, 1000);
        Frames(1);
        ASSERT_FALSE(mission->Completed());
        EXPECT_EQ(Shown(), c.text) << c.dirtyCount;
    }
}

}  // namespace
}  // namespace washtown::testing
