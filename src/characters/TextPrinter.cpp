#include "characters/TextPrinter.h"

#include <utility>

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(TextPrinter);

void TextPrinter::Reflect(wt::TypeBuilder<TextPrinter>& t) {
    t.Field("speed", &TextPrinter::speed)
        .Field("clearDelay", &TextPrinter::clearDelay)
        .Event("events.onStartPrinting", &TextPrinter::events, &Event::onStartPrinting)
        .Event("events.onFinishPrinting", &TextPrinter::events, &Event::onFinishPrinting)
        .Field("busy", &TextPrinter::busy)
        .Method("Hurry", &TextPrinter::Hurry);
}

namespace {

// The end of the character starting at `at`: a whole UTF-8 sequence, so a
// letter such as "é" never shows half made.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
    std::size_t next = at + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    return next;
}

}  // namespace

bool TextPrinter::Print(const std::string& textToPrint, wt::Text* element) {
    if (busy) return false;
    StartRoutine(C_Print(textToPrint, element));
    return true;
}

void TextPrinter::Hurry() {
    if (busy) hurried_ = true;
}

// Game time, so a paused game holds the text where it is.
wt::WaitUntil TextPrinter::Pause(float seconds) const {
    const float until = wt::Time::time() + seconds;
    return wt::WaitUntil{[this, until] { return hurried_ || wt::Time::time() >= until; }};
}

wt::Routine TextPrinter::C_Print(std::string textToPrint, wt::Ref<wt::Text> element) {
    if (element) element->SetText("");
    busy = true;
    hurried_ = false;
    events.onStartPrinting.Invoke();
    for (std::size_t at = 0; at < textToPrint.size();) {
        // A tap while typing brings out the rest; the next tap clears it.
        const std::size_t next = std::exchange(hurried_, false) ? textToPrint.size() : NextCharacter(textToPrint, at);
        if (element) element->text.append(textToPrint, at, next - at);
        at = next;
        const float pause = 1.0f - speed;
        if (pause <= 0.0f) co_await wt::NextFrame{};
        else co_await Pause(pause);
    }
    co_await Pause(clearDelay);
    if (element) element->SetText("");
    busy = false;
    events.onFinishPrinting.Invoke();
}

}  // namespace washtown
