#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/Texture.h"
#include "platform/render/UiRect.h"

namespace wt {

// One glyph of the atlas at the bake size: where it sits relative to the pen
// on the baseline (y down) and its texture area.
struct FontGlyph {
    UiRect quad;
    UiRect uv;
    float advance = 0.0f;
};

// A TrueType font baked once into an atlas texture (white texels, coverage
// in alpha) covering U+0020..U+00FF and the interface symbols of kSymbols
// (arrows, star, tick, cross); other characters draw as '?'. Metrics
// scale linearly to any size. Loaded as an asset: "fonts/NAME.ttf" is read
// from the assets folder, or else from the system's DejaVu fonts.
class Font {
public:
    static constexpr float kBakeSize = 64.0f;
    static constexpr char32_t kFirst = 0x20;
    static constexpr char32_t kLast = 0xFF;
    static constexpr char32_t kSymbols[] = {U'\u25B6', U'\u25C0', U'\u2605', U'\u2713', U'\u2714', U'\u2715', U'\u25CF'};

    // Null with a reason when the bytes are not a font or do not fit the atlas.
    static std::shared_ptr<Font> FromTrueType(const std::string& name, const std::string& bytes, std::string& error);
    // DejaVu Sans, the UI's font when a text names none; null (logged once) without it.
    static std::shared_ptr<Font> Default();

    const FontGlyph& Glyph(char32_t codepoint) const;
    // At the bake size: ascent above the baseline, descent below it (positive), line advance.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

private:
    std::vector<FontGlyph> glyphs_;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::shared_ptr<Texture> atlas_;
};

}  // namespace wt
