/*
 * Lays out box-shaped roads, places a player and checks the route a navigator plans to a target
 * point. A route runs from the player's position to the target. It is planned again when the
 * player leaves it, and becomes a straight line with one warning if no road leads there. Positions
 * take effect when a frame runs, so the helpers that move the player or create the navigator run
 * one frame themselves.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavigatorPlayer.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/navigation/RoadSurface.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

// An L of two roads, 8 m wide, and a road of its own far off that none joins.
class RoadNavigation : public HeadlessWorld {
protected:
    void Road(const glm::vec3& centre, const glm::vec3& size) {
        wt::GameObject& road = world.CreateObject("Road");
        road.transform().SetPosition(centre);
        road.AddComponent<wt::RoadSurface>().size = size;
    }
    void BuildTown() {
        // With the centre at -0.1 and a height of 0.2, the top lies at y = 0. This road spans x
        // from -4 to 104 and the next spans z from -4 to 104, so they share the 8 m square around
        // (100, 0).
        Road({50.0f, -0.1f, 0.0f}, {108.0f, 0.2f, 8.0f});
        Road({100.0f, -0.1f, 50.0f}, {8.0f, 0.2f, 108.0f});
        Road({300.0f, -0.1f, 300.0f}, {40.0f, 0.2f, 8.0f});
    }
    wt::RoadNavigator& Navigator() {
        auto& navigator = world.CreateObject("Navigator").AddComponent<wt::RoadNavigator>();
        Frames(1);
        return navigator;
    }
    void MovePlayer(const glm::vec3& to) {
        player.transform().SetPosition(to);
        Frames(1);
    }
    int Warnings() const { return log.Count(wt::LogLevel::Warning); }

    // A member initialiser, so the player exists before a test creates its navigator.
    wt::GameObject& player = [this]() -> wt::GameObject& {
        wt::GameObject& tracker = world.CreateObject("Player Tracker");
        tracker.AddComponent<wt::NavigatorPlayer>();
        return tracker;
    }();
};

TEST_F(RoadNavigation, TheRouteTurnsTheCornerOnTheRoadAndIsPlannedAgainWhenThePlayerStrays) {
    BuildTown();
    wt::RoadNavigator& navigator = Navigator();
    MovePlayer({2.0f, 0.0f, 0.0f});
    navigator.SetTargetPoint({100.0f, 0.0f, 98.0f});
    ASSERT_TRUE(navigator.onRoads());
    const std::vector<glm::vec3>& route = navigator.route();
    ASSERT_GE(route.size(), 3u);
    bool turnsAtTheJunction = false;
    for (const glm::vec3& corner : route) {
        const bool onFirst = std::abs(corner.z) <= 4.0f && corner.x <= 104.0f;
        const bool onSecond = std::abs(corner.x - 100.0f) <= 4.0f && corner.z >= -4.0f;
        EXPECT_TRUE(onFirst || onSecond) << corner.x << ", " << corner.z;
        // The corners of the shared square are 4 * sqrt(2), about 5.7 m, from its middle, so a
        // turn anywhere in it passes.
        turnsAtTheJunction |= glm::distance(glm::vec2(corner.x, corner.z), glm::vec2(100.0f, 0.0f)) < 6.0f;
    }
    EXPECT_TRUE(turnsAtTheJunction);

    MovePlayer({40.0f, 0.0f, 1.0f});  // along the route: no new plan
    EXPECT_EQ(navigator.reroutes(), 0);
    EXPECT_EQ(navigator.route().front(), player.transform().position());
    // 21 m from the edge of the first road and 26 m from the second.
    MovePlayer({70.0f, 0.0f, 25.0f});  // wandered off between the roads
    EXPECT_EQ(navigator.reroutes(), 1);
    EXPECT_TRUE(navigator.onRoads());
    EXPECT_LT(glm::distance(navigator.route().back(), glm::vec3(100.0f, 0.0f, 98.0f)), 1.0f);
    // Still off the roads, but near the start of the new plan, so one metre more must not cause
    // another.
    MovePlayer({71.0f, 0.0f, 25.0f});
    EXPECT_EQ(navigator.reroutes(), 1);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(RoadNavigation, AnUnreachableTargetOrASceneWithoutRoadsWarnsOnceAndPointsStraightAtIt) {
    struct Case {
        const char* name;
        bool roads;
    };
    // The order matters: both cases share one world and roads are not removed, so the case without
    // roads has to run first.
    for (const Case& c : {Case{"no roads", false}, Case{"unreachable", true}}) {
        SCOPED_TRACE(c.name);
        if (c.roads) BuildTown();
        wt::RoadNavigator& navigator = Navigator();
        MovePlayer({2.0f, 0.0f, 0.0f});
        navigator.SetTargetPoint({300.0f, 0.0f, 300.0f});
        // Several frames with the target still set, to show that the warning does not repeat.
        Frames(10);
        EXPECT_FALSE(navigator.onRoads());
        // Just the player and the target.
        ASSERT_EQ(navigator.route().size(), 2u);
        EXPECT_EQ(navigator.route().back(), glm::vec3(300.0f, 0.0f, 300.0f));
        EXPECT_EQ(Warnings(), 1);
        EXPECT_TRUE(log.ContainsText(c.roads ? "no road leads to the target" : "has no road meshes"));
        navigator.StopNavigation();
        EXPECT_TRUE(navigator.route().empty());
        // The next case adds its own navigator and counts warnings from zero.
        world.Destroy(navigator.gameObject());
        log.Clear();
    }
}

}  // namespace
}  // namespace washtown::testing
