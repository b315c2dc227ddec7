/*
 * Turns one line of script text into a typed command or a message saying what is wrong with it.
 * ParseAutomationLine drops blank and comment lines, splits the rest into words and hands them to
 * ParseCommand, whose first word picks the parser for the others. The parsers share one Words
 * cursor and take from its front, so the order of their calls is the grammar. A failure does not
 * stop them: Words keeps the first error, later steps run on with default values, and the result
 * counts only once Finish has returned true.
 */
#include "platform/automation/AutomationCommand.h"

#include <array>
#include <cctype>
#include <charconv>

namespace wt {
namespace {

// The quoted flag outlives splitting because a quoted word never matches a keyword, and a quoted
// value is compared as text.
struct Word {
    std::string text;
    bool quoted = false;
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Splits at spaces; "double quotes" keep spaces in a word, with \" and \\ inside them.
bool SplitWords(std::string_view line, std::vector<Word>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        Word word;
        // A bare word runs to the next space, so a quote inside it is an ordinary character: a"b
        // c" splits into a"b and c".
        if (line[i] != '"') {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word.text += line[i++];
            words.push_back(std::move(word));
            continue;
        }
        word.quoted = true;
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            // The backslash is dropped only before a quote or another backslash. Stepping over it
            // here also keeps an escaped quote from ending the loop, while \n stays as two
            // characters.
            if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
            word.text += line[i];
        }
        // The loop stops either on the closing quote or at the end of the line; only the second
        // leaves i at the size.
        if (i == line.size()) {
            error = "a quote is not closed";
            return false;
        }
        // Steps past the closing quote. No space is required after it, so "a"b gives the two words
        // a and b, and "" gives one empty quoted word.
        ++i;
        words.push_back(std::move(word));
    }
    return true;
}

// Each pair deduces to const char* and Key whatever the length of its name, which gives the array
// the single element type FindNamed expects.
constexpr std::array kNamedKeys{
    std::pair{"Space", Key::Space},           std::pair{"Return", Key::Return},
    std::pair{"Enter", Key::Return},          std::pair{"Escape", Key::Escape},
    std::pair{"Tab", Key::Tab},               std::pair{"Backspace", Key::Backspace},
    std::pair{"LeftShift", Key::LeftShift},   std::pair{"RightShift", Key::RightShift},
    std::pair{"LeftControl", Key::LeftControl}, std::pair{"RightControl", Key::RightControl},
    std::pair{"LeftAlt", Key::LeftAlt},       std::pair{"RightAlt", Key::RightAlt},
    std::pair{"Up", Key::UpArrow},            std::pair{"Down", Key::DownArrow},
    std::pair{"Left", Key::LeftArrow},        std::pair{"Right", Key::RightArrow},
};

// The error text in ParsePress spells out these same names, so a button added here has to be added
// there too.
constexpr std::array kGamepadButtons{
    std::pair{"South", GamepadButton::South},   std::pair{"East", GamepadButton::East},
    std::pair{"West", GamepadButton::West},     std::pair{"North", GamepadButton::North},
    std::pair{"LeftShoulder", GamepadButton::LeftShoulder}, std::pair{"RightShoulder", GamepadButton::RightShoulder},
    std::pair{"Start", GamepadButton::Start},   std::pair{"Back", GamepadButton::Back},
    std::pair{"DPadUp", GamepadButton::DPadUp},
};

// Compares whole names without regard to case and returns the first match, or nullopt when the
// table has none.
template <class Value, std::size_t N>
std::optional<Value> FindNamed(const std::array<std::pair<const char*, Value>, N>& table, std::string_view name) {
    for (const auto& [entry, value] : table)
        if (SameWord(entry, name)) return value;
    return std::nullopt;
}

// A letter, a digit, or a key of the table.
std::optional<Key> KeyNamed(std::string_view name) {
    // Counts on Key having its letters in a row from A: "c" becomes 'C' - 'A' = 2, so Key::A + 2.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        return static_cast<Key>(static_cast<int>(Key::A) + std::toupper(static_cast<unsigned char>(name[0])) - 'A');
    // Digits count up from Alpha0 in the same way: "7" gives Alpha0 + 7.
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + name[0] - '0');
    return FindNamed(kNamedKeys, name);
}

