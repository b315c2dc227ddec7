#pragma once
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace washtown {

// The one typewriter of the controller scene: it types a text into a text
// element a character at a time, leaves it up for `clearDelay` seconds,
// clears it and says so. One text at a time: a request while busy is refused.
class TextPrinter : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<TextPrinter>& t);

    struct Event {
        wt::GameEvent<> onStartPrinting;
        wt::GameEvent<> onFinishPrinting;  // after the text has been cleared
    };
    Event& Events() { return events; }

    // False while another text prints; otherwise the element already shows
    // the first character on return.
    bool Print(const std::string& textToPrint, wt::Text* element);
    // A tap on the text: the rest of it appears at once, or, when it is all
    // there, it is cleared now instead of after the delay.
    void Hurry();

    float speed = 10.0f;      // the pause between characters is 1 - speed seconds; none at all waits a frame
    float clearDelay = 1.5f;  // seconds a finished text stays
    Event events;
    bool busy = false;

private:
    wt::Routine C_Print(std::string textToPrint, wt::Ref<wt::Text> element);
    // Waits `seconds` of game time, or less when hurried.
    wt::WaitUntil Pause(float seconds) const;

    bool hurried_ = false;
};

}  // namespace washtown
