/*
 * Takes a checklist of two parts over three surfaces through a whole mission and reads its lines
 * after each report. Beginning and completing the mission show and hide the list, while the
 * reported clean counts move its lines.
 */
#include "support/MissionRig.h"
#include "ui/level/TaskChecklistUI.h"

namespace washtown::testing {
namespace {

class Checklist : public MissionRig {
protected:
    // Needs Build(3) first, because the mission and surfaces 0 to 2 come from it.
    void Add() {
        list = &world.CreateObject("Checklist").AddComponent<TaskChecklistUI>();
        list->mission = mission;
        list->entries = {{"Body", {surfaces_[0].washable, surfaces_[1].washable}}, {"Wall", {surfaces_[2].washable}}};
        Frames(1);
    }
    std::vector<std::string> Lines() const { return {list->LineText(0), list->LineText(1)}; }

    TaskChecklistUI* list = nullptr;
};

TEST_F(Checklist, CountsEachPartDownAndTicksItWhenAllItsSurfacesAreClean) {
    Build(3);
    Add();
    EXPECT_FALSE(list->gameObject().activeSelf()) << "hidden before the job";
    mission->Begin();
    EXPECT_TRUE(list->gameObject().activeSelf());
    // A part with one surface shows its bare name, and so does a finished part, so only LineDone
    // tells the two apart.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Body 0/2", "Wall"}));

    Report(surfaces_[1], 1000, 1000);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Body 1/2", "Wall"}));
    EXPECT_FALSE(list->LineDone(0));
    Report(surfaces_[0], 1000, 1000);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Body", "Wall"}));
    EXPECT_TRUE(list->LineDone(0));
    EXPECT_FALSE(list->LineDone(1));

    Report(surfaces_[2], 1000, 1000);
    ASSERT_TRUE(mission->Completed());
    EXPECT_FALSE(list->gameObject().activeSelf()) << "goes with the status panel";
}

}  // namespace
}  // namespace washtown::testing
