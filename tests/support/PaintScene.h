/*
 * Builds dirty surfaces and the spheres that paint them, from real engine components and
 * single-colour textures. A surface starts out in the mud colour and a sphere paints the clean
 * colour unless told otherwise, so the defaults together make a washing setup.
 */
#pragma once
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/MaterialCloner.h"
#include "platform/paint/PaintSphere.h"
#include "platform/paint/Paintable.h"
#include "platform/render/MeshRenderer.h"

namespace washtown::testing {

// Four channels per texel in one flat run: channel c of texel n lies at 4n + c, so the second
// texel's blue is texels[6].
inline std::shared_ptr<wt::Texture> SolidTexture(int size, glm::u8vec4 colour) {
    auto texture = std::make_shared<wt::Texture>(size, size);
    for (std::size_t i = 0; i < texture->texels.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c) texture->texels[i + c] = colour[static_cast<glm::length_t>(c)];
    return texture;
}

// The two differ by 140, 170 and 210 in red, green and blue but share full alpha, so washing shows
// in the colour alone.
inline const glm::u8vec4 kMud{90, 60, 30, 255};
inline const glm::u8vec4 kClean{230, 230, 240, 255};

// A paintable surface as the washing game sets one up: mesh, renderer with a
// shared material showing the dirty look, cloner, paintable and counter.
struct PaintedSurface {
    // The pointers do not own the object, which outlives this struct; MissionRig keeps some of
    // them after its local copy is gone.
    wt::GameObject* object;
    wt::Paintable* paintable;
    wt::ChangeCounter* counter;
    wt::MaterialCloner* cloner;
    std::shared_ptr<wt::Texture> look;

    explicit PaintedSurface(wt::Mesh mesh, int textureSize = 64) {
        object = &wt::GameObject::Create("surface");
        object->AddComponent<wt::MeshFilter>().mesh = std::make_shared<wt::Mesh>(std::move(mesh));
        auto material = std::make_shared<wt::Material>();
        look = SolidTexture(textureSize, kMud);
        material->SetTexture("_TextureSample1", look);
        object->AddComponent<wt::MeshRenderer>().materials = {material};
        cloner = &object->AddComponent<wt::MaterialCloner>();
        paintable = &object->AddComponent<wt::Paintable>();
        counter = &object->AddComponent<wt::ChangeCounter>();
        // The very texture the material starts with, not a copy, so the reference equals the
        // unpainted look.
        counter->referenceTexture = look;
        counter->interval = 0.0f;
    }
};

inline wt::PaintSphere& MakeSphere(float radius, glm::u8vec4 colour = kClean) {
    auto& sphere = wt::GameObject::Create("sphere").AddComponent<wt::PaintSphere>();
    sphere.radius = radius;
    sphere.texture = SolidTexture(64, colour);
    // Set by hand once radius and texture are in place; a caller that wants an uninitialized
    // sphere clears it again.
    sphere.initialized = true;
    return sphere;
}

// The rotation a spray uses: looking into the surface along -normal.
inline glm::quat Into(const glm::vec3& normal, const glm::vec3& up) { return glm::quatLookAtLH(-normal, up); }

}  // namespace washtown::testing
