/*
 * Bakes a TrueType font into one texture and a table of glyph metrics when it is loaded, so
 * finding a glyph later is only a lookup. LoadFont, registered with Assets, reads the bytes from
 * the assets or else a system folder and hands them to FromTrueType. The table holds the range
 * from kFirst to kLast and then the extra symbols, an order that the packing and Glyph must share.
 */
#include "platform/ui/Font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include "platform/assets/StbWarningsBegin.h"
#include <stb/stb_truetype.h>
#include "platform/assets/StbWarningsEnd.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/assets/Assets.h"
#include "platform/engine/Log.h"

namespace wt {
namespace {

constexpr int kAtlasSize = 1024;
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

int GlyphCount() { return static_cast<int>(Font::kLast - Font::kFirst + 1); }

bool ReadSystemFont(const std::string& path, std::string& bytes, std::string& error) {
    // Only the file name counts here: "fonts/DejaVuSans.ttf" is sought as DejaVuSans.ttf directly
    // in the system folder.
    const std::filesystem::path file = std::filesystem::path(kSystemFontFolder) / std::filesystem::path(path).filename();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error += "; not in " + std::string(kSystemFontFolder) + " either (install fonts-dejavu-core)";
        return false;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    bytes = contents.str();
    return true;
}

std::shared_ptr<void> LoadFont(const std::string& path, std::string& error) {
    std::string bytes;
    if (!Assets::ReadFile(path, bytes, error) && !ReadSystemFont(path, bytes, error)) return nullptr;
    // Drops the message of the failed asset read once the system copy has been found.
    error.clear();
    return Font::FromTrueType(path, bytes, error);
}

// Registers the loader during static initialization; the comma operator supplies the constant's
// value.
[[maybe_unused]] const bool registered = (Assets::RegisterLoader(typeid(Font), LoadFont), true);

}  // namespace

std::shared_ptr<Font> Font::FromTrueType(const std::string& name, const std::string& bytes, std::string& error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_fontinfo info;
    // The empty test comes first, as the parser reads from the buffer without being told its
    // length.
    if (bytes.empty() || !stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        error = name + ": not a TrueType font";
        return nullptr;
    }
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    constexpr int kSymbolCount = static_cast<int>(std::size(kSymbols));
    std::vector<stbtt_packedchar> packed(static_cast<std::size_t>(GlyphCount() + kSymbolCount));
    std::vector<int> symbols(std::begin(kSymbols), std::end(kSymbols));
    stbtt_pack_range ranges[2] = {};
    ranges[0] = {kBakeSize, static_cast<int>(kFirst), nullptr, GlyphCount(), packed.data(), 0, 0};
    // With an array of code points given, the first code point of 0 is not used. The results go
    // right behind those of the first range.
    ranges[1] = {kBakeSize, 0, symbols.data(), kSymbolCount, packed.data() + GlyphCount(), 0, 0};
    stbtt_pack_context pack;
    // Stride 0 means tightly packed rows, which the copy into the texture relies on. The padding
    // of 1 keeps a texel between glyphs, so filtering picks up less of a neighbour.
    stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr);
    stbtt_PackSetOversampling(&pack, 1, 1);
    const int fits = stbtt_PackFontRanges(&pack, data, 0, ranges, 2);
    stbtt_PackEnd(&pack);
    if (!fits) {
        error = name + ": glyphs do not fit the atlas";
        return nullptr;
    }

    auto font = std::make_shared<Font>();
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    font->ascent_ = static_cast<float>(ascent) * scale;
    // The library gives the descent as a negative number below the baseline, so it is flipped here
    // and subtracted below: 800, -200 and a gap of 100 make a line of 1100 font units before
    // scaling.
    font->descent_ = static_cast<float>(-descent) * scale;
    font->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;

    const float texel = 1.0f / static_cast<float>(kAtlasSize);
    for (const stbtt_packedchar& c : packed)
        font->glyphs_.push_back(FontGlyph{
            UiRect{{c.xoff, c.yoff}, {c.xoff2, c.yoff2}},
            UiRect{glm::vec2(c.x0, c.y0) * texel, glm::vec2(c.x1, c.y1) * texel}, c.xadvance});

    font->atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize);
    font->atlas_->name = name + " atlas";
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        std::uint8_t* texelBytes = font->atlas_->texels.data() + i * 4;
        // White with the coverage as alpha lets text take its colour by multiplying, without dark
        // edges from filtering.
        texelBytes[0] = texelBytes[1] = texelBytes[2] = 255;
        texelBytes[3] = coverage[i];
    }
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Loading is asked for on each call, but a failure is logged only once; callers then get null.
    static bool reported = false;
    std::string error;
    auto font = Assets::Load<Font>(kDefaultFont, error);
    if (!font && !reported) {
        reported = true;
        Log::Error("UI font " + std::string(kDefaultFont) + " could not be loaded: " + error);
    }
    return font;
}

const FontGlyph& Font::Glyph(char32_t codepoint) const {
    if (codepoint >= kFirst && codepoint <= kLast) return glyphs_[codepoint - kFirst];
    const auto* symbol = std::find(std::begin(kSymbols), std::end(kSymbols), codepoint);
    if (symbol != std::end(kSymbols))
        return glyphs_[static_cast<std::size_t>(GlyphCount() + (symbol - std::begin(kSymbols)))];
    // Characters that were not baked show as a question mark, which must therefore lie between
    // kFirst and kLast.
    return glyphs_[U'?' - kFirst];
}

}  // namespace wt
