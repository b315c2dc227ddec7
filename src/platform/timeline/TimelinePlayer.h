#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/timeline/TimelineTrack.h"

namespace wt {

enum class PlayState { Stopped, Playing, Paused };

// Plays a cut-scene: advances its time by scaled frame time while playing,
// poses the tracks' objects, and stops by itself at the end (holding the
// final poses, time back at 0). Played, paused and stopped are raised on
// each change into that state.
class TimelinePlayer : public Component {
public:
    static void Reflect(TypeBuilder<TimelinePlayer>& t);

    void Play();
    void Pause();
    void Stop();

    double time() const { return time_; }
    // Jumps to a moment; poses follow at once unless stopped.
    void SetTime(double time);
    // The longer of the set duration and the last key of any track.
    double duration() const;
    void SetDuration(float seconds) { duration_ = std::max(0.0f, seconds); }
    PlayState state() const { return state_; }
    const std::vector<TimelineTrack>& tracks() const { return tracks_; }
    void AddTrack(TimelineTrack track);

    GameEvent<> played;
    GameEvent<> paused;
    GameEvent<> stopped;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Evaluate() const;

    float duration_ = 0.0f;
    bool playOnAwake_ = true;
    std::vector<TimelineTrack> tracks_;
    double time_ = 0.0;
    PlayState state_ = PlayState::Stopped;
};

}  // namespace wt
