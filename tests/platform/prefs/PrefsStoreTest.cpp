/*
 * Exercises the static get and set functions of the preferences store against a store held in
 * memory. The fixture makes that store current and captures the log, so a test can check both what
 * was stored and how many errors were reported. Tests write through the static functions and read
 * back with a default that usually differs from the stored value, because a missing key and a key
 * of the other type both show up only as that default. The last two tests put a second store, or
 * no store, in front of the fixture's own.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/prefs/ScopedPrefsStore.h"

namespace washtown::testing {
namespace {

using wt::PrefsStore;

// A fresh in-memory store is current for each test.
class Prefs : public ::testing::Test {
protected:
    // Members are built before this body runs, so the capture and the store already exist when
    // echo goes off. The destructor body runs before the members go, so echo is on again while
    // they are torn down.
    Prefs() { wt::Log::SetEcho(false); }
    ~Prefs() override { wt::Log::SetEcho(true); }

    // Declared ahead of the store, so it is built first and destroyed last.
    wt::LogCapture log;
    wt::ScopedPrefsStore store{PrefsStore::OpenInMemory()};
};

TEST_F(Prefs, IntsRoundTripAndMissingKeysReadTheirDefault) {
    EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 0);
    EXPECT_EQ(PrefsStore::GetInt("Coin", -7), -7);
    // The same key is overwritten on each pass. The default 12345 is not among the values, so a
    // read that falls back to it fails, and the two limits show that neither range nor sign is
    // lost.
    for (int value : {0, 1, 2, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        PrefsStore::SetInt("Coin", value);
        EXPECT_EQ(PrefsStore::GetInt("Coin", 12345), value);
    }
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

TEST_F(Prefs, StringsRoundTripAndMissingKeysReadTheirDefault) {
    EXPECT_EQ(PrefsStore::GetString("LastRewardTime", ""), "");
    EXPECT_EQ(PrefsStore::GetString("npa", "0"), "0");
    // The explicit length keeps all three bytes; built from the literal alone, the string would
    // end at the NUL and hold just "a".
    const std::string withNul("a\0b", 3);
    for (const std::string& value : {std::string("1"), std::string(), std::string("2024-05-01T10:00:00.0000000+02:00"),
                                     std::string("héllo ✓"), withNul, std::string(10000, 'x')}) {
        PrefsStore::SetString("npa", value);
        EXPECT_EQ(PrefsStore::GetString("npa", "default"), value);
    }
}

TEST_F(Prefs, AKeyOfTheOtherTypeReadsAsItsDefault) {
    PrefsStore::SetInt("Coin", 5);
    PrefsStore::SetString("npa", "1");
    EXPECT_EQ(PrefsStore::GetString("Coin", "none"), "none");
    EXPECT_EQ(PrefsStore::GetInt("npa", -1), -1);
    // Rewriting with the other type replaces the value and its type.
    PrefsStore::SetString("Coin", "five");
    EXPECT_EQ(PrefsStore::GetInt("Coin", -1), -1);
    EXPECT_EQ(PrefsStore::GetString("Coin", ""), "five");
}

TEST_F(Prefs, DeleteRemovesOnlyThatKeyAndHasKeySeesEitherType) {
    PrefsStore::SetInt("Vehicle_3", 1);
    PrefsStore::SetString("LastRewardTime", "t");
    PrefsStore::SetInt("vehicle_3", 2);
    EXPECT_TRUE(PrefsStore::HasKey("Vehicle_3"));
    EXPECT_TRUE(PrefsStore::HasKey("LastRewardTime"));
    EXPECT_FALSE(PrefsStore::HasKey("Vehicle_30"));

    PrefsStore::DeleteKey("Vehicle_3");
    PrefsStore::DeleteKey("LastRewardTime");
    // Deleting a key that was never written must pass quietly, which the error count at the end of
    // the test confirms.
    PrefsStore::DeleteKey("NeverWritten");
    EXPECT_FALSE(PrefsStore::HasKey("Vehicle_3"));
    EXPECT_EQ(PrefsStore::GetInt("Vehicle_3", 0), 0);
    EXPECT_EQ(PrefsStore::GetString("LastRewardTime", "gone"), "gone");
    EXPECT_EQ(PrefsStore::GetInt("vehicle_3", 0), 2);  // keys are case-sensitive
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

TEST_F(Prefs, KeysAndValuesAreDataNeverSql) {
    // The quote and bracket would end a statement that had the key pasted into its text. Reading
    // Coin back as 9 afterwards shows that the table survived.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    PrefsStore::SetString(hostile, hostile);
    PrefsStore::SetInt("Coin", 9);
    EXPECT_EQ(PrefsStore::GetString(hostile, ""), hostile);
    EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 9);
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

TEST_F(Prefs, EntriesListEveryKeySortedWithItsType) {
    PrefsStore::SetString("npa", "1");
    PrefsStore::SetInt("Coin", 40);
    PrefsStore::SetInt("IAP_RemoveAds", 1);
    const std::vector<wt::PrefsEntry> entries = PrefsStore::Current().Entries();
    // The keys were written in the order npa, Coin, IAP_RemoveAds, so a list in insertion order
    // would fail below. The size is asserted first because the checks index into the vector.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "Coin");
    EXPECT_EQ(entries[0].value, wt::PrefsValue(40));
    EXPECT_EQ(entries[1].key, "IAP_RemoveAds");
    EXPECT_EQ(entries[2].key, "npa");
    EXPECT_EQ(entries[2].value, wt::PrefsValue(std::string("1")));
}

TEST_F(Prefs, ScopedStoresNestAndPutThePreviousStoreBack) {
    PrefsStore::SetInt("Coin", 1);
    {
        wt::ScopedPrefsStore inner(PrefsStore::OpenInMemory());
        EXPECT_FALSE(PrefsStore::HasKey("Coin"));
        PrefsStore::SetInt("Coin", 2);
    }
    EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 1);
}

TEST_F(Prefs, WithoutAnOpenedStoreTheFacadeLogsOnceAndKeepsValuesInMemory) {
    // A null store replaces the fixture's one. Two writes and a read then leave exactly one error
    // line, so the complaint is not repeated with each call.
    wt::ScopedPrefsStore none(nullptr);
    PrefsStore::SetInt("Coin", 3);
    EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 3);
    PrefsStore::SetString("npa", "0");
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsText("before a store was opened"));
}

}  // namespace
}  // namespace washtown::testing
