#include "platform/paint/PaintKernels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define WT_PAINT_AVX2 1
#endif

namespace wt::PaintKernels {

int DifferenceLimit(float threshold) { return static_cast<int>(threshold * 255.0f); }

namespace {

bool Counted(const std::uint32_t* counted, std::size_t i) { return (counted[i / 32] >> (i % 32)) & 1u; }

std::uint32_t CountDifferingScalar(const std::uint8_t* a, const std::uint8_t* b, const std::uint32_t* counted,
                                   std::size_t from, std::size_t count, int limit) {
    std::uint32_t differing = 0;
    for (std::size_t i = from; i < count; ++i) {
        const std::uint8_t* p = a + i * 4;
        const std::uint8_t* q = b + i * 4;
        const int difference = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) +
                               std::abs(p[3] - q[3]);
        differing += (Counted(counted, i) && difference > limit) ? 1u : 0u;
    }
    return differing;
}

#if defined(__SSE2__)
// Four texels: all-ones lanes where the channel differences sum above the limit.
inline __m128i DiffersAbove(__m128i x, __m128i y, __m128i limit) {
    const __m128i absolute = _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
    const __m128i pairs = _mm_add_epi16(_mm_and_si128(absolute, _mm_set1_epi16(0x00FF)), _mm_srli_epi16(absolute, 8));
    const __m128i sums = _mm_add_epi32(_mm_and_si128(pairs, _mm_set1_epi32(0xFFFF)), _mm_srli_epi32(pairs, 16));
    return _mm_cmpgt_epi32(sums, limit);
}

inline __m128i Load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// 16 texels a step from `from`, a multiple of 16; returns where it stopped,
// leaving the rest to the caller.
std::size_t CountDifferingSse2(const std::uint8_t* a, const std::uint8_t* b, const std::uint32_t* counted,
                               std::size_t from, std::size_t count, int limit, std::uint64_t& differing) {
    const __m128i limits = _mm_set1_epi32(limit);
    std::uint64_t found = 0;  // local: `differing` could alias the texels, and a store each step makes a chain
    std::size_t i = from;
    for (; i + 16 <= count; i += 16) {
        const std::uint32_t bits = (counted[i / 32] >> (i % 32)) & 0xFFFFu;
        if (bits == 0) continue;
        __m128i x[4], y[4];
        for (int k = 0; k < 4; ++k) {
            x[k] = Load(a + i * 4 + static_cast<std::size_t>(k) * 16);
            y[k] = Load(b + i * 4 + static_cast<std::size_t>(k) * 16);
        }
        const __m128i low = _mm_packs_epi32(DiffersAbove(x[0], y[0], limits), DiffersAbove(x[1], y[1], limits));
        const __m128i high = _mm_packs_epi32(DiffersAbove(x[2], y[2], limits), DiffersAbove(x[3], y[3], limits));
        const auto differs = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        found += static_cast<std::uint64_t>(std::popcount(differs & bits));
    }
    differing += found;
    return i;
}
#endif

#if defined(WT_PAINT_AVX2)
// Eight texels: the absolute differences of their channels.
__attribute__((target("avx2"))) inline __m256i AbsoluteDifferences8(__m256i x, __m256i y) {
    return _mm256_or_si256(_mm256_subs_epu8(x, y), _mm256_subs_epu8(y, x));
}

// Eight texels: the sums of their four channel differences, as 32-bit lanes.
__attribute__((target("avx2"))) inline __m256i DifferenceSums8(__m256i absolute) {
    return _mm256_madd_epi16(_mm256_maddubs_epi16(absolute, _mm256_set1_epi8(1)), _mm256_set1_epi16(1));
}

// 32 texels a step; returns how many it handled, leaving the rest to the caller.
// Each block is loaded once and settled as cheaply as it can be: what the brush
// has not reached equals the reference byte for byte; what it washed has some
// channel beyond the limit in every texel; only the rest is summed.
__attribute__((target("avx2,popcnt"))) std::size_t CountDifferingAvx2(const std::uint8_t* a, const std::uint8_t* b,
                                                                       const std::uint32_t* counted, std::size_t count,
                                                                       int limit, std::uint64_t& differing) {
    // Sums stay below 1021, so the comparison can run on 16-bit lanes.
    const __m256i limits = _mm256_set1_epi16(static_cast<short>(std::clamp(limit, -32768, 32767)));
    // No channel exceeds 255, so at a limit of 255 or more nothing is settled early.
    const __m256i channelLimits = _mm256_set1_epi8(static_cast<char>(std::clamp(limit, 0, 255)));
    const __m256i zero = _mm256_setzero_si256();
    // Packing works within 128-bit halves; this puts the 32 results back in texel order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    std::uint64_t found = 0;  // local: `differing` could alias the texels, and a store each step makes a chain
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const std::uint32_t bits = counted[i / 32];
        if (bits == 0) continue;
        __m256i x[4], y[4];
        __m256i unequal = zero;
        for (int k = 0; k < 4; ++k) {
            x[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i * 4 + static_cast<std::size_t>(k) * 32));
            y[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i * 4 + static_cast<std::size_t>(k) * 32));
            unequal = _mm256_or_si256(unequal, _mm256_xor_si256(x[k], y[k]));
        }
        if (_mm256_testz_si256(unequal, unequal)) continue;
        __m256i absolute[4], beyond[4];  // beyond: what each channel exceeds the limit by
        for (int k = 0; k < 4; ++k) {
            absolute[k] = AbsoluteDifferences8(x[k], y[k]);
            beyond[k] = _mm256_subs_epu8(absolute[k], channelLimits);
        }
        // A zero lane of the four registers' minimum: some texel has no channel beyond the limit.
        const __m256i least = _mm256_min_epu32(_mm256_min_epu32(beyond[0], beyond[1]), _mm256_min_epu32(beyond[2], beyond[3]));
        const __m256i unsettled = _mm256_cmpeq_epi32(least, zero);
        if (_mm256_testz_si256(unsettled, unsettled)) {
            found += static_cast<std::uint64_t>(__builtin_popcount(bits));
            continue;
        }
        const __m256i low = _mm256_packs_epi32(DifferenceSums8(absolute[0]), DifferenceSums8(absolute[1]));
        const __m256i high = _mm256_packs_epi32(DifferenceSums8(absolute[2]), DifferenceSums8(absolute[3]));
        const __m256i differs = _mm256_packs_epi16(_mm256_cmpgt_epi16(low, limits), _mm256_cmpgt_epi16(high, limits));
        const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_permutevar8x32_epi32(differs, order)));
        found += static_cast<std::uint64_t>(__builtin_popcount(mask & bits));
    }
    differing += found;
    return i;
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

