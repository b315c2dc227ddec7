#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/assets/Mesh.h"
#include "platform/assets/Texture.h"

namespace washtown {

// Leaves out of its surface's counted area what nobody can spray, such as a
// box's underside or a face pressed against another part. A texel counts
// when, from some place a player can stand around the surface, the ray from
// the eyes toward it meets this object within `reach` of it. Built from the
// object's mesh and the scene's colliders when a washable's job arms it (on
// the first frame without a washable), so it fits any mesh and any placement
// and a town pays only for the job being played; the mask becomes the change counter's (same
// object) and leaves the count's texels at full resolution.
class ReachMask : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ReachMask>& t);

    // Builds the mask now and hands it to the counter; false (with a log
    // line) when the object lacks what it needs or nobody can stand near it.
    bool Build();

    // Cosine of the flattest view that still paints where it aims: a texel
    // seen only flatter than this (a wheel well's wall past the tyre) is left
    // out, and whoever sprays aims no flatter.
    static constexpr float kFlattestPaintedView = 0.25f;

    // The ground places the mask was traced from: each counted texel is
    // seen from the eyes above one of them.
    const std::vector<glm::vec3>& Places() const { return places_; }

    float eyeHeight = 1.8f;      // above the ground the player stands on
    float nearDistance = 0.8f;   // standing places, this far beyond the surface's bounds...
    float farDistance = 2.2f;    // ...and this far
    int directions = 16;         // places on each ring
    float reach = 0.12f;         // metres from the texel the ray may meet the surface
    int cellSize = 4;            // paint-texture texels per mask texel, each way
    // Mask texels between the first pass's traced samples, each way (a power
    // of two; 1 traces every texel): the texels between take the reach of
    // their neighbours where those agree, so only the edges of what is hidden
    // are traced at full resolution.
    int firstPassStep = 4;
    std::shared_ptr<wt::Texture> mask;  // 255 in red where a player can reach

protected:
    // A washable's mask waits for its job to arm it.
    void Start() override;

private:
    std::vector<glm::vec3> Eyes(const wt::Mesh& mesh) const;
    std::vector<glm::vec3> places_;
    // `lastEye`, the eye that reached last, is tried first and updated.
    bool Reaches(const std::vector<glm::vec3>& eyes, const glm::vec3& point, const glm::vec3& normal,
                 std::size_t& lastEye) const;
};

}  // namespace washtown
