/*
 * Registers the scene's look and quality fields for reflection. The renderer copies them from the
 * first enabled instance into each frame it gathers, where an override can replace shadowQuality
 * and renderScale.
 */
#include "platform/render/RenderSettings.h"

namespace wt {

WT_REGISTER_COMPONENT(RenderSettings);

void RenderSettings::Reflect(TypeBuilder<RenderSettings>& t) {
    t.Field("skyColor", &RenderSettings::skyColor)
        .Field("horizonColor", &RenderSettings::horizonColor)
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("shadowQuality", &RenderSettings::shadowQuality)
        .Field("renderScale", &RenderSettings::renderScale);
}

}  // namespace wt
