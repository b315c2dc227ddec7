/*
 * Defines the dependency verdicts and, beside them, a compile-time table that pairs each value
 * with its name, so code can turn one into the other without a switch.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace wt {

// The analytics platform's verdict on its native dependencies; 0 means usable.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

// The unnamed parameter only selects this overload by type; its value is not read. The table is
// written by hand, so a new enumerator needs its own pair here.
constexpr auto EnumEntries(DependencyStatus) {
    using namespace std::string_view_literals;
    using S = DependencyStatus;
    return std::array{std::pair{"Available"sv, S::Available},
                      std::pair{"UnavailableDisabled"sv, S::UnavailableDisabled},
                      std::pair{"UnavailableInvalid"sv, S::UnavailableInvalid},
                      std::pair{"UnavailableMissing"sv, S::UnavailableMissing},
                      std::pair{"UnavailablePermission"sv, S::UnavailablePermission},
                      std::pair{"UnavailableUpdateRequired"sv, S::UnavailableUpdateRequired},
                      std::pair{"UnavailableUpdating"sv, S::UnavailableUpdating},
                      std::pair{"UnavailableOther"sv, S::UnavailableOther}};
}

}  // namespace wt
