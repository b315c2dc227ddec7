#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/UiRect.h"
#include "platform/ui/Alignment.h"
#include "platform/ui/Font.h"

namespace wt {

struct TextSettings {
    float fontSize = 36.0f;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;  // multiple of the font's line advance
    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct PlacedGlyph {
    UiRect quad;  // layout units
    UiRect uv;
};

struct TextLine {
    std::u32string text;  // without the spaces where it was wrapped
    float left = 0.0f;    // layout units
    float baseline = 0.0f;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<PlacedGlyph> glyphs;  // spaces take no glyph
    UiRect bounds;                    // the lines' extent, ascent to descent
};

// Lays UTF-8 text out in `box`: breaks at '\n', and with wrapping at spaces
// before a word would cross the right edge (a word wider than the box keeps
// a line of its own), then aligns the block of lines.
TextLayout LayOutText(const Font& font, std::string_view utf8, const UiRect& box, const TextSettings& settings);

// Code points of UTF-8 text; malformed bytes read as '?'.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace wt