// Operators are matched as whole words, so "<" cannot shadow "<=", but a script must put spaces
// around them.
constexpr std::array kComparisons{
    std::pair{"==", Comparison::Equal},       std::pair{"!=", Comparison::NotEqual},
    std::pair{"<", Comparison::Less},         std::pair{"<=", Comparison::LessOrEqual},
    std::pair{">", Comparison::Greater},      std::pair{">=", Comparison::GreaterOrEqual},
};

// The words of one line, taken from the front; the first failure is kept as the line's error.
class Words {
public:
    explicit Words(std::vector<Word> words) : words_(std::move(words)) {}

    // The error text doubles as the failure flag, so a message passed to Fail must not be empty.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // Keeps the earliest message, since later ones are often just its consequences. Returning
    // false lets Expect end in a call to it.
    bool Fail(std::string error) {
        if (error_.empty()) error_ = std::move(error);
        return false;
    }
    bool empty() const { return next_ == words_.size(); }
    // True and taken when the next word is this keyword (any case, unquoted).
    bool TakeKeyword(std::string_view keyword) {
        if (empty() || words_[next_].quoted || !SameWord(words_[next_].text, keyword)) return false;
        ++next_;
        return true;
    }
    bool Expect(std::string_view keyword, std::string_view what) {
        return TakeKeyword(keyword) || Fail("expected " + std::string(what));
    }
    // Hands out a copy and moves on; at the end of the line it records the failure and the cursor
    // stays put.
    std::optional<Word> Take(std::string_view what) {
        if (empty()) {
            Fail("expected " + std::string(what));
            return std::nullopt;
        }
        return words_[next_++];
    }
    // A missing word and a quoted empty one both come back as an empty string; failed() tells them
    // apart.
    std::string TakeText(std::string_view what) {
        const std::optional<Word> word = Take(what);
        return word ? word->text : std::string();
    }
    // The whole word must be the number: "3x" stops at the x and fails, as does "2.5" read as an
    // int. A failed read can still return a value, so callers check failed() before judging it.
    template <class T>
    T TakeNumber(std::string_view what) {
        T value{};
        const std::optional<Word> word = Take(what);
        if (!word) return value;
        const char* end = word->text.data() + word->text.size();
        const auto [stop, error] = std::from_chars(word->text.data(), end, value);
        if (error != std::errc() || stop != end) Fail("expected " + std::string(what) + ", not \"" + word->text + "\"");
        return value;
    }
    float TakeInRange(std::string_view what, float low, float high) {
        const float value = TakeNumber<float>(what);
        // Written as a negated "inside" test so that NaN, which from_chars accepts and which fails
        // both comparisons, is rejected too. The message prints the limits as ints, so they should
        // be whole numbers.
        if (!failed() && !(value >= low && value <= high))
            Fail(std::string(what) + " must be from " + std::to_string(static_cast<int>(low)) + " to " +
                 std::to_string(static_cast<int>(high)));
        return value;
    }
    // "N frames", N at least `least`.
    int TakeFrames(int least) {
        const int frames = TakeNumber<int>("a number of frames");
        if (!failed() && frames < least) Fail("the number of frames must be at least " + std::to_string(least));
        if (!failed() && !TakeKeyword("frames") && !TakeKeyword("frame")) Fail("expected \"frames\" after the number");
        return frames;
    }
    // "for N frames" when present, else one frame.
    int TakeOptionalDuration() {
        // Without "for" no word is taken, and whatever stands there is left for Finish to reject.
        if (!TakeKeyword("for")) return 1;
        return TakeFrames(1);
    }
    // Leftover words are an error. An unquoted name with a space ends up here: in tap Main Menu,
    // "Main" is the object and "Menu" is unexpected.
    bool Finish() {
        if (!failed() && !empty()) Fail("unexpected \"" + words_[next_].text + "\" (quote names with spaces)");
        return !failed();
    }

private:
    std::vector<Word> words_;
    std::size_t next_ = 0;
    std::string error_;
};

