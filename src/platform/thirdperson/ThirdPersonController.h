#pragma once
#include "platform/engine/Engine.h"

namespace wt {

class AudioSource;
class CharacterController;
class ThirdPersonInputs;

// The third-person controller kit on the walking character: it walks the
// character mover where the inputs point, relative to the camera's heading,
// turns the character to face its way, jumps, turns the camera target by the
// look input (yaw free, pitch clamped), sets the animator bool "Walking" and
// plays a footstep every stride. Whenever move is not zero it walks at
// sprintSpeed; moveSpeed is kept for scenes that tune it but never used.
class ThirdPersonController : public Component {
public:
    static void Reflect(TypeBuilder<ThirdPersonController>& t);

    float moveSpeed = 2.0f;
    float sprintSpeed = 5.3f;
    float speedChangeRate = 10.0f;   // per second
    float rotationSmoothTime = 0.12f;
    float jumpHeight = 1.2f;
    float topClamp = 70.0f;          // degrees the camera may look down
    float bottomClamp = -30.0f;      // and up
    float strideLength = 1.6f;       // metres between footsteps
    Ref<GameObject> cameraTarget;    // turned by the look input; the follow camera sits behind it
    Ref<AudioSource> footsteps;      // its clip plays once per stride

    // The camera target's heading and pitch in degrees; writable (placing the character re-aims it).
    float cameraYaw = 0.0f;
    float cameraPitch = 0.0f;

    float currentSpeed() const { return speed_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void TurnCamera(const ThirdPersonInputs& input);
    void Walk(const ThirdPersonInputs& input, float deltaTime);
    void Step(float distance);
    void SetWalking(bool walking);

    Ref<CharacterController> mover_;
    float speed_ = 0.0f;
    float turnVelocity_ = 0.0f;
    float sinceStep_ = 0.0f;
};

}  // namespace wt
