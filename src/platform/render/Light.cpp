/*
 * Exposes the light's settings to reflection and keeps it enlisted only between enable and
 * disable; the renderer picks its light from that list.
 */
#include "platform/render/Light.h"

#include "platform/engine/EnabledList.h"
#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(Light);

void Light::Reflect(TypeBuilder<Light>& t) {
    t.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength);
}

void Light::OnEnable() { Enlist(*this); }
void Light::OnDisable() { Delist(*this); }

}  // namespace wt
