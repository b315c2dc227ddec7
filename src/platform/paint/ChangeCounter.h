#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/paint/Paintable.h"

namespace wt {

// Counts the texels of a paintable's paint texture that differ from a
// reference texture, over the texels its mesh covers (narrowed by an optional
// mask), on a copy down-sampled by `downSample` in each direction. While
// enabled it counts every `interval` seconds of game time, and every frame
// raises onTextureChange when `count` differs from the previous frame's check.
class ChangeCounter : public Component {
public:
    static void Reflect(TypeBuilder<ChangeCounter>& t);

    // Counts now; only rows painted since the last count are compared again.
    void Recount();
    // Whether texel (x, y) of a paint texture laid out by `map` is counted.
    bool Counts(const TexelMap& map, int x, int y) const;

    std::shared_ptr<Texture> referenceTexture;  // the state the count is measured from
    std::shared_ptr<Texture> maskTexture;       // optional: counts only where its red channel is 128 or more
    Ref<Paintable> paintable;                   // empty: the paintable of the same object
    float threshold = 0.01f;                    // per texel, see PaintKernels::DifferenceLimit
    int downSample = 1;                         // compares every n-th texel of every n-th row
    float interval = 0.05f;
    int count = 0;  // differing texels, scaled back to full size
    int total = 0;  // counted texels, scaled back to full size
    GameEvent<> onTextureChange;

protected:
    void LateUpdate() override;

private:
    // What the down-sampled reference and counted area were built from.
    struct GridKey {
        const Texture* paint = nullptr;
        int width = 0, height = 0;
        const TexelMap* map = nullptr;
        const Texture* reference = nullptr;
        std::uint64_t referenceVersion = 0;
        const Texture* mask = nullptr;
        std::uint64_t maskVersion = 0;
        int step = 0;
        int limit = 0;
        friend bool operator==(const GridKey&, const GridKey&) = default;
    };
    // Rebuilds the grid when its sources changed; true when it did.
    bool PrepareGrid(const GridKey& key, const TexelMap& map);
    const std::uint8_t* SampledRow(const Texture& paint, int row);

    GridKey key_;
    int gridWidth_ = 0, gridHeight_ = 0;
    std::size_t wordsPerRow_ = 0;
    std::vector<std::uint8_t> reference_;  // the reference at the grid's texels
    std::vector<std::uint32_t> counted_;   // a bit per grid texel that is counted, rows of whole words
    std::vector<std::uint32_t> rowCounts_;
    std::vector<std::uint8_t> gathered_;   // one down-sampled row of the paint texture
    std::uint32_t area_ = 0;
    std::uint64_t countedVersion_ = 0;
    float sinceCount_ = std::numeric_limits<float>::infinity();
    int checkedCount_ = 0;
    bool warnedNoReference_ = false;
};

}  // namespace wt