std::uint32_t CountDifferingTexels(const std::uint8_t* a, const std::uint8_t* b, const std::uint32_t* counted,
                                   std::size_t count, int limit) {
    std::size_t i = 0;
    std::uint64_t differing = 0;
#if defined(WT_PAINT_AVX2)
    if (HasAvx2()) i = CountDifferingAvx2(a, b, counted, count, limit, differing);
#endif
#if defined(__SSE2__)
    i = CountDifferingSse2(a, b, counted, i, count, limit, differing);
#endif
    differing += CountDifferingScalar(a, b, counted, i, count, limit);
    return static_cast<std::uint32_t>(differing);
}

ShapeTransform ShapeTransform::From(const glm::mat4& meshToShape) {
    return {glm::mat3(meshToShape), glm::vec3(meshToShape[3])};
}

namespace {

// Moves the first `channels` channels of `texel` toward `source` by
// weight / 256, at least one step, so repeated soft strokes end exactly on the source.
inline void Blend(std::uint8_t* texel, const std::uint8_t* source, int weight, int channels) {
    for (int c = 0; c < channels; ++c) {
        // Rounds away from the texel: up toward a brighter source, down (the
        // arithmetic shift floors) toward a darker one.
        const int difference = source[c] - texel[c];
        const int step = (difference * weight + (difference > 0 ? 255 : 0)) >> 8;
        texel[c] = static_cast<std::uint8_t>(texel[c] + step);
    }
}

// Nearest-texel lookups of a texture of another size, in 16.16 fixed point.
// Holds plain values, so it can be copied into the loop that writes texels.
struct Sampler {
    const std::uint8_t* texels;
    std::size_t rowBytes;
    std::uint32_t stepX, stepY;
    Sampler(const Texture& t, int targetWidth, int targetHeight)
        : texels(t.texels.data()),
          rowBytes(static_cast<std::size_t>(t.width) * 4),
          stepX(static_cast<std::uint32_t>((static_cast<std::uint64_t>(t.width) << 16) / static_cast<std::uint64_t>(targetWidth))),
          stepY(static_cast<std::uint32_t>((static_cast<std::uint64_t>(t.height) << 16) / static_cast<std::uint64_t>(targetHeight))) {}
    const std::uint8_t* At(int row, int column) const {
        return texels + ((static_cast<std::uint32_t>(row) * stepY) >> 16) * rowBytes +
               ((static_cast<std::uint32_t>(column) * stepX) >> 16) * 4;
    }
};

// The affine map as plain floats, copied into the loops that write texels:
// those writes could alias anything read through a pointer.
struct Affine {
    float m00, m01, m02, o0, m10, m11, m12, o1, m20, m21, m22, o2;
    explicit Affine(const ShapeTransform& t)
        : m00(t.linear[0][0]), m01(t.linear[1][0]), m02(t.linear[2][0]), o0(t.offset.x),
          m10(t.linear[0][1]), m11(t.linear[1][1]), m12(t.linear[2][1]), o1(t.offset.y),
          m20(t.linear[0][2]), m21(t.linear[1][2]), m22(t.linear[2][2]), o2(t.offset.z) {}
    glm::vec3 Apply(float x, float y, float z) const {
        return {m00 * x + m01 * y + m02 * z + o0, m10 * x + m11 * y + m12 * z + o1, m20 * x + m21 * y + m22 * z + o2};
    }
};

// A box around a mesh-space box mapped into shape space.
struct ShapeBox {
    glm::vec3 centre, extent;
};

ShapeBox InShapeSpace(const glm::vec3& min, const glm::vec3& max, const ShapeTransform& t) {
    const glm::vec3 e = (max - min) * 0.5f;
    const glm::mat3 a = t.linear;
    return {t.Apply((min + max) * 0.5f),
            glm::vec3(std::abs(a[0][0]) * e.x + std::abs(a[1][0]) * e.y + std::abs(a[2][0]) * e.z,
                      std::abs(a[0][1]) * e.x + std::abs(a[1][1]) * e.y + std::abs(a[2][1]) * e.z,
                      std::abs(a[0][2]) * e.x + std::abs(a[1][2]) * e.y + std::abs(a[2][2]) * e.z)};
}

// How far a shape reaches into a tile.
enum class Reach { None, Partly, Whole };

// Texels [x0, x1) of rows [y0, y1).
struct TexelRect {
    int x0, x1, y0, y1;
    bool Meets(const TexelMap::Tile& t) const { return t.x0 < x1 && x0 < t.x1 && t.y0 < y1 && y0 < t.y1; }
};

// Side-by-side tiles a shape reaches alike.
struct Run {
    TexelRect texels;
    const TexelMap::Plane* plane;  // the tiles' plane, or null
    bool whole;                    // without a plane: the shape was judged to cover every tile whole
};

// A tile a shape reaches.
struct Reached {
    std::uint32_t tile;  // into map.tiles, which lie row by row
    bool whole;          // the shape covers it whole
};

// The tiles a shape reaches, in the map's order. `reaches` judges each
// group's box in shape space, then the boxes of the tiles of the groups it
// reaches. For a group on one plane, `reachOnPlane(plane, group's texels)`
// may instead give the texels the shape can reach there, or nothing to judge
// tile by tile.
template <class Reaches, class ReachOnPlane>
std::vector<Reached> ReachedTiles(const TexelMap& map, const ShapeTransform& t, Reaches&& reaches,
                                  ReachOnPlane&& reachOnPlane) {
    std::vector<Reached> reached;
    for (const TexelMap::TileGroup& group : map.groups) {
        if (reaches(InShapeSpace(group.min, group.max, t), false) == Reach::None) continue;
        const std::optional<TexelRect> onPlane =
            group.plane >= 0 ? reachOnPlane(map.planes[static_cast<std::size_t>(group.plane)],
                                            TexelRect{group.x0, group.x1, group.y0, group.y1})
                             : std::nullopt;
        for (std::size_t g = group.first; g < group.end; ++g) {
            const TexelMap::Tile& tile = map.tiles[map.groupedTiles[g]];
            if (onPlane) {
                if (onPlane->Meets(tile)) reached.push_back({map.groupedTiles[g], false});
                continue;
            }
            const Reach reach = reaches(InShapeSpace(tile.min, tile.max, t), tile.full);
            if (reach != Reach::None) reached.push_back({map.groupedTiles[g], reach == Reach::Whole});
        }
    }
    std::sort(reached.begin(), reached.end(), [](const Reached& a, const Reached& b) { return a.tile < b.tile; });
    return reached;
}

// Runs `shadeRun(run, wrote)` over the tiles the shape reaches (see
// ReachedTiles); it calls wrote(row) for each row it changed, which marks the
// row. Side-by-side tiles on the same plane, or on none with the same answer,
// make one run, so rows are worked in long sweeps rather than 16 texels at a
// time.
template <class Reaches, class ReachOnPlane, class ShadeRun>
bool ForEachReachedRun(const TexelMap& map, const ShapeTransform& t, std::span<std::uint64_t> rowVersions,
                       std::uint64_t version, Reaches&& reaches, ReachOnPlane&& reachOnPlane, ShadeRun&& shadeRun) {
    const std::vector<Reached> reached = ReachedTiles(map, t, reaches, reachOnPlane);
    const auto joins = [&](const Reached& left, const Reached& right) {
        const TexelMap::Tile& a = map.tiles[left.tile];
        const TexelMap::Tile& b = map.tiles[right.tile];
        const bool alike = a.plane >= 0 ? a.plane == b.plane : b.plane < 0 && left.whole == right.whole;
        return alike && a.y0 == b.y0 && a.x1 == b.x0;
    };
    bool reachedAny = false;
    const auto wrote = [&](int row) {
        reachedAny = true;
        rowVersions[static_cast<std::size_t>(row)] = version;
    };
    for (std::size_t first = 0; first < reached.size();) {
        std::size_t last = first;
        while (last + 1 < reached.size() && joins(reached[last], reached[last + 1])) ++last;
        const TexelMap::Tile& start = map.tiles[reached[first].tile];
        const TexelMap::Plane* plane = start.plane >= 0 ? &map.planes[static_cast<std::size_t>(start.plane)] : nullptr;
        const int x1 = map.tiles[reached[last].tile].x1;
        shadeRun(Run{{start.x0, x1, start.y0, start.y1}, plane, reached[first].whole}, wrote);
        first = last + 1;
    }
    return reachedAny;
}

// Each row of the run through `shadeRow(row)`, which returns whether it wrote.
template <class Wrote, class ShadeRow>
void ShadeEachRow(const Run& run, Wrote&& wrote, ShadeRow&& shadeRow) {
    for (int row = run.texels.y0; row < run.texels.y1; ++row)
        if (shadeRow(row)) wrote(row);
}

// What a sphere stamp needs per texel, as plain values.
struct SphereShading {
    Affine toShape;
    Sampler source;
    int full;     // the weight at full strength, 0..256
    float fade;   // 1 / softness
    float inner;  // squared radius inside which the source is copied as it is
    bool fetchAhead;  // whether rows are fetched before they are shaded, see kFetchAheadBytes
};

// Columns [first, end) of a row.
struct Span {
    int first, end;
    bool Empty() const { return first >= end; }
};

// Positions of texels from some column on, one array per axis.
struct Positions {
    const float *x, *y, *z;
};

// Where a span's texels lie in the ball: each source of squared distances, in
// the ball's unit space, gives them one (SquaredDistance), four or eight at a
// time (SquaredDistances4, SquaredDistances8) from a column on.

// Texels whose positions are read, `at` holding those from column x0 on.
struct ReadPositions {
    Affine toShape;
    Positions at;
    int x0;
};

// Texels along a row of a plane, where the squared distance is
// least + curvature * (column - centre)^2: worked out from that, rather than
// from each texel's position, it takes a fraction of the arithmetic.
struct AlongPlaneRow {
    float least, curvature, centre;
};

inline float SquaredDistance(const ReadPositions& r, int column) {
    const auto k = static_cast<std::size_t>(column - r.x0);
    const glm::vec3 u = r.toShape.Apply(r.at.x[k], r.at.y[k], r.at.z[k]);
    return u.x * u.x + u.y * u.y + u.z * u.z;
}

inline float SquaredDistance(const AlongPlaneRow& a, int column) {
    const float t = static_cast<float>(column) - a.centre;
    return a.least + a.curvature * (t * t);
}

// One texel at squared distance d2 from the ball's centre, in its unit space:
// blends the source in by how deep inside the ball it lies.
inline bool ShadeSphereTexel(const SphereShading& s, float d2, int row, int column, std::uint8_t* texel) {
    if (!(d2 < 1.0f)) return false;  // also rejects the NaN of uncovered texels
    if (s.full == 256 && d2 <= s.inner) {
        std::memcpy(texel, s.source.At(row, column), 4);
        return true;
    }
    const float edge = std::min(1.0f, (1.0f - std::sqrt(d2)) * s.fade);
    const int weight = static_cast<int>(static_cast<float>(s.full) * edge + 0.5f);
    if (weight <= 0) return false;
    Blend(texel, s.source.At(row, column), weight, 4);
    return true;
}

#if defined(__SSE2__)
// Four texels at once, with the arithmetic of SquaredDistance and
// ShadeSphereTexel in each lane (the same operations in the same order, so the
// results match bit for bit).

inline __m128 Dot3(float a, float b, float c, float d, __m128 x, __m128 y, __m128 z) {
    return _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(a), x), _mm_mul_ps(_mm_set1_ps(b), y)),
                                 _mm_mul_ps(_mm_set1_ps(c), z)),
                      _mm_set1_ps(d));
}

