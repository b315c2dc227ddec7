#pragma once
#include <memory>
#include <string>

#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"

namespace washtown {

// One day's prize of the daily rewards: `reward` coins, named by `unit`.
struct Reward {
    std::string unit;
    int reward = 0;
    std::shared_ptr<wt::Texture> sprite;

    static void Reflect(wt::RecordBuilder<Reward>& r);
    // "100 Coins", for log lines.
    std::string ToString() const;
};

}  // namespace washtown
