/*
 * Bridges the indicator layer, which works in screen pixels, and the layer that draws in layout
 * units. Each late step passes the current screen size to the indicator, converts its markers one
 * by one and replaces the drawn set as a whole. Without either layer the step does nothing.
 */
#include "ui/level/OffScreenMarkerPanel.h"

#include <glm/gtc/constants.hpp>

#include "platform/engine/Reflection.h"
#include "platform/ui/UiSystem.h"

namespace washtown {

WT_REGISTER_COMPONENT(OffScreenMarkerPanel);

void OffScreenMarkerPanel::Reflect(wt::TypeBuilder<OffScreenMarkerPanel>& t) {
    t.Field("indicator", &OffScreenMarkerPanel::indicator).Field("markers", &OffScreenMarkerPanel::markers);
}

void OffScreenMarkerPanel::Awake() {
    if (!markers) markers = GetComponent<wt::ScreenMarkers>();
    if (!indicator) wt::Log::Warning("OffScreenMarkerPanel: no indicator layer on " + gameObject().name());
}

// Reads the markers the layer made in its own late step; drawing one frame
// behind the targets is not visible.
void OffScreenMarkerPanel::LateUpdate() {
    if (!indicator || !markers) return;
    const glm::vec2 screen(wt::UiSystem::Of(gameObject().world()).screenSize());
    indicator->screenSize = screen;
    std::vector<wt::ScreenMarker> shown;
    shown.reserve(indicator->markers().size());
    for (const wt::IndicatorMarker& marker : indicator->markers()) shown.push_back(ToScreenMarker(marker, *markers, screen.y));
    markers->SetMarkers(std::move(shown));
}

wt::ScreenMarker ToScreenMarker(const wt::IndicatorMarker& marker, const wt::ScreenMarkers& layer, float screenHeight) {
    // Flips y from a bottom to a top origin before the layout conversion: on a screen 1080 high, y
    // 100 becomes 980.
    const auto toLayer = [&](glm::vec2 pixel) { return layer.FromScreen({pixel.x, screenHeight - pixel.y}); };
    wt::ScreenMarker shown;
    shown.color = marker.color;
    shown.distanceText = marker.distanceText;
    if (marker.kind == wt::MarkerKind::Box) {
        shown.kind = wt::ScreenMarker::Kind::Box;
        const glm::vec2 half = marker.size * 0.5f;
        const glm::vec2 a = toLayer(marker.position - half);
        const glm::vec2 b = toLayer(marker.position + half);
        // The flip swaps lower and upper corners: a box centred at y 200 and 60 high has edges 170
        // and 230, which become 910 and 850. Taking min and max puts them back in order.
        shown.box = {glm::min(a, b), glm::max(a, b)};
    } else {
        shown.kind = wt::ScreenMarker::Kind::Arrow;
        shown.edgePosition = toLayer(marker.position);
        shown.angleDegrees = glm::degrees(marker.angle);
    }
    return shown;
}

}  // namespace washtown
