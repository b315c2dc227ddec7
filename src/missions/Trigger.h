#pragma once
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace washtown {

// A trigger volume that reports colliders of chosen tags, and the checkpoint
// at a customer's place: every counted entry tells the gameplay manager the
// player got there, and a vehicle that drives in is halted. It also holds the
// conversation's cameras and the dummy player figure of that place.
class Trigger : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Trigger>& t);

    struct Events {
        wt::GameEvent<> onTriggerEnter;
        wt::GameEvent<> onTriggerStay;
        wt::GameEvent<> onTriggerExit;
    };

    // Moves the cameras and the dummy to the trigger's parent, so hiding or
    // moving the trigger no longer takes them along.
    void UnParentObjects();
    void EnablePlayerAndDialogueCams();

    void OnTriggerEnter(wt::Collider& other) override;
    void OnTriggerStay(wt::Collider& other) override;
    void OnTriggerExit(wt::Collider& other) override;

    std::string tagToDetect = "Player";
    std::vector<std::string> otherTagsToDetect;
    wt::Ref<wt::GameObject> dialogueCams;
    wt::Ref<wt::GameObject> dummyPlayer;
    Events events;

protected:
    void Start() override { UnParentObjects(); }

private:
    bool HasCountedTag(const wt::Collider& other) const;
};

}  // namespace washtown
