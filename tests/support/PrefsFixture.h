#pragma once
#include <memory>
#include <optional>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/ScopedPrefsStore.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {

// A headless world with a fresh in-memory preferences store of its own.
class PrefsFixture : public HeadlessWorld {
protected:
    PrefsFixture() { ResetStore(); }
    // Starts over with an empty store.
    void ResetStore() {
        store_.reset();
        store_.emplace(wt::PrefsStore::OpenInMemory());
    }

private:
    std::optional<wt::ScopedPrefsStore> store_;
};

}  // namespace washtown::testing
