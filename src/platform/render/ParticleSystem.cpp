/*
 * Simulates and emits particles on the CPU. Update passes the frame time to Simulate, which ages,
 * moves and removes the living ones, then advances the cycle clock and emits new ones while
 * playing. Randomness comes from a generator held in the system, so the order of NextRandom calls
 * decides the result.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace wt {

WT_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSizeScale", &ParticleSystem::endSizeScale)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("fanAngle", &ParticleSystem::fanAngle)
        .Field("shape", &ParticleSystem::shape)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
    // started_ limits playOnAwake to the first enable; enabling again does not restart a system
    // that was stopped.
    if (playOnAwake && !started_) Play();
    started_ = true;
}

void ParticleSystem::Play() {
    // A running system keeps its clock and its emission remainder when played again.
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    emissionDebt_ = 0.0f;
}

void ParticleSystem::Stop() { playing_ = false; }

// Moves only the cycle clock, not the particles; `duration` must not be negative, as clamp needs
// ordered bounds.
void ParticleSystem::SetTime(float seconds) { time_ = std::clamp(seconds, 0.0f, duration); }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    const glm::vec3 fall(0.0f, -gravity * seconds, 0.0f);
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes before position: with gravity 10 and a 0.1 s step, a resting particle
        // gains 1 downwards and already drops 0.1.
        p.velocity += fall;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Returning only here lets particles that are already out finish their lives after Stop.
    if (!playing_) return;
    time_ += seconds;
    if (time_ >= duration) {
        if (looping && duration > 0.0f) {
            // The overshoot carries over: 5.2 seconds in a cycle of 5 becomes 0.2.
            time_ = std::fmod(time_, duration);
        } else {
            time_ = duration;
            // Emission below still runs for this last step, and ceases from the next.
            playing_ = false;
        }
    }
    // The fraction is carried between frames. At 20 a second and 0.016 s steps the debt grows by
    // 0.32, so the fourth step reaches 1.28, emits one and keeps 0.28.
    emissionDebt_ += emissionRate * seconds;
    const int count = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(count);
    Emit(count, seconds);
}

float ParticleSystem::NextRandom() {
    // xorshift: each system has its own stream, so one does not shift another's.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The upper 24 bits fit a float exactly, so dividing by 2^24 cannot round up to 1.
    return static_cast<float>(random_ >> 8) / 16777216.0f;
}

glm::vec3 ParticleSystem::LocalDirection() {
    const float thickness = std::tan(glm::radians(coneAngle));
    if (fanAngle > 0.0f) {
        const float across = std::tan(glm::radians(fanAngle)) * (2.0f * NextRandom() - 1.0f);
        return glm::normalize(glm::vec3(across, thickness * (2.0f * NextRandom() - 1.0f), 1.0f));
    }
    const float angle = NextRandom() * 6.2831853f;
    // The square root spreads directions evenly over the disc; without it they would crowd at the
    // centre. A draw of 0.25 lands at half the radius.
    const float radius = std::sqrt(NextRandom()) * thickness;
    return glm::normalize(glm::vec3(std::cos(angle) * radius, std::sin(angle) * radius, 1.0f));
}

// Each new particle left at a random moment of the frame and has flown since.
void ParticleSystem::Emit(int count, float frameSeconds) {
    const Transform& t = transform();
    const glm::vec3 origin = t.position();
    const glm::quat rotation = t.rotation();
    const glm::vec3 facing = t.forward();
    // Particles over the limit are dropped, not postponed, since Simulate has already taken them
    // off the debt.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        const glm::vec3 direction = rotation * LocalDirection();
        const float speed = startSpeed * (0.85f + 0.3f * NextRandom());
        // The flight time also becomes the starting age. Burst passes zero seconds, so its
        // particles start at the origin with age 0.
        const float flown = std::min(NextRandom() * frameSeconds, startLifetime);
        particles_.push_back({origin + direction * speed * flown, direction * speed, flown, startLifetime, startSize, facing});
    }
}

}  // namespace wt
