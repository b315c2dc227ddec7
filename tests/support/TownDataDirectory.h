#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunExecutable.h"
#include "support/ScratchDirectory.h"

namespace washtown::testing {

// A fresh data directory for a town opened on its own, its tutorial over (the
// opening ends at the task bar) and the jobs `done` stored as finished.
class TownDataDirectory {
public:
    TownDataDirectory(const std::string& prefix, const std::vector<int>& done) : folder_(prefix) {
        EXPECT_EQ(RunExecutable("prefs set TutorialCompleted 1" + Flag()).exitCode, 0);
        for (int id : done) EXPECT_EQ(RunExecutable("prefs set Level_" + std::to_string(id) + " 1" + Flag()).exitCode, 0);
    }

    // " --data-dir 'PATH'", to append to the game's arguments.
    std::string Flag() const { return " --data-dir '" + folder_.path().string() + "'"; }

private:
    ScratchDirectory folder_;
};

}  // namespace washtown::testing
