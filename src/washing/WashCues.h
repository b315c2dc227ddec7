#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace washtown {

class Mission;
class Washable;

// What a finished part feels like: a ding and a sparkle on each surface of
// the mission as it comes clean, a bigger one on the last, and the coin
// sound with the mission's reward when it completes. It follows the
// surfaces' and the mission's completion events.
class WashCues : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<WashCues>& t);

    wt::Ref<Mission> mission;
    wt::Ref<wt::ParticleSystem> sparkle;  // moved to each surface and burst there
    int sparkleCount = 40;
    float lastSparkleScale = 2.5f;  // the last surface's burst: this many times the particles, this much bigger
    std::shared_ptr<wt::AudioClip> ding;
    std::shared_ptr<wt::AudioClip> lastDing;
    std::shared_ptr<wt::AudioClip> coin;
    wt::Ref<wt::Text> rewardText;  // "+250 coins", shown by whatever shows the completion

protected:
    void Start() override;

private:
    void OnSurfaceClean(Washable& surface);
    void OnMissionComplete(Mission& completed);
    bool AllClean() const;
    void Sparkle(const Washable& surface, float scale);

    bool lastPlayed_ = false;
    bool paid_ = false;
};

}  // namespace washtown
