/*
 * Tests the task bar by loading its shipped prefab and filling it with missions made in code. Init
 * turns the missions into cards, hides the finished ones and, when few jobs are left, brings some
 * finished ones back at the end of the list. The tests compare the visible cards with the expected
 * ids, replay the random picks, steer the list with a gamepad and check the lock that holds until
 * the tutorial is done. The missions must outlive the cards built from them, so they are kept in
 * the world until a case is over.
 */
#include <set>
#include <string>
#include <vector>

#include "data/PlayerPrefKeys.h"
#include "missions/Mission.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "support/PrefsFixture.h"
#include "ui/level/TaskBarUI.h"
#include "ui/level/TaskUI.h"

namespace washtown::testing {
namespace {

// The shipped task bar with its card template, fed missions 0 to N.
class TaskBar : public PrefsFixture {
protected:
    TaskBar() {
        std::string error;
        auto prefab = wt::Assets::Load<wt::Prefab>("prefabs/TaskBar.json", error);
        EXPECT_TRUE(prefab) << error;
        wt::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<wt::Canvas>();
        bar = wt::Instantiate(*prefab, &canvas.transform())->GetComponent<TaskBarUI>();
    }

    // The id equals the index in the returned list, so a card's taskID can be used to find its
    // mission. Rewards are 100 + i, which tells the cards apart by price.
    std::vector<Mission*> Missions(int count, const std::set<int>& completed) {
        std::vector<Mission*> missions;
        for (int i = 0; i < count; ++i) {
            Mission& mission = world.CreateObject("Mission " + std::to_string(i)).AddComponent<Mission>();
            mission.missionDetail.id = i;
            mission.missionDetail.description = "Job " + std::to_string(i);
            mission.missionDetail.rewardCoins = 100 + i;
            mission.missionDetail.completed = completed.count(i) > 0;
            missions.push_back(&mission);
        }
        return missions;
    }

    // The ids of the shown cards, top to bottom.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        wt::Transform& content = bar->scrollRect_Tasks->content->transform();
        for (int i = 0; i < content.childCount(); ++i) {
            const wt::GameObject& card = content.GetChild(i)->gameObject();
            // Cards of finished jobs may exist but be inactive, so only active ones count. The
            // order of the children is the order on the screen.
            if (card.activeSelf()) ids.push_back(card.GetComponent<TaskUI>()->taskID);
        }
        return ids;
    }

    TaskBarUI* bar = nullptr;
};

TEST_F(TaskBar, MakesACardForEveryMissionButTheFirst) {
    bar->Init(Missions(3, {}));
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2}));
    // The index counts cards, not mission ids: mission 0 has no card, so card 0 belongs to mission
    // 1 and an index of 2 is past the end.
    TaskUI* card = bar->GetTask(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->text_Heading->text, "Job 1");
    EXPECT_EQ(card->text_Price->text, "101");
    EXPECT_EQ(bar->GetTask(2), nullptr);
}

