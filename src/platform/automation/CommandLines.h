#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wt {

// Where an automation script's lines come from. Used on the frame loop only.
class CommandLines {
public:
    virtual ~CommandLines() = default;
    // The next line that has arrived, without its line break; none yet otherwise.
    virtual std::optional<std::string> Take() = 0;
    // Every line has been taken and no more will come.
    virtual bool exhausted() const = 0;
    // Blocks until a line or the end is on its way. A headless run calls it
    // between frames when the script has nothing to do, so the frame a command
    // starts on does not depend on how fast its line arrived.
    virtual void WaitForMore() {}
};

// A whole script known at the start: a file or a text.
class ScriptLines final : public CommandLines {
public:
    explicit ScriptLines(const std::string& text);
    // Null, with `error` saying why, when the file cannot be read.
    static std::unique_ptr<ScriptLines> FromFile(const std::filesystem::path& file, std::string& error);

    std::optional<std::string> Take() override;
    bool exhausted() const override { return next_ == lines_.size(); }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

}  // namespace wt
