#include "platform/render/Light.h"

namespace wt {

WT_REGISTER_COMPONENT(Light);

void Light::Reflect(TypeBuilder<Light>& t) {
    t.Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength);
}

}  // namespace wt
