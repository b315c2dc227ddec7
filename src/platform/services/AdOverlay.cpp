/*
 * Mirrors the state of AdScreen into UI objects once per frame. Awake builds the full-screen cover
 * once and leaves it inactive; Update then advances the ad clock, makes or destroys a box per
 * placed ad, and shows, relabels or hides the cover. AdScreen owns the ads and their timing, while
 * this side keeps only the objects it drew and whether the cover was up at the last update.
 * Closing goes back through AdScreen::Close, so the rule for when an ad may close stays there.
 */
#include "platform/services/AdOverlay.h"

#include <cmath>
#include <set>

#include "platform/engine/Reflection.h"
#include "platform/services/AdScreen.h"
#include "platform/ui/ButtonNavigator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wt {
namespace {

constexpr const char* kObjectName = "Sandbox Ad Overlay";
constexpr int kAboveEverything = 1000;
const Color kBannerColor{0.98f, 0.86f, 0.25f, 1.0f};
const Color kMrecColor{0.35f, 0.75f, 0.95f, 1.0f};
const Color kCoverColor{0.08f, 0.09f, 0.14f, 0.97f};
const Color kCloseColor{0.9f, 0.25f, 0.25f, 1.0f};
const Color kInk{0.05f, 0.05f, 0.08f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

std::string Marking(const std::string& network, AdFormat format, const std::string& unit) {
    return "TEST AD  ·  " + network + "  ·  " + std::string(AdFormatName(format)) + "  ·  " + unit;
}

std::string Status(const FullScreenView& view) {
    if (view.format == AdFormat::Rewarded) {
        if (view.rewardEarned) return "Reward earned";
        // Rounded up so that the countdown starts at the full length and does not read 0 while
        // time is left: 2.2 s into a rewarded ad, 5 - 2.2 = 2.8 shows as 3.
        const int left = static_cast<int>(std::ceil(AdScreen::kRewardSeconds - view.secondsShown));
        return "Reward in " + std::to_string(left) + " s  (closing now earns nothing)";
    }
    if (view.closable) return "";
    const int left = static_cast<int>(std::ceil(AdScreen::kCloseButtonSeconds - view.secondsShown));
    return "Close in " + std::to_string(left) + " s";
}

}  // namespace

WT_REGISTER_COMPONENT(AdOverlay);

void AdOverlay::Reflect(TypeBuilder<AdOverlay>& t) { t.Method("CloseFullScreenAd", &AdOverlay::CloseFullScreenAd); }

// Looks the overlay up by object name before making one. An object of that name without the
// component is not reused; a new object is made beside it.
AdOverlay& AdOverlay::Ensure(World& world) {
    if (GameObject* existing = world.Find(kObjectName))
        if (AdOverlay* overlay = existing->GetComponent<AdOverlay>()) return *overlay;
    GameObject& object = world.CreateObject(kObjectName);
    world.DontDestroyOnLoad(object);
    return object.AddComponent<AdOverlay>();
}

void AdOverlay::Awake() {
    Canvas& canvas = gameObject().AddComponent<Canvas>();
    canvas.sortingOrder = kAboveEverything;
    GameObject& cover = Box("Full-screen ad", transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, kCoverColor);
    RectTransform* rect = cover.GetComponent<RectTransform>();
    // Box put both anchors at one corner with no size; moving the far anchor to the opposite
    // corner stretches the cover over its parent.
    rect->anchorMax = {1.0f, 1.0f};
    coverLabel_ = &Label(cover.transform(), 56.0f, kWhite);
    GameObject& statusLine = Box("Status", cover.transform(), {0.5f, 0.78f}, {1400.0f, 90.0f}, Color{0, 0, 0, 0});
    coverStatus_ = &Label(statusLine.transform(), 40.0f, kWhite);
    GameObject& close = Box("Close", cover.transform(), {0.97f, 0.04f}, {240.0f, 100.0f}, kCloseColor);
    closeButton_ = &close.AddComponent<Button>();
    closeButton_->targetGraphic = close.GetComponent<Image>();
    closeButton_->onClick.AddListener([] { AdScreen::Instance().Close(); });
    Label(close.transform(), 44.0f, kWhite).SetText("Close");
    // Over every menu's navigator, so Escape and the gamepad close the ad and reach nothing below.
    ButtonNavigator& keys = cover.AddComponent<ButtonNavigator>();
    keys.layer = kAboveEverything;
    keys.backButton = closeButton_;
    cover_ = &cover;
    // Starts hidden to agree with covered_, which starts false: ShowCovering touches the active
    // state only when coverage changes.
    cover.SetActive(false);
}

GameObject& AdOverlay::Box(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 size, Color color) {
    GameObject& object = gameObject().world().CreateObject(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    // The same fraction serves as anchor and pivot, so the box lines up with its parent at that
    // point: 0 puts edge on edge, 0.5 centre on centre.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = size;
    object.AddComponent<Image>().color = color;
    return object;
}

Text& AdOverlay::Label(Transform& parent, float size, Color color) {
    GameObject& object = gameObject().world().CreateObject("Label", &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {-24.0f, -12.0f};
    Text& text = object.AddComponent<Text>();
    text.fontSize = size;
    text.alignment = Alignment::MiddleCenter;
    text.color = color;
    return text;
}

void AdOverlay::CloseFullScreenAd() { AdScreen::Instance().Close(); }

void AdOverlay::Update() {
    AdScreen& screen = AdScreen::Instance();
    // Advance comes first so that an ad which closes, earns its reward or becomes closable is
    // drawn that way in the same frame. The ad's callbacks run inside this call and may change
    // what the two steps below find.
    screen.Advance(gameObject().world().time().unscaledDeltaTime, screen.unattended());
    ShowPlaced();
    ShowCovering();
}

void AdOverlay::ShowPlaced() {
    std::set<std::uint64_t> present;
    for (const PlacedAd& ad : AdScreen::Instance().Placed()) {
        present.insert(ad.id);
        // A box is made once per id and its label is not refreshed later. AdScreen gives every
        // Place a new id, so an ad removed and placed again gets a new box.
        if (placed_.count(ad.id)) continue;
        const bool mrec = ad.format == AdFormat::MediumRectangle;
        GameObject& box = mrec ? Box("Medium rectangle", transform(), {0.0f, 1.0f}, {450.0f, 375.0f}, kMrecColor)
                               : Box("Banner", transform(), {0.5f, 0.0f}, {1092.0f, 135.0f}, kBannerColor);
        Label(box.transform(), mrec ? 34.0f : 30.0f, kInk).SetText(Marking(ad.network, ad.format, ad.unit));
        box.transform().SetSiblingIndex(0);  // under the full-screen cover
        placed_[ad.id] = &box;
    }
    for (auto it = placed_.begin(); it != placed_.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second) gameObject().world().Destroy(*it->second);
        it = placed_.erase(it);
    }
}

void AdOverlay::ShowCovering() {
    const std::optional<FullScreenView> view = AdScreen::Instance().Covering();
    const bool covered = view.has_value();
    // Acts on the change alone, so the game is not notified again on each frame. When one ad
    // closes and the next is presented before this check, the game hears nothing and only the
    // labels change.
    if (covered != covered_) {
        covered_ = covered;
        cover_->SetActive(covered);
        // What a phone tells the game when a full-screen ad covers it, and when it goes.
        World& world = gameObject().world();
        world.NotifyApplicationFocus(!covered);
        world.NotifyApplicationPause(covered);
    }
    if (!covered) return;
    coverLabel_->SetText(Marking(view->network, view->format, view->unit));
    coverStatus_->SetText(Status(*view));
    closeButton_->gameObject().SetActive(view->closable);
}

}  // namespace wt
