#pragma once
#include "platform/engine/Engine.h"
#include "platform/offscreen/OffScreenIndicator.h"
#include "platform/ui/ScreenMarkers.h"

namespace washtown {

// The off-screen marker panel: hands the indicator layer the screen size and
// draws the markers it made, in the panel's layout units.
class OffScreenMarkerPanel : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<OffScreenMarkerPanel>& t);

    wt::Ref<wt::OffScreenIndicator> indicator;
    wt::Ref<wt::ScreenMarkers> markers;  // none: the one on this object

protected:
    void Awake() override;
    void LateUpdate() override;
};

// One indicator marker (screen pixels, origin bottom left) as the marker layer draws it.
wt::ScreenMarker ToScreenMarker(const wt::IndicatorMarker& marker, const wt::ScreenMarkers& layer, float screenHeight);

}  // namespace washtown
