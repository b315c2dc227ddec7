#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/services/Purchasing.h"

namespace wt {

// The sandbox store's memory of charged purchases the game has not completed
// (purchases.db in the data directory). A charge is on disk before the game
// hears of it, so a purchase survives the game being killed before it grants.
class PurchaseLedger {
public:
    static std::filesystem::path DefaultPath();
    static std::unique_ptr<PurchaseLedger> Open(const std::filesystem::path& path, std::string& error);

    bool Charge(const Product& purchased, std::string& error);
    bool Finish(const std::string& transactionID, std::string& error);
    // Oldest charge first.
    std::vector<Product> Unfinished(std::string& error);

private:
    explicit PurchaseLedger(SqliteConnection connection);

    SqliteConnection connection_;
    SqliteStatement charge_;
    SqliteStatement finish_;
    SqliteStatement unfinished_;
};

}  // namespace wt
