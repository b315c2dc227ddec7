/*
 * Plays a mission's dialogue as a loop driven by the text printer: Start takes away the user
 * controls and the gameplay camera and prints a line, and each finish event from the printer shows
 * the next line or ends the conversation. The button and the Submit input never move the index;
 * they only ask the printer to hurry. What Start switches off or on, Finish switches back, so a
 * change to one needs its counterpart in the other.
 */
#include "characters/ConversationUI.h"

#include "characters/CustomerContainer.h"
#include "characters/TextPrinter.h"
#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "platform/engine/EnumCodec.h"
#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(ConversationUI);

void ConversationUI::Reflect(wt::TypeBuilder<ConversationUI>& t) {
    t.Field("dialogueIndex", &ConversationUI::dialogueIndex)
        .Field("camerasContainer", &ConversationUI::camerasContainer)
        .Field("playerCamera", &ConversationUI::playerCamera)
        .Field("customerCamera", &ConversationUI::customerCamera)
        .Field("text_ActorName", &ConversationUI::text_ActorName)
        .Field("text_Dialogue", &ConversationUI::text_Dialogue)
        .Field("button_Next", &ConversationUI::button_Next)
        .Field("frameSpeakers", &ConversationUI::frameSpeakers)
        .Event("onDialogesComplete", &ConversationUI::events, &Event::onDialogesComplete)
        .Event("onClickNextDialogue", &ConversationUI::events, &Event::onClickNextDialogue)
        .Method("HidePanel", &ConversationUI::HidePanel);
}

namespace {

constexpr float kShoulderBack = 1.5f;   // metres behind the listener
constexpr float kShoulderSide = 0.85f;  // metres to the side of the listener
constexpr float kEyeHeight = 1.8f;
// Aimed below the speaker's face, so the face sits above the panel at the bottom of the screen.
constexpr float kAimHeight = 1.25f;

// Over the listener's shoulder, looking at the speaker's face.
void PlaceOverShoulder(wt::VirtualCamera* camera, const glm::vec3& speaker, const glm::vec3& listener, float side) {
    // A camera that has a follow or look-at target keeps the setup it was given.
    if (!camera || camera->follow || camera->lookAt) return;
    glm::vec3 away = listener - speaker;
    // Height is dropped so that a slope between the two speakers does not change how far back the
    // camera stands.
    away.y = 0.0f;
    // Two speakers on the same spot give no direction, and normalizing a zero vector would put NaN
    // into the camera's transform.
    if (glm::length(away) < 1e-3f) return;
    away = glm::normalize(away);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 right = glm::cross(up, away);
    const glm::vec3 eye = listener + away * kShoulderBack + right * (kShoulderSide * side) + up * kEyeHeight;
    const glm::vec3 face = speaker + up * kAimHeight;
    camera->transform().SetPosition(eye);
    camera->transform().SetRotation(glm::quatLookAtLH(glm::normalize(face - eye), up));
}

}  // namespace

TextPrinter* ConversationUI::Printer() const {
    return ControllerManager::instance ? ControllerManager::instance->Printer() : nullptr;
}

void ConversationUI::Start() {
    mission = GetComponentInParent<Mission>(true);
    // Leaves before any control or camera is switched, so there is nothing for Finish to restore.
    if (!mission) {
        wt::Log::Error("ConversationUI: no mission above " + gameObject().path());
        return;
    }
    conversation = mission->Info().conversation;
    mission->SetActiveUserControls(false);
    if (camerasContainer) camerasContainer->SetActive(true);
    if (frameSpeakers) FrameSpeakers();
    SetGameplayCameraEnabled(false);
    if (ControllerManager::instance) ControllerManager::instance->SetActiveOffscreenTargets(false);
    if (button_Next) nextListener_ = button_Next->onClick.AddListener([this] {
        if (TextPrinter* printer = Printer()) printer->Hurry();
    });
    TextPrinter* printer = Printer();
    // Finish runs here too, so a mission without lines still gets its controls back and still
    // raises onDialogesComplete.
    if (!printer || conversation.dialogues.empty()) {
        if (!printer) wt::Log::Warning("ConversationUI: no text printer on the controller manager; the conversation is skipped");
        Finish();
        return;
    }
    ShowLine();
    printerListener_ = printer->Events().onFinishPrinting.AddListener([this] { Advance(); });
    listening_ = true;
}

