/*
 * Checks purchases from the buy call to the granted coins and flags, against a sandbox store. A
 * purchase is started through the purchase handler, nothing is granted until the store answers
 * during Settle, and the result is read from the saved preferences. Launch and Relaunch play the
 * start of the game, so that tests can show what survives in the preferences and the store's
 * ledger. The last test kills a forked copy of the game in the middle of a purchase.
 */
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "analytics/FirebaseManager.h"
#include "data/PlayerPrefKeys.h"
#include "data/VirtualCurrency.h"
#include "platform/prefs/PrefsStore.h"
#include "purchases/IAPManager.h"
#include "purchases/MyIAPManager.h"
#include "support/SandboxServices.h"

namespace washtown::testing {
namespace {

// The start-up scene's purchasing link and a store scene's purchase handler and coins.
class Purchases : public SandboxServices {
protected:
    // The instances are static and outlive a test's world, so they are cleared before and after
    // each test; a stale one would point at objects of an earlier world.
    Purchases() { Forget(); }
    ~Purchases() override { Forget(); }

    // `settle` false: the store has not answered yet when this returns.
    void Launch(bool settle = true) {
        IAPManager& iap = world.CreateObject("IAPManager").AddComponent<IAPManager>();
        coins = &world.CreateObject("Coins").AddComponent<VirtualCurrency>();
        manager = &world.CreateObject("IAP Manager").AddComponent<MyIAPManager>();
        // Comes after the coins and the handler exist, because a purchase left open by an earlier
        // launch is granted as soon as the store answers.
        iap.InitializePurchasing();
        if (settle) Settle();
    }
    // A new launch of the game: the scene objects go, the saved progress and the store's ledger stay.
    void Relaunch(bool settle = true) {
        // Objects that are not there are skipped, which lets the first Relaunch of a test run
        // without a Launch before it.
        for (const char* name : {"IAPManager", "Coins", "IAP Manager", "FirebaseManager"})
            if (wt::GameObject* object = world.Find(name)) world.Destroy(*object);
        Frames(1);
        Restart();
        // Has to come before Launch, so that the new objects take the place of the old instances.
        Forget();
        Launch(settle);
    }
    int Coins() const { return wt::PrefsStore::GetInt(PlayerPrefKeys::Coin, 0); }

