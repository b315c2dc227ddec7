/*
 * Plays conversations on a panel frame by frame and checks that the panel, the shared text printer
 * and the panel's events keep in step. Each test builds a panel under an inactive parent, sets
 * what else it needs, then activates the parent to start the talk. When the printer has typed and
 * cleared a line, the panel either goes on to the next one or completes, and the fixture's two
 * counters record which.
 */
#include "characters/ConversationUI.h"
#include "characters/TextPrinter.h"
#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

// A mission with a conversation panel below it and the controller manager's printer.
class Conversations : public HeadlessWorld {
protected:
    Conversations() {
        wt::GameObject& manager = world.CreateObject("[Controller Manager]");
        printer = &manager.AddComponent<TextPrinter>();
        manager.AddComponent<ControllerManager>();
        spare = &world.CreateObject("Other line").AddComponent<wt::Text>();
    }

    ConversationUI& Panel(std::vector<Dialogue> lines) {
        wt::GameObject& missionObject = world.CreateObject("Mission");
        Mission& mission = missionObject.AddComponent<Mission>();
        mission.missionDetail.conversation.dialogues = std::move(lines);
        wt::GameObject& parent = world.CreateObject("Conversation", &missionObject.transform());
        // Switched off before the panel is added, so a test can still set cameras and other fields
        // before the conversation starts.
        parent.SetActive(false);
        wt::GameObject& panelObject = world.CreateObject("Panel", &parent.transform());
        ConversationUI& panel = panelObject.AddComponent<ConversationUI>();
        panel.text_Dialogue = &world.CreateObject("Line", &panelObject.transform()).AddComponent<wt::Text>();
        panel.text_ActorName = &world.CreateObject("Name", &panelObject.transform()).AddComponent<wt::Text>();
        listeners.emplace_back(panel.Events().onDialogesComplete.AddListener([this] { ++completed; }));
        listeners.emplace_back(panel.Events().onClickNextDialogue.AddListener([this] { ++nextLines; }));
        return panel;
    }

    // Long enough to type a short line and clear it.
    void OneLine() { Seconds(0.5f + printer->clearDelay); }

    TextPrinter* printer = nullptr;
    wt::Text* spare = nullptr;
    int completed = 0;
    int nextLines = 0;
    // Declared after the counters and so destroyed before them; the callbacks reach those counters
    // through this.
    std::vector<wt::ScopedConnection> listeners;
};

TEST_F(Conversations, OneLineCompletesOnceItIsPrintedAndClearedWithoutANextLine) {
    ConversationUI& panel = Panel({{Enums::Actor::Customer, "Hi"}});
    panel.transform().parent()->gameObject().SetActive(true);
    Frames(1);
    // A search from the end limited to position 0 is a starts-with test: typing has begun, while
    // the name label already shows in full.
    EXPECT_EQ(panel.text_Dialogue->text.rfind("C", 0), 0u);
    EXPECT_EQ(panel.text_ActorName->text, "Customer");
    // "Customer: Hi" has 12 characters and 1 + 11 = 12 frames have now run, so typing must manage
    // at least one character a frame.
    Frames(11);
    EXPECT_EQ(panel.text_Dialogue->text, "Customer: Hi");
    OneLine();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(nextLines, 0);
    Seconds(ConversationUI::kHideDelay + 0.1f);
    EXPECT_FALSE(panel.transform().parent()->gameObject().activeSelf()) << "the panel hides half a second later";
}

TEST_F(Conversations, TwoLinesRaiseTheNextLineOnceAndFrameWhoeverSpeaks) {
    ConversationUI& panel = Panel({{Enums::Actor::Player, "Hello"}, {Enums::Actor::Customer, "Hi"}});
    wt::GameObject& cameras = world.CreateObject("Cameras", &panel.transform());
    // Starts switched off, so the check after the first frame passes only if the panel turned it
    // on.
    cameras.SetActive(false);
    panel.camerasContainer = &cameras;
    panel.playerCamera = &world.CreateObject("Player camera", &cameras.transform()).AddComponent<wt::VirtualCamera>();
    panel.customerCamera = &world.CreateObject("Customer camera", &cameras.transform()).AddComponent<wt::VirtualCamera>();
    panel.transform().parent()->gameObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(cameras.activeSelf());
    EXPECT_TRUE(panel.playerCamera->gameObject().activeSelf());
    EXPECT_FALSE(panel.customerCamera->gameObject().activeSelf());
    OneLine();
    EXPECT_EQ(nextLines, 1);
    EXPECT_EQ(panel.dialogueIndex, 1);
    EXPECT_FALSE(panel.playerCamera->gameObject().activeSelf());
    EXPECT_TRUE(panel.customerCamera->gameObject().activeSelf());
    OneLine();
    EXPECT_EQ(completed, 1);
    // Still 1: the last line raises the completion event instead of another next line.
    EXPECT_EQ(nextLines, 1);
    EXPECT_FALSE(cameras.activeSelf()) << "the gameplay camera takes over again";
}

// Another conversation printing later (a second mission's) no longer moves a finished panel on.
TEST_F(Conversations, AFinishedPanelStopsListeningToThePrinter) {
    ConversationUI& panel = Panel({{Enums::Actor::Customer, "Hi"}});
    panel.transform().parent()->gameObject().SetActive(true);
    Frames(1);
    OneLine();
    ASSERT_EQ(completed, 1);
    const int index = panel.dialogueIndex;
    // Asserted because a refused print would let the checks below pass without testing the panel.
    ASSERT_TRUE(printer->Print("Player: Somewhere else", spare));
    // This text is longer than the others, so it gets a full second to type instead of OneLine's
    // half. It must also be cleared, since that is the moment a panel still listening would move
    // on.
    Seconds(1.0f + printer->clearDelay);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel.dialogueIndex, index);
}

}  // namespace
}  // namespace washtown::testing
