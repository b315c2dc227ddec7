/*
 * Holds a material as plain data: a shader name and ordered maps keyed by property name, where
 * setting a name twice keeps the last value.
 */
#pragma once
#include <map>
#include <string_view>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/assets/Texture.h"

namespace wt {

// A shader name and its named properties ("_TextureSample1", "_FresnelPower", ...).
struct Material {
    std::string name;
    std::string shader = "Standard";
    // std::less<> lets find() compare a string_view directly; without it each lookup would have to
    // build a std::string first.
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, glm::vec4, std::less<>> colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;

    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        textures[property] = std::move(texture);
    }
};

}  // namespace wt