inline __m128 SquaredDistances4(const ReadPositions& r, int column) {
    const auto k = static_cast<std::size_t>(column - r.x0);
    const Affine& a = r.toShape;
    const __m128 x = _mm_loadu_ps(r.at.x + k), y = _mm_loadu_ps(r.at.y + k), z = _mm_loadu_ps(r.at.z + k);
    const __m128 ux = Dot3(a.m00, a.m01, a.m02, a.o0, x, y, z);
    const __m128 uy = Dot3(a.m10, a.m11, a.m12, a.o1, x, y, z);
    const __m128 uz = Dot3(a.m20, a.m21, a.m22, a.o2, x, y, z);
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(ux, ux), _mm_mul_ps(uy, uy)), _mm_mul_ps(uz, uz));
}

inline __m128 SquaredDistances4(const AlongPlaneRow& a, int column) {
    const __m128 columns = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(column), _mm_setr_epi32(0, 1, 2, 3)));
    const __m128 t = _mm_sub_ps(columns, _mm_set1_ps(a.centre));
    return _mm_add_ps(_mm_set1_ps(a.least), _mm_mul_ps(_mm_set1_ps(a.curvature), _mm_mul_ps(t, t)));
}

// Each texel's weight: 0 leaves it as it is, 256 copies the source.
inline __m128i SphereWeights4(const SphereShading& s, __m128 d2) {
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 edge = _mm_min_ps(_mm_mul_ps(_mm_sub_ps(one, _mm_sqrt_ps(d2)), _mm_set1_ps(s.fade)), one);
    __m128i weights =
        _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(static_cast<float>(s.full)), edge), _mm_set1_ps(0.5f)));
    if (s.full == 256) {
        const __m128i copied = _mm_castps_si128(_mm_cmple_ps(d2, _mm_set1_ps(s.inner)));
        weights = _mm_or_si128(_mm_and_si128(copied, _mm_set1_epi32(256)), _mm_andnot_si128(copied, weights));
    }
    return _mm_and_si128(weights, _mm_castps_si128(_mm_cmplt_ps(d2, one)));  // false for NaN too
}

