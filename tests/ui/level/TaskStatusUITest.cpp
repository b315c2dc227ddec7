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
        controller->taskStatusUI = status;
    }
    std::string Shown() const { return status->text_TMPro_TaskProgress->text; }
    float Fill() const { return status->image_TaskProgressFill->fillAmount; }

    TaskStatusUI* status = nullptr;
};

TEST_F(TaskStatusPanel, ShowsTheProgressClampedAndAsAWholePercentage) {
    Build(1);
    AddPanel();
    const struct {
        float progress;
        const char* text;
        float fill;
    } cases[] = {{0.004f, "00%", 0.004f}, {0.5f, "50%", 0.5f}, {0.076f, "08%", 0.076f}, {1.2f, "100%", 1.0f}, {-0.1f, "00%", 0.0f}};
    for (const auto& c : cases) {
        status->UpdateProgress(c.progress);
        EXPECT_EQ(Shown(), c.text) << c.progress;
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.progress;
    }
}

TEST_F(TaskStatusPanel, FollowsTheMissionsMeanEveryFrameAndClosesOnCompletion) {
    Build(2);
    AddPanel();
    mission->Events().onMissionStart.AddListener([this](Mission&) { controller->OnMissionStart(); });
    mission->Events().onMissionComplete.AddListener([this](Mission&) { controller->OnMissionComplete(); });
    status->gameObject().SetActive(false);
    mission->Begin();
    EXPECT_TRUE(status->gameObject().activeSelf());
    EXPECT_EQ(Shown(), "00%");

    Report(surfaces_[0], 50, 100);  // half clean
    Frames(1);
    EXPECT_EQ(Shown(), "25%");
    Report(surfaces_[1], 100, 100);  // clean, and the mean is 0.75
    Frames(1);
    EXPECT_EQ(Shown(), "75%");
    EXPECT_FLOAT_EQ(Fill(), 0.75f);

    Report(surfaces_[0], 100, 100);
    EXPECT_TRUE(mission->Completed());
    EXPECT_FALSE(status->gameObject().activeSelf());
    EXPECT_EQ(Shown(), "00%");
}

}  // namespace
}  // namespace washtown::testing
