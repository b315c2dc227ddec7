/*
 * Lines up child rect transforms by rewriting their anchors, position and size. FitContent first
 * sizes a group from its children, so nested groups must be fitted before their parents; Arrange
 * then reads the group's final geometry, so parents must go before children. Both measure children
 * through RectTransform::Place and share axis_, which indexes the x or y of each vector.
 */
#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/engine/EnabledList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/RectTransform.h"

namespace wt {
namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform& parent) {
    std::vector<RectTransform*> children;
    // Inactive children and those without a rect transform take up neither room nor spacing.
    for (const Transform* child : parent.children())
        if (child->gameObject().activeSelf())
            if (auto* rect = child->gameObject().GetComponent<RectTransform>()) children.push_back(rect);
    return children;
}

glm::vec2 PaddingLow(const glm::vec4& padding) { return {padding.x, padding.y}; }
glm::vec2 PaddingTotal(const glm::vec4& padding) { return {padding.x + padding.z, padding.y + padding.w}; }

}  // namespace

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("controlChildSize", &LayoutGroup::controlChildSize)
        .Field("fitContent", &LayoutGroup::fitContent);
}

void LayoutGroup::OnEnable() { Enlist(*this); }
void LayoutGroup::OnDisable() { Delist(*this); }

void LayoutGroup::FitContent() {
    if (!fitContent) return;
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    const UiGeometry geometry = own->Geometry();
    const auto children = LaidOutChildren(transform());
    float total = PaddingTotal(padding)[axis_];
    for (const RectTransform* child : children) total += child->Place(geometry).rect.size()[axis_];
    // Spacing lies only between children: three children have two gaps. The check keeps size() - 1
    // from wrapping round at zero.
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    own->SetSize(axis_, total);
}

void LayoutGroup::Arrange() {
    const UiGeometry geometry = GeometryOf(gameObject());
    const UiRect& area = geometry.rect;
    const int cross = 1 - axis_;
    // The room left for children once the padding on both sides is taken off.
    const glm::vec2 inner = area.size() - PaddingTotal(padding);
    const auto children = LaidOutChildren(transform());

    std::vector<glm::vec2> sizes;
    float length = 0.0f;
    for (const RectTransform* child : children) {
        // Sizes are measured under the child's present anchors, before the second loop overwrites
        // them.
        glm::vec2 size = child->Place(geometry).rect.size();
        if (controlChildSize) size[cross] = inner[cross];
        sizes.push_back(size);
        length += size[axis_];
    }
    if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);

    const glm::vec2 fraction{AlignmentFractionX(childAlignment), AlignmentFractionY(childAlignment)};
    // The free length is shared out by the alignment fraction: with 300 inside, children 220 long
    // and a fraction of 0.5, the first starts 40 past the padding. Children longer than the area
    // make this offset negative.
    float cursor = PaddingLow(padding)[axis_] + (inner[axis_] - length) * fraction[axis_];
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        glm::vec2 topLeft;
        topLeft[axis_] = cursor;
        topLeft[cross] = PaddingLow(padding)[cross] + (inner[cross] - sizes[i][cross]) * fraction[cross];
        // With both anchors at the parent's top left, Place takes sizeDelta as the full size and
        // anchoredPosition as the pivot's offset from that corner.
        child.anchorMin = child.anchorMax = glm::vec2(0.0f);
        child.sizeDelta = sizes[i];
        // The position refers to the pivot, not the corner: a child 100 wide with its left edge at
        // 40 and pivot 0.5 gets 90.
        child.anchoredPosition = topLeft + sizes[i] * child.pivot;
        cursor += sizes[i][axis_] + spacing;
    }
}

WT_REGISTER_COMPONENT(VerticalLayoutGroup);
WT_REGISTER_COMPONENT(HorizontalLayoutGroup);

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<LayoutGroup>(); }
void HorizontalLayoutGroup::Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<LayoutGroup>(); }

}  // namespace wt
