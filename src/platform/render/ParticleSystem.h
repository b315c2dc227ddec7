#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// How a particle's quad is turned: toward the camera; toward the camera but
// stretched along its velocity (streaks of a jet); or lying flat across the
// direction the emitter faced when it was born (marks on a surface).
enum class ParticleShape { Billboard, Stretched, Flat };

constexpr auto EnumEntries(ParticleShape) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Billboard"sv, ParticleShape::Billboard}, std::pair{"Stretched"sv, ParticleShape::Stretched},
                      std::pair{"Flat"sv, ParticleShape::Flat}};
}

// Particles shot from the object along its +Z in a cone (or a fan, flattened
// along its X), simulated on the CPU every frame in world space and drawn by
// the renderer. New particles are spread over the frame's time, so a fast
// stream stays continuous. Stop ends emission; particles already out live
// their lifetime.
class ParticleSystem : public Component {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& t);

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        glm::vec3 facing;  // the emitter's forward at birth
    };

    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float emissionRate = 20.0f;  // particles a second
    float startSpeed = 5.0f;
    float startLifetime = 1.0f;
    float startSize = 0.2f;
    float endSizeScale = 1.0f;  // size at the end of life, as a factor of startSize
    glm::vec4 startColor{1.0f};
    float coneAngle = 10.0f;   // half angle, degrees
    float fanAngle = 0.0f;     // above 0: half angle of a fan along the object's X; coneAngle is its thickness
    ParticleShape shape = ParticleShape::Billboard;
    float stretch = 0.0f;      // Stretched: extra length, in seconds of the particle's speed
    float gravity = 0.0f;      // metres per second squared, downwards
    int maxParticles = 1000;

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    // Emits `count` particles at once, playing or not (sparkles, bursts).
    void Burst(int count) { Emit(count, 0.0f); }
    bool isPlaying() const { return playing_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    void SetTime(float seconds);

    const std::vector<Particle>& particles() const { return particles_; }
    // Advances by `seconds`: ages and moves particles, then emits.
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit(int count, float frameSeconds);
    float NextRandom();  // in [0, 1)
    glm::vec3 LocalDirection();  // a random direction in the cone or fan

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool playing_ = false;
    bool started_ = false;
    std::uint32_t random_ = 0x9e3779b9u;
};

}  // namespace wt