    VirtualCurrency* coins = nullptr;
    MyIAPManager* manager = nullptr;

private:
    static void Forget() {
        IAPManager::instance.reset();
        MyIAPManager::instance.reset();
        VirtualCurrency::instance.reset();
        FirebaseManager::instance.reset();
    }
};

struct GrantCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get the handler
    // and the object to hide as arguments.
    void (*buy)(MyIAPManager&, wt::GameObject*);
    const char* ownershipKey;
    bool hidesObject;
};

TEST_F(Purchases, EachProductGrantsItsCoinsFlagAndNotificationOnce) {
    // The coins pack ignores the object, so its button has to stay active; the other four hide
    // theirs.
    const GrantCase cases[] = {
        {"coins pack", [](MyIAPManager& m, wt::GameObject*) { m.OnCompleteCoinsPack1(500); }, PlayerPrefKeys::iap_CoinsPack, false},
        {"remove ads", [](MyIAPManager& m, wt::GameObject* o) { m.OnCompleteRemoveAds(500, o); }, PlayerPrefKeys::iap_RemoveAds, true},
        {"all washers", [](MyIAPManager& m, wt::GameObject* o) { m.OnCompleteUnlockAllWeapons(500, o); },
         PlayerPrefKeys::iap_UnlockAllWeapons, true},
        {"all vehicles", [](MyIAPManager& m, wt::GameObject* o) { m.OnCompleteUnlockAllVehicles(500, o); },
         PlayerPrefKeys::iap_UnlockAllVehicles, true},
        {"everything", [](MyIAPManager& m, wt::GameObject* o) { m.OnCompleteUnLockEverything(500, o); },
         PlayerPrefKeys::iap_UnlockEverything, true},
    };
    Launch();
    int notifications = 0;
    // Keeps the connections until the test ends. It is declared after the counter and so is
    // destroyed before it.
    std::vector<wt::ScopedConnection> listeners;
    for (wt::GameEvent<>* event : {&manager->events.onCompleteCoinsPack1, &manager->events.onCompleteRemoveAds,
                                   &manager->events.onCompleteUnlockAllWeapons, &manager->events.onCompleteUnlockAllVehicles,
                                   &manager->events.onCompleteUnlockEverything})
        listeners.push_back(event->AddListener([&] { ++notifications; }));
    int expectedCoins = 0;
    for (const GrantCase& c : cases) {
        wt::GameObject& button = world.CreateObject(std::string("button ") + c.name);
        c.buy(*manager, &button);
        // Reads the key itself, not the query: by the last case the four parts are owned, yet the
        // key for everything must still be 0.
        EXPECT_EQ(wt::PrefsStore::GetInt(c.ownershipKey, 0), 0) << c.name << ": nothing before the store answers";
        Settle();
        expectedCoins += 500;
        EXPECT_EQ(wt::PrefsStore::GetInt(c.ownershipKey, 0), 1) << c.name;
        EXPECT_EQ(Coins(), expectedCoins) << c.name;
        // Hiding the object is delayed, so more time has to pass than the grant itself needs.
        SettleFor(0.6f);
        EXPECT_EQ(button.activeSelf(), !c.hidesObject) << c.name;
    }
    // One counter serves the five events, so the total stands for one notification per purchase.
    EXPECT_EQ(notifications, 5);
}

TEST_F(Purchases, TwoPurchasesOnTheirWayEachGrantTheirOwnProduct) {
    Launch();
    // Both are started before the store answers either. If the second replaced the state of the
    // first, one flag would be missing and the coins would not reach 10 + 20.
    manager->OnCompleteRemoveAds(10, nullptr);
    manager->OnCompleteUnlockAllVehicles(20, nullptr);
    Settle();
    EXPECT_TRUE(MyIAPManager::UnlockedRemoveAds());
    EXPECT_TRUE(MyIAPManager::UnlockedAllVechiles());
    EXPECT_EQ(Coins(), 30);
}

struct RefusalCase {
    const char* services;
    const char* reason;
    // False makes the test buy before the store is ready.
    bool storeAnswered;
};

TEST_F(Purchases, CancelledFailedAndTooEarlyPurchasesGrantNothing) {
    const RefusalCase cases[] = {
        {R"({"purchasing": {"outcome": "cancel"}})", "UserCancelled", true},
        {R"({"purchasing": {"outcome": "fail", "failureReason": "PaymentDeclined"}})", "PaymentDeclined", true},
        {R"({"purchasing": {"initDelaySeconds": 0.2}})", "PurchasingUnavailable", false},
        {R"({"purchasing": {"initFailure": "PurchasingUnavailable"}})", "PurchasingUnavailable", true},
    };
    for (const RefusalCase& c : cases) {
        // The settings and the empty ledger have to be in place before Relaunch, which starts the
        // store with them; the log is cleared after it so that only the purchase is searched.
        WriteServices(c.services);
        ResetStore();
        Relaunch(c.storeAnswered);
        log.Clear();
        manager->OnCompleteUnLockEverything(100, nullptr);
        // In the delayed case the store becomes ready during this wait. The refused purchase must
        // not be picked up then, so the checks come after it.
        Settle();
        EXPECT_FALSE(MyIAPManager::UnlockedEverything()) << c.services;
        EXPECT_EQ(Coins(), 0) << c.services;
        EXPECT_TRUE(log.Contains(wt::LogLevel::Info, std::string("Purchase failed - Product: 'com.unlock.everything', "
                                                                 "PurchaseFailureReason: ") + c.reason))
            << c.services;
    }
}

TEST_F(Purchases, UnknownProductChangesNothingAndLogsNothing) {
    Launch();
    log.Clear();
    // The callback fails the test if it is ever called; the empty log shows that the id is turned
    // away without a message.
    IAPManager::instance->BuyConsumableItem("com.unknown", [] { FAIL() << "granted an unknown product"; });
    Settle();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Purchases, PurchaseChargedButKilledBeforeItsGrantIsGrantedOnceAtTheNextLaunch) {
    // The child is a second process with the same saved files, so the parent can later start the
    // game on what the child left behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Launch();
        // The game dies after the store has charged, before the grant runs.
        IAPManager::instance->BuyConsumableItem(IAPManager::instance->removeAds, [] { raise(SIGKILL); }, "250");
        // Waits for the store to charge and call back, where SIGKILL ends the process at once with
        // no destructors or cleanup.
        for (int i = 0; i < 10; ++i) Settle();
        // Reached only if the callback never ran. It leaves without running the parent's test
        // teardown a second time, and the normal exit then fails the signal check below.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The callback died with the child, so the grant has to be rebuilt from the stored product id
    // and the "250" passed along with the purchase.
    Launch();
    EXPECT_TRUE(MyIAPManager::UnlockedRemoveAds());
    EXPECT_EQ(Coins(), 250) << "the coins the purchase was started with";
    // A purchase that stayed open after its grant would be granted again here and give 500.
    Relaunch();
    EXPECT_EQ(Coins(), 250) << "granted once";
}

}  // namespace
}  // namespace washtown::testing