TEST_F(TaskBar, BringsBackFiveFinishedJobsOnlyWhenOneToFiveAreLeft) {
    struct Case {
        const char* what;
        int missions;
        std::set<int> completed;
        std::size_t open;
    };
    // Thirteen missions make twelve cards. With 8 finished, 4 are open and 5 return, giving 9;
    // with 11 finished, 1 + 5 gives 6. Six open jobs are one too many for any to return, and in
    // the last case only 2 finished jobs exist to bring back.
    const Case cases[] = {
        {"4 open: five come back", 13, {1, 2, 3, 4, 5, 6, 7, 8}, 9},
        {"1 open: five come back", 13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 6},
        {"6 open: none come back", 13, {1, 2, 3, 4, 5, 6}, 6},
        {"none open: none come back", 13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0},
        {"2 open, 2 finished: both come back", 5, {1, 2}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Mission*> missions = Missions(c.missions, c.completed);
        bar->Init(missions);
        const std::vector<int> shown = Shown();
        EXPECT_EQ(shown.size(), c.open);
        int returned = 0;
        for (int id : shown) {
            const bool wasDone = c.completed.count(id) > 0;
            if (wasDone) ++returned;
            else EXPECT_EQ(returned, 0) << "returned jobs go to the end of the list";
            // Bringing a job back also clears its completed mark, so every shown mission must be
            // open.
            EXPECT_FALSE(missions[static_cast<std::size_t>(id)]->Info().completed);
        }
        std::vector<int> listed;
        for (const TaskUI* card : bar->OpenCardsInListOrder()) listed.push_back(card->taskID);
        EXPECT_EQ(listed, shown) << "the open cards as the list shows them, returned ones last";
        // The old cards are removed before their missions, so the next case starts with an empty
        // list.
        for (const wt::Ref<TaskUI>& task : bar->tasks) world.Destroy(task->gameObject());
        for (Mission* mission : missions) world.Destroy(mission->gameObject());
        Frames(1);
    }
}

TEST_F(TaskBar, TheReturnedJobsComeInTheOrderTheyWerePicked) {
    // The same seed is set again before the replay below, which makes both draw the same numbers.
    // Nothing else may draw from the generator between the seeding and Init.
    wt::Random::InitState(7);
    std::vector<Mission*> missions = Missions(13, {1, 2, 3, 4, 5, 6, 7, 8});
    bar->Init(missions);
    const std::vector<int> shown = Shown();
    ASSERT_EQ(shown.size(), 9u);
    // The four jobs still open, 9 to 12, come first, so the returned ones start at index 4.
    const std::vector<int> returned(shown.begin() + 4, shown.end());
    wt::Random::InitState(7);
    std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> picked;
    for (int i = 0; i < 5; ++i) {
        // The upper bound is exclusive, so the position is always a valid one. Erasing the pick
        // keeps a job from being drawn twice and shrinks the range for the next draw.
        const auto at = pool.begin() + wt::Random::Range(0, static_cast<int>(pool.size()));
        picked.push_back(*at);
        pool.erase(at);
    }
    EXPECT_EQ(returned, picked);
}

// Without a pointer: the focus starts on the top open card, the stick steps
// down past finished jobs, and the south button starts the focused job.
TEST_F(TaskBar, TheGamepadPicksAJob) {
    wt::UiSystem::Of(world).SetScreenSize({1280, 720});
    wt::PrefsStore::SetInt(PlayerPrefKeys::TutorialCompleted, 1);
    // Of jobs 1 to 9, seven stay open, which is too many for finished ones to return, so 2 and 3
    // remain hidden.
    std::vector<Mission*> missions = Missions(10, {2, 3});
    bar->Init(missions);
    Frames(1);
    wt::InputState& pad = wt::InputSystem::Of(world).state;
    const auto push = [&](wt::GamepadAxis axis, float value) {
        pad.SetGamepadAxis(axis, value);
        Frames(1);
        // The stick goes back to the centre for a frame, so each push is a separate step.
        pad.SetGamepadAxis(axis, 0.0f);
        Frames(1);
    };
    const auto focusedJob = [&] {
        const wt::Selectable* focus = wt::UiSystem::Of(world).focus();
        const TaskUI* card = focus ? focus->gameObject().GetComponent<TaskUI>() : nullptr;
        // Returns -1 when nothing has the focus or the focused object is not a card.
        return card ? card->taskID : -1;
    };
    EXPECT_EQ(focusedJob(), 1);
    push(wt::GamepadAxis::LeftY, -1.0f);  // down
    EXPECT_EQ(focusedJob(), 4) << "finished jobs are not in the list";
    // Four steps down from job 4 pass 5, 6 and 7 and end on 8.
    for (int i = 0; i < 4; ++i) push(wt::GamepadAxis::LeftY, -1.0f);
    EXPECT_EQ(focusedJob(), 8);
    EXPECT_GT(bar->scrollRect_Tasks->scrollOffset(), 0.0f) << "the list follows the focus down";
    pad.SetGamepadButton(wt::GamepadButton::South, true);
    Frames(1);
    pad.SetGamepadButton(wt::GamepadButton::South, false);
    EXPECT_TRUE(missions[8]->started);
    // Job 1 had the focus at first, so this shows that the button acts on the present focus.
    EXPECT_FALSE(missions[1]->started);
}

TEST_F(TaskBar, TheListStandsStillUnderTheBlockerUntilTheTutorialIsDone) {
    bar->Init(Missions(3, {}));
    EXPECT_FALSE(bar->scrollRect_Tasks->vertical);
    EXPECT_TRUE(bar->image_Blocker->gameObject().activeSelf());
    wt::PrefsStore::SetInt(PlayerPrefKeys::TutorialCompleted, 1);
    for (const wt::Ref<TaskUI>& task : bar->tasks) world.Destroy(task->gameObject());
    // The tutorial flag is stored between the two calls, and building the list again is what
    // unlocks it.
    bar->Init(Missions(3, {}));
    EXPECT_TRUE(bar->scrollRect_Tasks->vertical);
    EXPECT_FALSE(bar->image_Blocker->gameObject().activeSelf());
}

}  // namespace
}  // namespace washtown::testing
