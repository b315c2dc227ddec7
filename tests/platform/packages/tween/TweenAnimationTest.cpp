/*
 * Plays tweens on UI images in simulated time and checks the animated value at chosen moments.
 * Each test sets up a tween, starts it with Play, PlayAll or autoPlay, lets time pass and compares
 * the position, scale, rotation or colour with the share of the duration that has gone by. With a
 * linear ease that share is the progress itself, so expected values can be worked out by hand.
 * Where no duration is set, a loop lasts one second.
 */
#include <gtest/gtest.h>

#include "platform/packages/tween/TweenAnimation.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

class Tweens : public UiScene {
protected:
    // A 100x100 image at (0, 0) with one tween that does not start by itself.
    wt::TweenAnimation& Tween(wt::TweenType type, const std::string& name = "Panel") {
        wt::Image& image = ImageAt(canvas, name, {0, 0}, {100, 100});
        auto& tween = image.gameObject().AddComponent<wt::TweenAnimation>();
        tween.animationType = type;
        tween.autoPlay = false;
        tween.ease = wt::Ease::Linear;
        return tween;
    }
    // Needs a tween on a UI object, since it reads the RectTransform's anchored position.
    glm::vec2 PositionOf(const wt::TweenAnimation& t) { return t.GetComponent<wt::RectTransform>()->anchoredPosition; }

    wt::GameObject& canvas = Canvas();
};

