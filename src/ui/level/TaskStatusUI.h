#pragma once
#include <memory>

#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace washtown {

// The small progress panel of a running job: its icon, a fill bar and a
// percentage, the mission's mean cleaned fraction clamped for display and
// held at 99% until the job completes and the panel closes.
class TaskStatusUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<TaskStatusUI>& t);

    // Shows the panel at "00%" with the job's icon.
    void Init(std::shared_ptr<wt::Texture> taskIcon);
    void UpdateProgress(float progress);
    void CloseTaskPanel();

    wt::Ref<wt::Image> image_TaskIcon;
    wt::Ref<wt::Image> image_TaskProgressFill;
    wt::Ref<wt::Text> text_TMPro_TaskProgress;

private:
    void Show(std::shared_ptr<wt::Texture> icon);
};

}  // namespace washtown
