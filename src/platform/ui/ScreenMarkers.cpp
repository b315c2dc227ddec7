/*
 * Draws a list of markers, each a box or an arrow with an optional text, in list order. Positions
 * are in the layout units of this object's rectangle, and FromScreen converts pixels to them.
 * Populate bundles list, geometry and clip into a Target for the helpers; the box or arrow goes in
 * first and settles where its text is centred.
 */
#include "platform/ui/ScreenMarkers.h"

#include "platform/assets/AssetCodec.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace wt {

void ScreenMarker::Reflect(RecordBuilder<ScreenMarker>& r) {
    r.Field("kind", &ScreenMarker::kind)
        .Field("box", &ScreenMarker::box)
        .Field("edgePosition", &ScreenMarker::edgePosition)
        .Field("angleDegrees", &ScreenMarker::angleDegrees)
        .Field("color", &ScreenMarker::color)
        .Field("distanceText", &ScreenMarker::distanceText);
}

void ScreenMarkers::Reflect(TypeBuilder<ScreenMarkers>& t) {
    t.Base<Graphic>()
        .Field("boxSprite", &ScreenMarkers::boxSprite)
        .Field("arrowSprite", &ScreenMarkers::arrowSprite)
        .Field("boxThickness", &ScreenMarkers::boxThickness)
        .Field("arrowSize", &ScreenMarkers::arrowSize)
        .Field("font", &ScreenMarkers::font)
        .Field("fontSize", &ScreenMarkers::fontSize)
        .Field("textColor", &ScreenMarkers::textColor)
        .Field("markers", &ScreenMarkers::markers);
}

namespace {

Color Tint(const Color& a, const Color& b) { return Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// The geometry is worked out afresh on each call, so the result holds only while the canvas and
// the parents stay as they are.
glm::vec2 ScreenMarkers::FromScreen(glm::vec2 pixels) const { return GeometryOf(gameObject()).ToLocal(pixels); }

void ScreenMarkers::Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const {
    const Target target{list, geometry, clip};
    for (const ScreenMarker& marker : markers) {
        glm::vec2 textCenter;
        if (marker.kind == ScreenMarker::Kind::Box) {
            AddBox(target, marker);
            // Centred three quarters of a font size below the box: with its bottom at 100 and a
            // font size of 20, the text centres on y 115.
            textCenter = {marker.box.center().x, marker.box.max.y + fontSize * 0.75f};
        } else {
            textCenter = AddArrow(target, marker);
        }
        if (!marker.distanceText.empty()) AddText(target, marker.distanceText, textCenter, marker.color);
    }
}

void ScreenMarkers::AddBox(const Target& target, const ScreenMarker& marker) const {
    const Color tint = Tint(drawColor(), marker.color);
    const UiRect full{{0, 0}, {1, 1}};
    if (boxSprite) {
        // The sprite is stretched over the whole box; boxThickness counts only for the plain
        // outline below.
        target.list.quads.push_back(MakeQuad(target.geometry, marker.box, full, tint, boxSprite, target.clip));
        return;
    }
    const UiRect& b = marker.box;
    const float t = boxThickness;
    // Top and bottom run the full width and the sides fit between them, so a translucent tint is
    // not blended twice at the corners. A 100x60 box with thickness 4 has sides 52 high.
    for (const UiRect& edge : {UiRect{b.min, {b.max.x, b.min.y + t}}, UiRect{{b.min.x, b.max.y - t}, b.max},
                               UiRect{{b.min.x, b.min.y + t}, {b.min.x + t, b.max.y - t}},
                               UiRect{{b.max.x - t, b.min.y + t}, {b.max.x, b.max.y - t}}})
        target.list.quads.push_back(MakeQuad(target.geometry, edge, full, tint, nullptr, target.clip));
}

// Adds one quad centred on edgePosition and returns the centre for the text: with an arrowSize of
// 40 and a font size of 20 that is 40 + 10 = 50 units behind the arrow's centre.
glm::vec2 ScreenMarkers::AddArrow(const Target& target, const ScreenMarker& marker) const {
    // Layout y grows downwards, so an anticlockwise angle has a negative y.
    const float radians = glm::radians(marker.angleDegrees);
    const glm::vec2 forward{glm::cos(radians), -glm::sin(radians)};
    // A quarter turn from forward: at 0 degrees forward is right and side is down, at 90 degrees
    // forward is up and side is right.
    const glm::vec2 side{-forward.y, forward.x};
    const float half = arrowSize * 0.5f;
    const glm::vec2 c = marker.edgePosition;
    UiQuad quad;
    quad.color = Tint(drawColor(), marker.color);
    quad.clip = target.clip;
    if (arrowSprite) {
        quad.texture = arrowSprite;
        // At 0 degrees these are top left, top right, bottom right and bottom left, so the
        // sprite's right edge leads and its picture has to point right.
        quad.corners = {c - forward * half - side * half, c + forward * half - side * half,
                        c + forward * half + side * half, c - forward * half + side * half};
        quad.uvs = {glm::vec2{0, 0}, glm::vec2{1, 0}, glm::vec2{1, 1}, glm::vec2{0, 1}};
    } else {
        const glm::vec2 tip = c + forward * half;
        // A triangle: the last two corners coincide.
        quad.corners = {tip, c - forward * half + side * half, c - forward * half - side * half,
                        c - forward * half - side * half};
    }
    // The corners are in layout units up to here. Converting them last lets the arrow scale and
    // turn with the canvas, as MakeQuad does for boxes and text.
    for (glm::vec2& corner : quad.corners) corner = target.geometry.ToScreen(corner);
    target.list.quads.push_back(quad);
    // The text sits behind the arrow, towards the screen's middle.
    return c - forward * (arrowSize + fontSize * 0.5f);
}

void ScreenMarkers::AddText(const Target& target, const std::string& text, glm::vec2 center, const Color& markerColor) const {
    // The default font is fetched at the first text that needs it and then kept. A failed fetch
    // leaves it null, so the text is skipped and the next one tries again.
    if (!font && !defaultFont_) defaultFont_ = Font::Default();
    const Font* f = font ? font.get() : defaultFont_.get();
    if (!f) return;
    // The layout box is eight font sizes wide and two high around the centre, 160x40 at a font
    // size of 20.
    const glm::vec2 halfBox{fontSize * 4.0f, fontSize};
    TextSettings settings{fontSize, Alignment::MiddleCenter, false, 1.0f};
    const TextLayout layout = LayOutText(*f, text, UiRect{center - halfBox, center + halfBox}, settings);
    // Only the marker's alpha carries over: the text fades with its marker but keeps the hue of
    // textColor.
    const Color tinted = Tint(textColor, Color{1.0f, 1.0f, 1.0f, markerColor.a});
    for (const PlacedGlyph& g : layout.glyphs)
        target.list.quads.push_back(MakeQuad(target.geometry, g.quad, g.uv, tinted, f->atlas(), target.clip));
}

WT_REGISTER_COMPONENT(ScreenMarkers);

}  // namespace wt
