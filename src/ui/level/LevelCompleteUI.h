#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace washtown {

// The level complete screen. Each activation pays the played mission's
// reward, stores the mission as completed and records the win; a short
// congratulation gives way to the stats panel, where the coins count up.
// The balance beside it rises with the count and ends at what the player
// now has. Every way out loads a scene: Next (from where the player stands),
// Restart (taking the completed mark back) and Home; the double reward
// pays the reward once more through a rewarded ad.
class LevelCompleteUI : public wt::Component {
public:
    static constexpr float kCongratulationSeconds = 1.0f;
    static constexpr float kCoinTickSeconds = 0.08f;

    static void Reflect(wt::TypeBuilder<LevelCompleteUI>& t);

    void OnClickNext();
    void OnClickRestart();
    void OnClickHome();
    void OnClickDoubleReward();

    int playedLevelNo = 0;
    int playedThemeNo = 0;
    int rewardAmount = 0;
    wt::Ref<wt::GameObject> conguratsPanel;
    wt::Ref<wt::GameObject> statsPanel;
    wt::Ref<wt::Text> text_TMPro_Coins;
    wt::Ref<wt::Text> text_Balance;  // the player's coins, where the counted ones land
    wt::Ref<wt::Button> button_Next;
    wt::Ref<wt::Button> button_Home;
    wt::Ref<wt::Button> button_Restart;
    wt::Ref<wt::Button> button_DoubleReward;
    std::shared_ptr<wt::AudioClip> congratulationSound;

protected:
    void OnEnable() override;
    void Start() override;

private:
    wt::Routine C_Stats(int amount);
    void PlaySound(const std::shared_ptr<wt::AudioClip>& clip) const;
    void ShowBalance(int balance) const;

    wt::RoutineHandle stats_;
    wt::ScopedConnection nextListener_;
    wt::ScopedConnection homeListener_;
    wt::ScopedConnection restartListener_;
    wt::ScopedConnection doubleRewardListener_;
};

}  // namespace washtown
