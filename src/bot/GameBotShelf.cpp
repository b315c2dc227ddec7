/*
 * Browses one shelf as a small state machine that reads names, prices and button states off the
 * inventory screen. A refused arrow tap is what ends a pass, so the finger must be lifted through
 * Busy before each Step; one still down would read as the end of the shelf.
 */
#include "bot/GameBotShelf.h"

#include <charconv>

#include "platform/ui/Text.h"
#include "ui/menus/InventoryUI.h"

namespace washtown {
namespace {

std::string Shown(const wt::Ref<wt::Text>& text) { return text ? text->text : std::string(); }

// The price as the item card shows it; a card without one is never bought.
bool Affordable(const InventoryUI& inventory, int balance) {
    const std::string price = Shown(inventory.text_ModelInfoPrice);
    int coins = 0;
    const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), coins);
    // The whole text must be a number: "250" parses, while "1,200" stops at the comma and counts
    // as not affordable.
    if (error != std::errc() || end != price.data() + price.size()) return false;
    return coins <= balance;
}

}  // namespace

// A bought item's buy button goes away; one that stays was not bought.
void GameBotShelf::NoteWhatTheLastBuyDid(const InventoryUI& inventory) {
    if (buying_.empty()) return;
    // The name must still match, since another item's card may lack a buy button too.
    if (!OnScreen(inventory.button_Buy.get()) && Shown(inventory.text_ModelInfoName) == buying_) bought_.push_back(buying_);
    buying_.clear();
}

bool GameBotShelf::Step(wt::World& world, GameBotFinger& finger, const InventoryUI& inventory, Arrows arrows,
                        int balance) {
    NoteWhatTheLastBuyDid(inventory);
    switch (pass_) {
        case Pass::ToFirst:
            if (!finger.Tap(world, arrows.previous)) pass_ = Pass::Buying;
            return false;
        case Pass::Buying:
            if (OnScreen(inventory.button_Buy.get()) && Affordable(inventory, balance)) {
                buying_ = Shown(inventory.text_ModelInfoName);
                finger.Tap(world, inventory.button_Buy.get());
            } else if (!finger.Tap(world, arrows.next)) {
                pass_ = Pass::ToBest;
            }
            return false;
        case Pass::ToBest:
            // Buying ended at the last item, so the first select button to take a tap is the one
            // nearest the end.
            if (finger.Tap(world, inventory.button_Select.get())) {
                chosen_ = Shown(inventory.text_ModelInfoName);
                pass_ = Pass::Chosen;
                return true;
            }
            finger.Tap(world, arrows.previous);
            return false;
        case Pass::Chosen: return true;
    }
    return false;
}

}  // namespace washtown
