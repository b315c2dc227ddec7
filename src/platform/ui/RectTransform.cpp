/*
 * Turns anchors, pivot and size into a layout rectangle and a matrix to the screen. GeometryOf
 * climbs to the root canvas, then Place runs for each rect transform on the way back down, using
 * its parent's result. Nothing is cached here, so a changed field shows in the next query, at the
 * price of another climb.
 */
#include "platform/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Canvas.h"

namespace wt {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {

glm::mat3 Translation(glm::vec2 offset) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(offset, 1.0f);
    return m;
}

// Scale, then rotation about z; positive angles turn anticlockwise on screen.
glm::mat3 ScaleRotation(const Transform& transform) {
    const float radians = glm::radians(transform.localEulerAngles().z);
    const float c = glm::cos(radians);
    const float s = glm::sin(radians);
    glm::mat3 rotation(1.0f);
    // With y down the sine signs are swapped against the usual matrix: 90 degrees takes right (1,
    // 0) to (0, -1), which is up on screen.
    rotation[0] = glm::vec3(c, -s, 0.0f);
    rotation[1] = glm::vec3(s, c, 0.0f);
    glm::mat3 scale(1.0f);
    scale[0][0] = transform.localScale.x;
    scale[1][1] = transform.localScale.y;
    return rotation * scale;
}

}  // namespace

UiGeometry RectTransform::Place(const UiGeometry& parent) const {
    const UiRect& p = parent.rect;
    const glm::vec2 anchorLow = p.min + anchorMin * p.size();
    const glm::vec2 anchorHigh = p.min + anchorMax * p.size();
    // sizeDelta adds to the span between the anchors: in a parent 200 wide, anchors 0 and 1 with a
    // sizeDelta of -20 give 180, and pivot 0.5 places it from 10 to 190.
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    UiGeometry placed;
    placed.rect = UiRect{pivotPoint - size * pivot, pivotPoint + size * (glm::vec2(1.0f) - pivot)};
    // Read from the right: move the pivot to the origin, scale and rotate, move back, then apply
    // the parent's matrix. The rectangle itself stays unscaled and unrotated.
    placed.toScreen = parent.toScreen * Translation(pivotPoint) * ScaleRotation(transform()) * Translation(-pivotPoint);
    return placed;
}

UiGeometry RectTransform::Geometry() const { return GeometryOf(gameObject()); }

void RectTransform::SetSize(int axis, float size) {
    const Transform* parent = transform().parent();
    const float parentSize = parent ? GeometryOf(parent->gameObject()).rect.size()[axis] : 0.0f;
    // Solves Place's size formula for sizeDelta: a width of 300 across a 400 wide parent with
    // anchors 0 and 1 needs -100.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

UiGeometry GeometryOf(const GameObject& object) {
    // A root canvas ends the climb, even if it has a parent or a rect transform of its own.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
        return canvas->RootGeometry();
    const Transform* parent = object.transform().parent();
    const UiGeometry parentGeometry = parent ? GeometryOf(parent->gameObject()) : UiGeometry{};
    const RectTransform* own = object.GetComponent<RectTransform>();
    return own ? own->Place(parentGeometry) : parentGeometry;
}

WT_REGISTER_COMPONENT(RectTransform);

}  // namespace wt
