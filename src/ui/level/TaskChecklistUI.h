#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/assets/Texture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace washtown {

class Mission;
class Washable;

// One line of the checklist: a part of the job and the surfaces it is made of.
struct ChecklistEntry {
    static void Reflect(wt::RecordBuilder<ChecklistEntry>& r) {
        r.Field("label", &ChecklistEntry::label).Field("surfaces", &ChecklistEntry::surfaces);
    }
    std::string label;
    std::vector<wt::Ref<Washable>> surfaces;
};

// The list of a running job's parts beside its status panel ("Body 2/5",
// "Wheels", ...), each ticked when all its surfaces are clean. It builds one
// line per entry below its own object, follows the surfaces' completion
// events, and shows from the mission's start to its completion.
class TaskChecklistUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<TaskChecklistUI>& t);

    // What line `index` shows, and whether it is ticked.
    std::string LineText(std::size_t index) const;
    bool LineDone(std::size_t index) const;

    wt::Ref<Mission> mission;
    std::vector<ChecklistEntry> entries;
    std::shared_ptr<wt::Texture> tickSprite;  // drawn in the box of a finished part
    std::shared_ptr<wt::Font> font;
    float fontSize = 34.0f;
    float lineHeight = 50.0f;
    wt::Color doneColor{0.35f, 0.85f, 0.45f, 1.0f};
    wt::Color pendingColor{0.05f, 0.08f, 0.12f, 0.7f};

protected:
    void Start() override;

private:
    struct Line {
        wt::Ref<wt::Image> box;
        wt::Ref<wt::Text> label;
    };
    void BuildLines();
    void Listen();
    void Refresh();
    int CleanSurfaces(const ChecklistEntry& entry) const;

    std::vector<Line> lines_;
};

}  // namespace washtown
