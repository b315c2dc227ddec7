/*
 * Types a line into a text component over several frames, leaves it up for the clear delay, then
 * empties it and reports the finish. The fixture counts the start and finish events, and the tests
 * move time on by frames or seconds and read the component's text in between.
 */
#include "characters/TextPrinter.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class Printer : public HeadlessWorld {
protected:
    Printer() {
        printer = &world.CreateObject("[Controller Manager]").AddComponent<TextPrinter>();
        line = &world.CreateObject("Line").AddComponent<wt::Text>();
        starts = printer->Events().onStartPrinting.AddListener([this] { ++started; });
        finishes = printer->Events().onFinishPrinting.AddListener([this] { ++finished; });
    }

    TextPrinter* printer = nullptr;
    wt::Text* line = nullptr;
    int started = 0;
    int finished = 0;
    // Declared after the counters their listeners write to, so they are destroyed before them.
    wt::ScopedConnection starts;
    wt::ScopedConnection finishes;
};

// With the default speed a character a frame; the text stays for the clear delay.
TEST_F(Printer, TypesOneLineACharacterAFrameKeepsItUpThenClearsIt) {
    ASSERT_TRUE(printer->Print("Player: Hi", line));
    EXPECT_EQ(line->text, "P");
    EXPECT_TRUE(printer->busy);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(printer->Print("Customer: Wait", line)) << "one text at a time";
    // The text has ten characters and Print shows the first itself, which leaves nine frames.
    Frames(9);
    EXPECT_EQ(line->text, "Player: Hi");
    // Stops 0.1 s short of the delay; the 0.2 s below then lands 0.1 s past it.
    Seconds(printer->clearDelay - 0.1f);
    EXPECT_EQ(line->text, "Player: Hi");
    EXPECT_EQ(finished, 0);
    Seconds(0.2f);
    EXPECT_EQ(line->text, "");
    EXPECT_FALSE(printer->busy);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(printer->Print("Customer: Thanks", line));
}

TEST_F(Printer, AnEmptyTextPrintsNothingWaitsTheClearDelayAndFinishes) {
    // An empty text is accepted like any other, so both events still fire.
    ASSERT_TRUE(printer->Print("", line));
    EXPECT_EQ(line->text, "");
    EXPECT_EQ(started, 1);
    Seconds(printer->clearDelay - 0.1f);
    EXPECT_EQ(finished, 0);
    Seconds(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(printer->busy);
}

TEST_F(Printer, ATapShowsTheRestAtOnceAndASecondOneClearsIt) {
    // The é takes more than one byte in UTF-8, so bytes and characters differ in this line.
    printer->Print("Customer: Héllo there", line);
    printer->Hurry();
    Frames(1);
    EXPECT_EQ(line->text, "Customer: Héllo there");
    // The text is complete by now, so this call cuts the clear delay short instead.
    printer->Hurry();
    Frames(2);
    EXPECT_EQ(line->text, "");
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace washtown::testing
