#pragma once
#include "platform/engine/Engine.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace washtown {

class Mission;
struct MissionDetail;

// One job card of the task bar: the mission's icon, description and coin
// reward. Tapping it starts the job and puts the task bar away.
class TaskUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<TaskUI>& t);

    void Init(Mission& m);
    // The job this card starts: the settings' task number, the mission's
    // start, the task bar hidden.
    void StartTask();
    wt::TweenAnimation* DoTweenAnim() const { return doTweenAnim.get(); }
    // The mission's detail record, or null without a mission.
    MissionDetail* missionInfo() const;

    wt::Ref<wt::Button> button_StartTask;
    wt::Ref<wt::TweenAnimation> doTweenAnim;
    wt::Ref<wt::Image> image_Icon;
    wt::Ref<wt::Text> text_Heading;
    wt::Ref<wt::Text> text_Price;
    int taskID = 0;
    wt::Ref<Mission> mission;

protected:
    void Awake() override;
    void Start() override;

private:
    wt::ScopedConnection startListener_;
};

}  // namespace washtown
