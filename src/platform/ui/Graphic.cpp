/*
 * Combines the authored tint with the state tint and turns layout rectangles into textured screen
 * quads for the draw list.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Reflection.h"

namespace wt {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::drawColor() const {
    return Color{color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
}

UiQuad MakeQuad(const UiGeometry& geometry, const UiRect& local, const UiRect& uv, const Color& color,
                std::shared_ptr<Texture> texture, const UiRect& clip) {
    UiQuad quad;
    quad.corners = geometry.ScreenCorners(local);
    // Listed top left, top right, bottom right, bottom left, because each uv pairs by index with
    // the corner from ScreenCorners.
    quad.uvs = {uv.min, glm::vec2{uv.max.x, uv.min.y}, uv.max, glm::vec2{uv.min.x, uv.max.y}};
    quad.color = color;
    quad.texture = std::move(texture);
    quad.clip = clip;
    return quad;
}

}  // namespace wt
