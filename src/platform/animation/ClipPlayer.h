#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/AnimationClip.h"
#include "platform/assets/Model.h"
#include "platform/engine/Engine.h"

namespace wt {

class Animator;

// Plays a model's clips on the objects below its own: the clip named like
// the current pose of the Animator on the same object ("Walking", "Idle"),
// cross-faded over `crossFade` seconds when the pose changes. A pose without
// a clip keeps the clip that plays. Clips loop unless `loop` is off, when
// they hold their last frame (a door that opens).
class ClipPlayer : public Component {
public:
    static void Reflect(TypeBuilder<ClipPlayer>& t);

    std::shared_ptr<Model> model;
    float crossFade = 0.25f;
    float speed = 1.0f;
    bool loop = true;

    // The clip that plays, empty before the first frame or without clips.
    std::string playing() const { return current_.clip ? current_.clip->name : std::string(); }
    // Poses the objects for this frame; Update calls it with the frame's time.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    struct Playback {
        const AnimationClip* clip = nullptr;
        std::vector<Transform*> targets;  // per channel; null when no object has the node's name
        float time = 0.0f;
    };
    struct Sample {
        Transform* target;
        AnimationChannel::Property property;
        glm::vec4 value;
    };

    const AnimationClip* ClipFor(const std::string& pose) const;
    Playback Bind(const AnimationClip& clip) const;
    void Step(Playback& playback, float seconds) const;
    void SampleInto(const Playback& playback, std::vector<Sample>& out) const;
    static void Write(const Sample& sample);

    Playback current_;
    Playback previous_;
    float fade_ = 1.0f;  // 0 just switched, 1 the current clip alone
    std::vector<Sample> from_, to_;
};

}  // namespace wt
