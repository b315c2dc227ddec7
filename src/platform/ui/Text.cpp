/*
 * Turns a string into glyph quads for the draw list. Populate asks LayOut for placed glyphs, which
 * are computed again only when an input differs from the cached copy, then emits the outline and
 * the fill from the same layout.
 */
#include "platform/ui/Text.h"

#include <array>

#include "platform/assets/AssetCodec.h"

namespace wt {

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Method("SetText", &Text::SetText);
}

const Font* Text::resolvedFont() const {
    if (font) return font.get();
    // Fetched on first need and then kept; a null result is tried again on the next call.
    if (!defaultFont_) defaultFont_ = Font::Default();
    return defaultFont_.get();
}

const TextLayout* Text::LayOut(const UiRect& box) const {
    const Font* f = resolvedFont();
    if (!f) return nullptr;
    if (cache_ && cache_->text == text && cache_->box == box && cache_->font == f && cache_->settings == settings())
        return &cache_->layout;
    // Replacing the cache invalidates the pointer returned by earlier calls, so callers must not
    // hold it across a change of text, box, font or settings.
    cache_ = std::make_unique<CachedLayout>(CachedLayout{text, box, f, settings(), LayOutText(*f, text, box, settings())});
    return &cache_->layout;
}

void Text::Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const {
    if (text.empty()) return;
    const TextLayout* layout = LayOut(geometry.rect);
    if (!layout) return;
    const std::shared_ptr<Texture> atlas = resolvedFont()->atlas();
    const Color tint = drawColor();
    if (outlineWidth > 0.0f) {
        const float d = outlineWidth;
        const std::array<glm::vec2, 8> offsets{glm::vec2{-d, -d}, {0, -d}, {d, -d}, {-d, 0}, {d, 0}, {-d, d}, {0, d}, {d, d}};
        Color outline = outlineColor;
        // The outline fades with the text: alpha 0.5 under a tint alpha of 0.5 gives 0.25.
        outline.a *= tint.a;
        // Eight shifted copies of the whole text go in before the fill, so no glyph's outline
        // covers its neighbour's face. An outlined text costs nine quads per glyph.
        for (const glm::vec2& offset : offsets)
            for (const PlacedGlyph& g : layout->glyphs)
                list.quads.push_back(MakeQuad(geometry, UiRect{g.quad.min + offset, g.quad.max + offset}, g.uv, outline, atlas, clip));
    }
    for (const PlacedGlyph& g : layout->glyphs) list.quads.push_back(MakeQuad(geometry, g.quad, g.uv, tint, atlas, clip));
}

WT_REGISTER_COMPONENT(Text);

}  // namespace wt
