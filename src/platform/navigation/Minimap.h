#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"

namespace wt {

class NavigatorPlayer;
class RoadNavigator;

// The road navigator's minimap, drawn in its rect: a top-down view centred on
// the player marker and turned with it (its heading points up), with the
// road surfaces, the navigator's route, the visible map icons and an arrow
// for the player. Without a road route the line points straight at the target.
class Minimap : public Graphic {
public:
    static void Reflect(TypeBuilder<Minimap>& t);
    Minimap() { raycastTarget = false; }

    // A world point on the minimap, in this graphic's layout units; for tests and the bot.
    glm::vec2 MapPoint(const glm::vec3& world, const UiRect& rect) const;

    Ref<RoadNavigator> navigator;
    float metresAcross = 140.0f;
    Color backgroundColor{0.16f, 0.3f, 0.16f, 0.85f};
    Color roadColor{0.55f, 0.55f, 0.58f, 1.0f};
    Color routeColor{0.2f, 0.6f, 1.0f, 1.0f};
    Color playerColor{1.0f, 1.0f, 1.0f, 1.0f};
    float routeWidth = 6.0f;
    float playerSize = 18.0f;

    void Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const override;

private:
    struct Canvas {
        UiDrawList& list;
        const UiGeometry& geometry;
        UiRect clip;
        UiRect rect;
    };
    struct View {
        glm::vec3 centre{0.0f};
        float yawRadians = 0.0f;
    };
    glm::vec2 ToMap(const glm::vec3& world, const View& view, const UiRect& rect) const;
    View CurrentView() const;
    void AddPolygon(const Canvas& canvas, const std::array<glm::vec2, 4>& corners, const Color& tint) const;
    void AddLine(const Canvas& canvas, glm::vec2 from, glm::vec2 to, float width, const Color& tint) const;
    void AddRoads(const Canvas& canvas, const View& view) const;
    void AddRoute(const Canvas& canvas, const View& view) const;
    void AddIcons(const Canvas& canvas, const View& view) const;
    void AddPlayer(const Canvas& canvas) const;
};

}  // namespace wt
