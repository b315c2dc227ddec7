/*
 * Checks the text layout on its own and then the text component that draws it. The layout tests
 * need no scene: they load the default font, lay a string out in a box and compare lines, glyphs
 * and baselines with values computed from the font's own metrics, so no pixel sizes are written
 * down. The drawing test goes through the canvas and counts the quads.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

class TextLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        font = wt::Font::Default();
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null font.
        ASSERT_TRUE(font) << "DejaVu Sans comes with fonts-dejavu-core";
    }
    // Adds up the advances of the glyphs, scaled from the bake size to the font size. There is no
    // kerning in this sum, so it matches the layout only while the layout adds none either.
    float Width(std::u32string_view text, float size = 36.0f) const {
        float width = 0.0f;
        for (char32_t c : text) width += font->Glyph(c).advance * size / wt::Font::kBakeSize;
        return width;
    }
    std::vector<std::u32string> Lines(const wt::TextLayout& layout) const {
        std::vector<std::u32string> lines;
        for (const wt::TextLine& line : layout.lines) lines.push_back(line.text);
        return lines;
    }
    wt::TextLayout LayOut(std::string_view text, const wt::UiRect& box, wt::TextSettings settings = {}) const {
        return wt::LayOutText(*font, text, box, settings);
    }
    std::shared_ptr<wt::Font> font;
};

TEST_F(TextLayouts, WrapsAtSpacesBeforeTheRightEdge) {
    // The box is exactly as wide as the first two words, so a line that just fits must not wrap;
    // the space at the break belongs to neither line.
    const wt::UiRect box{{0, 0}, {Width(U"one two"), 500}};
    EXPECT_EQ(Lines(LayOut("one two three", box)), (std::vector<std::u32string>{U"one two", U"three"}));
    EXPECT_EQ(Lines(LayOut("one\n\ntwo", box)), (std::vector<std::u32string>{U"one", U"", U"two"})) << "explicit breaks";
    // The box has room for "a e" only. The long word is neither split nor dropped, and the words
    // around it do not share its line.
    EXPECT_EQ(Lines(LayOut("a extraordinarily b", {{0, 0}, {Width(U"a e"), 500}})),
              (std::vector<std::u32string>{U"a", U"extraordinarily", U"b"}))
        << "a word wider than the box keeps a line of its own";
    wt::TextSettings noWrap;
    noWrap.wrap = false;
    EXPECT_EQ(LayOut("one two three", box, noWrap).lines.size(), 1u);
    const wt::TextLayout wrapped = LayOut("one two three", box);
    EXPECT_FLOAT_EQ(wrapped.lines[0].width, Width(U"one two"));
    // 3 + 3 + 5 letters; the space kept inside the first line adds to its width but not to the
    // glyph count.
    EXPECT_EQ(wrapped.glyphs.size(), 11u) << "spaces take no glyph";
}

TEST_F(TextLayouts, AlignmentPlacesTheBlockOfLinesInTheBox) {
    const wt::UiRect box{{100, 100}, {700, 400}};
    const float scale = 36.0f / wt::Font::kBakeSize;
    const float ascent = font->ascent() * scale;
    const float descent = font->descent() * scale;
    const float advance = font->lineHeight() * scale;
    struct Case {
        wt::Alignment alignment;
        float left;      // of the short second line
        float baseline;  // of the first line
    };
    const float w = Width(U"ab");
    // Two lines take one ascent above the first baseline, one advance between the baselines and
    // one descent below the second.
    const float block = advance + ascent + descent;
    // The box runs from 100 to 700 and 100 to 400, so its middle is (400, 250). Horizontally each
    // line is aligned by its own width, which is why the short line is measured; vertically the
    // block moves as a whole.
    const Case cases[] = {
        {wt::Alignment::UpperLeft, 100.0f, 100.0f + ascent},
        {wt::Alignment::MiddleCenter, 400.0f - w * 0.5f, 250.0f - block * 0.5f + ascent},
        {wt::Alignment::LowerRight, 700.0f - w, 400.0f - block + ascent},
    };
    for (const Case& c : cases) {
        wt::TextSettings settings;
        settings.alignment = c.alignment;
        const wt::TextLayout layout = LayOut("a longer first line\nab", box, settings);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_NEAR(layout.lines[1].left, c.left, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(layout.lines[0].baseline, c.baseline, 1e-3f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(layout.lines[1].baseline - layout.lines[0].baseline, advance, 1e-3f);
    }
}

TEST_F(TextLayouts, MetricsScaleWithTheFontSizeAndLineSpacing) {
    wt::TextSettings big;
    big.fontSize = 72.0f;
    big.lineSpacing = 1.5f;
    const wt::TextLayout layout = LayOut("Wash\nTown", {{0, 0}, {1000, 1000}}, big);
    // 72 is twice the default size of 36 that Width assumes.
    EXPECT_NEAR(layout.lines[0].width, 2.0f * Width(U"Wash"), 1e-3f);
    // Line spacing multiplies the scaled line height: 72 / 64 * 1.5 is 1.6875 times the font's
    // value.
    EXPECT_NEAR(layout.lines[1].baseline - layout.lines[0].baseline, font->lineHeight() * 72.0f / 64.0f * 1.5f, 1e-3f);
}

TEST_F(TextLayouts, Utf8DecodesToCodePointsAndUnknownOnesDrawAsQuestionMarks) {
    // Two bytes make one code point: the low bits 0x03 and 0x29 join to 0xE9. The euro sign below
    // takes three bytes in the same way.
    EXPECT_EQ(wt::DecodeUtf8("caf\xC3\xA9"), U"caf\u00E9");
    EXPECT_EQ(wt::DecodeUtf8("\xE2\x82\xAC!"), U"\u20AC!");
    // A lead byte with nothing after it becomes one question mark, and the decoder must not read
    // past the end.
    EXPECT_EQ(wt::DecodeUtf8("bad\xC3"), U"bad?");
    // The decoder accepts the euro sign, but the font gives it the advance of its fallback glyph.
    EXPECT_EQ(font->Glyph(U'\u20AC').advance, font->Glyph(U'?').advance);
}

class TextDrawing : public UiScene {};

TEST_F(TextDrawing, GlyphsDrawFromTheFontAtlasWithTheirOutlineBelow) {
    wt::RectTransform& rect = Rect(Canvas(), "Label", {0, 0}, {800, 100});
    auto& text = rect.gameObject().AddComponent<wt::Text>();
    text.text = "Hi";
    text.color = wt::Color{1, 1, 0, 1};
    ASSERT_EQ(ui.BuildDrawList().quads.size(), 2u);

    text.outlineWidth = 2.0f;
    const wt::UiDrawList list = ui.BuildDrawList();
    // Two glyphs times eight copies is 16, plus the two glyphs themselves. Later quads cover
    // earlier ones, so the outline has to come first.
    ASSERT_EQ(list.quads.size(), 18u) << "eight outline copies, then the glyphs";
    EXPECT_EQ(list.quads.front().color, text.outlineColor);
    EXPECT_EQ(list.quads.back().color, text.color);
    EXPECT_EQ(list.quads.back().texture, wt::Font::Default()->atlas());
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

}  // namespace
}  // namespace washtown::testing
