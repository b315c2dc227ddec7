#pragma once
#include <memory>
#include <utility>

#include "platform/prefs/PrefsStore.h"

namespace wt {

// Makes a store current while it lives and puts the previous one back (tests, tools).
class ScopedPrefsStore {
public:
    explicit ScopedPrefsStore(std::unique_ptr<PrefsStore> store) : previous_(PrefsStore::Install(std::move(store))) {}
    ~ScopedPrefsStore() { PrefsStore::Install(std::move(previous_)); }
    ScopedPrefsStore(const ScopedPrefsStore&) = delete;
    ScopedPrefsStore& operator=(const ScopedPrefsStore&) = delete;

private:
    std::unique_ptr<PrefsStore> previous_;
};

}  // namespace wt
