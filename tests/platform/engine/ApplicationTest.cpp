/*
 * Covers services of the engine that reach beyond a single object: opening web addresses,
 * quitting, seeded random numbers and work posted from other threads. Address checks use a
 * recording opener, while the launcher test puts a slow script on PATH to show that the frame loop
 * neither waits for it nor leaves it a zombie. Both fixtures change state of the whole process and
 * put it back when they are destroyed.
 */
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class Addresses : public HeadlessWorld {
protected:
    Addresses() {
        wt::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener is held outside the fixture and its callback refers to this object, so it has to
    // be taken away before the object goes.
    ~Addresses() override { wt::Application::SetUrlOpener(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(Addresses, OnlyHttpAndHttpsAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme matches in any case, but a host is required, and a space or line break refuses
    // the address, so text after it cannot travel on to the opener as something extra.
    for (const Case& c : {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org", true},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"https://", false}, Case{"https:///path", false},
                          Case{"https://example.org/ --flag", false}, Case{"https://a.org\n--x", false},
                          Case{"", false}}) {
        EXPECT_EQ(wt::Application::OpenURL(c.url), c.opens) << c.url;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "HTTP://example.org"}));
    EXPECT_TRUE(log.ContainsText("Refused to open the address 'file:///etc/passwd'"));
}

// A stand-in browser launcher on PATH that stays until the test releases it
// (or ten seconds pass), so a launcher waited for on the frame loop shows.
class SlowLauncher : public HeadlessWorld {
protected:
    SlowLauncher() : folder(std::filesystem::path(::testing::TempDir()) / "washtown-slow-launcher") {
        // Clears the marker files of an earlier run: an old "release" would let the script end at
        // once, and an old "finished" would look as if OpenURL had waited.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path script = folder / "xdg-open";
        // The temporary stream closes the file at the end of the statement, before anything runs
        // it. The script notes its process id, then polls up to 1000 times for 0.01 s, which gives
        // the ten seconds.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "echo $$ > '" << (folder / "pid").string() << "'\n"
                                 "i=0\n"
                                 "while [ ! -e '" << (folder / "release").string() << "' ] && [ $i -lt 1000 ]; do\n"
                                 "  sleep 0.01; i=$((i+1))\n"
                                 "done\n"
                                 "touch '" << (folder / "finished").string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The folder goes first so that this xdg-open is found before an installed one; the old
        // PATH stays behind it because the script itself needs sleep and touch.
        setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
        wt::Application::SetUrlOpener(nullptr);
    }
    ~SlowLauncher() override {
        // Creating the file lets the script go even when a test stopped early on a failed
        // assertion.
        std::ofstream(folder / "release");
        setenv("PATH", savedPath.c_str(), 1);
    }
    // Waits up to ten seconds for `ready`, stepping the frame loop meanwhile.
    template <class Ready>
    bool FramesUntil(Ready ready) {
        for (int i = 0; i < 1000 && !ready(); ++i) {
            world.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, because the last step or pause may be what made it true.
        return ready();
    }
    std::filesystem::path folder;
    std::string savedPath;
};

// Zombies still have a /proc entry; a reaped process has none.
bool ProcessGone(int pid) {
    struct stat info {};
    return stat(("/proc/" + std::to_string(pid)).c_str(), &info) != 0;
}

TEST_F(SlowLauncher, OpeningAnAddressDoesNotWaitForTheLauncherAndReapsItLater) {
    ASSERT_TRUE(wt::Application::OpenURL("https://example.org/privacy"));
    // The script writes "finished" only after its release or after ten seconds, so finding the
    // file here means the call blocked until the script had ended.
    EXPECT_FALSE(std::filesystem::exists(folder / "finished")) << "OpenURL waited for the launcher to exit";
    ASSERT_TRUE(FramesUntil([&] { return std::filesystem::exists(folder / "pid"); }));
    int pid = 0;
    std::ifstream(folder / "pid") >> pid;
    ASSERT_GT(pid, 0);
    std::ofstream(folder / "release");
    // Once released the script exits, but its process entry stays until the parent collects it.
    // Frames keep running meanwhile, as that is where the collecting is expected to happen.
    EXPECT_TRUE(FramesUntil([&] { return ProcessGone(pid); })) << "the launcher was left a zombie";
}

TEST_F(Addresses, QuitStopsTheFrameLoop) {
    struct Quitter : wt::Component {
        void Update() override {
            if (++frames == 3) wt::Application::Quit();
        }
        int frames = 0;
    };
    Quitter& quitter = world.CreateObject("q").AddComponent<Quitter>();
    // Allows 100 frames, so a count of 3 shows that Quit ended the loop and that no further update
    // ran after it.
    world.RunFrames(100, kFrame);
    EXPECT_EQ(quitter.frames, 3);
}

TEST(RandomRange, StaysInRangeAndRepeatsForASeed) {
    wt::Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(wt::Random::Range(3, 7));
    wt::Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(wt::Random::Range(3, 7), first[static_cast<std::size_t>(i)]);
    // The upper bound is exclusive: Range(3, 7) gives 3 to 6. An empty range, as in the last
    // check, returns its lower bound.
    for (int v : first) EXPECT_TRUE(v >= 3 && v < 7) << v;
    EXPECT_EQ(wt::Random::Range(5, 5), 5);
}

TEST(MainThreadQueue, RunsWorkPostedFromOtherThreadsOnTheFrameLoop) {
    wt::World world;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) wt::MainThreadQueue::Instance().Post([&order, i] { order.push_back(i); });
    });
    // Joining first means all three posts are queued when the list is checked, so its being empty
    // shows that the work waits for the frame loop and did not run on the worker.
    worker.join();
    EXPECT_TRUE(order.empty());
    world.Step(kFrame);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace washtown::testing
