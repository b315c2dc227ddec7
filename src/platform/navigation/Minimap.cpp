/*
 * Draws the minimap as coloured quads. Populate works out the clip area and one view from the
 * player marker, then passes both to the Add methods, which find roads, route and icons and place
 * them with ToMap. Shapes are built in layout units, and AddPolygon alone turns them into screen
 * positions, so new shapes should go through it.
 */
#include "platform/navigation/Minimap.h"

#include <cmath>

#include "platform/engine/EnabledList.h"
#include "platform/engine/Reflection.h"
#include "platform/navigation/MapIcon.h"
#include "platform/navigation/NavigatorPlayer.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/navigation/RoadSurface.h"

namespace wt {

WT_REGISTER_COMPONENT(Minimap);

namespace {
// The map redraws every frame, so it reads the enabled lists, not the tree.
template <class T, class F>
void ForEachInWorld(World& world, F&& visit) {
    for (T* found : EnabledList<T>::Of(world).live()) visit(*found);
}

// Multiplies channel by channel, alpha included, so the graphic's own draw colour fades or tints
// the whole map.
Color Tinted(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Minimap::Reflect(TypeBuilder<Minimap>& t) {
    t.Base<Graphic>()
        .Field("navigator", &Minimap::navigator)
        .Field("metresAcross", &Minimap::metresAcross)
        .Field("backgroundColor", &Minimap::backgroundColor)
        .Field("roadColor", &Minimap::roadColor)
        .Field("routeColor", &Minimap::routeColor)
        .Field("playerColor", &Minimap::playerColor)
        .Field("routeWidth", &Minimap::routeWidth)
        .Field("playerSize", &Minimap::playerSize);
}

Minimap::View Minimap::CurrentView() const {
    View view;
    // The first enabled marker wins. With none, the default view stays: centred on the world
    // origin and heading along +z.
    const NavigatorPlayer* player = nullptr;
    ForEachInWorld<NavigatorPlayer>(gameObject().world(), [&](const NavigatorPlayer& found) {
        if (!player) player = &found;
    });
    if (!player) return view;
    view.centre = player->transform().position();
    const glm::vec3 forward = player->transform().forward();
    // Yaw is measured from +z towards +x: facing +z gives 0, facing +x gives a quarter turn. ToMap
    // relies on this when it rebuilds the heading as (sin, cos).
    view.yawRadians = std::atan2(forward.x, forward.z);
    return view;
}

// Projects the offset from the centre onto the heading and its right-hand side, ignoring height.
// In a 280 by 280 rect with metresAcross at 140 the scale is 2, so a point 35 ahead lands 70 units
// above the centre. Flooring metresAcross at 1 avoids a division by zero.
glm::vec2 Minimap::ToMap(const glm::vec3& world, const View& view, const UiRect& rect) const {
    const glm::vec2 offset(world.x - view.centre.x, world.z - view.centre.z);
    const glm::vec2 forward(std::sin(view.yawRadians), std::cos(view.yawRadians));
    const glm::vec2 right(forward.y, -forward.x);
    const float scale = std::min(rect.width(), rect.height()) / std::max(1.0f, metresAcross);
    // Layout y grows downwards; the heading points up.
    return rect.center() + glm::vec2(glm::dot(offset, right), -glm::dot(offset, forward)) * scale;
}

glm::vec2 Minimap::MapPoint(const glm::vec3& world, const UiRect& rect) const { return ToMap(world, CurrentView(), rect); }

void Minimap::AddPolygon(const Canvas& canvas, const std::array<glm::vec2, 4>& corners, const Color& tint) const {
    UiQuad quad;
    quad.color = Tinted(drawColor(), tint);
    quad.clip = canvas.clip;
    for (std::size_t i = 0; i < corners.size(); ++i) quad.corners[i] = canvas.geometry.ToScreen(corners[i]);
    canvas.list.quads.push_back(quad);
}

void Minimap::AddLine(const Canvas& canvas, glm::vec2 from, glm::vec2 to, float width, const Color& tint) const {
    const glm::vec2 along = to - from;
    // Two points this close have no usable direction, and normalising a zero vector would give NaN
    // corners.
    if (glm::length(along) < 1e-3f) return;
    const glm::vec2 direction = glm::normalize(along);
    const glm::vec2 side = glm::vec2(-direction.y, direction.x) * (width * 0.5f);
    // Run a half width past each end, so the corners of a route join up.
    from -= direction * (width * 0.5f);
    to += direction * (width * 0.5f);
    AddPolygon(canvas, {from - side, to - side, to + side, from + side}, tint);
}

void Minimap::AddRoads(const Canvas& canvas, const View& view) const {
    ForEachInWorld<RoadSurface>(gameObject().world(), [&](const RoadSurface& road) {
        std::vector<glm::vec3> vertices;
        std::vector<int> triangles;
        road.AppendTop(vertices, triangles);
        std::array<glm::vec2, 4> corners;
        // Takes the first four vertices as the road's outline, so AppendTop must give at least
        // four, in order around the edge. The vectors are new for each road, which keeps those
        // four its own.
        for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = ToMap(vertices[i], view, canvas.rect);
        AddPolygon(canvas, corners, roadColor);
    });
}

void Minimap::AddRoute(const Canvas& canvas, const View& view) const {
    const RoadNavigator* guide = navigator.get();
    if (!guide || !guide->navigating()) return;
    const std::vector<glm::vec3>& route = guide->route();
    // Starting at 1 pairs each point with the one before it; an empty or single-point route draws
    // no line.
    for (std::size_t i = 1; i < route.size(); ++i)
        AddLine(canvas, ToMap(route[i - 1], view, canvas.rect), ToMap(route[i], view, canvas.rect), routeWidth, routeColor);
    if (const auto target = guide->target()) {
        const glm::vec2 at = ToMap(*target, view, canvas.rect);
        // The target is a diamond reaching 1.6 route widths from its centre: 9.6 units for a width
        // of 6.
        const float half = routeWidth * 1.6f;
        AddPolygon(canvas, {at + glm::vec2(0, -half), at + glm::vec2(half, 0), at + glm::vec2(0, half), at + glm::vec2(-half, 0)},
                   routeColor);
    }
}

void Minimap::AddIcons(const Canvas& canvas, const View& view) const {
    ForEachInWorld<MapIcon>(gameObject().world(), [&](const MapIcon& icon) {
        if (!icon.visibleOnMap) return;
        const glm::vec2 at = ToMap(icon.transform().position(), view, canvas.rect);
        // The offsets are added after ToMap, so icons keep their size and stay upright while the
        // map turns and scales.
        const float half = icon.size * 0.5f;
        AddPolygon(canvas, {at - half, at + glm::vec2(half, -half), at + half, at + glm::vec2(-half, half)}, icon.color);
    });
}

void Minimap::AddPlayer(const Canvas& canvas) const {
    // ToMap puts the view's centre at the rect's centre and the heading upwards, so the arrow
    // needs neither position nor rotation.
    const glm::vec2 c = canvas.rect.center();
    const float h = playerSize * 0.5f;
    // An arrow pointing up: the last two corners meet.
    AddPolygon(canvas, {c + glm::vec2(0, -h), c + glm::vec2(h * 0.8f, h), c + glm::vec2(-h * 0.8f, h), c + glm::vec2(-h * 0.8f, h)},
               playerColor);
}

void Minimap::Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const {
    const UiRect rect = geometry.rect;
    const auto corners = geometry.ScreenCorners(rect);
    // The box around the transformed corners limits the clip, so roads and routes running past the
    // map are cut at its edge. It starts from a real corner, since starting at zero would stretch
    // it to the screen origin.
    UiRect onScreen{corners[0], corners[0]};
    for (const glm::vec2& corner : corners) onScreen.min = glm::min(onScreen.min, corner), onScreen.max = glm::max(onScreen.max, corner);
    const Canvas canvas{list, geometry, clip.Intersect(onScreen), rect};
    AddPolygon(canvas, {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}, backgroundColor);
    // Computed once, so roads, route and icons share the same centre and heading. Quads are
    // appended from back to front, with the player's arrow last.
    const View view = CurrentView();
    AddRoads(canvas, view);
    AddRoute(canvas, view);
    AddIcons(canvas, view);
    AddPlayer(canvas);
}

}  // namespace wt
