#pragma once
#include <memory>

#include "platform/assets/Texture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageGeometry.h"

namespace wt {

// A sprite (or plain colour without one) filling its rect transform; filled
// images show `fillAmount` (0..1) of themselves, as progress bars and stat
// bars do; sliced images keep their sprite's `border` (rounded corners)
// whatever their size. An image with `raycastTarget` over other widgets blocks them.
class Image : public Graphic {
public:
    static void Reflect(TypeBuilder<Image>& t);

    std::shared_ptr<Texture> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
    float border = 0.0f;       // sliced: sprite texels kept unstretched at each edge
    float borderScale = 1.0f;  // sliced: layout units a border texel covers

    void Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const override;
    ImageShape shape() const { return {type, fillMethod, fillOrigin, fillAmount, preserveAspect}; }
};

}  // namespace wt
