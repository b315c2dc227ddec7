#pragma once
#include <string>
#include <vector>

#include "bot/GameBotFinger.h"

namespace washtown {

class InventoryUI;

// One shelf of the garage, the washers or the cars, browsed as a player
// would: back to its first item, forward through every item buying each one
// the balance covers, then back to the best one owned (the last in the
// catalog) and its select button.
class GameBotShelf {
public:
    struct Arrows {
        const wt::Button* next = nullptr;
        const wt::Button* previous = nullptr;
    };

    // One tap at most; true once the select button was tapped.
    bool Step(wt::World& world, GameBotFinger& finger, const InventoryUI& inventory, Arrows arrows, int balance);

    const std::vector<std::string>& bought() const { return bought_; }
    const std::string& chosen() const { return chosen_; }

private:
    enum class Pass { ToFirst, Buying, ToBest, Chosen };

    void NoteWhatTheLastBuyDid(const InventoryUI& inventory);

    Pass pass_ = Pass::ToFirst;
    std::string buying_;  // the item the last tap on buy was for
    std::vector<std::string> bought_;
    std::string chosen_;
};

}  // namespace washtown
