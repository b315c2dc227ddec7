#include "platform/paint/PaintKernels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

// 16 texels a step; returns how many it handled, leaving the rest to the caller.
std::size_t CountDifferingSse2(const std::uint8_t* a, const std::uint8_t* b, const std::uint32_t* counted,
                               std::size_t from, std::size_t count, int limit, std::uint64_t& differing) {
    const __m128i limits = _mm_set1_epi32(limit);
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
        differing += static_cast<std::uint64_t>(std::popcount(differs & bits));
    }
    return i;
}
#endif

#if defined(WT_PAINT_AVX2)
// Eight texels: the sums of their four channel differences, as 32-bit lanes.
__attribute__((target("avx2"))) inline __m256i DifferenceSums8(__m256i x, __m256i y) {
    const __m256i absolute = _mm256_or_si256(_mm256_subs_epu8(x, y), _mm256_subs_epu8(y, x));
    return _mm256_madd_epi16(_mm256_maddubs_epi16(absolute, _mm256_set1_epi8(1)), _mm256_set1_epi16(1));
}

// 32 texels a step; returns how many it handled, leaving the rest to the caller.
// Each block is loaded once: compared byte for byte first (what the brush has
// not reached equals the reference exactly) and summed only when it differs.
__attribute__((target("avx2,popcnt"))) std::size_t CountDifferingAvx2(const std::uint8_t* a, const std::uint8_t* b,
                                                                       const std::uint32_t* counted, std::size_t count,
                                                                       int limit, std::uint64_t& differing) {
    // Sums stay below 1021, so the comparison can run on 16-bit lanes.
    const __m256i limits = _mm256_set1_epi16(static_cast<short>(std::clamp(limit, -32768, 32767)));
    // Packing works within 128-bit halves; this puts the 32 results back in texel order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const std::uint32_t bits = counted[i / 32];
        if (bits == 0) continue;
        __m256i x[4], y[4];
        __m256i unequal = _mm256_setzero_si256();
        for (int k = 0; k < 4; ++k) {
            x[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i * 4 + static_cast<std::size_t>(k) * 32));
            y[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i * 4 + static_cast<std::size_t>(k) * 32));
            unequal = _mm256_or_si256(unequal, _mm256_xor_si256(x[k], y[k]));
        }
        if (_mm256_testz_si256(unequal, unequal)) continue;
        const __m256i low = _mm256_packs_epi32(DifferenceSums8(x[0], y[0]), DifferenceSums8(x[1], y[1]));
        const __m256i high = _mm256_packs_epi32(DifferenceSums8(x[2], y[2]), DifferenceSums8(x[3], y[3]));
        const __m256i differs = _mm256_packs_epi16(_mm256_cmpgt_epi16(low, limits), _mm256_cmpgt_epi16(high, limits));
        const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_permutevar8x32_epi32(differs, order)));
        differing += static_cast<std::uint64_t>(__builtin_popcount(mask & bits));
    }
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

// The tile's bounds mapped into shape space: a box around the mapped tile.
void TileInShapeSpace(const TexelMap::Tile& tile, const ShapeTransform& t, glm::vec3& centre, glm::vec3& extent) {
    const glm::vec3 c = (tile.min + tile.max) * 0.5f;
    const glm::vec3 e = (tile.max - tile.min) * 0.5f;
    centre = t.Apply(c);
    const glm::mat3 a = t.linear;
    extent = glm::vec3(std::abs(a[0][0]) * e.x + std::abs(a[1][0]) * e.y + std::abs(a[2][0]) * e.z,
                       std::abs(a[0][1]) * e.x + std::abs(a[1][1]) * e.y + std::abs(a[2][1]) * e.z,
                       std::abs(a[0][2]) * e.x + std::abs(a[1][2]) * e.y + std::abs(a[2][2]) * e.z);
}

