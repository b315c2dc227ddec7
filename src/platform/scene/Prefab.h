#pragma once
#include "platform/engine/World.h"
#include "platform/scene/SceneDocument.h"

namespace wt {

// A saved object tree with one root (assets/prefabs/NAME.json), built anew
// by each Instantiate. Fields of type std::shared_ptr<Prefab> name one by path.
struct Prefab {
    SceneDocument document;
};

// Builds the prefab under `parent` (null: a root of the active scene) and
// wakes it; errors are logged. Null when nothing could be built.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace wt