TEST_F(Tweens, AMoveRunsAfterItsDelayForItsDurationThenCompletesOnce) {
    wt::TweenAnimation& move = Tween(wt::TweenType::Move);
    move.endValue = {200, 0, 0};
    move.delay = 0.5f;
    move.duration = 1.0f;
    int completions = 0;
    move.onComplete.AddListener([&] { ++completions; });
    move.Play();
    // The delay is just over here. Half a second later the move is halfway, at 100 of 200, and it
    // ends at 1.5 s. The last second shows that the completion event does not fire again.
    Seconds(0.5f);
    EXPECT_NEAR(PositionOf(move).x, 0.0f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(PositionOf(move).x, 100.0f, 1e-3f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(PositionOf(move).x, 200.0f);
    EXPECT_TRUE(move.isComplete());
    Seconds(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EasesShapeTheProgressButKeepTheEnds) {
    // Goes through the enum itself, so a newly added ease is checked too.
    for (const auto& [name, ease] : wt::EnumEntries(wt::Ease{})) {
        EXPECT_NEAR(wt::Evaluate(ease, 0.0f), 0.0f, 1e-5f) << name;
        EXPECT_NEAR(wt::Evaluate(ease, 1.0f), 1.0f, 1e-5f) << name;
    }
    EXPECT_LT(wt::Evaluate(wt::Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(wt::Evaluate(wt::Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_GT(wt::Evaluate(wt::Ease::OutBack, 0.8f), 1.0f) << "overshoots";
}

TEST_F(Tweens, RewindPutsTheStartBackAndPlayRunsAgainFromIt) {
    wt::TweenAnimation& scale = Tween(wt::TweenType::Scale);
    scale.from = true;  // pop in from nothing to the authored size
    scale.endValue = {0, 0, 0};
    scale.duration = 0.5f;
    scale.Play();
    EXPECT_FLOAT_EQ(scale.transform().localScale.x, 0.0f) << "a from-tween shows its start at once";
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(scale.transform().localScale.x, 1.0f);
    // The start of a from-tween is its endValue, so rewinding gives 0 and not the authored size of
    // 1.
    scale.Rewind();
    EXPECT_FLOAT_EQ(scale.transform().localScale.x, 0.0f);
    EXPECT_FALSE(scale.isPlaying());
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(scale.transform().localScale.x, 0.0f) << "a rewound tween stays put";
    scale.Play();
    Seconds(0.25f);
    EXPECT_NEAR(scale.transform().localScale.x, 0.5f, 1e-3f);
}

TEST_F(Tweens, LoopsRestartOrGoBackAndForth) {
    wt::TweenAnimation& restart = Tween(wt::TweenType::Rotate, "Restart");
    restart.endValue = {0, 0, 90};
    restart.loops = 3;
    wt::TweenAnimation& yoyo = Tween(wt::TweenType::Fade, "Yoyo");
    yoyo.endAlpha = 0.0f;
    yoyo.loops = 2;
    yoyo.loopType = wt::LoopType::Yoyo;
    wt::TweenAnimation& forever = Tween(wt::TweenType::Move, "Forever");
    forever.endValue = {100, 0, 0};
    forever.loops = -1;
    for (wt::TweenAnimation* t : {&restart, &yoyo, &forever}) t->Play();

    // At 1.5 s the rotation is halfway through its second loop, at 45 of 90 degrees. The fade went
    // from 1 to 0 in the first second and is halfway back.
    Seconds(1.5f);
    EXPECT_NEAR(restart.transform().localEulerAngles().z, 45.0f, 1e-2f);
    EXPECT_NEAR(yoyo.GetComponent<wt::Image>()->color.a, 0.5f, 1e-3f) << "on its way back";
    // At 2.5 s the two fade loops are over, while the third rotation loop runs until 3 s.
    Seconds(1.0f);
    EXPECT_TRUE(yoyo.isComplete());
    EXPECT_FLOAT_EQ(yoyo.GetComponent<wt::Image>()->color.a, 1.0f) << "an even yoyo ends where it began";
    EXPECT_FALSE(restart.isComplete());
    Seconds(0.6f);
    EXPECT_TRUE(restart.isComplete());
    EXPECT_NEAR(restart.transform().localEulerAngles().z, 90.0f, 1e-2f);
    Seconds(99.15f);  // 102.25 s in all
    EXPECT_TRUE(forever.isPlaying());
    EXPECT_NEAR(PositionOf(forever).x, 25.0f, 2.0f) << "a quarter into its 103rd loop, give or take a frame";
}

TEST_F(Tweens, OnlyTweensThatIgnoreTheTimeScaleRunWhilePaused) {
    wt::TweenAnimation& game = Tween(wt::TweenType::Color, "Game");
    game.endColor = wt::Color{1, 0, 0, 1};
    wt::TweenAnimation& menu = Tween(wt::TweenType::Color, "Menu");
    menu.endColor = wt::Color{1, 0, 0, 1};
    menu.ignoreTimeScale = true;
    game.Play();
    menu.Play();
    // Scaled time stands still from here on while unscaled time goes on, so half a second takes
    // the menu's green from 1 to 0.5.
    world.time().timeScale = 0.0f;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(game.GetComponent<wt::Image>()->color.g, 1.0f);
    EXPECT_NEAR(menu.GetComponent<wt::Image>()->color.g, 0.5f, 1e-3f);
}

TEST_F(Tweens, PlayAllReachesInactiveObjectsWhichRunOnceShown) {
    wt::TweenAnimation& own = Tween(wt::TweenType::Move, "Root");
    own.endValue = {10, 0, 0};
    wt::GameObject& hidden = world.CreateObject("Hidden", &own.transform());
    // Deactivated before the tween is added, so that component has not been active when PlayAll
    // reaches it.
    hidden.SetActive(false);
    auto& child = hidden.AddComponent<wt::TweenAnimation>();
    child.animationType = wt::TweenType::Scale;
    child.endValue = {2, 2, 2};
    child.autoPlay = false;
    child.ease = wt::Ease::Linear;

    wt::TweenAnimation::PlayAll(own.gameObject());
    EXPECT_TRUE(child.isPlaying());
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(hidden.transform().localScale.x, 1.0f) << "inactive objects do not advance";
    hidden.SetActive(true);
    // The two seconds spent hidden do not count: half a second of one takes the scale from 1
    // halfway to 2.
    Seconds(0.5f);
    EXPECT_NEAR(hidden.transform().localScale.x, 1.5f, 0.02f);

    wt::TweenAnimation::RewindAll(own.gameObject());
    EXPECT_FALSE(child.isPlaying());
    EXPECT_FLOAT_EQ(hidden.transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(PositionOf(own).x, 0.0f);
}

TEST_F(Tweens, AutoPlayStartsOnTheFirstFrame) {
    wt::TweenAnimation& t = Tween(wt::TweenType::Move);
    t.endValue = {0, 100, 0};
    // The end is added to the starting position: 50 + 100 = 150, where an absolute move would stop
    // at 100.
    t.relative = true;
    t.GetComponent<wt::RectTransform>()->anchoredPosition = {0, 50};
    // Set after the component was added but before any frame ran, which is still in time.
    t.autoPlay = true;
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(PositionOf(t).y, 150.0f);
}

}  // namespace
}  // namespace washtown::testing