// Confirm on a keyboard or a controller hurries the line as a tap does.
void ConversationUI::Update() {
    if (listening_ && wt::Input::GetButtonDown("Submit"))
        if (TextPrinter* printer = Printer()) printer->Hurry();
}

void ConversationUI::SetGameplayCameraEnabled(bool enabled) const {
    if (!ControllerManager::instance) return;
    if (wt::Camera* camera = ControllerManager::instance->ActiveCamera()) camera->SetEnabled(enabled);
}

void ConversationUI::FrameSpeakers() const {
    const ControllerManager* manager = ControllerManager::instance.get();
    const wt::GameObject* player = manager ? manager->TpsTransform() : nullptr;
    const CustomerContainer* customers = mission ? mission->customerContainer.get() : nullptr;
    const wt::GameObject* customer = customers ? customers->Customer() : nullptr;
    if (!player || !customer) return;
    const glm::vec3 p = player->transform().position();
    const glm::vec3 c = customer->transform().position();
    // The opposite signs keep both cameras on one side of the line between the speakers, since
    // swapping them also flips the right vector. With the player at (0,0,0) and the customer at
    // (0,0,4), the eyes land at (0.85,1.8,5.5) and (0.85,1.8,-1.5).
    PlaceOverShoulder(playerCamera.get(), p, c, 1.0f);
    PlaceOverShoulder(customerCamera.get(), c, p, -1.0f);
}

void ConversationUI::ShowLine() {
    if (dialogueIndex < 0 || dialogueIndex >= static_cast<int>(conversation.dialogues.size())) return;
    const Dialogue& line = conversation.dialogues[static_cast<std::size_t>(dialogueIndex)];
    const std::string speaker(wt::EnumName(line.actorName));
    if (text_ActorName) text_ActorName->SetText(speaker);
    // Needs a printer: Start has checked for one before its call, and Advance runs from the
    // printer's own event.
    Printer()->Print(speaker + ": " + line.dialogue, text_Dialogue.get());
    const bool playerSpeaks = line.actorName == Enums::Actor::Player;
    // The two objects are toggled as opposites, so a speaker other than Player gets the customer's
    // camera.
    if (playerCamera) playerCamera->gameObject().SetActive(playerSpeaks);
    if (customerCamera) customerCamera->gameObject().SetActive(!playerSpeaks);
}

void ConversationUI::Advance() {
    ++dialogueIndex;
    if (dialogueIndex < static_cast<int>(conversation.dialogues.size())) {
        ShowLine();
        events.onClickNextDialogue.Invoke();
        return;
    }
    Finish();
}

void ConversationUI::Finish() {
    printerListener_ = {};
    nextListener_ = {};
    listening_ = false;
    if (camerasContainer) camerasContainer->SetActive(false);
    SetGameplayCameraEnabled(true);
    if (ControllerManager::instance) ControllerManager::instance->SetActiveOffscreenTargets(true);
    // Listeners run with the gameplay camera already switched back on but before the controls are
    // returned, so the call below has the last word on the controls.
    events.onDialogesComplete.Invoke();
    if (mission) mission->SetActiveUserControls(true);
    wt::Transform* panel = transform().parent();
    if (!panel) return;
    // The parent object is what gets hidden, on either path after the same delay; without a parent
    // nothing is hidden.
    if (MyIAPManager::instance) MyIAPManager::instance->HideObject(&panel->gameObject(), kHideDelay);
    else Invoke("HidePanel", kHideDelay);
}

// Finish reaches this through its name as a string, which Reflect registers, so a rename has to
// change all three places.
void ConversationUI::HidePanel() {
    if (wt::Transform* panel = transform().parent()) panel->gameObject().SetActive(false);
}

}  // namespace washtown
