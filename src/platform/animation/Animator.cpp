/*
 * Reduces named bools and one remembered trigger to a single pose name. A trigger lasts until
 * another replaces it or ResetTrigger is called with the same name. The pose is worked out afresh
 * on each request, so nothing has to be notified when a parameter changes.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(Animator);

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("poses", &Animator::poses_)
        .Field("defaultPose", &Animator::defaultPose_)
        .Field("applyRootMotion", &Animator::applyRootMotion_)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

bool Animator::IsPose(const std::string& name) const { return std::find(poses_.begin(), poses_.end(), name) != poses_.end(); }

void Animator::SetTrigger(const std::string& name) {
    if (!IsPose(name)) {
        Log::Warning("The animator on '" + gameObject().path() + "' has no pose '" + name + "' to trigger");
        return;
    }
    triggeredPose_ = name;
}

void Animator::ResetTrigger(const std::string& name) {
    if (triggeredPose_ == name) triggeredPose_.clear();
}

const std::string& Animator::currentPose() const {
    // List order decides between several set bools: with poses "Walking" and "Talking" both set,
    // "Walking" wins. A bool that names no pose has no effect here.
    for (const std::string& pose : poses_)
        if (GetBool(pose)) return pose;
    return triggeredPose_.empty() ? defaultPose_ : triggeredPose_;
}

}  // namespace wt
