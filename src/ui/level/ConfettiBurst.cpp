/*
 * Simulates a burst of small images by hand. Enabling creates the scraps as child objects and
 * keeps the motion of each in pieces_; Update moves, turns and fades them and destroys those past
 * their lifetime, and disabling destroys whatever is left. The random state carries on from one
 * burst to the next, so successive bursts differ.
 */
#include "ui/level/ConfettiBurst.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace washtown {

WT_REGISTER_COMPONENT(ConfettiBurst);

void ConfettiBurst::Reflect(wt::TypeBuilder<ConfettiBurst>& t) {
    t.Field("count", &ConfettiBurst::count)
        .Field("lifetime", &ConfettiBurst::lifetime)
        .Field("speed", &ConfettiBurst::speed)
        .Field("gravity", &ConfettiBurst::gravity)
        .Field("pieceSize", &ConfettiBurst::pieceSize);
}

namespace {
constexpr std::array<wt::Color, 6> kPalette{{
    {1.0f, 0.84f, 0.29f, 1.0f},
    {0.18f, 0.8f, 0.35f, 1.0f},
    {0.18f, 0.55f, 1.0f, 1.0f},
    {1.0f, 0.6f, 0.12f, 1.0f},
    {0.94f, 0.29f, 0.45f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
}};
constexpr float kFadeShare = 0.3f;  // the last part of its life a scrap spends fading
}  // namespace

// One 32-bit xorshift step: a nonzero state never turns into zero, while a zero state would stay
// zero for good. The 24 bits kept fit a float exactly, so the largest result is 16777215 /
// 16777216, still below 1.
float ConfettiBurst::NextRandom() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ConfettiBurst::OnEnable() { Throw(); }

void ConfettiBurst::OnDisable() { Clear(); }

void ConfettiBurst::Throw() {
    for (int i = 0; i < count; ++i) {
        wt::GameObject& scrap = gameObject().world().CreateObject("Confetti", &transform());
        auto& rect = scrap.AddComponent<wt::RectTransform>();
        rect.sizeDelta = pieceSize * (0.7f + 0.6f * NextRandom());
        auto& image = scrap.AddComponent<wt::Image>();
        image.color = kPalette[static_cast<std::size_t>(NextRandom() * kPalette.size()) % kPalette.size()];
        image.raycastTarget = false;
        // Mostly upwards (y grows down the screen), spread to both sides.
        const float angle = std::numbers::pi_v<float> * (1.1f + 0.8f * NextRandom());
        // The angle lies between 198 and 342 degrees, so its sine stays negative. The launch is 45
        // to 100 percent of speed, 675 to 1500 by default.
        const float launch = speed * (0.45f + 0.55f * NextRandom());
        pieces_.push_back({&image, glm::vec2(0.0f), glm::vec2(std::cos(angle), std::sin(angle)) * launch,
                           360.0f * NextRandom(), 720.0f * (NextRandom() - 0.5f), 0.0f});
    }
}

void ConfettiBurst::Update() {
    const float dt = wt::Time::unscaledDeltaTime();
    for (Piece& piece : pieces_) {
        piece.age += dt;
        piece.velocity.y += gravity * dt;
        piece.position += piece.velocity * dt;
        piece.angle += piece.spin * dt;
        // A piece whose image has gone still ages, so that it leaves the list below.
        if (!piece.image) continue;
        piece.image->GetComponent<wt::RectTransform>()->anchoredPosition = piece.position;
        piece.image->transform().SetLocalEulerAngles({0.0f, 0.0f, piece.angle});
        // With the defaults the fade takes 0.72 seconds: age 2.04 gives 0.36 / 0.72 = 0.5, and
        // before age 1.68 the value exceeds 1 and is clamped to opaque.
        const float left = (lifetime - piece.age) / (lifetime * kFadeShare);
        piece.image->color.a = std::clamp(left, 0.0f, 1.0f);
    }
    const auto spent = std::remove_if(pieces_.begin(), pieces_.end(), [&](const Piece& piece) {
        if (piece.age < lifetime) return false;
        if (piece.image) gameObject().world().Destroy(piece.image->gameObject());
        return true;
    });
    pieces_.erase(spent, pieces_.end());
}

void ConfettiBurst::Clear() {
    for (Piece& piece : pieces_)
        if (piece.image) gameObject().world().Destroy(piece.image->gameObject());
    pieces_.clear();
}

}  // namespace washtown