// "COMPONENT.FIELD"; a record's field keeps its own dot ("delayedOnStart.delay").
FieldPath TakeField(Words& words, std::string object) {
    FieldPath path{std::move(object), {}, {}};
    const std::string text = words.TakeText("COMPONENT.FIELD");
    // Splits at the first dot, so "Toggle.isOn" gives "Toggle" and "isOn", and further dots stay
    // in the field. The check below refuses a dot at either end, so neither part can be empty.
    const std::size_t dot = text.find('.');
    if (!words.failed() && (dot == std::string::npos || dot == 0 || dot + 1 == text.size())) {
        words.Fail("expected COMPONENT.FIELD, not \"" + text + "\"");
        return path;
    }
    if (words.failed()) return path;
    path.component = text.substr(0, dot);
    path.field = text.substr(dot + 1);
    return path;
}

// Tells three forms apart by their keywords: scene is NAME, OBJECT is active or inactive, and
// OBJECT COMPONENT.FIELD OP VALUE. An object that is itself called scene has to be quoted, or the
// first test takes it.
WaitCondition TakeCondition(Words& words) {
    if (words.TakeKeyword("scene")) {
        words.Expect("is", "\"is\" after \"scene\"");
        return SceneCondition{words.TakeText("a scene name")};
    }
    std::string object = words.TakeText("an object path");
    if (words.TakeKeyword("is")) {
        if (words.TakeKeyword("active")) return ObjectActiveCondition{std::move(object), true};
        if (words.TakeKeyword("inactive")) return ObjectActiveCondition{std::move(object), false};
        words.Fail("expected \"active\" or \"inactive\" after \"is\"");
        return ObjectActiveCondition{};
    }
    FieldCondition condition{TakeField(words, std::move(object)), Comparison::Equal, {}};
    if (words.failed()) return condition;
    const std::optional<Word> op = words.Take("a comparison (==, !=, <, <=, >, >=)");
    if (!op) return condition;
    if (const auto comparison = FindNamed(kComparisons, op->text)) condition.comparison = *comparison;
    else words.Fail("expected a comparison (==, !=, <, <=, >, >=), not \"" + op->text + "\"");
    if (const std::optional<Word> value = words.Take("a value to compare with"))
        condition.value = ValueWord{value->text, value->quoted};
    return condition;
}

AutomationCommand ParsePress(Words& words) {
    PressCommand press;
    if (words.TakeKeyword("key")) {
        const std::string name = words.TakeText("a key name");
        if (const auto key = KeyNamed(name)) press.control = *key;
        else if (!words.failed()) words.Fail("no key called \"" + name + "\"");
    } else if (words.TakeKeyword("button")) {
        const std::string name = words.TakeText("a controller button name");
        if (const auto button = FindNamed(kGamepadButtons, name)) press.control = *button;
        else if (!words.failed())
            words.Fail("no controller button called \"" + name +
                       "\" (South, East, West, North, LeftShoulder, RightShoulder, Start, Back, DPadUp)");
    } else {
        words.Fail("expected \"key\" or \"button\" after \"press\"");
    }
    // The duration is optional for a press alone; stick, trigger and mouse insist on "for N
    // frames".
    press.frames = words.TakeOptionalDuration();
    return press;
}

AutomationCommand ParseStick(Words& words) {
    AxisCommand command;
    // When neither side is named, left stays false and the right stick is filled in, but the
    // recorded error keeps that command from being used.
    const bool left = words.TakeKeyword("left");
    if (!left && !words.TakeKeyword("right")) words.Fail("expected \"left\" or \"right\" after \"stick\"");
    // Each axis is limited separately, so the corner 1 1 is accepted.
    const float x = words.TakeInRange("the stick's x", -1.0f, 1.0f);
    const float y = words.TakeInRange("the stick's y", -1.0f, 1.0f);
    command.axes = {{left ? GamepadAxis::LeftX : GamepadAxis::RightX, x},
                    {left ? GamepadAxis::LeftY : GamepadAxis::RightY, y}};
    words.Expect("for", "\"for N frames\"");
    command.frames = words.TakeFrames(1);
    return command;
}

