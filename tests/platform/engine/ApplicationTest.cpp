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
    ~Addresses() override { wt::Application::SetUrlOpener(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(Addresses, OnlyHttpAndHttpsAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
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

TEST_F(Addresses, QuitStopsTheFrameLoop) {
    struct Quitter : wt::Component {
        void Update() override {
            if (++frames == 3) wt::Application::Quit();
        }
        int frames = 0;
    };
    Quitter& quitter = world.CreateObject("q").AddComponent<Quitter>();
    world.RunFrames(100, kFrame);
    EXPECT_EQ(quitter.frames, 3);
}

TEST(RandomRange, StaysInRangeAndRepeatsForASeed) {
    wt::Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(wt::Random::Range(3, 7));
    wt::Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(wt::Random::Range(3, 7), first[static_cast<std::size_t>(i)]);
    for (int v : first) EXPECT_TRUE(v >= 3 && v < 7) << v;
    EXPECT_EQ(wt::Random::Range(5, 5), 5);
}

TEST(MainThreadQueue, RunsWorkPostedFromOtherThreadsOnTheFrameLoop) {
    wt::World world;
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) wt::MainThreadQueue::Instance().Post([&order, i] { order.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    world.Step(kFrame);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace washtown::testing
