#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

namespace wt {

// How soft the sun's shadow is, and what it costs: each step takes more
// filtered shadow-map samples a lit pixel (none, 1, 4, 9).
enum class ShadowQuality { Off = 0, Low = 1, Medium = 2, High = 3 };

constexpr auto EnumEntries(ShadowQuality) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Off"sv, ShadowQuality::Off}, std::pair{"Low"sv, ShadowQuality::Low},
                      std::pair{"Medium"sv, ShadowQuality::Medium}, std::pair{"High"sv, ShadowQuality::High}};
}

// Choices made over the scene's own settings, e.g. on the command line.
struct RenderQualityOverride {
    std::optional<ShadowQuality> shadowQuality;
    std::optional<float> renderScale;
};

// Shadow-map samples a lit pixel takes at `quality`.
int ShadowTaps(ShadowQuality quality);

// The smallest render scale; below it the picture is mush.
inline constexpr float kMinRenderScale = 0.25f;

// The size the scene is drawn at before it is scaled up to `window`: at
// least one pixel each way, `scale` clamped to [kMinRenderScale, 1].
glm::ivec2 ScaledRenderSize(glm::ivec2 window, float scale);

}  // namespace wt
