#pragma once
#include <chrono>
#include <optional>

#include "platform/services/Purchasing.h"

namespace wt {

enum class PurchaseOutcome { Succeed, Cancel, Fail };

constexpr auto EnumEntries(PurchaseOutcome) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"succeed"sv, PurchaseOutcome::Succeed}, std::pair{"cancel"sv, PurchaseOutcome::Cancel},
                      std::pair{"fail"sv, PurchaseOutcome::Fail}};
}

// How the sandbox store answers, from the "purchasing" section of services.json:
//   {"purchasing": {"initDelaySeconds": 0, "purchaseDelaySeconds": 1, "outcome": "fail",
//                   "failureReason": "PaymentDeclined", "initFailure": "PurchasingUnavailable"}}
struct PurchasingSettings {
    std::chrono::milliseconds initDelay{0};
    std::chrono::milliseconds purchaseDelay{250};
    PurchaseOutcome outcome = PurchaseOutcome::Succeed;  // "succeed", "cancel" or "fail"
    PurchaseFailureReason failureReason = PurchaseFailureReason::PaymentDeclined;  // with "fail"
    std::optional<InitializationFailureReason> initFailure;
};

// Defaults when the file or section is absent or cannot be read (reported).
PurchasingSettings LoadPurchasingSettings();

}  // namespace wt
