#pragma once
#include "platform/engine/Engine.h"
#include "platform/paint/PaintDecal.h"
#include "platform/paint/PaintSphere.h"
#include "platform/paint/ShowerMode.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace washtown {

class Washable;

// The washer's nozzle. Every frame the spray is on it keeps the water jet
// playing, casts a ray from the nozzle and paints the washable surface the
// ray meets first with that surface's current tool — once per frame, so the
// cleaning speed follows the frame rate.
class Shower : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Shower>& t);

    // Turns the water fan: a quarter turn of roll for Vertical, back to the
    // first frame's roll for Horizontal.
    void FlipParticlesAngle(wt::ShowerMode mode);
    void RestartScene();
    // Paints what the nozzle points at now; true when a surface took paint.
    bool Wash();

    float horizontalShowerAngle = 0.0f;
    wt::Ref<wt::ParticleSystem> waterShowerVFX;
    wt::Ref<wt::GameObject> shootPoint;
    // Aim tuning kept for the scenes; the spray does not read it.
    glm::vec3 positionOffset{0.0f};
    float sensitivity = 1.0f;
    float lowerAngle = 35.0f;
    float upperAngle = 5.0f;
    wt::Ref<wt::PaintSphere> p3dPaintSphere;  // the tool of the surface last hit
    wt::Ref<wt::PaintDecal> p3dPaintDecal;    // paints when that tool is gone
    bool fire = false;
    wt::Ref<wt::Camera> fpsCamera;  // its up direction orients the painted shape
    wt::ShowerMode showerMode = wt::ShowerMode::Horizontal;

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateParticles() const;
    bool PaintSurface(Washable& surface, const glm::vec3& point, const glm::vec3& normal);
};

}  // namespace washtown
