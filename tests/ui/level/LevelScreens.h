/*
 * Shared fixture for tests of the screens around a level. It builds the objects those screens look
 * up through singletons and the manager, then records one mission both as the selected task and as
 * the played one. The singletons are cleared before anything is created and again at the end, so
 * that a test neither finds an earlier test's objects nor leaves its own behind. Helpers read back
 * the analytics events and make buttons.
 */
#pragma once
#include <string>
#include <vector>

#include "ads/AdFacadeFixture.h"
#include "ads/RewardAdWait.h"
#include "ads/RewardedVideoAdPopupUI.h"
#include "data/GameSettings.h"
#include "data/VirtualCurrency.h"
#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "platform/services/AnalyticsStore.h"

namespace washtown::testing {

// A controller scene's manager with its rewarded-ad prompt and wait dialog,
// the coin balance and a played mission paying `kReward`, over a started ad facade.
class LevelScreens : public AdFacade {
protected:
    static constexpr int kReward = 250;
    static constexpr int kMissionId = 7;

    LevelScreens() {
        // These must be cleared before the objects below are created, since the instances outlive
        // a single test.
        GameSettings::ResetLoadedInstance();
        ControllerManager::instance.reset();
        VirtualCurrency::instance.reset();
        sdk = &Started();
        coins = &world.CreateObject("VirtualCurrency").AddComponent<VirtualCurrency>();
        manager = &world.CreateObject("[Controller Manager]").AddComponent<ControllerManager>();
        manager->rewardAdWait = NewWaitDialog();
        manager->Ui().dialogues.rewardedVideoAdPopup = NewPopup();
        mission = &world.CreateObject("Mission (1)").AddComponent<Mission>();
        mission->missionDetail.id = kMissionId;
        mission->missionDetail.rewardCoins = kReward;
        settings = GameSettings::Instance();
        LevelSelection& level = settings->Selections().levelSelection;
        level.taskInfo = mission;
        level.taskNo = 1;
        // The same mission is reachable through the level selection and through the gameplay
        // variables, so a change made by either route shows in `mission`.
        settings->GameplayVariables().playedMission = mission;
    }
    ~LevelScreens() override {
        // This body runs before the base class is torn down, so the static references are dropped
        // while the world still exists.
        ControllerManager::instance.reset();
        VirtualCurrency::instance.reset();
        GameSettings::ResetLoadedInstance();
        // The time scale is global, and a test that ends while paused would freeze the next one.
        wt::Time::SetTimeScale(1.0f);
    }

    std::vector<std::string> AnalyticsNames() {
        std::string error;
        const auto store = wt::AnalyticsStore::Open(wt::AnalyticsStore::DefaultPath(), false, error);
        std::vector<std::string> names;
        // A store that cannot be opened yields an empty list, so a test expecting an event fails
        // on its count.
        if (!store) return names;
        for (const wt::AnalyticsRecord& record : store->Last(-1, error)) names.push_back(record.name);
        return names;
    }
    int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    wt::Button& NewButton(const std::string& name, wt::GameObject& parent) {
        return world.CreateObject(name, &parent.transform()).AddComponent<wt::Button>();
    }

    TessaroSDK* sdk = nullptr;
    VirtualCurrency* coins = nullptr;
    ControllerManager* manager = nullptr;
    Mission* mission = nullptr;
    GameSettings* settings = nullptr;

private:
    RewardAdWait* NewWaitDialog() {
        wt::GameObject& object = world.CreateObject("RewardAdWait");
        // Inactive from the start, so the dialog is not shown until the code under test opens it.
        object.SetActive(false);
        RewardAdWait& wait = object.AddComponent<RewardAdWait>();
        wait.counterText = &world.CreateObject("Counter", &object.transform()).AddComponent<wt::Text>();
        return &wait;
    }
    RewardedVideoAdPopupUI* NewPopup() {
        wt::GameObject& object = world.CreateObject("RewardedVideoAdPopupUI");
        object.SetActive(false);
        RewardedVideoAdPopupUI& popup = object.AddComponent<RewardedVideoAdPopupUI>();
        return &popup;
    }
};

}  // namespace washtown::testing
