#pragma once
#include <array>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeInfo.h"
#include "platform/packages/tween/Ease.h"

namespace wt {

enum class TweenType { Move, Scale, Rotate, Fade, Color };
enum class LoopType { Restart, Yoyo };

constexpr auto EnumEntries(TweenType) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Move"sv, TweenType::Move}, std::pair{"Scale"sv, TweenType::Scale},
                      std::pair{"Rotate"sv, TweenType::Rotate}, std::pair{"Fade"sv, TweenType::Fade},
                      std::pair{"Color"sv, TweenType::Color}};
}
constexpr auto EnumEntries(LoopType) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Restart"sv, LoopType::Restart}, std::pair{"Yoyo"sv, LoopType::Yoyo}};
}

// One authored animation of a scene object (its own, or `target`): move
// (a rect transform's anchored position, else the local position), scale,
// rotate (local Euler angles), fade (its graphic's alpha) or colour. It
// runs from the value the object had when first touched to `endValue`
// (`endColor`, `endAlpha`), or the other way with `from`; `relative` adds
// the end value to the start. After `delay` each loop takes `duration`
// seconds; `loops` -1 repeats for ever. Scaled game time, or real time with
// `ignoreTimeScale` (panels animating while the game is paused).
class TweenAnimation : public Component {
public:
    static void Reflect(TypeBuilder<TweenAnimation>& t);

    TweenType animationType = TweenType::Move;
    Ref<GameObject> target;
    glm::vec3 endValue{0.0f};
    Color endColor;
    float endAlpha = 0.0f;
    bool relative = false;
    bool from = false;
    float delay = 0.0f;
    float duration = 1.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool ignoreTimeScale = false;
    GameEvent<> onComplete;

    // Starts from the beginning unless already playing; works on inactive
    // objects too, which then run once they are active.
    void Play();
    // Stops and puts the target back at the start.
    void Rewind();
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return complete_; }

    // Every tween animation at or below `root`, inactive ones included.
    static void PlayAll(GameObject& root);
    static void RewindAll(GameObject& root);

protected:
    void Start() override;
    void Update() override;

private:
    GameObject& targetObject() const;
    void Capture();
    glm::vec4 Read() const;
    void Write(const glm::vec4& value) const;
    void ApplyProgress(float linear);
    void Advance(float seconds);

    bool captured_ = false;
    bool playing_ = false;
    bool complete_ = false;
    float elapsed_ = 0.0f;
    glm::vec4 startValue_{0.0f};
    glm::vec4 finalValue_{0.0f};
};

}  // namespace wt
