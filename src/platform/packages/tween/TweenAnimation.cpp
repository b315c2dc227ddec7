/*
 * Animates one property of an object between two values captured on first use. Each kind of
 * property travels as a vec4 through Read and Write, so the timing code does not need to know
 * which one it moves. Play and Rewind capture the end points and write the starting value; Update
 * then feeds time to Advance, which works out the loop and the progress within it, and
 * ApplyProgress eases and writes the result.
 */
#include "platform/packages/tween/TweenAnimation.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace wt {

void TweenAnimation::Reflect(TypeBuilder<TweenAnimation>& t) {
    t.Field("animationType", &TweenAnimation::animationType)
        .Field("target", &TweenAnimation::target)
        .Field("endValue", &TweenAnimation::endValue)
        .Field("endColor", &TweenAnimation::endColor)
        .Field("endAlpha", &TweenAnimation::endAlpha)
        .Field("relative", &TweenAnimation::relative)
        .Field("from", &TweenAnimation::from)
        .Field("delay", &TweenAnimation::delay)
        .Field("duration", &TweenAnimation::duration)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
        .Event("onComplete", &TweenAnimation::onComplete)
        .Method("Play", &TweenAnimation::Play)
        .Method("Rewind", &TweenAnimation::Rewind);
}

namespace {
glm::vec4 FromColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }
}  // namespace

GameObject& TweenAnimation::targetObject() const { return target ? *target : gameObject(); }

glm::vec4 TweenAnimation::Read() const {
    GameObject& object = targetObject();
    const Graphic* graphic = object.GetComponent<Graphic>();
    switch (animationType) {
        case TweenType::Move:
            // Under a RectTransform the anchored position is what moves; its two components are
            // padded with zeros to fill the vec4.
            if (const auto* rect = object.GetComponent<RectTransform>()) return {rect->anchoredPosition, 0.0f, 0.0f};
            return {object.transform().localPosition, 0.0f};
        case TweenType::Scale: return {object.transform().localScale, 0.0f};
        case TweenType::Rotate: return {object.transform().localEulerAngles(), 0.0f};
        case TweenType::Fade:
        // Without a Graphic the value is a placeholder, since Write then changes nothing for these
        // two types.
        case TweenType::Color: return graphic ? FromColor(graphic->color) : glm::vec4(1.0f);
    }
    return glm::vec4(0.0f);
}

void TweenAnimation::Write(const glm::vec4& value) const {
    GameObject& object = targetObject();
    Graphic* graphic = object.GetComponent<Graphic>();
    switch (animationType) {
        case TweenType::Move:
            if (auto* rect = object.GetComponent<RectTransform>()) rect->anchoredPosition = glm::vec2(value);
            else object.transform().localPosition = glm::vec3(value);
            break;
        case TweenType::Scale: object.transform().localScale = glm::vec3(value); break;
        case TweenType::Rotate: object.transform().SetLocalEulerAngles(glm::vec3(value)); break;
        case TweenType::Fade:
            // Only alpha is written, so colour changes made elsewhere during a fade survive.
            if (graphic) graphic->color.a = value.a;
            break;
        case TweenType::Color:
            if (graphic) graphic->color = ToColor(value);
            break;
    }
}

void TweenAnimation::Capture() {
    // Captured once only: after the first write the object holds an animated value, and reading it
    // again would shift the end points on every replay.
    if (captured_) return;
    captured_ = true;
    const glm::vec4 authored = Read();
    glm::vec4 end = authored;
    switch (animationType) {
        case TweenType::Move:
        case TweenType::Scale:
        // With x at 10 and endValue 5, the end is 15 when relative and 5 when not. With `from`
        // set, the relative tween starts at 15 and runs back to 10.
        case TweenType::Rotate: end = glm::vec4(endValue, 0.0f) + (relative ? authored : glm::vec4(0.0f)); break;
        case TweenType::Fade: end.a = endAlpha + (relative ? authored.a : 0.0f); break;
        // A colour is taken as given; `relative` has no effect on it.
        case TweenType::Color: end = FromColor(endColor); break;
    }
    startValue_ = from ? end : authored;
    finalValue_ = from ? authored : end;
}

void TweenAnimation::ApplyProgress(float linear) {
    const float t = Evaluate(ease, linear);
    // The eased value may pass 1, as with OutBack, and the property then overshoots its final
    // value.
    Write(startValue_ + (finalValue_ - startValue_) * t);
}

void TweenAnimation::Play() {
    // A tween already running is left alone rather than restarted.
    if (playing_) return;
    Capture();
    playing_ = true;
    complete_ = false;
    elapsed_ = 0.0f;
    // The starting value shows at once, even while the delay is still running.
    ApplyProgress(0.0f);
}

void TweenAnimation::Rewind() {
    // Needed here too, as a tween may be rewound before it was ever played.
    Capture();
    playing_ = false;
    complete_ = false;
    elapsed_ = 0.0f;
    ApplyProgress(0.0f);
}

void TweenAnimation::PlayAll(GameObject& root) {
    for (TweenAnimation* tween : root.GetComponentsInChildren<TweenAnimation>(true)) tween->Play();
}

void TweenAnimation::RewindAll(GameObject& root) {
    for (TweenAnimation* tween : root.GetComponentsInChildren<TweenAnimation>(true)) tween->Rewind();
}

void TweenAnimation::Start() {
    if (autoPlay) Play();
}

void TweenAnimation::Update() {
    if (playing_) Advance(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void TweenAnimation::Advance(float seconds) {
    elapsed_ += seconds;
    const float local = elapsed_ - delay;
    if (local < 0.0f) return;
    // A duration of zero or less finishes as soon as the delay is over, even with endless loops,
    // and so never reaches the division below.
    const float loopLength = std::max(duration, 0.0f);
    const float loop = loopLength > 0.0f ? std::floor(local / loopLength) : 0.0f;
    // Negative `loops` repeats for ever, and 0 counts as one loop.
    const bool finished = loopLength <= 0.0f || (loops >= 0 && loop >= static_cast<float>(std::max(loops, 1)));
    if (finished) {
        const int lastLoop = std::max(loops, 1) - 1;
        // A Yoyo tween with 2 loops ends on a backward pass, at its starting value; with 3 it ends
        // at the final one. The exact end is written because a frame can step beyond it.
        const bool endsReversed = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
        ApplyProgress(endsReversed ? 0.0f : 1.0f);
        playing_ = false;
        complete_ = true;
        // Invoked after the flags are set, so a listener can call Play again; while playing_ was
        // still true, that call would do nothing.
        onComplete.Invoke();
        return;
    }
    // With delay 1, duration 2 and 4.5 s elapsed, local is 3.5, loop is 1 and progress 0.75. Under
    // Yoyo the odd loop runs backward, which makes it 0.25.
    float progress = (local - loop * loopLength) / loopLength;
    if (loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) progress = 1.0f - progress;
    ApplyProgress(progress);
}

WT_REGISTER_COMPONENT(TweenAnimation);

}  // namespace wt
