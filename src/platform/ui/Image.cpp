/*
 * Draws a sprite or plain colour: a sliced image with a sprite adds up to nine quads, any other
 * image at most one.
 */
#include "platform/ui/Image.h"

#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"

namespace wt {

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("border", &Image::border)
        .Field("borderScale", &Image::borderScale);
}

void Image::Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const {
    const glm::vec2 spriteSize = sprite ? glm::vec2(sprite->width, sprite->height) : glm::vec2(0.0f);
    // Slicing needs a sprite. Without one the image drops to the path below, which returns the
    // whole rectangle as one plain quad.
    if (type == ImageType::Sliced && sprite) {
        // Parts with an empty rectangle, such as the corners at a border of 0, add no quad.
        for (const ImagePart& part : SlicedImageParts(geometry.rect, spriteSize, border, borderScale))
            if (!part.rect.empty()) list.quads.push_back(MakeQuad(geometry, part.rect, part.uv, drawColor(), sprite, clip));
        return;
    }
    const auto part = ComputeImagePart(geometry.rect, spriteSize, shape());
    // A fill of 0 or less has no part to draw.
    if (!part) return;
    list.quads.push_back(MakeQuad(geometry, part->rect, part->uv, drawColor(), sprite, clip));
}

WT_REGISTER_COMPONENT(Image);

}  // namespace wt
