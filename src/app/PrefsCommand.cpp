// `washtown prefs list|get KEY|set KEY VALUE [--string]|delete KEY [--data-dir DIR]`:
// reads and edits saved progress, for support and QA.
#include <charconv>
#include <cstdio>
#include <optional>

#include "app/Subcommand.h"
#include "platform/engine/DataDirectory.h"
#include "platform/prefs/PrefsStore.h"

namespace washtown {
namespace {

constexpr const char* kUsage =
    "usage: washtown prefs list|get KEY|set KEY VALUE [--string]|delete KEY [--data-dir DIR]\n";

// Once ParseRequest has returned one, `words` holds a known action followed by exactly as many
// operands as it takes, so RunRequest indexes it without checking.
struct PrefsRequest {
    std::vector<std::string> words;  // the action and its operands
    std::string dataDirectory;
    bool forceString = false;
};

// How many words follow the action; none for an unknown action.
std::optional<std::size_t> OperandCount(const std::string& action) {
    if (action == "list") return 0;
    if (action == "get" || action == "delete") return 1;
    if (action == "set") return 2;
    return std::nullopt;
}

// Options may stand anywhere among the words: `--string set KEY 5` and `set KEY 5 --string` give
// the same request. Only a leading double dash marks an option, so `set KEY -5` passes -5 on as
// the value.
std::optional<PrefsRequest> ParseRequest(const std::vector<std::string>& arguments) {
    PrefsRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The word after --data-dir is taken unseen, even if it starts with dashes. As the last
        // argument it has no value, falls through to the double-dash test below and makes the
        // request invalid.
        if (arguments[i] == "--data-dir" && i + 1 < arguments.size()) request.dataDirectory = arguments[++i];
        else if (arguments[i] == "--string") request.forceString = true;
        else if (arguments[i].rfind("--", 0) == 0) return std::nullopt;
        else request.words.push_back(arguments[i]);
    }
    // The empty test comes first because front() needs an element and size() - 1 would wrap round.
    // An unknown action gives no operand count, which never equals a number, so this comparison
    // rejects it too.
    if (request.words.empty() || OperandCount(request.words.front()) != request.words.size() - 1) return std::nullopt;
    if (request.forceString && request.words.front() != "set") return std::nullopt;
    return request;
}

// A whole 32-bit decimal literal is stored as an int; anything else as text.
wt::PrefsValue ValueFromText(const std::string& text, bool forceString) {
    int number = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus sign or leading space. "12ab" stops before the end
    // and "3000000000" is out of range, so both stay text. "007" becomes the int 7; --string keeps
    // its zeros.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (!forceString && !text.empty() && error == std::errc() && stop == end) return number;
    return text;
}

std::string TypeName(const wt::PrefsValue& value) { return std::holds_alternative<int>(value) ? "int" : "string"; }

std::string ValueText(const wt::PrefsValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

void PrintEntry(const std::string& key, const wt::PrefsValue& value) {
    std::printf("%s\t%s\t%s\n", key.c_str(), TypeName(value).c_str(), ValueText(value).c_str());
}

// The result is the exit status: 1 when `get` finds no key or the store reports a failed write or
// delete, else 0.
int RunRequest(wt::PrefsStore& store, const PrefsRequest& request) {
    const std::string& action = request.words[0];
    if (action == "list") {
        for (const wt::PrefsEntry& entry : store.Entries()) PrintEntry(entry.key, entry.value);
        return 0;
    }
    const std::string& key = request.words[1];
    if (action == "get") {
        const std::optional<wt::PrefsValue> value = store.Find(key);
        if (!value) {
            std::fprintf(stderr, "washtown prefs: no key '%s' in %s\n", key.c_str(), store.location().c_str());
            return 1;
        }
        std::printf("%s\n", ValueText(*value).c_str());
        return 0;
    }
    if (action == "delete") return store.Delete(key) ? 0 : 1;
    const wt::PrefsValue value = ValueFromText(request.words[2], request.forceString);
    if (!store.Write(key, value)) return 1;
    // Echoes the entry with its type, so the user sees whether the value went in as a number or as
    // text.
    PrintEntry(key, value);
    return 0;
}

int PrefsCommand(const std::vector<std::string>& arguments) {
    const std::optional<PrefsRequest> request = ParseRequest(arguments);
    if (!request) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The directory has to be set before DefaultPath() is asked for, or --data-dir would come too
    // late for this store.
    if (!request->dataDirectory.empty()) wt::SetDataDirectory(request->dataDirectory);
    const std::unique_ptr<wt::PrefsStore> store = wt::PrefsStore::OpenFile(wt::PrefsStore::DefaultPath());
    return store ? RunRequest(*store, *request) : 1;
}

}  // namespace
}  // namespace washtown

WASHTOWN_SUBCOMMAND(Prefs, "prefs",
                    "prefs list|get KEY|set KEY VALUE [--string]|delete KEY [--data-dir DIR]   read and edit saved "
                    "progress",
                    washtown::PrefsCommand);
