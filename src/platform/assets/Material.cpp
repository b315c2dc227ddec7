/*
 * Looks up a material's named floats and textures without ever inserting, so a missing name yields
 * the fallback or a null texture.
 */
#include "platform/assets/Material.h"

namespace wt {

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

}  // namespace wt
