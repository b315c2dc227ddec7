/*
 * Registers the stat bar component and exposes its two references by name; SpecificationPanelUI
 * moves the fill.
 */
#include "ui/menus/SpecificationItemUI.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(SpecificationItemUI);

void SpecificationItemUI::Reflect(wt::TypeBuilder<SpecificationItemUI>& t) {
    t.Field("text_TMPro_Title", &SpecificationItemUI::text_TMPro_Title).Field("image_Fill", &SpecificationItemUI::image_Fill);
}

}  // namespace washtown
