#pragma once
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace wt {

// A text element: UTF-8 `text` in `font` (DejaVu Sans when none is named),
// sized in layout units, aligned and optionally wrapped inside its rect
// transform, with an optional outline of `outlineWidth` units. Texts take no
// pointer hits unless `raycastTarget` is set.
class Text : public Graphic {
public:
    static void Reflect(TypeBuilder<Text>& t);
    Text() { raycastTarget = false; }

    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 36.0f;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;

    void SetText(std::string value) { text = std::move(value); }
    // The layout inside a given rectangle (null without a usable font); the
    // last one is kept until the text, its box or its settings change.
    const TextLayout* LayOut(const UiRect& box) const;
    void Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const override;

private:
    const Font* resolvedFont() const;
    TextSettings settings() const { return {fontSize, alignment, wrap, lineSpacing}; }
    mutable std::shared_ptr<Font> defaultFont_;
    struct CachedLayout {
        std::string text;
        UiRect box;
        const Font* font = nullptr;
        TextSettings settings;
        TextLayout layout;
    };
    mutable std::unique_ptr<CachedLayout> cache_;
};

}  // namespace wt
