/*
 * Draws one tick line per checklist entry and keeps it in step with the washing. Start builds the
 * rows, subscribes to the sub-objectives and the mission, and fills in the lines. A completed
 * sub-objective or a started mission leads to a full Refresh, which recounts the surfaces of every
 * entry instead of keeping totals. lines_ and entries are matched by index, so entries must keep
 * their order once the rows exist.
 */
#include "ui/level/TaskChecklistUI.h"

#include <algorithm>

#include "missions/Mission.h"
#include "platform/assets/AssetCodec.h"
#include "missions/SubObjective.h"
#include "platform/ui/RectTransform.h"
#include "washing/Washable.h"

namespace washtown {

WT_REGISTER_COMPONENT(TaskChecklistUI);

void TaskChecklistUI::Reflect(wt::TypeBuilder<TaskChecklistUI>& t) {
    t.Field("mission", &TaskChecklistUI::mission)
        .Field("entries", &TaskChecklistUI::entries)
        .Field("tickSprite", &TaskChecklistUI::tickSprite)
        .Field("font", &TaskChecklistUI::font)
        .Field("fontSize", &TaskChecklistUI::fontSize)
        .Field("lineHeight", &TaskChecklistUI::lineHeight)
        .Field("doneColor", &TaskChecklistUI::doneColor)
        .Field("pendingColor", &TaskChecklistUI::pendingColor);
}

void TaskChecklistUI::Start() {
    BuildLines();
    Listen();
    Refresh();
    // Hidden only after Listen, since the mission's start event is what shows the list again. With
    // no mission assigned it stays visible.
    if (mission && !mission->started) gameObject().SetActive(false);
}

namespace {

// Anchors and pivot all sit at the (0, 0) corner, so position is the distance from the parent's
// corner to the object's own.
wt::RectTransform& Place(wt::GameObject& object, glm::vec2 position, glm::vec2 size) {
    auto& rect = object.AddComponent<wt::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

}  // namespace

void TaskChecklistUI::BuildLines() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // At a lineHeight of 50 the third entry sits at y = 100.
        const glm::vec2 at(0.0f, lineHeight * static_cast<float>(i));
        wt::GameObject& row = gameObject().world().CreateObject(entries[i].label, &transform());
        Place(row, at, {lineHeight * 8.0f, lineHeight});
        wt::GameObject& box = gameObject().world().CreateObject("Tick", &row.transform());
        // At a lineHeight of 50 the box is 40 high and starts at 5, which centres it in the row.
        // The label starts at x = 50 and is 350 wide, so it ends with the row at 400.
        Place(box, {0.0f, lineHeight * 0.1f}, glm::vec2(lineHeight * 0.8f));
        auto& boxImage = box.AddComponent<wt::Image>();
        boxImage.raycastTarget = false;
        wt::GameObject& label = gameObject().world().CreateObject("Label", &row.transform());
        Place(label, {lineHeight, 0.0f}, {lineHeight * 7.0f, lineHeight});
        auto& text = label.AddComponent<wt::Text>();
        text.font = font;
        text.fontSize = fontSize;
        text.alignment = wt::Alignment::MiddleLeft;
        text.wrap = false;
        text.outlineWidth = 2.0f;
        lines_.push_back({&boxImage, &text});
    }
}

// Completion comes as events: a surface's sub-objective completes, the
// mission starts and completes.
void TaskChecklistUI::Listen() {
    // The connections are not stored, so each listener holds a Ref and checks it, in case the
    // events outlive this object.
    wt::Ref<TaskChecklistUI> self(this);
    for (const ChecklistEntry& entry : entries)
        for (const auto& surface : entry.surfaces)
            if (auto* sub = surface ? surface->GetComponent<SubObjective>() : nullptr)
                sub->events.onSubObjectiveComplete.AddListener([self] {
                    if (self) self->Refresh();
                });
    if (!mission) return;
    mission->events.onMissionStart.AddListener([self](Mission&) {
        if (!self) return;
        self->gameObject().SetActive(true);
        self->Refresh();
    });
    mission->events.onMissionComplete.AddListener([self](Mission&) {
        if (self) self->gameObject().SetActive(false);
    });
}

namespace {

// Clean, or its sub-objective was completed for it (a skipped job).
bool Done(const wt::Ref<Washable>& surface) {
    // A missing surface counts as done, so an empty slot cannot keep its line from being ticked.
    if (!surface || surface->shouldBeCompleted) return true;
    const auto* sub = surface->GetComponent<SubObjective>();
    return sub && sub->completed;
}

}  // namespace

int TaskChecklistUI::CleanSurfaces(const ChecklistEntry& entry) const {
    return static_cast<int>(std::count_if(entry.surfaces.begin(), entry.surfaces.end(), Done));
}

bool TaskChecklistUI::LineDone(std::size_t index) const {
    // An index past the end is not done; an entry without surfaces is, as 0 equals 0.
    return index < entries.size() && CleanSurfaces(entries[index]) == static_cast<int>(entries[index].surfaces.size());
}

std::string TaskChecklistUI::LineText(std::size_t index) const {
    if (index >= entries.size()) return {};
    const ChecklistEntry& entry = entries[index];
    // The count appears only on unfinished lines with two or more surfaces: with five surfaces,
    // "Body 4/5" becomes plain "Body" once the last is clean.
    if (LineDone(index) || entry.surfaces.size() < 2) return entry.label;
    return entry.label + " " + std::to_string(CleanSurfaces(entry)) + "/" + std::to_string(entry.surfaces.size());
}

void TaskChecklistUI::Refresh() {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const bool done = LineDone(i);
        if (wt::Image* box = lines_[i].box.get()) {
            box->color = done ? doneColor : pendingColor;
            box->sprite = done ? tickSprite : nullptr;
        }
        if (wt::Text* label = lines_[i].label.get()) {
            label->SetText(LineText(i));
            label->color = done ? wt::Color{0.8f, 1.0f, 0.85f, 1.0f} : wt::Color{1.0f, 1.0f, 1.0f, 1.0f};
        }
    }
}

}  // namespace washtown
