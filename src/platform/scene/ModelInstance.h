#pragma once
#include "platform/assets/Model.h"
#include "platform/engine/World.h"

namespace wt {

// Builds a copy of a model: a root object named after the file, and under it
// one object per node, named like the node, with a MeshFilter and a
// MeshRenderer for its mesh (a further primitive of the node gets a child
// object "NODE.1", "NODE.2", ...). Scene data reaches the parts by name.
// A skinned node gets a SkinnedMeshRenderer bound to the copy's bones. A
// model with clips gets an Animator (its poses: the clip names besides
// "Idle") and a ClipPlayer on the root. The root goes under `parent`, or is
// a root of `scene`. No lifecycle call runs.
GameObject& BuildModel(World& world, const std::shared_ptr<Model>& model, int scene, Transform* parent);

}  // namespace wt
