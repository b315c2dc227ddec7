#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"

namespace wt {

// One marked target this frame, in the marker layer's layout units (the
// canvas's reference pixels when the layer fills the canvas; FromScreen
// converts camera pixels).
struct ScreenMarker {
    enum class Kind { Box, Arrow };
    static void Reflect(RecordBuilder<ScreenMarker>& r);
    Kind kind = Kind::Box;
    UiRect box;                       // Box: the target's extent on screen
    glm::vec2 edgePosition{0.0f};     // Arrow: where on the screen edge it sits
    float angleDegrees = 0.0f;        // Arrow: direction it points, 0 = right, anticlockwise
    Color color{1.0f, 0.0f, 0.0f, 1.0f};
    std::string distanceText;         // empty: no text
};

constexpr auto EnumEntries(ScreenMarker::Kind) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Box"sv, ScreenMarker::Kind::Box}, std::pair{"Arrow"sv, ScreenMarker::Kind::Arrow}};
}

// Draws the off-screen markers on the canvas: an outlined box around each
// visible target, an arrow at the screen edge toward each hidden one, tinted
// per marker, with the distance text beside it. Put it inside the marker
// panel; hiding the panel hides every marker. The indicator logic replaces
// the whole list every frame with SetMarkers; `markers` may also be set in
// scene data (samples, tutorials).
class ScreenMarkers : public Graphic {
public:
    static void Reflect(TypeBuilder<ScreenMarkers>& t);
    ScreenMarkers() { raycastTarget = false; }

    std::shared_ptr<Texture> boxSprite;    // null: a plain outline
    std::shared_ptr<Texture> arrowSprite;  // null: a plain triangle; drawn pointing right
    float boxThickness = 4.0f;             // for the plain outline
    float arrowSize = 48.0f;
    std::shared_ptr<Font> font;
    float fontSize = 28.0f;
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<ScreenMarker> markers;

    void SetMarkers(std::vector<ScreenMarker> list) { markers = std::move(list); }
    // A screen pixel position (origin top left) in this layer's layout units.
    glm::vec2 FromScreen(glm::vec2 pixels) const;

    void Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const override;

private:
    struct Target {
        UiDrawList& list;
        const UiGeometry& geometry;
        const UiRect& clip;
    };
    void AddBox(const Target& target, const ScreenMarker& marker) const;
    // Returns the point the distance text is placed around.
    glm::vec2 AddArrow(const Target& target, const ScreenMarker& marker) const;
    void AddText(const Target& target, const std::string& text, glm::vec2 center, const Color& markerColor) const;
    mutable std::shared_ptr<Font> defaultFont_;
};

}  // namespace wt
