#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace washtown {

// One stat bar: its title and the image whose fill (0..1) is the bar.
class SpecificationItemUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<SpecificationItemUI>& t);

    wt::Ref<wt::Text> text_TMPro_Title;
    wt::Ref<wt::Image> image_Fill;
};

}  // namespace washtown
