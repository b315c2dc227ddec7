/*
 * Listens to the completion events of a mission and its surfaces and answers with sounds, a
 * particle burst and the reward text. Start attaches the listeners; from then on the events drive
 * everything, and two flags keep the final cues from repeating. One particle system serves all the
 * surfaces, moved to each in turn.
 */
#include "washing/WashCues.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/SoundManager.h"
#include "missions/Mission.h"
#include "missions/SubObjective.h"
#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"
#include "platform/render/MeshRenderer.h"
#include "washing/Washable.h"

namespace washtown {

WT_REGISTER_COMPONENT(WashCues);

void WashCues::Reflect(wt::TypeBuilder<WashCues>& t) {
    t.Field("mission", &WashCues::mission)
        .Field("sparkle", &WashCues::sparkle)
        .Field("sparkleCount", &WashCues::sparkleCount)
        .Field("lastSparkleScale", &WashCues::lastSparkleScale)
        .Field("ding", &WashCues::ding)
        .Field("lastDing", &WashCues::lastDing)
        .Field("coin", &WashCues::coin)
        .Field("rewardText", &WashCues::rewardText);
}

namespace {

// A missing clip or sound manager means silence, so callers need not check either.
void Play(const std::shared_ptr<wt::AudioClip>& clip) {
    if (clip && SoundManager::instance) SoundManager::instance->PlaySound(clip);
}

// The middle of what the surface draws, or its position without a mesh.
glm::vec3 Centre(const Washable& surface) {
    const auto* filter = surface.GetComponent<wt::MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->positions.empty()) return surface.transform().position();
    // Inverted bounds let the first vertex set both corners. The empty mesh has already returned
    // above; here it would leave infinities.
    glm::vec3 low(INFINITY), high(-INFINITY);
    for (const glm::vec3& p : filter->mesh->positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The middle of the bounds, not the average vertex: x from 0 to 4 gives 2 however the vertices
    // crowd. It is found in mesh space and then transformed, so a pivot away from the middle does
    // no harm.
    return surface.transform().TransformPoint((low + high) * 0.5f);
}

}  // namespace

void WashCues::Start() {
    if (!mission) {
        wt::Log::Warning("WashCues on '" + gameObject().path() + "' has no mission to follow");
        return;
    }
    // The listeners hold references and test them when called, since the component or a surface
    // may be gone by then.
    wt::Ref<WashCues> self(this);
    for (const auto& surface : mission->washables) {
        auto* sub = surface ? surface->GetComponent<SubObjective>() : nullptr;
        // A surface without a sub-objective gives no cue of its own, yet AllClean still waits for
        // it.
        if (!sub) continue;
        wt::Ref<Washable> which(surface.get());
        sub->events.onSubObjectiveComplete.AddListener([self, which] {
            if (self && which) self->OnSurfaceClean(*which);
        });
    }
    mission->events.onMissionComplete.AddListener([self](Mission& completed) {
        if (self) self->OnMissionComplete(completed);
    });
}

// Empty entries count as clean, so a destroyed surface cannot hold back the last cue.
bool WashCues::AllClean() const {
    return std::all_of(mission->washables.begin(), mission->washables.end(),
                       [](const wt::Ref<Washable>& s) { return !s || s->shouldBeCompleted; });
}

// A forced completion (a skipped job) completes every sub-objective without
// cleaning: no dings for those.
void WashCues::OnSurfaceClean(Washable& surface) {
    if (!surface.shouldBeCompleted || lastPlayed_) return;
    // Washable sets `shouldBeCompleted` before it raises its cleaned event, so the surface
    // finishing now is already counted.
    const bool last = AllClean();
    lastPlayed_ = last;
    Play(last && lastDing ? lastDing : ding);
    // With the default values the last burst has 40 * 2.5 = 100 particles.
    Sparkle(surface, last ? lastSparkleScale : 1.0f);
}

// A forced completion raises the event twice; the coin sounds once.
void WashCues::OnMissionComplete(Mission& completed) {
    if (paid_) return;
    paid_ = true;
    Play(coin);
    if (!rewardText) return;
    // Appended, not "+" + ...: GCC 12 warns falsely about that sum in release builds.
    std::string text = "+";
    text += std::to_string(completed.missionDetail.rewardCoins);
    text += " coins";
    rewardText->SetText(text);
}

void WashCues::Sparkle(const Washable& surface, float scale) {
    if (!sparkle) return;
    sparkle->transform().SetPosition(Centre(surface));
    const float size = sparkle->startSize;
    sparkle->startSize = size * scale;
    sparkle->Burst(static_cast<int>(std::lround(static_cast<float>(sparkleCount) * scale)));
    // Put back because the system is shared: otherwise the next burst would scale an already
    // scaled size.
    sparkle->startSize = size;
}

}  // namespace washtown
