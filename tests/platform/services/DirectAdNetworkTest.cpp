/*
 * Runs the direct ad network against sandbox settings and checks which notifications each ad
 * raises, in what order and on which threads. Tests write the settings, initialise the network,
 * load an ad with a recorder attached, and then show, watch, close or destroy it. Notifications
 * arrive on the network's threads, so the recorder takes a lock and tests let the work settle
 * before they compare. The ad screen tells what is visible, and the event log tells what was
 * requested.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/Random.h"
#include "support/SandboxServices.h"

namespace washtown::testing {
namespace {

using wt::AdFormat;

// Collects an ad's notifications as they arrive on the network's threads.
struct Heard {
    // Guards both lists below, which network threads append to while the test may be reading.
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;

    // Each listener holds a pointer to this object, so it has to stay at its address and outlive
    // the notifications of the ad.
    wt::DirectAdListeners Listeners() {
        auto note = [this](std::string name) {
            std::lock_guard lock(mutex);
            names.push_back(std::move(name));
            // Added under the same lock as the name, so equal indexes in the two lists belong to
            // one notification.
            threads.push_back(std::this_thread::get_id());
        };
        wt::DirectAdListeners l;
        l.loaded = [note] { note("loaded"); };
        l.failedToLoad = [note](const wt::AdError& e) { note("failed to load: " + e.message); };
        l.opening = [note] { note("opening"); };
        l.failedToShow = [note](const wt::AdError& e) { note("failed to show: " + e.message); };
        l.impression = [note] { note("impression"); };
        l.paid = [note](const wt::AdValue& v) { note("paid " + v.currencyCode); };
        l.earnedReward = [note] { note("earned reward"); };
        l.closed = [note] { note("closed"); };
        return l;
    }
    // Returns a copy, so the caller can compare it without holding the lock.
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        return names;
    }
    // Loaded or failed-to-load notifications so far, and whether the last of them was a fill.
    int LoadAnswers(bool* lastFilled = nullptr) {
        // For "loaded", "impression", "failed to load: No fill" the result is 2 and lastFilled
        // ends up false. A "failed to show" entry does not match the prefix and is not counted.
        // With no answers yet lastFilled is left untouched, so callers set it beforehand.
        std::lock_guard lock(mutex);
        int answers = 0;
        for (const std::string& name : names) {
            const bool filled = name == "loaded";
            if (!filled && name.rfind("failed to load", 0) != 0) continue;
            ++answers;
            if (lastFilled) *lastFilled = filled;
        }
        return answers;
    }
};

class DirectAdNetwork : public SandboxServices {
protected:
    void Start() {
        // Atomic because the callback sets it on another thread. Waiting for the worker also keeps
        // this local alive until the callback has run.
        std::atomic<bool> ready = false;
        wt::DirectAds::Initialize([&ready] { ready = true; });
        wt::ServiceWorker::WaitIdle();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(ready);
    }
    // Listeners go in before Load so that no early answer is missed. After Settle the ad has its
    // answer, which may also be a failure, so callers look at what was heard.
    std::shared_ptr<wt::DirectAd> Loaded(AdFormat format, Heard& heard) {
        auto ad = wt::DirectAd::Create(format, "sandbox-unit");
        ad->SetListeners(heard.Listeners());
        ad->Load(wt::AdRequest{}.AddExtra("npa", "1"));
        Settle();
        return ad;
    }
};

TEST_F(DirectAdNetwork, ReportsOnItsOwnThreadsAndRecordsTheRequestWithItsNpa) {
    std::atomic<std::thread::id> initialisedOn;
    wt::DirectAds::Initialize([&] { initialisedOn = std::this_thread::get_id(); });
    wt::ServiceWorker::WaitIdle();
    EXPECT_NE(initialisedOn.load(), std::thread::id());
    // The callback ran, as the check above shows, and did so off the thread that runs the test.
    EXPECT_NE(initialisedOn.load(), std::this_thread::get_id());

    Heard heard;
    auto banner = Loaded(AdFormat::Banner, heard);
    EXPECT_EQ(heard.Names(), std::vector<std::string>{"loaded"});
    EXPECT_NE(heard.threads.at(0), std::this_thread::get_id());
    ASSERT_EQ(wt::AdScreen::Instance().Placed().size(), 1u) << "a loaded banner is on screen";

    const std::vector<wt::AdEventRecord> logged = Logged();
    ASSERT_GE(logged.size(), 3u);
    // The request is the second entry, after one that was logged earlier.
    EXPECT_EQ(logged[1].event, "request");
    EXPECT_EQ(logged[1].npa, "1");
    EXPECT_EQ(logged[1].format, "banner");
    EXPECT_EQ(logged[1].unit, "sandbox-unit");

    banner->Destroy();
    EXPECT_TRUE(wt::AdScreen::Instance().Placed().empty());
}

struct FailureCase {
    const char* services;
    bool initialise;
    const char* heard;
};

TEST_F(DirectAdNetwork, LoadsFailAsTheSettingsSay) {
    // The fourth row skips Start and so covers a load before initialisation; the last one is the
    // case that fills.
    const FailureCase cases[] = {
        {R"({"directAds": {"offline": true}})", true, "failed to load: No network connection"},
        {R"({"directAds": {"fillRate": 0}})", true, "failed to load: No fill"},
        {R"({"directAds": {"initFails": true}})", true, "failed to load: The network failed to initialise"},
        {R"({})", false, "failed to load: The network is not initialised"},
        {R"({"directAds": {"fillRate": 1, "loadDelaySeconds": 0}})", true, "loaded"},
    };
    for (const FailureCase& c : cases) {
        // Undoes the previous row's initialisation. Without it the row that never calls Start
        // would still find a running network.
        Restart();
        WriteServices(c.services);
        if (c.initialise) Start();
        Heard heard;
        auto ad = Loaded(AdFormat::Interstitial, heard);
        // Compares the whole list, so a second notification for the same load would fail too.
        EXPECT_EQ(heard.Names(), std::vector<std::string>{c.heard}) << c.services;
    }
}

TEST_F(DirectAdNetwork, FillsFollowTheSeed) {
    WriteServices(R"({"directAds": {"fillRate": 0.5, "loadDelaySeconds": 0}})");
    auto fills = [this] {
        Restart();
        // Seeding comes after the restart and before Start, so both runs begin from the same
        // random state.
        wt::Random::InitState(42);
        Start();
        std::string pattern;
        // Each of the 16 loads adds 1 for a fill and 0 for a failure. The later checks want both
        // digits present, because a pattern of one digit would repeat under any seed.
        for (int i = 0; i < 16; ++i) {
            Heard heard;
            auto ad = Loaded(AdFormat::Interstitial, heard);
            pattern += heard.Names().at(0) == "loaded" ? '1' : '0';
        }
        return pattern;
    };
    const std::string first = fills();
    EXPECT_EQ(fills(), first);
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST_F(DirectAdNetwork, RewardedEarnsOnlyWhenItsCountdownRunsOutAndTheRewardComesFirst) {
    Start();
    Heard watched;
    auto ad = Loaded(AdFormat::Rewarded, watched);
    ad->Show();
    Settle();
    ASSERT_TRUE(wt::AdScreen::Instance().Covering());
    Watch(wt::AdScreen::kRewardSeconds);
    EXPECT_EQ(watched.Names(), (std::vector<std::string>{"loaded", "opening", "impression", "earned reward", "closed"}));

    Heard skipped;
    auto early = Loaded(AdFormat::Rewarded, skipped);
    early->Show();
    // One second is less than the countdown, so closing the ad now must leave out the earned
    // reward.
    Watch(1.0, false);
    wt::AdScreen::Instance().Close();
    Settle();
    EXPECT_EQ(skipped.Names(), (std::vector<std::string>{"loaded", "opening", "impression", "closed"}));

    // An ad can be shown once; a second Show fails even though the screen is free again.
    early->Show();
    Settle();
    EXPECT_EQ(skipped.Names().back(), "failed to show: The ad has already been shown");
}

TEST_F(DirectAdNetwork, InterstitialClosesOnlyAfterItsCloseButtonAppearsAndOneFullScreenAdAtATime) {
    Start();
    Heard first, second;
    auto a = Loaded(AdFormat::Interstitial, first);
    auto b = Loaded(AdFormat::AppOpen, second);
    a->Show();
    // The first ad already has the screen, so this one is refused and not queued.
    b->Show();
    Settle();
    EXPECT_EQ(second.Names().back(), "failed to show: Another ad is on screen");
    // Too early: the request to close is ignored until kCloseButtonSeconds have passed.
    wt::AdScreen::Instance().Close();
    EXPECT_TRUE(wt::AdScreen::Instance().Covering()) << "no close button yet";
    Watch(wt::AdScreen::kCloseButtonSeconds, false);
    wt::AdScreen::Instance().Close();
    Settle();
    EXPECT_FALSE(wt::AdScreen::Instance().Covering());
    EXPECT_EQ(first.Names().back(), "closed");
}

TEST_F(DirectAdNetwork, DestroyedAdRaisesNothingMore) {
    // The delay of 50 ms keeps the answer from arriving before Destroy is called.
    WriteServices(R"({"directAds": {"loadDelaySeconds": 0.05}})");
    Start();
    Heard heard;
    auto ad = wt::DirectAd::Create(AdFormat::Banner, "sandbox-unit");
    ad->SetListeners(heard.Listeners());
    ad->Load({});
    ad->Destroy();
    // Waits until the load would have answered, so a late notification would be caught below.
    Settle();
    EXPECT_TRUE(heard.Names().empty());
    EXPECT_TRUE(wt::AdScreen::Instance().Placed().empty());
}

// The frame loop runs on, as in a windowed game, while banners and
// interstitials load, answer, show and close on the network's threads: every
// load hears exactly one answer. Under the thread sanitizer this is where a
// race between the network threads and the frame loop would show.
TEST_F(DirectAdNetwork, EveryLoadHearsOneAnswerWhileTheFrameLoopRunsBesideTheNetwork) {
    WriteServices(R"({"directAds": {"loadDelaySeconds": 0.001, "fillRate": 0.5}})");
    Start();
    constexpr int kLoads = 6;
    struct Slot {
        std::shared_ptr<wt::DirectAd> ad;
        Heard heard;
        int loads = 0;
    };
    // Slots live behind pointers because a mutex cannot be moved and the listeners keep the
    // address of their Heard.
    std::vector<std::unique_ptr<Slot>> slots;
    for (int i = 0; i < 16; ++i) {
        auto& slot = *slots.emplace_back(std::make_unique<Slot>());
        // Even slots are banners and odd ones interstitials, eight of each.
        slot.ad = wt::DirectAd::Create(i % 2 ? AdFormat::Interstitial : AdFormat::Banner, "sandbox-unit-" + std::to_string(i));
        slot.ad->SetListeners(slot.heard.Listeners());
    }
    bool settled = false;
    // Ends once all slots have had their answers. The limit on frames turns a lost answer into a
    // failed test instead of an endless loop.
    for (int frame = 0; frame < 5000 && !settled; ++frame) {
        // Assumed true for each frame, then cleared by any slot that is waiting or has loads left.
        settled = true;
        for (auto& slot : slots) {
            bool filled = false;
            // With two loads started and one answered, the slot waits, so it never has two loads
            // under way.
            if (slot->heard.LoadAnswers(&filled) < slot->loads) {
                settled = false;
                continue;
            }
            if (slot->loads == kLoads) continue;
            settled = false;
            // Shows the ad only if its latest load was filled. On the first pass there is no
            // answer yet, so the slot just loads.
            if (filled) slot->ad->Show();
            slot->ad->Load(wt::AdRequest{}.AddExtra("npa", "0"));
            ++slot->loads;
        }
        world.Step(kFrame);
        wt::AdScreen::Instance().Advance(1.0, true);  // closes each interstitial a few frames after it shows
        // Only the eight banners can be placed, so a ninth entry means a duplicate.
        EXPECT_LE(wt::AdScreen::Instance().Placed().size(), slots.size() / 2) << "a banner placed twice";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(settled) << "the network stopped answering";
    // Gives surplus answers time to arrive, so the exact counts below catch a seventh one.
    Settle();
    for (auto& slot : slots) {
        EXPECT_EQ(slot->heard.LoadAnswers(), kLoads) << slot->ad->unit();
        slot->ad->Destroy();
    }
    EXPECT_TRUE(wt::AdScreen::Instance().Placed().empty());
    int requests = 0;
    for (const wt::AdEventRecord& record : Logged()) requests += record.event == "request";
    // 6 loads for each of 16 slots make 96 requests.
    EXPECT_EQ(requests, kLoads * static_cast<int>(slots.size()));
}

}  // namespace
}  // namespace washtown::testing
