#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/AdEventLog.h"
#include "platform/services/AdScreen.h"
#include "platform/services/DirectAdNetwork.h"
#include "platform/services/MediationNetwork.h"
#include "platform/services/Purchasing.h"
#include "platform/services/ServiceWorker.h"
#include "support/PrefsFixture.h"
#include "support/ScratchDirectory.h"

namespace washtown::testing {

// A world with a data directory of its own and fresh sandbox ad networks and
// store, as on a newly started device; services.json is the test's to write.
class SandboxServices : public PrefsFixture {
protected:
    SandboxServices() {
        wt::SetDataDirectory(dataDir_.path());
        Restart();
    }
    ~SandboxServices() override {
        Restart();
        wt::SetDataDirectory({});
    }

    // What a device restart does to the services; the data directory stays.
    void Restart() {
        wt::ServiceWorker::WaitIdle();
        wt::MainThreadQueue::Instance().Clear();
        wt::DirectAds::Reset();
        wt::Mediation::Reset();
        wt::Purchasing::Reset();
        wt::AdScreen::Instance().Clear();
    }
    void WriteServices(const std::string& json) { std::ofstream(wt::DataDirectory() / "services.json") << json; }
    // Lets every service thread answer, then runs `frames` frames to take the answers in.
    void Settle(int frames = 2) {
        for (int i = 0; i < frames; ++i) {
            wt::ServiceWorker::WaitIdle();
            Frames(1);
        }
    }
    // Steps `seconds` of real time, letting the service threads answer before each frame.
    void SettleFor(float seconds) {
        const double end = world.time().unscaledTime + seconds - 1e-6;
        while (world.time().unscaledTime < end) {
            wt::ServiceWorker::WaitIdle();
            world.Step(kFrame);
        }
    }
    // Seconds of real time on the sandbox screen, as the ad overlay counts them.
    void Watch(double seconds, bool unattended = true) {
        wt::AdScreen::Instance().Advance(seconds, unattended);
        Settle();
    }
    std::vector<wt::AdEventRecord> Logged() {
        std::string error;
        const auto adLog = wt::AdEventLog::Open(wt::AdEventLog::DefaultPath(), false, error);
        return adLog ? adLog->Last(-1, error) : std::vector<wt::AdEventRecord>{};
    }
    // "network format event" of each logged record, for compact expectations.
    std::vector<std::string> LoggedEvents() {
        std::vector<std::string> events;
        for (const wt::AdEventRecord& r : Logged()) events.push_back(r.network + " " + r.format + " " + r.event);
        return events;
    }

private:
    const ScratchDirectory dataDir_{ScratchDirectory::ForCurrentTest("washtown-sandbox")};
};

}  // namespace washtown::testing
