#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "platform/render/UiRect.h"

namespace wt {

// Sliced keeps the sprite's edges unstretched (rounded corners) and stretches its middle.
enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical };
// Where a fill grows from: Start is the left or bottom edge, End the right or top.
enum class FillOrigin { Start, End };

constexpr auto EnumEntries(ImageType) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Simple"sv, ImageType::Simple}, std::pair{"Filled"sv, ImageType::Filled},
                      std::pair{"Sliced"sv, ImageType::Sliced}};
}
constexpr auto EnumEntries(FillMethod) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Horizontal"sv, FillMethod::Horizontal}, std::pair{"Vertical"sv, FillMethod::Vertical}};
}
constexpr auto EnumEntries(FillOrigin) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Start"sv, FillOrigin::Start}, std::pair{"End"sv, FillOrigin::End}};
}

struct ImageShape {
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

struct ImagePart {
    UiRect rect;  // layout units
    UiRect uv;
};

// The part of `rect` an image covers and the texture area shown there; none
// when a fill of 0 leaves nothing. `spriteSize` of 0 means no sprite (any aspect).
std::optional<ImagePart> ComputeImagePart(const UiRect& rect, glm::vec2 spriteSize, const ImageShape& shape);

// The nine parts of a sliced image, row by row from the top left: `border`
// sprite texels at each edge drawn `borderScale` layout units a texel (less
// when the rectangle is too small for two borders), the middle stretched.
std::array<ImagePart, 9> SlicedImageParts(const UiRect& rect, glm::vec2 spriteSize, float border, float borderScale);

}  // namespace wt