// Runs `shade(u, row, column, texel)` for every texel of every tile that
// `reaches` lets through; marks the rows of tiles where shade wrote.
template <class Reaches, class Shade>
bool ForEachTexel(const TexelMap& map, Texture& target, const ShapeTransform& t, std::span<std::uint64_t> rowVersions,
                  std::uint64_t version, Reaches&& reaches, Shade&& shade) {
    if (target.width != map.width || target.height != map.height) return false;
    // Locals, since the texel writes below could alias anything read through a pointer.
    const float m00 = t.linear[0][0], m01 = t.linear[1][0], m02 = t.linear[2][0], o0 = t.offset.x;
    const float m10 = t.linear[0][1], m11 = t.linear[1][1], m12 = t.linear[2][1], o1 = t.offset.y;
    const float m20 = t.linear[0][2], m21 = t.linear[1][2], m22 = t.linear[2][2], o2 = t.offset.z;
    bool reachedAny = false;
    for (const TexelMap::Tile& tile : map.tiles) {
        glm::vec3 centre, extent;
        TileInShapeSpace(tile, t, centre, extent);
        if (!reaches(centre, extent)) continue;
        bool wrote = false;
        for (int row = tile.y0; row < tile.y1; ++row) {
            const std::size_t start = map.Index(0, row);
            const float* xs = map.x.data() + start;
            const float* ys = map.y.data() + start;
            const float* zs = map.z.data() + start;
            std::uint8_t* texels = target.Row(row);
            for (int column = tile.x0; column < tile.x1; ++column) {
                const auto i = static_cast<std::size_t>(column);
                const float x = xs[i], y = ys[i], z = zs[i];
                const glm::vec3 u(m00 * x + m01 * y + m02 * z + o0, m10 * x + m11 * y + m12 * z + o1,
                                  m20 * x + m21 * y + m22 * z + o2);
                wrote |= shade(u, row, column, texels + i * 4);
            }
        }
        if (!wrote) continue;
        reachedAny = true;
        for (int row = tile.y0; row < tile.y1; ++row) rowVersions[static_cast<std::size_t>(row)] = version;
    }
    return reachedAny;
}

int Weight(float strength) { return static_cast<int>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 256.0f)); }

}  // namespace

bool Stamp(const TexelMap& map, Texture& target, const SphereStamp& stamp, std::span<std::uint64_t> rowVersions,
           std::uint64_t version) {
    if (!stamp.source || stamp.source->width <= 0 || stamp.source->height <= 0 || map.width <= 0 || map.height <= 0)
        return false;
    const Sampler source(*stamp.source, map.width, map.height);
    const int full = Weight(stamp.strength);
    const float softness = std::clamp(stamp.softness, 1e-4f, 1.0f);
    const float fade = 1.0f / softness;
    const float inner = (1.0f - softness) * (1.0f - softness);  // inside it, the source is copied as it is
    const auto reaches = [](const glm::vec3& centre, const glm::vec3& extent) {
        const glm::vec3 nearest = glm::max(glm::abs(centre) - extent, glm::vec3(0.0f));
        return glm::dot(nearest, nearest) <= 1.0f;
    };
    const auto shade = [=](const glm::vec3& u, int row, int column, std::uint8_t* texel) {
        const float d2 = glm::dot(u, u);
        if (!(d2 < 1.0f)) return false;  // also rejects the NaN of uncovered texels
        if (full == 256 && d2 <= inner) {
            std::memcpy(texel, source.At(row, column), 4);
            return true;
        }
        const float edge = std::min(1.0f, (1.0f - std::sqrt(d2)) * fade);
        const int weight = static_cast<int>(static_cast<float>(full) * edge + 0.5f);
        if (weight <= 0) return false;
        Blend(texel, source.At(row, column), weight, 4);
        return true;
    };
    return ForEachTexel(map, target, stamp.toShape, rowVersions, version, reaches, shade);
}

bool Stamp(const TexelMap& map, Texture& target, const DecalStamp& stamp, std::span<std::uint64_t> rowVersions,
           std::uint64_t version) {
    if (!stamp.image || stamp.image->width <= 0 || stamp.image->height <= 0) return false;
    const Texture& image = *stamp.image;
    const int full = Weight(stamp.strength);
    const glm::vec2 size(static_cast<float>(image.width), static_cast<float>(image.height));
    const auto reaches = [](const glm::vec3& centre, const glm::vec3& extent) {
        return glm::all(glm::lessThanEqual(glm::abs(centre) - extent, glm::vec3(1.0f)));
    };
    const auto shade = [&](const glm::vec3& u, int, int, std::uint8_t* texel) {
        if (!(std::abs(u.x) <= 1.0f && std::abs(u.y) <= 1.0f && std::abs(u.z) <= 1.0f)) return false;
        const glm::vec2 at = glm::min((glm::vec2(u) + 1.0f) * 0.5f * size, size - 1.0f);
        const std::uint8_t* source = image.Row(static_cast<int>(at.y)) + static_cast<std::size_t>(at.x) * 4;
        const int weight = (full * source[3] + 127) / 255;
        if (weight <= 0) return false;
        Blend(texel, source, weight, 3);  // the image's alpha is its coverage, not paint
        return true;
    };
    return ForEachTexel(map, target, stamp.toShape, rowVersions, version, reaches, shade);
}

}  // namespace wt::PaintKernels