inline __m128i LoadSource4(const Sampler& source, int row, int column) {
    if (source.stepX == 1u << 16) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(source.At(row, column)));
    std::int32_t texels[4];
    for (int k = 0; k < 4; ++k) std::memcpy(&texels[k], source.At(row, column + k), 4);
    return _mm_setr_epi32(texels[0], texels[1], texels[2], texels[3]);
}

// Blend for four texels, each with its own weight.
inline __m128i Blend4(__m128i texels, __m128i source, __m128i weights) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i up = _mm_subs_epu8(source, texels);
    const __m128i down = _mm_subs_epu8(texels, source);
    const __m128i distance = _mm_or_si128(up, down);
    // Each texel's weight in its four 16-bit channel lanes.
    const __m128i narrow = _mm_packs_epi32(weights, weights);
    const __m128i pairs = _mm_unpacklo_epi16(narrow, narrow);
    const __m128i low = _mm_unpacklo_epi32(pairs, pairs);
    const __m128i high = _mm_unpackhi_epi32(pairs, pairs);
    // distance x weight stays below 65281, so it fits 16-bit lanes; + 255 rounds the step away from the texel.
    const __m128i bias = _mm_set1_epi16(255);
    const __m128i stepLow = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(distance, zero), low), bias), 8);
    const __m128i stepHigh =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(distance, zero), high), bias), 8);
    const __m128i step = _mm_packus_epi16(stepLow, stepHigh);
    const __m128i brighter = _mm_cmpeq_epi8(down, zero);  // the source is at least the texel
    return _mm_or_si128(_mm_and_si128(brighter, _mm_adds_epu8(texels, step)),
                        _mm_andnot_si128(brighter, _mm_subs_epu8(texels, step)));
}
#endif

