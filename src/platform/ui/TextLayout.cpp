/*
 * Text becomes positioned glyphs in three steps: UTF-8 is decoded to code points, LineBreaker
 * splits these into measured lines, and LayOutText aligns the block and walks a pen along each
 * baseline. Widths are measured with the same scaled advances that later move the pen, so breaking
 * and placement agree.
 */
#include "platform/ui/TextLayout.h"

namespace wt {
namespace {

// Collects lines for a single text; Break moves the result out, so use a new instance for each
// text.
class LineBreaker {
public:
    LineBreaker(const Font& font, float scale, float maxWidth, bool wrap)
        : font_(font), scale_(scale), maxWidth_(maxWidth), wrap_(wrap) {}

    // Yields at least one line, even for empty text, which LayOutText needs for its line count
    // minus one. A final '\n' adds an empty line.
    std::vector<TextLine> Break(const std::u32string& text) {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find(U'\n', start);
            BreakParagraph(text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start));
            if (end == std::u32string::npos) break;
            start = end + 1;
        }
        return std::move(lines_);
    }

private:
    float Width(std::u32string_view run) const {
        float width = 0.0f;
        for (char32_t c : run) width += font_.Glyph(c).advance * scale_;
        return width;
    }

    // Takes one word at a time together with the spaces before it, so those spaces can be dropped
    // if the word moves to a new line. Leading spaces of a paragraph are kept and count towards
    // its width.
    void BreakParagraph(const std::u32string& paragraph) {
        TextLine line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            const std::size_t wordStart = paragraph.find_first_not_of(U' ', i);
            const std::u32string spaces = paragraph.substr(i, (wordStart == std::u32string::npos ? paragraph.size() : wordStart) - i);
            if (wordStart == std::u32string::npos) {
                line.text += spaces;  // trailing spaces stay on the line but take no width
                break;
            }
            std::size_t wordEnd = paragraph.find(U' ', wordStart);
            if (wordEnd == std::u32string::npos) wordEnd = paragraph.size();
            const std::u32string word = paragraph.substr(wordStart, wordEnd - wordStart);
            const float grown = line.width + Width(spaces) + Width(word);
            // With a limit of 100, a line of 60 plus a space of 10 and a word of 60 makes 130, so
            // the word starts a new line of width 60. An empty line takes its word whatever the
            // width, which keeps overlong words from looping or leaving blank lines.
            if (wrap_ && !line.text.empty() && grown > maxWidth_) {
                lines_.push_back(std::move(line));
                line = TextLine{word, 0.0f, 0.0f, Width(word)};
            } else {
                line.text += spaces + word;
                line.width = grown;
            }
            i = wordEnd;
        }
        lines_.push_back(std::move(line));
    }

    const Font& font_;
    float scale_;
    float maxWidth_;
    bool wrap_;
    std::vector<TextLine> lines_;
};

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view utf8, const UiRect& box, const TextSettings& settings) {
    const float scale = settings.fontSize / Font::kBakeSize;
    TextLayout layout;
    layout.lines = LineBreaker(font, scale, box.width(), settings.wrap).Break(DecodeUtf8(utf8));

    const float advance = font.lineHeight() * scale * settings.lineSpacing;
    const float ascent = font.ascent() * scale;
    // Line spacing applies only between lines: three lines with advance 40, ascent 30 and descent
    // 10 make 2 * 40 + 40 = 120.
    const float blockHeight = advance * static_cast<float>(layout.lines.size() - 1) + ascent + font.descent() * scale;
    const float top = box.min.y + (box.height() - blockHeight) * AlignmentFractionY(settings.alignment);
    // The horizontal extent starts inside out, so the first line's min and max replace both sides.
    layout.bounds = UiRect{{box.max.x, top}, {box.min.x, top + blockHeight}};

    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.left = box.min.x + (box.width() - line.width) * AlignmentFractionX(settings.alignment);
        line.baseline = top + ascent + advance * static_cast<float>(i);
        layout.bounds.min.x = std::min(layout.bounds.min.x, line.left);
        layout.bounds.max.x = std::max(layout.bounds.max.x, line.left + line.width);
        glm::vec2 pen{line.left, line.baseline};
        for (char32_t c : line.text) {
            const FontGlyph& glyph = font.Glyph(c);
            // A space moves the pen but emits no quad. The glyph's own rectangle is relative to
            // the pen on the baseline.
            if (c != U' ') layout.glyphs.push_back(PlacedGlyph{{pen + glyph.quad.min * scale, pen + glyph.quad.max * scale}, glyph.uv});
            pen.x += glyph.advance * scale;
        }
    }
    return layout;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        const bool truncated = extra > 0 && i + static_cast<std::size_t>(extra) >= utf8.size();
        if (extra < 0 || truncated) {
            out += U'?';
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 5, 4 or 3 for one, two or three extra bytes. C3
        // A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t code = extra == 0 ? lead : static_cast<char32_t>(lead & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            ok = ok && (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        out += ok ? code : U'?';
        // After a bad sequence only the lead is skipped, so C3 41 reads as '?' and then 'A'
        // instead of losing the letter.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

}  // namespace wt
