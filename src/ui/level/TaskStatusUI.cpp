/*
 * Shows a job's icon and progress and resets them whenever the panel opens or closes. Init and
 * CloseTaskPanel both go through Show, so no job starts with the previous one's fill or
 * percentage; UpdateProgress changes them in between.
 */
#include "ui/level/TaskStatusUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(TaskStatusUI);

void TaskStatusUI::Reflect(wt::TypeBuilder<TaskStatusUI>& t) {
    t.Field("image_TaskIcon", &TaskStatusUI::image_TaskIcon)
        .Field("image_TaskProgressFill", &TaskStatusUI::image_TaskProgressFill)
        .Field("text_TMPro_TaskProgress", &TaskStatusUI::text_TMPro_TaskProgress)
        .Method("CloseTaskPanel", &TaskStatusUI::CloseTaskPanel);
}

void TaskStatusUI::Init(std::shared_ptr<wt::Texture> taskIcon) {
    Show(std::move(taskIcon));
    gameObject().SetActive(true);
}

void TaskStatusUI::UpdateProgress(float progress) {
    if (!image_TaskProgressFill) return;
    const float shown = std::clamp(progress, 0.0f, 1.0f);
    // The bar gets the clamped value unrounded, so it can be full while the text still reads 99%.
    image_TaskProgressFill->fillAmount = shown;
    if (!text_TMPro_TaskProgress) return;
    // The panel closes when the job completes; until then some dirt is left,
    // so it never claims 100%.
    const int percent = std::min(static_cast<int>(std::lround(shown * 100.0f)), 99);
    char text[16];  // room for any int: GCC cannot see the clamp above
    // A progress of 0.074 gives "07%"; 0.996 rounds to 100 and is capped, giving "99%".
    std::snprintf(text, sizeof text, "%02d%%", percent);
    text_TMPro_TaskProgress->SetText(text);
}

void TaskStatusUI::CloseTaskPanel() {
    Show(nullptr);
    gameObject().SetActive(false);
}

void TaskStatusUI::Show(std::shared_ptr<wt::Texture> icon) {
    if (image_TaskIcon) image_TaskIcon->sprite = std::move(icon);
    if (text_TMPro_TaskProgress) text_TMPro_TaskProgress->SetText("00%");
    if (image_TaskProgressFill) image_TaskProgressFill->fillAmount = 0.0f;
}

}  // namespace washtown
