#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace wt {

// A character's or a door's pose, chosen from named parameters for a
// renderer to show. The first of `poses` whose bool parameter is set wins;
// with none set, the pose is the last one a trigger asked for, or
// `defaultPose`. Parameters spring into being when first set.
class Animator : public Component {
public:
    static void Reflect(TypeBuilder<Animator>& t);

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    // Switches to the pose of that name; a trigger naming no pose is reported and ignored.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool apply) { applyRootMotion_ = apply; }

    const std::string& currentPose() const;
    const std::vector<std::string>& poses() const { return poses_; }
    void SetPoses(std::vector<std::string> poses) { poses_ = std::move(poses); }
    const std::string& defaultPose() const { return defaultPose_; }

private:
    bool IsPose(const std::string& name) const;

    std::vector<std::string> poses_;
    std::string defaultPose_ = "Idle";
    bool applyRootMotion_ = false;
    std::map<std::string, bool> bools_;
    std::string triggeredPose_;
};

}  // namespace wt
