#pragma once
#include <cstdint>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wt {

// Draws what the sandbox ad networks put on the screen with the UI toolkit,
// each ad marked as a test ad with its network, format and unit: banners at
// the top, the medium rectangle bottom left, full-screen ads over everything
// with their close button or reward countdown. While a full-screen ad covers
// the game it gets the focus-lost and pause notifications a phone sends. Runs
// on real time, so ads go on while the game's time stands still.
class AdOverlay : public Component {
public:
    static void Reflect(TypeBuilder<AdOverlay>& t);

    // The world's overlay, made on first use and kept across scene loads.
    static AdOverlay& Ensure(World& world);

    // The close button, also by key (Escape) and gamepad (east button) through the cover's navigator.
    void CloseFullScreenAd();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowPlaced();
    void ShowCovering();
    GameObject& Box(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size, Color color);
    Text& Label(Transform& parent, float size, Color color);

    std::map<std::uint64_t, Ref<GameObject>> placed_;
    Ref<GameObject> cover_;
    Ref<Text> coverLabel_;
    Ref<Text> coverStatus_;
    Ref<Button> closeButton_;
    bool covered_ = false;
};

}  // namespace wt
