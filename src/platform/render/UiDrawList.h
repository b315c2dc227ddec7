#pragma once
#include <array>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/Texture.h"
#include "platform/engine/Color.h"
#include "platform/render/UiRect.h"

namespace wt {

// One textured, tinted quad in screen pixels. Corners run top left, top
// right, bottom right, bottom left; uv (0,0) is the texture's top left. A
// null texture is plain white. Glyphs come from a font atlas whose texels are
// white with the coverage in alpha, so they draw like any other texture.
struct UiQuad {
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uvs{glm::vec2{0, 0}, glm::vec2{1, 0}, glm::vec2{1, 1}, glm::vec2{0, 1}};
    Color color;
    std::shared_ptr<Texture> texture;
    UiRect clip;  // screen pixels; nothing outside it is drawn
};

// What the UI hands a renderer each frame: quads in drawing order.
struct UiDrawList {
    glm::ivec2 screenSize{0};
    std::vector<UiQuad> quads;
};

}  // namespace wt
