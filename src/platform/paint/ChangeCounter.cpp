/*
 * Keeps a tally of differing texels for each grid row, so a recount compares just the rows whose
 * version has moved on and adds up the stored tallies. LateUpdate decides when to call Recount,
 * which describes its inputs in a key and hands that to PrepareGrid. When the key differs,
 * PrepareGrid samples the reference and the counted area afresh and every row is compared again.
 * PrepareGrid must run before SampledRow, which relies on the step and grid width it stores.
 */
#include "platform/paint/ChangeCounter.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/assets/AssetCodec.h"
#include "platform/paint/PaintKernels.h"

namespace wt {

WT_REGISTER_COMPONENT(ChangeCounter);

void ChangeCounter::Reflect(TypeBuilder<ChangeCounter>& t) {
    t.Field("referenceTexture", &ChangeCounter::referenceTexture)
        .Field("maskTexture", &ChangeCounter::maskTexture)
        .Field("paintable", &ChangeCounter::paintable)
        .Field("threshold", &ChangeCounter::threshold)
        .Field("downSample", &ChangeCounter::downSample)
        .Field("interval", &ChangeCounter::interval)
        .Field("count", &ChangeCounter::count)
        .Field("total", &ChangeCounter::total)
        .Event("onTextureChange", &ChangeCounter::onTextureChange);
}

// The timer starts at infinity, so the first call counts at once. The event check runs every
// frame, so a count changed by a direct Recount call is also reported. The last checked count
// starts at 0, so a first result of 0 raises nothing.
void ChangeCounter::LateUpdate() {
    sinceCount_ += Time::deltaTime();
    if (sinceCount_ >= interval) {
        sinceCount_ = 0.0f;
        Recount();
    }
    if (count == checkedCount_) return;
    checkedCount_ = count;
    onTextureChange.Invoke();
}

namespace {

// The texel of `texture` nearest to texel (x, y) of a texture `width` x `height`.
const std::uint8_t* Nearest(const Texture& texture, int x, int y, int width, int height) {
    // The product is taken in 64 bits so large textures cannot overflow it. Rounding down keeps
    // the result in range: with a texture 512 wide and a width of 1024, x = 1023 gives column 511.
    const auto column = static_cast<int>(static_cast<std::int64_t>(x) * texture.width / width);
    const auto row = static_cast<int>(static_cast<std::int64_t>(y) * texture.height / height);
    return texture.Row(row) + static_cast<std::size_t>(column) * 4;
}

// The size test ensures four bytes for each texel, which the lookups in Nearest depend on.
bool IsRgba8(const Texture* texture) {
    return texture && texture->width > 0 && texture->height > 0 &&
           texture->texels.size() == static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4;
}

}  // namespace

bool ChangeCounter::PrepareGrid(const GridKey& key, const TexelMap& map) {
    if (key == key_) return false;
    key_ = key;
    // Rounds up so a partial last step still gets a cell: width 10 with step 4 gives 3 columns, at
    // x = 0, 4 and 8.
    gridWidth_ = (key.width + key.step - 1) / key.step;
    gridHeight_ = (key.height + key.step - 1) / key.step;
    const std::size_t cells = static_cast<std::size_t>(gridWidth_) * static_cast<std::size_t>(gridHeight_);
    wordsPerRow_ = PaintKernels::CountedWords(static_cast<std::size_t>(gridWidth_));
    reference_.resize(cells * 4);
    // Must be zeroed, since the loop below only sets bits.
    counted_.assign(wordsPerRow_ * static_cast<std::size_t>(gridHeight_), 0);
    rowCounts_.assign(static_cast<std::size_t>(gridHeight_), 0);
    gathered_.resize(static_cast<std::size_t>(gridWidth_) * 4);
    area_ = 0;
    for (int gy = 0; gy < gridHeight_; ++gy) {
        for (int gx = 0; gx < gridWidth_; ++gx) {
            const int x = gx * key.step, y = gy * key.step;
            const std::size_t cell = static_cast<std::size_t>(gy) * static_cast<std::size_t>(gridWidth_) + static_cast<std::size_t>(gx);
            std::memcpy(&reference_[cell * 4], Nearest(*referenceTexture, x, y, key.width, key.height), 4);
            if (!Counts(map, x, y)) continue;
            // Column 37 lands in word 1, bit 5, the layout CountDifferingTexels reads.
            counted_[static_cast<std::size_t>(gy) * wordsPerRow_ + static_cast<std::size_t>(gx) / 32] |= 1u << (gx % 32);
            ++area_;
        }
    }
    return true;
}

// A mask that is absent or not four bytes per texel narrows nothing.
bool ChangeCounter::Counts(const TexelMap& map, int x, int y) const {
    if (!map.covered[map.Index(x, y)]) return false;
    return !IsRgba8(maskTexture.get()) || Nearest(*maskTexture, x, y, map.width, map.height)[0] >= 128;
}

// With a step of 1 this points straight into the paint texture; otherwise into a shared buffer
// that the next call overwrites.
const std::uint8_t* ChangeCounter::SampledRow(const Texture& paint, int row) {
    const std::uint8_t* source = paint.Row(row * key_.step);
    if (key_.step == 1) return source;
    for (int gx = 0; gx < gridWidth_; ++gx)
        std::memcpy(&gathered_[static_cast<std::size_t>(gx) * 4], source + static_cast<std::size_t>(gx * key_.step) * 4, 4);
    return gathered_.data();
}

// Each early return leaves count and total at their previous values.
void ChangeCounter::Recount() {
    Paintable* surface = paintable ? paintable.get() : GetComponent<Paintable>();
    if (!surface || !surface->paintTexture() || !surface->texelMap()) return;  // nothing painted yet
    if (!IsRgba8(referenceTexture.get())) {
        if (!warnedNoReference_) Log::Warning("ChangeCounter on " + gameObject().path() + " has no reference texture");
        warnedNoReference_ = true;
        return;
    }
    const Texture& paint = *surface->paintTexture();
    const TexelMap& map = *surface->texelMap();
    // Grid coordinates index both the paint texture and the map, so their sizes must agree.
    if (paint.width != map.width || paint.height != map.height) return;
    // The limit is part of the key because stored row tallies hold for one threshold only. The
    // default 0.01 gives 2, so a texel differs once its channel differences sum to 3 or more.
    const GridKey key{&paint,
                      paint.width,
                      paint.height,
                      &map,
                      referenceTexture.get(),
                      referenceTexture->version,
                      maskTexture.get(),
                      maskTexture ? maskTexture->version : 0,
                      std::max(downSample, 1),
                      PaintKernels::DifferenceLimit(threshold)};
    // A texture changed by anything but painting has no record of its rows.
    const bool everyRow = PrepareGrid(key, map) || paint.version != surface->paintedVersion();
    const std::vector<std::uint64_t>& rowVersions = surface->rowVersions();
    for (int gy = 0; gy < gridHeight_; ++gy) {
        const auto row = static_cast<std::size_t>(gy);
        // Only the sampled row's version matters: with step 4, grid row 2 looks at paint row 8,
        // and paint on rows 9 to 11 cannot alter its tally.
        if (!everyRow && rowVersions[row * static_cast<std::size_t>(key_.step)] <= countedVersion_) continue;
        const std::size_t start = row * static_cast<std::size_t>(gridWidth_);
        rowCounts_[row] = PaintKernels::CountDifferingTexels(SampledRow(paint, gy), &reference_[start * 4],
                                                             &counted_[row * wordsPerRow_],
                                                             static_cast<std::size_t>(gridWidth_), key_.limit);
    }
    countedVersion_ = paint.version;
    // Each cell stands for step x step texels, so 100 differing cells at step 2 count as 400. Both
    // figures use the same scale, which keeps their ratio that of the grid.
    const auto scale = static_cast<std::uint64_t>(key_.step) * static_cast<std::uint64_t>(key_.step);
    const std::uint64_t differing = std::accumulate(rowCounts_.begin(), rowCounts_.end(), std::uint64_t{0});
    count = static_cast<int>(differing * scale);
    total = static_cast<int>(area_ * scale);
}

}  // namespace wt
