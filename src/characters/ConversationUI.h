#pragma once
#include "missions/MissionDetail.h"
#include "platform/engine/Engine.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace washtown {

class Mission;
class TextPrinter;

// A mission's conversation panel. When its parent is first shown (the player
// has reached the customer) it takes the controls away, cuts to the two
// conversation cameras and types the lines one after another through the
// controller manager's printer, the speaker's name before each; the camera
// frames whoever speaks. After the last line it gives everything back, says
// so once and hides its parent; from then on it no longer listens to the
// printer, so another mission's conversation cannot move it on.
class ConversationUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ConversationUI>& t);

    struct Event {
        wt::GameEvent<> onDialogesComplete;
        wt::GameEvent<> onClickNextDialogue;  // a following line has started
    };
    Event& Events() { return events; }

    static constexpr float kHideDelay = 0.5f;

    int dialogueIndex = 0;
    wt::Ref<Mission> mission;
    Conversation conversation;
    wt::Ref<wt::GameObject> camerasContainer;
    wt::Ref<wt::VirtualCamera> playerCamera;
    wt::Ref<wt::VirtualCamera> customerCamera;
    wt::Ref<wt::Text> text_ActorName;  // the name tag
    wt::Ref<wt::Text> text_Dialogue;
    wt::Ref<wt::Button> button_Next;  // the whole panel: a tap hurries the line on
    // Cameras without targets of their own are put over each speaker's shoulder.
    bool frameSpeakers = true;
    Event events;

    // Hides the panel's parent; the purchase manager's delayed hide does it when there is one.
    void HidePanel();

protected:
    void Start() override;
    void Update() override;

private:
    TextPrinter* Printer() const;
    void SetGameplayCameraEnabled(bool enabled) const;
    void FrameSpeakers() const;
    void ShowLine();
    void Advance();
    void Finish();

    wt::ScopedConnection printerListener_;
    wt::ScopedConnection nextListener_;
    bool listening_ = false;
};

}  // namespace washtown
