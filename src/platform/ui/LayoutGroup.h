#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Alignment.h"

namespace wt {

// Lines up the active children that have rect transforms along one axis,
// in sibling order, inside `padding` (left, top, right, bottom) with
// `spacing` between them, the block placed by `childAlignment`. With
// `controlChildSize` children are stretched across the other axis; with
// `fitContent` the group resizes itself along its axis to hold them all
// (scroll list contents). The UI runs every group before it hit-tests or draws.
class LayoutGroup : public Component {
public:
    static void Reflect(TypeBuilder<LayoutGroup>& t);

    glm::vec4 padding{0.0f};
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;
    bool controlChildSize = false;
    bool fitContent = false;

    // Sets its own size from the children's (when fitting); children first.
    void FitContent();
    // Positions (and stretches) the children; parents first.
    void Arrange();

protected:
    explicit LayoutGroup(int axis) : axis_(axis) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    int axis_;  // 0: left to right, 1: top to bottom
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t);
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t);
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

}  // namespace wt
