/*
 * Turns the pose name of the Animator beside it into local transforms of the objects at and below
 * its own. Advance picks the clip, binds its channels to objects when it changes, moves the time
 * on and samples the channels into a list. During a fade the previous clip is sampled too and
 * blended into that list, which is written out last.
 */
#include "platform/animation/ClipPlayer.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(ClipPlayer);

namespace {

// This object or the first below it, depth first, with that name.
Transform* FindByName(Transform& from, const std::string& name) {
    if (from.gameObject().name() == name) return &from;
    for (Transform* child : from.children())
        if (Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}

}  // namespace

void ClipPlayer::Reflect(TypeBuilder<ClipPlayer>& t) {
    t.Field("model", &ClipPlayer::model)
        .Field("crossFade", &ClipPlayer::crossFade)
        .Field("speed", &ClipPlayer::speed)
        .Field("loop", &ClipPlayer::loop);
}

void ClipPlayer::Update() { Advance(Time::deltaTime()); }

const AnimationClip* ClipPlayer::ClipFor(const std::string& pose) const {
    if (!model) return nullptr;
    for (const AnimationClip& clip : model->clips)
        if (clip.name == pose) return &clip;
    return nullptr;
}

ClipPlayer::Playback ClipPlayer::Bind(const AnimationClip& clip) const {
    Playback playback;
    // The playback points into the model's clip list and at live transforms, so both must outlast
    // it.
    playback.clip = &clip;
    for (const AnimationChannel& channel : clip.channels) {
        // A node that is not found still adds a null, which keeps targets in step with the
        // channels by index.
        playback.targets.push_back(FindByName(transform(), channel.node));
    }
    return playback;
}

void ClipPlayer::Step(Playback& playback, float seconds) const {
    if (!playback.clip) return;
    playback.time += seconds * speed;
    const float duration = playback.clip->duration;
    // A clip without length stays at its start, since fmod by zero would give no usable time.
    if (duration <= 0.0f) playback.time = 0.0f;
    else if (loop) playback.time = std::fmod(playback.time, duration);
    else playback.time = std::min(playback.time, duration);
}

void ClipPlayer::SampleInto(const Playback& playback, std::vector<Sample>& out) const {
    out.clear();
    if (!playback.clip) return;
    for (std::size_t i = 0; i < playback.clip->channels.size(); ++i)
        if (Transform* target = playback.targets[i]) {
            const AnimationChannel& channel = playback.clip->channels[i];
            out.push_back({target, channel.property, channel.Sample(playback.time)});
        }
}

void ClipPlayer::Write(const Sample& sample) {
    Transform& t = *sample.target;
    switch (sample.property) {
        case AnimationChannel::Property::Translation: t.localPosition = glm::vec3(sample.value); break;
        case AnimationChannel::Property::Rotation: t.localRotation = glm::normalize(AsQuat(sample.value)); break;
        case AnimationChannel::Property::Scale: t.localScale = glm::vec3(sample.value); break;
    }
}

void ClipPlayer::Advance(float seconds) {
    const Animator* animator = GetComponent<Animator>();
    const AnimationClip* wanted = animator ? ClipFor(animator->currentPose()) : nullptr;
    // The model's first clip stands in only while nothing has played yet; later, a pose without a
    // clip leaves the current one running.
    if (!wanted && !current_.clip && model && !model->clips.empty()) wanted = &model->clips.front();
    if (wanted && wanted != current_.clip) {
        // A change in the middle of a fade keeps only the clip just left; the one before it is
        // dropped.
        previous_ = std::move(current_);
        current_ = Bind(*wanted);
        // A first clip, or a crossFade of 0, starts at full weight and skips the blend with its
        // division by crossFade.
        fade_ = previous_.clip && crossFade > 0.0f ? 0.0f : 1.0f;
    }
    Step(current_, seconds);
    SampleInto(current_, to_);
    if (fade_ < 1.0f) {
        // With crossFade at 0.25, a frame of 0.05 s adds 0.2 to the weight. The old clip keeps
        // moving meanwhile.
        fade_ = std::min(1.0f, fade_ + seconds / crossFade);
        Step(previous_, seconds);
        SampleInto(previous_, from_);
        for (Sample& sample : to_)
            for (const Sample& old : from_)
                if (old.target == sample.target && old.property == sample.property) {
                    // Rotations need slerp, because mixing quaternion components does not keep
                    // unit length. Samples without a counterpart in the old clip keep their full
                    // value.
                    sample.value = sample.property == AnimationChannel::Property::Rotation
                                       ? AsVec4(glm::slerp(AsQuat(old.value), AsQuat(sample.value), fade_))
                                       : glm::mix(old.value, sample.value, fade_);
                    break;
                }
    }
    for (const Sample& sample : to_) Write(sample);
}

}  // namespace wt
