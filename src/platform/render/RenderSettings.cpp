#include "platform/render/RenderSettings.h"

namespace wt {

WT_REGISTER_COMPONENT(RenderSettings);

void RenderSettings::Reflect(TypeBuilder<RenderSettings>& t) {
    t.Field("fog", &RenderSettings::fog).Field("fogStart", &RenderSettings::fogStart).Field("fogEnd", &RenderSettings::fogEnd);
}

}  // namespace wt