#if defined(WT_PAINT_AVX2)
// Eight texels at once: the four-texel steps above on 256-bit registers, the
// same operations in the same order (no fused multiply-add), so the results
// still match bit for bit. Each 128-bit half holds four texels and their four
// weights, so the packs and unpacks of Blend4, which work within halves, do
// the same for each half.
#define WT_AVX2 __attribute__((target("avx2")))

WT_AVX2 inline __m256 Dot3x8(float a, float b, float c, float d, __m256 x, __m256 y, __m256 z) {
    return _mm256_add_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(a), x), _mm256_mul_ps(_mm256_set1_ps(b), y)),
                      _mm256_mul_ps(_mm256_set1_ps(c), z)),
        _mm256_set1_ps(d));
}

WT_AVX2 inline __m256 SquaredDistances8(const ReadPositions& r, int column) {
    const auto k = static_cast<std::size_t>(column - r.x0);
    const Affine& a = r.toShape;
    const __m256 x = _mm256_loadu_ps(r.at.x + k), y = _mm256_loadu_ps(r.at.y + k), z = _mm256_loadu_ps(r.at.z + k);
    const __m256 ux = Dot3x8(a.m00, a.m01, a.m02, a.o0, x, y, z);
    const __m256 uy = Dot3x8(a.m10, a.m11, a.m12, a.o1, x, y, z);
    const __m256 uz = Dot3x8(a.m20, a.m21, a.m22, a.o2, x, y, z);
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ux, ux), _mm256_mul_ps(uy, uy)), _mm256_mul_ps(uz, uz));
}

WT_AVX2 inline __m256 SquaredDistances8(const AlongPlaneRow& a, int column) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 t = _mm256_sub_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(column), lanes)),
                                   _mm256_set1_ps(a.centre));
    return _mm256_add_ps(_mm256_set1_ps(a.least), _mm256_mul_ps(_mm256_set1_ps(a.curvature), _mm256_mul_ps(t, t)));
}

// Each texel's weight: 0 leaves it as it is, 256 copies the source.
WT_AVX2 inline __m256i SphereWeights8(const SphereShading& s, __m256 d2) {
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 edge = _mm256_min_ps(_mm256_mul_ps(_mm256_sub_ps(one, _mm256_sqrt_ps(d2)), _mm256_set1_ps(s.fade)), one);
    __m256i weights = _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(static_cast<float>(s.full)), edge), _mm256_set1_ps(0.5f)));
    if (s.full == 256) {
        const __m256i copied = _mm256_castps_si256(_mm256_cmp_ps(d2, _mm256_set1_ps(s.inner), _CMP_LE_OQ));
        weights = _mm256_blendv_epi8(weights, _mm256_set1_epi32(256), copied);
    }
    return _mm256_and_si256(weights, _mm256_castps_si256(_mm256_cmp_ps(d2, one, _CMP_LT_OQ)));  // false for NaN too
}

WT_AVX2 inline __m256i LoadSource8(const Sampler& source, int row, int column) {
    if (source.stepX == 1u << 16) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source.At(row, column)));
    std::int32_t texels[8];
    for (int k = 0; k < 8; ++k) std::memcpy(&texels[k], source.At(row, column + k), 4);
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels));
}

// Blend for eight texels, each with its own weight.
WT_AVX2 inline __m256i Blend8(__m256i texels, __m256i source, __m256i weights) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i down = _mm256_subs_epu8(texels, source);
    const __m256i distance = _mm256_or_si256(_mm256_subs_epu8(source, texels), down);
    const __m256i narrow = _mm256_packs_epi32(weights, weights);
    const __m256i pairs = _mm256_unpacklo_epi16(narrow, narrow);
    const __m256i low = _mm256_unpacklo_epi32(pairs, pairs);
    const __m256i high = _mm256_unpackhi_epi32(pairs, pairs);
    const __m256i bias = _mm256_set1_epi16(255);
    const __m256i stepLow =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(distance, zero), low), bias), 8);
    const __m256i stepHigh =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(distance, zero), high), bias), 8);
    const __m256i step = _mm256_packus_epi16(stepLow, stepHigh);
    const __m256i brighter = _mm256_cmpeq_epi8(down, zero);
    return _mm256_blendv_epi8(_mm256_subs_epu8(texels, step), _mm256_adds_epu8(texels, step), brighter);
}

// Eight texels a step from x0; returns where it stopped, leaving the rest to the caller.
template <class Distances>
WT_AVX2 int ShadeSphereSpanAvx2(const SphereShading& shading, const Distances& distances, std::uint8_t* texels, int row,
                                int x0, int x1, bool& wrote) {
    // Copies no texel store can alias, so they stay in registers through the loop.
    const SphereShading s = shading;
    const Distances d = distances;
    bool any = false;
    int column = x0;
    for (; column + 8 <= x1; column += 8) {
        const auto i = static_cast<std::size_t>(column);
        const __m256 d2 = SquaredDistances8(d, column);
        if (_mm256_movemask_ps(_mm256_cmp_ps(d2, _mm256_set1_ps(1.0f), _CMP_LT_OQ)) == 0) continue;  // all eight outside
        auto* at = reinterpret_cast<__m256i*>(texels + i * 4);
        if (s.full == 256 && _mm256_movemask_ps(_mm256_cmp_ps(d2, _mm256_set1_ps(s.inner), _CMP_LE_OQ)) == 0xFF) {
            _mm256_storeu_si256(at, LoadSource8(s.source, row, column));  // all eight copy the source
            any = true;
            continue;
        }
        const __m256i weights = SphereWeights8(s, d2);
        if (_mm256_testz_si256(weights, weights)) continue;
        _mm256_storeu_si256(at, Blend8(_mm256_loadu_si256(at), LoadSource8(s.source, row, column), weights));
        any = true;
    }
    wrote = wrote || any;
    return column;
}
#undef WT_AVX2
#endif

