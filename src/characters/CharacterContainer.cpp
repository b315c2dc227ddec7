/*
 * Resolves the character's parts in Awake and detaches the character in Start; the order matters,
 * because the searches look below the container and would miss a character that had already left
 * it.
 */
#include "characters/CharacterContainer.h"

namespace washtown {

WT_REGISTER_COMPONENT(CharacterContainer);

namespace {
template <class T>
void FillFromChildren(wt::Ref<T>& reference, const wt::Component& container) {
    // A reference set in the scene wins; the search only fills an empty one.
    if (!reference) reference = container.GetComponentInChildren<T>(true);
}
}  // namespace

void CharacterContainer::Reflect(wt::TypeBuilder<CharacterContainer>& t) {
    t.Field("playerTransform", &CharacterContainer::playerTransform)
        .Field("animator", &CharacterContainer::animator)
        .Field("playerScript", &CharacterContainer::playerScript)
        .Field("characterController", &CharacterContainer::characterController)
        .Field("thirdPersonController", &CharacterContainer::thirdPersonController)
        .Field("bcgEnterExitPlayer", &CharacterContainer::bcgEnterExitPlayer)
        .Field("thirdPersonInput", &CharacterContainer::thirdPersonInput)
        .Field("unParentOnStart", &CharacterContainer::unParentOnStart);
}

void CharacterContainer::Awake() {
    if (!playerTransform && transform().childCount() > 0) playerTransform = &transform().GetChild(0)->gameObject();
    FillFromChildren(animator, *this);
    FillFromChildren(playerScript, *this);
    FillFromChildren(characterController, *this);
    FillFromChildren(thirdPersonController, *this);
    FillFromChildren(bcgEnterExitPlayer, *this);
    FillFromChildren(thirdPersonInput, *this);
}

void CharacterContainer::Start() {
    // Detached, the character is its own root, and CarEnterTrigger looks on the root for the tag
    // and the EnterExitPlayer.
    if (unParentOnStart && playerTransform) playerTransform->transform().SetParent(nullptr);
}

}  // namespace washtown
