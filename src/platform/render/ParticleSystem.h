#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// Billboard particles shot from the object along its +Z in a cone, simulated
// on the CPU every frame in world space and drawn by the renderer.
// Stop ends emission; particles already out live their lifetime.
class ParticleSystem : public Component {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& t);

    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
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
    float gravity = 0.0f;      // metres per second squared, downwards
    int maxParticles = 1000;

    void Play();
    void Stop();
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    void SetTime(float seconds);

    const std::vector<Particle>& particles() const { return particles_; }
    // Advances by `seconds`: ages and moves particles, then emits.
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Emit(int count);
    float NextRandom();  // in [0, 1)

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float emissionDebt_ = 0.0f;
    bool playing_ = false;
    bool started_ = false;
    std::uint32_t random_ = 0x9e3779b9u;
};

}  // namespace wt