// Texels [x0, x1) of a row take the source as it is.
bool CopySourceRow(const Sampler& source, Texture& target, int row, int x0, int x1) {
    std::uint8_t* texels = target.Row(row) + static_cast<std::size_t>(x0) * 4;
    if (source.stepX == 1u << 16) {
        std::memcpy(texels, source.At(row, x0), static_cast<std::size_t>(x1 - x0) * 4);
        return true;
    }
    for (int column = x0; column < x1; ++column, texels += 4) std::memcpy(texels, source.At(row, column), 4);
    return true;
}

// How many rows ahead of the one being shaded its texels and positions are
// fetched: on a large texture a stamp's rows lie far apart in memory, and each
// would otherwise start by waiting for memory.
constexpr int kPrefetchRows = 2;
// Textures from this size on, with their sources, do not stay in the caches
// from one stamp to the next; smaller ones mostly do, and fetching ahead
// would only cost.
constexpr std::size_t kFetchAheadBytes = std::size_t{8} << 20;

// Asks for the cache line holding `at`. In asm on x86, because GCC 12's dead
// code pass removed every __builtin_prefetch of these kernels.
inline void FetchLine(const void* at) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const std::uint8_t*>(at)));
#else
    __builtin_prefetch(at);
#endif
}

// Calls fetch(column) for a column in each cache line of 16 texels (or
// floats) that columns [x0, x1) touch, the last one too.
template <class Fetch>
void ForEachLine(int x0, int x1, Fetch&& fetch) {
    for (int column = x0; column < x1 + 15; column += 16) fetch(std::min(column, x1 - 1));
}

// Columns [x0, x1) of a row of the target and the source; false when the row
// is not fetched (a small texture, or past the last row).
bool PrefetchTexels(const SphereShading& s, const Texture& target, int row, int x0, int x1) {
    if (!s.fetchAhead || row >= target.height) return false;
    ForEachLine(x0, x1, [&](int column) {
        FetchLine(target.Row(row) + static_cast<std::size_t>(column) * 4);
        FetchLine(s.source.At(row, column));
    });
    return true;
}

// The texels and their positions.
void PrefetchRow(const SphereShading& s, const TexelMap& map, const Texture& target, int row, int x0, int x1) {
    if (!PrefetchTexels(s, target, row, x0, x1)) return;
    const std::size_t start = map.Index(0, row);
    ForEachLine(x0, x1, [&](int column) {
        const std::size_t i = start + static_cast<std::size_t>(column);
        FetchLine(map.x.data() + i);
        FetchLine(map.y.data() + i);
        FetchLine(map.z.data() + i);
    });
}

// Texels [x0, x1) of a row, where `distances` says they lie.
template <class Distances>
bool ShadeSphereSpan(const SphereShading& s, const Distances& distances, std::uint8_t* texels, int row, int x0, int x1) {
    bool wrote = false;
    int column = x0;
#if defined(WT_PAINT_AVX2)
    if (HasAvx2()) column = ShadeSphereSpanAvx2(s, distances, texels, row, x0, x1, wrote);
#endif
#if defined(__SSE2__)
    for (; column + 4 <= x1; column += 4) {
        const auto i = static_cast<std::size_t>(column);
        const __m128 d2 = SquaredDistances4(distances, column);
        if (_mm_movemask_ps(_mm_cmplt_ps(d2, _mm_set1_ps(1.0f))) == 0) continue;  // all four outside
        auto* at = reinterpret_cast<__m128i*>(texels + i * 4);
        if (s.full == 256 && _mm_movemask_ps(_mm_cmple_ps(d2, _mm_set1_ps(s.inner))) == 0xF) {
            _mm_storeu_si128(at, LoadSource4(s.source, row, column));  // all four copy the source
            wrote = true;
            continue;
        }
        const __m128i weights = SphereWeights4(s, d2);
        if (_mm_movemask_epi8(_mm_cmpgt_epi32(weights, _mm_setzero_si128())) == 0) continue;
        _mm_storeu_si128(at, Blend4(_mm_loadu_si128(at), LoadSource4(s.source, row, column), weights));
        wrote = true;
    }
#endif
    for (; column < x1; ++column)
        wrote |= ShadeSphereTexel(s, SquaredDistance(distances, column), row, column,
                                  texels + static_cast<std::size_t>(column) * 4);
    return wrote;
}

bool ShadeSphereRow(const SphereShading& s, const TexelMap& map, Texture& target, int row, int x0, int x1) {
    PrefetchRow(s, map, target, row + kPrefetchRows, x0, x1);
    const std::size_t start = map.Index(x0, row);
    const ReadPositions positions{s.toShape, {map.x.data() + start, map.y.data() + start, map.z.data() + start}, x0};
    return ShadeSphereSpan(s, positions, target.Row(row), row, x0, x1);
}

