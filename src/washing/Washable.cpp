#include "washing/Washable.h"

#include <algorithm>

#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"
#include "washing/OffScreenTarget.h"
#include "washing/WashableRegistry.h"

namespace washtown {

WT_REGISTER_COMPONENT(Washable);

namespace {
constexpr float kNearlyDone = 0.85f;  // the marker pulses from this cleaned fraction on
}  // namespace

void Washable::Reflect(wt::TypeBuilder<Washable>& t) {
    t.Field("paintable", &Washable::paintable)
        .Field("changeCounter", &Washable::changeCounter)
        .Field("matCloner", &Washable::matCloner)
        .Field("initialized", &Washable::initialized)
        .Field("halfMud", &Washable::halfMud)
        .Field("cleaned", &Washable::cleaned)
        .Field("halfMudTexture", &Washable::halfMudTexture)
        .Field("fullMudTexture", &Washable::fullMudTexture)
        .Field("fullCleanTexture", &Washable::fullCleanTexture)
        .Field("offScreenTarget", &Washable::offScreenTarget)
        .Field("threshold", &Washable::threshold)
        .Field("multiplierHalfMud", &Washable::multiplierHalfMud)
        .Field("multiplierClean", &Washable::multiplierClean)
        .Field("overrideChangeCounterThreshold", &Washable::overrideChangeCounterThreshold)
        .Field("partallyCleaned", &Washable::partallyCleaned)
        .Field("shouldBeCompleted", &Washable::shouldBeCompleted)
        .Field("completedPercentage", &Washable::completedPercentage)
        .Event("events.onCleaned", &Washable::events, &Event::onCleaned)
        .Method("Init", &Washable::Init)
        .Method("ResetWashable", &Washable::ResetWashable);
}

wt::PaintSphere* Washable::PaintTool() const {
    return halfMudTexture && !partallyCleaned ? halfMud.get() : cleaned.get();
}

washtown::OffScreenTarget* Washable::OffScreenTarget() const { return offScreenTarget.get(); }

void Washable::Awake() {
    paintable = GetComponent<wt::Paintable>();
    changeCounter = GetComponent<wt::ChangeCounter>();
    matCloner = GetComponent<wt::MaterialCloner>();
    if (!offScreenTarget) offScreenTarget = GetComponent<washtown::OffScreenTarget>();
    WashableRegistry::Of(gameObject().world()).Add(*this);
    if (changeCounter) changeCounter->SetEnabled(false);
}

void Washable::Start() {
    if (!changeCounter) return;
    counterListener_ = changeCounter->onTextureChange.AddListener([this] { Evaluate(); });
}

// Entries of destroyed surfaces leave the registry, so nothing touches them later.
void Washable::OnDestroy() { WashableRegistry::Of(gameObject().world()).Remove(*this); }

// A texture missing from the scene data keeps the current look instead of
// blanking the surface (a blank surface has nothing to paint over).
void Washable::SetSurfaceTexture(const std::shared_ptr<wt::Texture>& texture) {
    if (!matCloner) return;
    if (!texture) {
        wt::Log::Warning("Washable '" + gameObject().path() + "' has no texture for this stage; its look stays");
        return;
    }
    matCloner->SetSurfaceTexture(texture);
}

// Armed surfaces are marked from the job's start, not only once their own
// step of the job begins, so the player sees everything that is left. The
// count starts from the full-mud look the surface is given here, whatever
// the scene's counter names (counted against the half-mud look, an unsprayed
// surface would read nearly clean and spraying would make it dirtier), and
// both tools are armed again: the last job's end disarmed the shared ones.
void Washable::Init() {
    if (changeCounter && fullMudTexture) changeCounter->referenceTexture = fullMudTexture;
    if (changeCounter) changeCounter->SetEnabled(true);
    if (paintable) paintable->SetEnabled(true);
    initialized = true;
    if (cleaned) cleaned->initialized = true;
    if (halfMud && halfMudTexture) halfMud->initialized = true;
    SetSurfaceTexture(fullMudTexture);
    if (offScreenTarget && !shouldBeCompleted) offScreenTarget->SetEnabled(true);
}

void Washable::Evaluate() {
    if (shouldBeCompleted || !initialized || !changeCounter) return;
    const bool halfMudStage = halfMudTexture && !partallyCleaned;
    const float weight = std::max(halfMudStage ? multiplierHalfMud : multiplierClean, 1.0f);
    if (changeCounter->total <= 0) return;  // nothing counted yet: no fraction to take
    const auto total = static_cast<float>(changeCounter->total);
    const float remaining = (total - weight * static_cast<float>(changeCounter->count)) / total;
    if (remaining <= threshold && halfMudStage) {
        partallyCleaned = true;
        changeCounter->referenceTexture = halfMudTexture;
        completedPercentage = 1.0f - remaining;
        return;
    }
    if (remaining <= threshold) {
        shouldBeCompleted = true;
        events.onCleaned.Invoke();
        if (auto* target = GetComponent<washtown::OffScreenTarget>()) target->SetEnabled(false);
        SetSurfaceTexture(fullCleanTexture);
    }
    completedPercentage = 1.0f - remaining;
    if (offScreenTarget) offScreenTarget->pulse = !shouldBeCompleted && !halfMudStage && completedPercentage >= kNearlyDone;
}

void Washable::ResetWashable() {
    if (cleaned) cleaned->initialized = false;
    if (auto* own = GetComponent<wt::Paintable>()) own->SetEnabled(false);
    SetSurfaceTexture(fullCleanTexture);
    if (offScreenTarget) offScreenTarget->SetEnabled(false);
}

}  // namespace washtown