AutomationCommand ParseTrigger(Words& words) {
    AxisCommand command;
    const bool left = words.TakeKeyword("left");
    if (!left && !words.TakeKeyword("right")) words.Fail("expected \"left\" or \"right\" after \"trigger\"");
    command.axes = {{left ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger,
                     words.TakeInRange("the trigger's value", 0.0f, 1.0f)}};
    words.Expect("for", "\"for N frames\"");
    command.frames = words.TakeFrames(1);
    return command;
}

AutomationCommand ParseMouse(Words& words) {
    MouseCommand command;
    // The motion has no range check and is repeated each frame: mouse 10 0 for 5 frames moves 50
    // pixels in all.
    command.motion.x = words.TakeNumber<float>("the mouse's x motion in pixels");
    command.motion.y = words.TakeNumber<float>("the mouse's y motion in pixels");
    words.Expect("for", "\"for N frames\"");
    command.frames = words.TakeFrames(1);
    return command;
}

AutomationCommand ParseWait(Words& words) {
    // A plain wait may be 0 frames long, while every held input and "within" need at least 1.
    if (!words.TakeKeyword("until")) return WaitCommand{words.TakeFrames(0)};
    WaitUntilCommand command{TakeCondition(words)};
    // Without "within" the command keeps kDefaultTimeout as its limit.
    if (words.TakeKeyword("within")) command.frames = words.TakeFrames(1);
    return command;
}

// Shown for an unknown verb, so it has to be kept in step with the tests in ParseCommand.
constexpr const char* kCommandList = "tap, press, stick, trigger, mouse, wait, read, screenshot, pref";

std::optional<AutomationCommand> ParseCommand(Words& words) {
    const std::string verb = words.TakeText("a command");
    if (SameWord(verb, "tap")) return TapCommand{words.TakeText("an object path")};
    if (SameWord(verb, "press")) return ParsePress(words);
    if (SameWord(verb, "stick")) return ParseStick(words);
    if (SameWord(verb, "trigger")) return ParseTrigger(words);
    if (SameWord(verb, "mouse")) return ParseMouse(words);
    if (SameWord(verb, "wait")) return ParseWait(words);
    if (SameWord(verb, "read")) {
        // The object is taken in a statement of its own because it comes before the field on the
        // line.
        std::string object = words.TakeText("an object path");
        return ReadCommand{TakeField(words, std::move(object))};
    }
    if (SameWord(verb, "screenshot")) return ScreenshotCommand{words.TakeText("a file name")};
    if (SameWord(verb, "pref")) return PrefCommand{words.TakeText("a preference key")};
    words.Fail("unknown command \"" + verb + "\" (" + kCommandList + ")");
    // An empty result comes only after a Fail, so ParseAutomationLine can rely on a command being
    // there when Finish succeeds.
    return std::nullopt;
}

}  // namespace

ParsedLine ParseAutomationLine(std::string_view line) {
    ParsedLine parsed;
    const std::size_t start = line.find_first_not_of(" \t\r\n");
    // A '#' starts a comment only as the first visible character; further on it is part of a word.
    if (start == std::string_view::npos || line[start] == '#') return parsed;
    std::vector<Word> split;
    if (!SplitWords(line, split, parsed.error)) return parsed;
    Words words(std::move(split));
    std::optional<AutomationCommand> command = ParseCommand(words);
    // Finish must run after the parser, when the cursor shows what was left over. Either the
    // command or a non-empty error is set, so a line that got this far does not look skipped.
    if (words.Finish()) parsed.command = std::move(command);
    else parsed.error = words.error();
    return parsed;
}

}  // namespace wt