// A ball against texels on one plane. In the ball's space the texel at
// (column, row) sits at origin + row * down + column * across, so along a row
// its squared distance is a quadratic, solved once per row.
class BallOnPlane {
public:
    // `area`: the texels it will be asked about.
    BallOnPlane(const SphereShading& s, const TexelMap::Plane& plane, const TexelRect& area) : area_(area) {
        const Affine& a = s.toShape;
        const glm::dmat3 linear(a.m00, a.m10, a.m20, a.m01, a.m11, a.m21, a.m02, a.m12, a.m22);
        origin_ = linear * glm::dvec3(plane.origin) + glm::dvec3(a.o0, a.o1, a.o2);
        down_ = linear * glm::dvec3(plane.perRow);
        across_ = linear * glm::dvec3(plane.perColumn);
        acrossSquared_ = glm::dot(across_, across_);
        // The shading works distances out in float from AlongPlaneRow; where
        // one is 1 or less this bounds its rounding. Most of it comes from
        // column - centre, rounded to a unit in the last place of the larger.
        const double widest = std::max(area.x1, 1);  // columns are never negative
        slack_ = 1e-6 + 4e-7 * std::sqrt(acrossSquared_) * widest;
        inner_ = s.full == 256 ? static_cast<double>(s.inner) - slack_ : -1.0;
    }

    // Where a row meets the ball.
    struct Row {
        Span reach;           // the columns whose squared distance may be below 1: the only ones visited
        Span core;            // those of reach surely inside the part that copies; empty at reach's end when there is none
        AlongPlaneRow along;  // the squared distances of reach's texels, for the shading
    };
    Row At(int row) const {
        const Quadratic q = Along(row);
        const Span reach = Below(q, 1.0 + slack_, area_.x0, area_.x1);
        Span core = inner_ > 0.0 ? Below(q, inner_, reach.first, reach.end) : Span{reach.end, reach.end};
        if (core.Empty()) core = {reach.end, reach.end};
        return {reach, core,
                {static_cast<float>(q.least), static_cast<float>(q.curvature), static_cast<float>(q.centre)}};
    }

    // The texels of the area the ball may reach, a texel wider all round;
    // nullopt when the plane's rows and columns run (nearly) the same way.
    std::optional<TexelRect> Bounds() const {
        // Squared distance at (c, r): [c r] G [c r]' + 2 g.[c r] + |origin|^2, least at -G^-1 g.
        const double cc = acrossSquared_, cr = glm::dot(across_, down_), rr = glm::dot(down_, down_);
        const double determinant = cc * rr - cr * cr;
        if (!(determinant > 1e-9 * cc * rr)) return std::nullopt;
        const double gc = glm::dot(across_, origin_), gr = glm::dot(down_, origin_);
        const double c = (-rr * gc + cr * gr) / determinant, r = (cr * gc - cc * gr) / determinant;
        const double room = 1.0 + slack_ - (glm::dot(origin_, origin_) + gc * c + gr * r);
        if (!(room >= 0.0)) return TexelRect{area_.x0, area_.x0, area_.y0, area_.y0};
        const double halfWidth = std::sqrt(room * rr / determinant), halfHeight = std::sqrt(room * cc / determinant);
        const auto clamped = [](double v, int lo, int hi) {
            return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
        };
        return TexelRect{clamped(std::floor(c - halfWidth) - 1.0, area_.x0, area_.x1),
                         clamped(std::ceil(c + halfWidth) + 2.0, area_.x0, area_.x1),
                         clamped(std::floor(r - halfHeight) - 1.0, area_.y0, area_.y1),
                         clamped(std::ceil(r + halfHeight) + 2.0, area_.y0, area_.y1)};
    }

private:
    // The squared distance along a row: least + curvature * (column - centre)^2.
    struct Quadratic {
        double least, curvature, centre;
    };
    Quadratic Along(int row) const {
        const glm::dvec3 start = origin_ + down_ * static_cast<double>(row);
        if (!(acrossSquared_ > 0.0)) return {glm::dot(start, start), 0.0, 0.0};
        const double centre = -glm::dot(start, across_) / acrossSquared_;
        const glm::dvec3 nearest = start + across_ * centre;
        return {glm::dot(nearest, nearest), acrossSquared_, centre};
    }

    // The columns of [x0, x1) whose squared distance is at most `limit`.
    static Span Below(const Quadratic& q, double limit, int x0, int x1) {
        const double room = limit - q.least;
        if (!(room >= 0.0)) return {x0, x0};
        if (!(q.curvature > 0.0)) return {x0, x1};
        const double half = std::sqrt(room / q.curvature);
        const auto clamped = [&](double c) {
            return static_cast<int>(std::clamp(c, static_cast<double>(x0), static_cast<double>(x1)));
        };
        return {clamped(std::ceil(q.centre - half)), clamped(std::floor(q.centre + half) + 1.0)};
    }

    TexelRect area_;
    glm::dvec3 origin_, down_, across_;
    double acrossSquared_;
    double slack_;  // more than the rounding of a texel's squared distance as the shading works it out
    double inner_;  // the core's limit; below zero without one
};

int RoundUpToEight(int n) { return (n + 7) & ~7; }

