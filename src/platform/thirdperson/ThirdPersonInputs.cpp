/*
 * Binds each input value to a string name through the type builder, so renaming a member leaves
 * its reflected name unchanged.
 */
#include "platform/thirdperson/ThirdPersonInputs.h"

namespace wt {

void ThirdPersonInputs::Reflect(TypeBuilder<ThirdPersonInputs>& t) {
    t.Field("move", &ThirdPersonInputs::move)
        .Field("look", &ThirdPersonInputs::look)
        .Field("jump", &ThirdPersonInputs::jump)
        .Field("sprint", &ThirdPersonInputs::sprint)
        .Field("analogMovement", &ThirdPersonInputs::analogMovement);
}

}  // namespace wt
