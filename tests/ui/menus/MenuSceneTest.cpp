/*
 * Loads the shipped menu scene without a display and plays through it by pressing its buttons and
 * keys. UIManager is the way in: the tests reach the panels, dialogues, header and garage through
 * it, and check which of them are showing. Coins and purchases are kept in prefs, so a test that
 * needs a certain balance or bundle writes it before Open. Static service instances are cleared
 * around each test, so each menu starts from its own prefs. Actions that take time are followed by
 * Settle or a number of seconds before the result is checked.
 */
#include <optional>
#include <string>

#include "ads/TessaroSDK.h"
#include "analytics/FirebaseManager.h"
#include "data/GameSettings.h"
#include "data/SoundManager.h"
#include "data/VirtualCurrency.h"
#include "platform/assets/Assets.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "purchases/IAPManager.h"
#include "purchases/MyIAPManager.h"
#include "support/SandboxServices.h"
#include "ui/menus/BundleOfferUI.h"
#include "ui/menus/DailyRewardsInterface.h"
#include "ui/menus/HeaderUI.h"
#include "ui/menus/InventoryUI.h"
#include "ui/menus/LoadingUI.h"
#include "ui/menus/MainMenuUI.h"
#include "ui/menus/NotEnoughCoinsUI.h"
#include "ui/menus/StoreUI.h"
#include "ui/menus/UIManager.h"

namespace washtown::testing {
namespace {

using Enums::MenuDialogues;
using Enums::Menus;
using D = Enums::MenuDialogues;

// The menu scene as shipped, headless, on a fresh device.
class MenuScene : public SandboxServices {
protected:
    void SetUp() override {
        // Runs before the scene loads, so the scene's own services become the instances and not
        // ones left by an earlier test.
        Forget();
        GameSettings::ResetLoadedInstance();
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        // Ads have to finish without anyone touching them, as no test here presses anything on an
        // ad. The ad screen is shared by the whole process, so TearDown turns this off again.
        wt::AdScreen::Instance().SetUnattended(true);
    }
    void TearDown() override {
        wt::AdScreen::Instance().SetUnattended(false);
        Forget();
        GameSettings::ResetLoadedInstance();
    }
    void Open() {
        ASSERT_TRUE(wt::SceneManager::Of(world).LoadScene("Menu"));
        // The menu needs a few frames after loading before its instance and panels can be relied
        // on.
        Settle(4);
        ASSERT_TRUE(UIManager::instance);
        menus = UIManager::instance.get();
        // A fresh device has its first daily reward waiting: the calendar opens over the menu.
        ASSERT_TRUE(menus->dailyRewardPanel);
        // Closed through the window's own method, so that tests begin with the plain menu and
        // nothing lying over it.
        menus->dailyRewardPanel->GetComponent<DailyRewardsInterface>()->CloseWindow();
        Settle();
    }
    static void Forget() {
        // These are static and outlive the world of a single test. A new service with a static
        // instance belongs in this list too, or its state would carry over to the next test.
        TessaroSDK::instance.reset();
        IAPManager::instance.reset();
        MyIAPManager::instance.reset();
        VirtualCurrency::instance.reset();
        SoundManager::instance.reset();
        UIManager::instance.reset();
        LoadingUI::instance.reset();
    }
    static void Press(wt::Button* button) {
        // A missing button fails the test but returns only from this helper, so the caller's next
        // lines still run.
        ASSERT_TRUE(button);
        button->Press();
    }
    void Key(wt::Key key) {
        wt::InputSystem& input = wt::InputSystem::Of(world);
        input.state.SetKey(key, true);
        // The key is held for exactly one frame, so the menu sees a single press. Releasing it
        // before settling keeps the later frames from reading it as held.
        Frames(1);
        input.state.SetKey(key, false);
        Settle();
    }
    bool Shown(Menus menu) const { return menus->GetMenu(menu)->activeSelf(); }
    bool Shown(MenuDialogues dialogue) const { return menus->GetDialogue(dialogue)->activeSelf(); }
    bool GarageShown() const { return menus->garage->activeSelf(); }
    InventoryUI& Inventory() const { return *menus->inventoryPanel; }
    // Reads the live service, so it can be used only after Open.
    static int Coins() { return VirtualCurrency::instance->GetCurrency(Enums::CurrencyType::Coin); }