// A run of tiles on one plane: only the columns the ball may reach are
// visited. Those well inside the part that copies are copied as they are; the
// rims around them are shaded texel by texel.
void ShadeSphereRunOnPlane(const SphereShading& s, const TexelMap::Plane& plane, Texture& target, const Run& run,
                           const auto& wrote) {
    const BallOnPlane ball(s, plane, run.texels);
    for (int row = run.texels.y0; row < run.texels.y1; ++row) {
        const BallOnPlane::Row meets = ball.At(row);
        const Span reach = meets.reach, core = meets.core;
        if (reach.Empty()) continue;
        // The rows just ahead meet the ball in nearly the same columns.
        PrefetchTexels(s, target, row + kPrefetchRows, reach.first, reach.end);
        // Rims widened to whole steps of eight for the wide loop: shading a
        // texel outside the ball leaves it, and shading a core texel copies it.
        Span left{reach.first, core.first}, right{core.end, reach.end};
        const int leftLimit = core.Empty() ? run.texels.x1 : core.end;
        left.end = std::min(left.first + RoundUpToEight(left.end - left.first), leftLimit);
        if (!core.Empty()) right.first = std::max(right.end - RoundUpToEight(right.end - right.first), left.end);
        std::uint8_t* texels = target.Row(row);
        bool changed = ShadeSphereSpan(s, meets.along, texels, row, left.first, left.end);
        if (left.end < right.first) changed = CopySourceRow(s.source, target, row, left.end, right.first) || changed;
        changed = ShadeSphereSpan(s, meets.along, texels, row, right.first, right.end) || changed;
        if (changed) wrote(row);
    }
}

int Weight(float strength) { return static_cast<int>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 256.0f)); }

}  // namespace

bool Stamp(const TexelMap& map, Texture& target, const SphereStamp& stamp, std::span<std::uint64_t> rowVersions,
           std::uint64_t version) {
    if (!stamp.source || stamp.source->width <= 0 || stamp.source->height <= 0 || map.width <= 0 || map.height <= 0)
        return false;
    if (target.width != map.width || target.height != map.height) return false;
    const float softness = std::clamp(stamp.softness, 1e-4f, 1.0f);
    const SphereShading shading{Affine(stamp.toShape),
                                Sampler(*stamp.source, map.width, map.height),
                                Weight(stamp.strength),
                                1.0f / softness,
                                (1.0f - softness) * (1.0f - softness),
                                target.texels.size() >= kFetchAheadBytes};
    // A filled tile wholly inside the part that copies needs no per-texel test;
    // the margin keeps rounding in the texels' distances from mattering.
    const float copied = shading.full == 256 ? shading.inner * 0.999f : -1.0f;
    const auto reaches = [copied](const ShapeBox& box, bool full) {
        const glm::vec3 nearest = glm::max(glm::abs(box.centre) - box.extent, glm::vec3(0.0f));
        if (glm::dot(nearest, nearest) > 1.0f) return Reach::None;
        const glm::vec3 farthest = glm::abs(box.centre) + box.extent;
        return full && glm::dot(farthest, farthest) <= copied ? Reach::Whole : Reach::Partly;
    };
    const auto reachOnPlane = [&](const TexelMap::Plane& plane, const TexelRect& texels) {
        return BallOnPlane(shading, plane, texels).Bounds();
    };
    const auto shadeRun = [&](const Run& run, const auto& wrote) {
        if (run.plane) return ShadeSphereRunOnPlane(shading, *run.plane, target, run, wrote);
        ShadeEachRow(run, wrote, [&](int row) {
            const TexelRect& texels = run.texels;
            if (run.whole) return CopySourceRow(shading.source, target, row, texels.x0, texels.x1);
            return ShadeSphereRow(shading, map, target, row, texels.x0, texels.x1);
        });
    };
    return ForEachReachedRun(map, stamp.toShape, rowVersions, version, reaches, reachOnPlane, shadeRun);
}

bool Stamp(const TexelMap& map, Texture& target, const DecalStamp& stamp, std::span<std::uint64_t> rowVersions,
           std::uint64_t version) {
    if (!stamp.image || stamp.image->width <= 0 || stamp.image->height <= 0) return false;
    const Texture& image = *stamp.image;
    const int full = Weight(stamp.strength);
    const glm::vec2 size(static_cast<float>(image.width), static_cast<float>(image.height));
    if (target.width != map.width || target.height != map.height) return false;
    const auto reaches = [](const ShapeBox& box, bool) {
        return glm::all(glm::lessThanEqual(glm::abs(box.centre) - box.extent, glm::vec3(1.0f))) ? Reach::Partly
                                                                                                 : Reach::None;
    };
    const Affine toShape(stamp.toShape);
    const auto shadeRow = [&](int row, int x0, int x1) {
        const std::size_t start = map.Index(0, row);
        std::uint8_t* texels = target.Row(row);
        bool wrote = false;
        for (int column = x0; column < x1; ++column) {
            const std::size_t i = start + static_cast<std::size_t>(column);
            const glm::vec3 u = toShape.Apply(map.x[i], map.y[i], map.z[i]);
            if (!(std::abs(u.x) <= 1.0f && std::abs(u.y) <= 1.0f && std::abs(u.z) <= 1.0f)) continue;
            const glm::vec2 at = glm::min((glm::vec2(u) + 1.0f) * 0.5f * size, size - 1.0f);
            const std::uint8_t* source = image.Row(static_cast<int>(at.y)) + static_cast<std::size_t>(at.x) * 4;
            const int weight = (full * source[3] + 127) / 255;
            if (weight <= 0) continue;
            Blend(texels + static_cast<std::size_t>(column) * 4, source, weight, 3);  // the image's alpha is its coverage, not paint
            wrote = true;
        }
        return wrote;
    };
    // Decals judge tile by tile.
    const auto reachOnPlane = [](const TexelMap::Plane&, const TexelRect&) { return std::optional<TexelRect>(); };
    const auto shadeRun = [&](const Run& run, const auto& wrote) {
        ShadeEachRow(run, wrote, [&](int row) { return shadeRow(row, run.texels.x0, run.texels.x1); });
    };
    return ForEachReachedRun(map, stamp.toShape, rowVersions, version, reaches, reachOnPlane, shadeRun);
}

}  // namespace wt::PaintKernels
