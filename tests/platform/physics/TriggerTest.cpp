/*
 * Counts the enter, stay and exit callbacks that a trigger box and a ball's collider receive while
 * they overlap. The fixture's trigger spans -1 to 1 on each axis and carries a counter, and most
 * tests add a ball, run steps and compare counts. Callbacks arrive during steps, so a change to a
 * collider or transform shows in the counts only after the next one.
 */
#include "platform/physics/PhysicsScene.h"

namespace washtown::testing {
namespace {

class Triggers : public PhysicsScene {
protected:
    // Both members are initialised before this body runs, so the trigger already exists here and
    // its counter is not reset to null afterwards.
    Triggers() {
        trigger.SetTrigger(true);
        triggerSide = &trigger.gameObject().AddComponent<ContactCounter>();
    }
    wt::BoxCollider& trigger = Box("trigger", glm::vec3(0.0f), glm::vec3(2.0f));
    ContactCounter* triggerSide = nullptr;
};

TEST_F(Triggers, ABodyCrossingReportsEnterStayOncePerStepAndExitToBothObjects) {
    wt::Rigidbody& ball = Ball("ball", {-2.0f, 0.0f, 0.0f});
    auto& ballSide = ball.gameObject().AddComponent<ContactCounter>();
    ball.SetVelocity({2.5f, 0.0f, 0.0f});  // 0.05 per step; the 2.5 of overlap takes about 50 steps
    // -1 means not seen yet; the step is recorded only the first time.
    int enterStep = -1;
    int exitStep = -1;
    for (int step = 0; step < 150; ++step) {
        Steps(1);
        if (enterStep < 0 && triggerSide->enters == 1) enterStep = step;
        if (exitStep < 0 && triggerSide->exits == 1) exitStep = step;
    }
    EXPECT_EQ(triggerSide->enters, 1);
    EXPECT_EQ(triggerSide->exits, 1);
    EXPECT_NEAR(exitStep - enterStep, 50, 2);
    // The enter step and the exit step report no stay: entering at step 15 and leaving at 65 gives
    // 49.
    EXPECT_EQ(triggerSide->stays, exitStep - enterStep - 1);
    EXPECT_EQ(ballSide.enters, 1);
    EXPECT_EQ(ballSide.stays, triggerSide->stays);
    EXPECT_EQ(ballSide.exits, 1);
    EXPECT_EQ(triggerSide->last, ball.GetComponent<wt::Collider>());
    EXPECT_EQ(ballSide.last, &trigger);
}

TEST_F(Triggers, AColliderLeavingByOtherMeansThanMotionReportsItsExit) {
    struct Case {
        const char* how;
        void (*leave)(wt::World&, wt::GameObject& ball, wt::BoxCollider& trigger);
        // False where the ball's own counter is destroyed with it, since reading ballSide would
        // then use a dangling reference.
        bool ballHearsExit;
    };
    const Case cases[] = {
        {"ball collider disabled", [](wt::World&, wt::GameObject& b, wt::BoxCollider&) { b.GetComponent<wt::Collider>()->SetEnabled(false); }, true},
        {"trigger disabled", [](wt::World&, wt::GameObject&, wt::BoxCollider& t) { t.SetEnabled(false); }, true},
        {"ball deactivated", [](wt::World&, wt::GameObject& b, wt::BoxCollider&) { b.SetActive(false); }, true},
        {"ball destroyed", [](wt::World& w, wt::GameObject& b, wt::BoxCollider&) { w.Destroy(b); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // An earlier case may have left the shared trigger disabled and its counts filled.
        trigger.SetEnabled(true);
        triggerSide->Reset();
        wt::Rigidbody& ball = Ball("ball", glm::vec3(0.0f));
        auto& ballSide = ball.gameObject().AddComponent<ContactCounter>();
        Steps(3);
        ASSERT_EQ(triggerSide->enters, 1);
        // Three steps give one enter and then two stays.
        ASSERT_EQ(triggerSide->stays, 2);
        wt::Ref<wt::GameObject> ballObject(ball.gameObject());
        c.leave(world, ball.gameObject(), trigger);
        Steps(3);
        EXPECT_EQ(triggerSide->exits, 1);
        // Still 2, so no stay may follow the departure.
        EXPECT_EQ(triggerSide->stays, 2);
        if (c.ballHearsExit) {
            EXPECT_EQ(ballSide.exits, 1);
        }
        // The reference tests false when the case has already destroyed the ball, which avoids
        // destroying it twice.
        if (ballObject) world.Destroy(*ballObject);
        Steps(1);
    }
}

TEST_F(Triggers, ReenablingInsideEntersAgain) {
    wt::Rigidbody& ball = Ball("ball", glm::vec3(0.0f));
    Steps(2);
    auto* collider = ball.GetComponent<wt::Collider>();
    collider->SetEnabled(false);
    Steps(2);
    collider->SetEnabled(true);
    Steps(2);
    EXPECT_EQ(triggerSide->enters, 2);
    EXPECT_EQ(triggerSide->exits, 1);
}

TEST_F(Triggers, AKinematicBodyMovedByItsTransformEntersAStaticTrigger) {
    wt::Rigidbody& mover = Ball("customer", {-3.0f, 0.0f, 0.0f});
    mover.SetKinematic(true);
    mover.GetComponent<wt::Collider>()->SetTrigger(true);  // trigger meets trigger, as a customer meets a waypoint
    Steps(2);
    // The ball's near side is at -2.75, well short of the trigger's face at -1.
    EXPECT_EQ(triggerSide->enters, 0);
    mover.transform().SetPosition({0.5f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(triggerSide->enters, 1);
    mover.transform().SetPosition({5.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(triggerSide->exits, 1);
}

TEST_F(Triggers, NothingIsReportedWithoutABodyOnEitherSide) {
    // Both boxes overlap the trigger, so only the lack of a rigid body keeps the counts at zero.
    Box("wall", glm::vec3(0.5f), glm::vec3(1.0f));
    wt::BoxCollider& other = Box("other trigger", glm::vec3(-0.5f), glm::vec3(1.0f));
    other.SetTrigger(true);
    Steps(5);
    EXPECT_EQ(triggerSide->enters, 0);
    EXPECT_EQ(triggerSide->stays, 0);
}

TEST_F(Triggers, ListenerDisablingTheOtherColliderOnEnterHearsOneExitAndNoStay) {
    struct Switcher : wt::Component {
        // Disables the ball's collider while the enter is still being delivered, so the exit has
        // to follow from a change made inside a callback.
        void OnTriggerEnter(wt::Collider& other) override { other.SetEnabled(false); }
    };
    trigger.gameObject().AddComponent<Switcher>();
    Ball("ball", glm::vec3(0.0f));
    Steps(3);
    EXPECT_EQ(triggerSide->enters, 1);
    EXPECT_EQ(triggerSide->exits, 1);
    EXPECT_EQ(triggerSide->stays, 0);
}

}  // namespace
}  // namespace washtown::testing