    UIManager* menus = nullptr;
};

TEST_F(MenuScene, TheGarageFollowsTheMenuNamedWhetherItIsShownOrHidden) {
    Open();
    EXPECT_TRUE(Shown(Menus::MainMenu));
    EXPECT_FALSE(GarageShown());
    // The garage depends only on which menu is named, not on the flag: naming the inventory shows
    // it and naming another menu hides it, even when the call hides that menu.
    menus->SetActiveMenu(Menus::Inventory, false);
    EXPECT_FALSE(Shown(Menus::Inventory));
    EXPECT_TRUE(GarageShown()) << "hiding the inventory still shows the garage";
    menus->SetActiveMenu(Menus::Store, false);
    EXPECT_FALSE(GarageShown());
    Press(menus->mainmenuPanel->Button_InventoryPanel());
    EXPECT_TRUE(Shown(Menus::Inventory));
    EXPECT_FALSE(Shown(Menus::MainMenu));
    EXPECT_TRUE(GarageShown());
    ASSERT_TRUE(Inventory().previewing3DModel) << "the washer turns in the garage";
    EXPECT_EQ(Inventory().previewing3DModel->transform().parent(), &Inventory().weaponsContainer->transform());
    Press(menus->header->button_CashBar.get());
    EXPECT_TRUE(Shown(Menus::Store));
    EXPECT_FALSE(GarageShown()) << "the cash bar goes to the store and takes the garage away";
}

// RandomOfferFor is static and works from the prefs, so this test needs no open menu. An empty
// result means that no offer is made.
TEST_F(MenuScene, TheRandomOfferRespectsTheBundlesOwned) {

    const struct {
        const char* owned;
        std::optional<D> draws[3];
    } cases[] = {
        {"", {D::UnlockEverything, D::UnlockAllWeapons, D::UnlockAllVehicles}},
        {"IAP_UnlockAllVehicles", {D::UnlockEverything, D::UnlockAllWeapons, std::nullopt}},
        {"IAP_UnlockAllWeapons", {D::UnlockEverything, D::UnlockAllVehicles, D::UnlockAllVehicles}},
        {"IAP_UnlockEverything", {std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owned);
        // Each row owns one bundle at most, so the purchase from the row before has to be cleared.
        // Otherwise the weapons row could not still offer the vehicles.
        ResetStore();
        if (*c.owned) wt::PrefsStore::SetInt(c.owned, 1);
        // Draws count from 1 and the array from 0. The fallback is one-sided: with the weapons
        // owned, draw 2 turns into the vehicles offer, but with the vehicles owned, draw 3 offers
        // nothing.
        for (int draw = 1; draw <= 3; ++draw) EXPECT_EQ(UIManager::RandomOfferFor(draw), c.draws[draw - 1]) << "draw " << draw;
    }
}

TEST_F(MenuScene, WithEverythingBoughtTheStoreOpensNoOfferAndTheMenuNoRemoveAds) {
    wt::PrefsStore::SetInt("IAP_UnlockEverything", 1);
    Open();
    EXPECT_FALSE(menus->mainmenuPanel->button_IAP_RemoveAds->gameObject().activeSelf());
    // The offer is drawn at random when the store opens, so a single visit could pass by luck.
    // Several visits make a stray offer likely to show.
    for (int i = 0; i < 6; ++i) {
        Press(menus->mainmenuPanel->Button_StorePanel());
        Settle();
        for (D dialogue : {D::UnlockEverything, D::UnlockAllWeapons, D::UnlockAllVehicles}) EXPECT_FALSE(Shown(dialogue));
        Press(menus->storePanel->button_Back.get());
    }
    StoreUI& store = *menus->storePanel;
    // The one bundle marks all four cards as claimed, though none of them was bought by itself.
    for (const auto* card : {&store.button_IAP_CoinsPack_1, &store.button_IAP_RemoveAds, &store.button_IAP_WeaponsPack,
                             &store.button_IAP_VehiclesPack})
        EXPECT_TRUE((*card)->image_Claimed->gameObject().activeSelf());
}

TEST_F(MenuScene, BuyingTheEverythingBundleFromItsOfferHidesRemoveAdsNextTime) {
    Open();
    EXPECT_TRUE(menus->mainmenuPanel->button_IAP_RemoveAds->gameObject().activeSelf());
    menus->SetActiveDialogue(MenuDialogues::UnlockEverything, true);
    Settle();
    Press(menus->dialogues.unlockEverythingPanel->button_BuyNow.get());
    // Long enough for the purchase to go through and for the half-second delay before the offer
    // hides.
    SettleFor(2.0f);
    EXPECT_TRUE(MyIAPManager::UnlockedEverything());
    EXPECT_FALSE(Shown(MenuDialogues::UnlockEverything)) << "hidden half a second after the purchase";
    // The menu is left and used again before the check, because the remove-ads button is only
    // promised to be gone the next time, not at the moment of purchase.
    Press(menus->mainmenuPanel->Button_InventoryPanel());
    Press(menus->mainmenuPanel->Button_ModePanel());
    EXPECT_FALSE(menus->mainmenuPanel->button_IAP_RemoveAds->gameObject().activeSelf());
}

TEST_F(MenuScene, BuyingWithExactlyThePriceSucceedsAndOneCoinShortOpensTheDialog) {
    wt::PrefsStore::SetInt("Coin", 299);  // the second washer costs 300
    Open();
    Press(menus->mainmenuPanel->Button_InventoryPanel());
    Settle();
    // One step on from the first washer reaches the second, the one with the price.
    Press(Inventory().button_NextWeapon.get());
    EXPECT_TRUE(Inventory().button_Ad_FreeCoin->gameObject().activeSelf()) << "short of the price";
    Press(Inventory().button_Buy.get());
    EXPECT_TRUE(Shown(MenuDialogues::NotEnoughCoins));
    EXPECT_FALSE(GarageShown());
    // The refused purchase takes nothing, so the one coin added below brings the balance to
    // exactly 300.
    EXPECT_EQ(Coins(), 299);
    Settle();
    Press(menus->dialogues.notEnoughCoinsPanel->button_Cross.get());
    EXPECT_TRUE(GarageShown()) << "closing over the inventory gives the garage back";

    VirtualCurrency::instance->AddCurrency(Enums::CurrencyType::Coin, 1);
    // The preview stayed on the second washer behind the dialog, so the same button now buys it:
    // 300 - 300 leaves 0. This pins the comparison, as a balance equal to the price has to be
    // enough.
    Press(Inventory().button_Buy.get());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(wt::PrefsStore::GetInt("Weapon_2", 0), 1);
    EXPECT_FALSE(Inventory().button_Buy->gameObject().activeSelf());
    EXPECT_TRUE(Inventory().button_Select->gameObject().activeSelf());
    EXPECT_EQ(menus->header->text_TMPro_Coins->text, "0") << "the header follows the balance";
}

TEST_F(MenuScene, SelectRecordsTheWasherThenLoadsTheThemeTwoSecondsAfterTheInterstitial) {
    Open();
    wt::GameObject& loading = world.CreateObject("Loading screen");
    LoadingUI& screen = loading.AddComponent<LoadingUI>();
    screen.container = &world.CreateObject("Overlay", &loading.transform());
    screen.container->SetActive(false);
    // With no scene for the theme the load fails and writes a log line that the test can look for.
    // It also keeps the menu scene in place, so the panels can still be read at the end.
    GameSettings::Instance()->Selections().levelSelection.themeNo = 7;  // a theme without a scene

    Press(menus->mainmenuPanel->Button_InventoryPanel());
    Settle();
    Press(Inventory().button_NextWeapon.get());
    // Forward and back again ends on the first washer, so the recorded ID of 1 comes from the
    // washer on show after browsing.
    Press(Inventory().button_PreviousWeapon.get());
    Press(Inventory().button_Select.get());
    EXPECT_EQ(GameSettings::Instance()->Selections().weaponSelection.weaponID, 1);
    EXPECT_EQ(Inventory().text_ModelInfoTitle->text, "SELECT CAR");
    EXPECT_EQ(Inventory().previewing3DModel->transform().parent(), &Inventory().vehiclesContainer->transform());

    // The same button has a second job now: the first press recorded the washer and moved on to
    // the cars, and this one records the car and starts the load.
    Press(Inventory().button_Select.get());
    EXPECT_EQ(GameSettings::Instance()->Selections().vehicleSelection.vehicleID, 1);
    EXPECT_TRUE(screen.container->activeSelf()) << "the loading screen comes up at once";
    Settle(1);
    // The two waits bracket the delay: nothing has been tried after 1.9 seconds, and by 2.2
    // seconds the load has failed. Lengthening the first wait or shortening the second would lose
    // that.
    Seconds(1.9f);
    EXPECT_FALSE(log.ContainsText("Scene 'GamePlay Theme 7' could not be loaded")) << "the load waits two seconds";
    Seconds(0.3f);
    Settle(3);
    EXPECT_TRUE(log.ContainsText("Scene 'GamePlay Theme 7' could not be loaded")) << "a missing scene is said, not a crash";
    EXPECT_FALSE(screen.container->activeSelf()) << "and the menu is given back";
    EXPECT_TRUE(Shown(Menus::Inventory));
}

TEST_F(MenuScene, BackOnTheKeysLeavesAPanelThenAsksWhetherToQuit) {
    Open();
    Press(menus->mainmenuPanel->Button_InventoryPanel());
    Key(wt::Key::Escape);
    EXPECT_TRUE(Shown(Menus::MainMenu));
    EXPECT_FALSE(Shown(Menus::Inventory));
    Key(wt::Key::Escape);
    EXPECT_TRUE(Shown(MenuDialogues::ExitPanel));
    // The third press has to close the dialog without asking the world to quit, so both are
    // checked. One key thus has three meanings, depending on what is open.
    Key(wt::Key::Escape);
    EXPECT_FALSE(Shown(MenuDialogues::ExitPanel)) << "back on the exit dialog is No";
    EXPECT_FALSE(world.quitRequested());
}

}  // namespace
}  // namespace washtown::testing
