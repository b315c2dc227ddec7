/*
 * Runs a small state machine over a set of tracks. Play, Pause and Stop change the state and raise
 * its event; Update moves the time on while playing, and Evaluate poses each track at that time.
 * Evaluation relies on sorted keys, so tracks are sorted on Awake or as they are added.
 */
#include "platform/timeline/TimelinePlayer.h"

#include <algorithm>

#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(TimelinePlayer);

void TimelinePlayer::Reflect(TypeBuilder<TimelinePlayer>& t) {
    t.Field("duration", &TimelinePlayer::duration_)
        .Field("playOnAwake", &TimelinePlayer::playOnAwake_)
        .Field("tracks", &TimelinePlayer::tracks_)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Pause", &TimelinePlayer::Pause)
        .Method("Stop", &TimelinePlayer::Stop)
        .Event("played", &TimelinePlayer::played)
        .Event("paused", &TimelinePlayer::paused)
        .Event("stopped", &TimelinePlayer::stopped);
}

void TimelinePlayer::Awake() {
    for (TimelineTrack& track : tracks_) track.SortKeys();
}

void TimelinePlayer::OnEnable() {
    // Enabling again restarts a stopped timeline but leaves a paused one paused.
    if (playOnAwake_ && state_ == PlayState::Stopped) Play();
}

void TimelinePlayer::Play() {
    if (state_ == PlayState::Playing) return;
    state_ = PlayState::Playing;
    // Poses are set before the event, so listeners find the objects in place. After a pause the
    // time was kept, and play resumes there.
    Evaluate();
    played.Invoke();
}

void TimelinePlayer::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    paused.Invoke();
}

void TimelinePlayer::Stop() {
    if (state_ == PlayState::Stopped) return;
    state_ = PlayState::Stopped;
    time_ = 0.0;
    stopped.Invoke();
}

void TimelinePlayer::SetTime(double time) {
    time_ = std::clamp(time, 0.0, duration());
    if (state_ != PlayState::Stopped) Evaluate();
}

double TimelinePlayer::duration() const {
    float longest = duration_;
    for (const TimelineTrack& track : tracks_) longest = std::max(longest, track.endTime());
    return longest;
}

void TimelinePlayer::AddTrack(TimelineTrack track) {
    track.SortKeys();
    tracks_.push_back(std::move(track));
}

void TimelinePlayer::Update() {
    if (state_ != PlayState::Playing) return;
    // Clamping makes the last evaluation land exactly on the end before Stop clears the time: at
    // 4.99 of 5 s, a 0.02 s frame gives 5, not 5.01.
    time_ = std::min(time_ + Time::deltaTime(), duration());
    Evaluate();
    if (time_ >= duration()) Stop();
}

void TimelinePlayer::Evaluate() const {
    for (const TimelineTrack& track : tracks_) track.Evaluate(time_);
}

}  // namespace wt
