/*
 * Keeps charged purchases in an SQLite table until they are finished, so they can be listed again
 * after a restart. Open prepares the three statements once, and Charge, Finish and Unfinished
 * reuse them.
 */
#include "platform/services/PurchaseLedger.h"

#include <sqlite3.h>

#include "platform/engine/DataDirectory.h"
#include "platform/services/SandboxDatabase.h"

namespace wt {
namespace {

// The unique transaction_id makes a second Charge for the same transaction fail, and sequence
// preserves the order of charging.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS unfinished ("
    " sequence INTEGER PRIMARY KEY AUTOINCREMENT,"
    " transaction_id TEXT NOT NULL UNIQUE, product TEXT NOT NULL, payload TEXT NOT NULL);";

}  // namespace

std::filesystem::path PurchaseLedger::DefaultPath() { return DataDirectory() / "purchases.db"; }

PurchaseLedger::PurchaseLedger(SqliteConnection connection)
    : connection_(std::move(connection)),
      charge_(connection_.get(), "INSERT INTO unfinished (transaction_id, product, payload) VALUES (?1, ?2, ?3);"),
      finish_(connection_.get(), "DELETE FROM unfinished WHERE transaction_id = ?1;"),
      unfinished_(connection_.get(), "SELECT transaction_id, product, payload FROM unfinished ORDER BY sequence;") {}

std::unique_ptr<PurchaseLedger> PurchaseLedger::Open(const std::filesystem::path& path, std::string& error) {
    SqliteConnection connection = OpenSandboxDatabase(path, kSchema, true, error);
    if (!connection) return nullptr;
    std::unique_ptr<PurchaseLedger> ledger(new PurchaseLedger(std::move(connection)));
    // The constructor can't report a failed prepare, so the statements are checked here before the
    // ledger is handed out.
    if (ledger->charge_.valid() && ledger->finish_.valid() && ledger->unfinished_.valid()) return ledger;
    error = "could not prepare statements on " + path.string() + ": " + sqlite3_errmsg(ledger->connection_.get());
    return nullptr;
}

bool PurchaseLedger::Charge(const Product& purchased, std::string& error) {
    charge_.Bind(1, purchased.transactionID).Bind(2, purchased.id).Bind(3, purchased.payload);
    const int stepped = charge_.Step();
    // SQLite refuses new bindings on a stepped statement until it is reset, so this happens on
    // failure too.
    charge_.Reset();
    if (stepped == SQLITE_DONE) return true;
    error = sqlite3_errmsg(connection_.get());
    return false;
}

bool PurchaseLedger::Finish(const std::string& transactionID, std::string& error) {
    finish_.Bind(1, transactionID);
    const int stepped = finish_.Step();
    finish_.Reset();
    // Deleting no row also counts as done, so finishing an unknown or already finished transaction
    // returns true.
    if (stepped == SQLITE_DONE) return true;
    error = sqlite3_errmsg(connection_.get());
    return false;
}

std::vector<Product> PurchaseLedger::Unfinished(std::string& error) {
    std::vector<Product> products;
    int stepped = SQLITE_ROW;
    while ((stepped = unfinished_.Step()) == SQLITE_ROW)
        products.push_back(
            {unfinished_.ColumnText(1), ProductType::Consumable, unfinished_.ColumnText(0), unfinished_.ColumnText(2)});
    // Rows read before a failure are still returned, so check error as well as the list.
    if (stepped != SQLITE_DONE) error = sqlite3_errmsg(connection_.get());
    unfinished_.Reset();
    return products;
}

}  // namespace wt
