#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/UiGeometry.h"

namespace wt {

// Anything the canvas draws. `color` is the authored tint (tweens fade and
// colour it); buttons and toggles multiply a state tint on top. A graphic
// with `raycastTarget` takes pointer hits and so hides whatever lies below it.
class Graphic : public Component {
public:
    static void Reflect(TypeBuilder<Graphic>& t);

    Color color;
    bool raycastTarget = true;

    // Appends this graphic's quads for the given placement and clip (screen pixels).
    virtual void Populate(UiDrawList& list, const UiGeometry& geometry, const UiRect& clip) const = 0;

    void SetStateTint(const Color& tint) { stateTint_ = tint; }
    const Color& stateTint() const { return stateTint_; }
    // The colour quads are drawn with.
    Color drawColor() const;

private:
    Color stateTint_;
};

// A quad covering `local` (layout units) with the given uv rectangle.
UiQuad MakeQuad(const UiGeometry& geometry, const UiRect& local, const UiRect& uv, const Color& color,
                std::shared_ptr<Texture> texture, const UiRect& clip);

}  // namespace wt
