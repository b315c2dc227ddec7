/*
 * Holds the GLSL text of the lit, shadow, sky, particle, post and UI passes, as vertex and
 * fragment pairs. The two halves of a pair meet by name, so an output of the vertex stage has to
 * keep the name and type of the fragment stage's input. The lit and shadow vertex stages both
 * start with the skinning text, so a skinned vertex lands in the same place in the shadow map as
 * on screen. SKINNED, SHADOW_TAPS and FXAA are tested with #if, so they need a value in each
 * program whose text tests them.
 */
#pragma once
#include <string>

// GLSL ES 3.00 sources, shared by desktop Mesa and Android; GlProgram puts the
// #version line and a variant's defines before each.
namespace wt::GlShaders {

// The SKINNED variant of the lit and shadow passes moves each vertex by up to
// four joints of its skin, by weight; rigid meshes use the variant without.
inline constexpr const char* kSkinning = R"(
#if SKINNED
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uJoints[48];
mat4 Skin() {
    return aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +
           aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];
}
#else
mat4 Skin() { return mat4(1.0); }
#endif
)";

// The skinning text comes first because main calls Skin(), and it takes attribute locations 4 and
// 5, after the four used here. The skin acts in model space, before uModel. The weights of a
// vertex should sum to 1, or the blended matrix scales its position. vNormal leaves here without
// unit length; the fragment stage normalises it after interpolation.
inline const std::string kLitVertex = std::string(kSkinning) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightSpace;
void main() {
    mat4 skin = Skin();
    vec4 world = uModel * skin * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * mat3(skin) * aNormal;
    vUv = aUv;
    vColor = aColor;
    vLightSpace = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// SHADOW_TAPS (0, 1, 4 or 9) filtered shadow-map samples a pixel; 0 leaves
// the shadow map out entirely. The main texture's alpha scales the gloss, so
// a surface can be shiny where it is clean and matte under mud.
inline constexpr const char* kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightSpace;
uniform sampler2D uMainTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform float uGloss;
uniform float uMetallic;
uniform float uFresnelPower;
uniform vec3 uRimColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFillDirection;
uniform vec3 uFillColor;
uniform vec3 uGroundSeen;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uCameraPosition;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uFogColor;
uniform vec3 uFog; // start, end, on
out vec4 fragColor;

#if SHADOW_TAPS > 0
float ShadowTap(vec3 p, vec2 offset) {
    return texture(uShadowMap, vec3(p.xy + offset * uShadowTexel, p.z - 0.0008));
}

// Each tap is already a 2x2 comparison through the linear filter.
float Lightness() {
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
#if SHADOW_TAPS == 1
    return ShadowTap(p, vec2(0.0));
#elif SHADOW_TAPS == 4
    return 0.25 * (ShadowTap(p, vec2(-0.75, -0.75)) + ShadowTap(p, vec2(0.75, -0.75)) +
                   ShadowTap(p, vec2(-0.75, 0.75)) + ShadowTap(p, vec2(0.75, 0.75)));
#else
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += ShadowTap(p, vec2(x, y) * 1.5);
    return sum / 9.0;
#endif
}
#endif

// What a shiny surface mirrors along `direction`: the sky, or the ground's bounce below the horizon.
vec3 Surroundings(vec3 direction) {
    float up = direction.y;
    if (up >= 0.0) return mix(uHorizonColor, uSkyColor, smoothstep(0.0, 0.45, up));
    return mix(uHorizonColor, uGroundSeen, smoothstep(0.0, 0.2, -up));
}

void main() {
    vec4 albedo = texture(uMainTexture, vUv) * uColor * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float lit = 1.0;
#if SHADOW_TAPS > 0
    if (uShadowStrength > 0.0) lit = mix(1.0, Lightness(), uShadowStrength);
#endif
    float gloss = uGloss * albedo.a;
    vec3 sun = uLightColor * max(dot(n, uToLight), 0.0) * lit;
    // Hemisphere ambient plus the sky's fill from opposite the sun, so no face is black.
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) +
                   uFillColor * max(dot(n, uFillDirection), 0.0);

    // Head-on reflectance: a few percent for rough dielectrics, more for
    // clear coats and glass; metals reflect in their own colour.
    vec3 f0 = mix(vec3(0.04 + 0.16 * gloss * gloss * gloss), albedo.rgb, uMetallic);
    float facing = 1.0 - max(dot(n, toEye), 0.0);
    vec3 sheen = gloss * (f0 + (1.0 - f0) * pow(facing, 5.0));
    vec3 diffuse = albedo.rgb * (1.0 - uMetallic) * (1.0 - sheen);
    vec3 color = diffuse * (ambient + sun) + sheen * Surroundings(reflect(-toEye, n));

    // Blinn-Phong highlight; the exponent's normalisation keeps tight highlights bright.
    float shininess = exp2(1.0 + 11.0 * gloss);
    vec3 halfway = normalize(uToLight + toEye);
    float highlight = pow(max(dot(n, halfway), 0.0), shininess) * (shininess + 8.0) / 8.0;
    color += gloss * (f0 + (1.0 - f0) * pow(1.0 - max(dot(toEye, halfway), 0.0), 5.0)) * highlight * sun;

    if (uFresnelPower > 0.0) color += uRimColor * pow(facing, uFresnelPower);
    float distanceToEye = length(uCameraPosition - vWorld);
    float fog = uFog.z * clamp((distanceToEye - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

// Multiplies the same matrices in the same order as the lit pass does for vLightSpace, so the
// depth stored here and the depth compared there belong to the same point. A change to how either
// one places a vertex must be made in both, or shadows drift off their objects. The position stays
// at location 0, so both passes can draw from one vertex layout.
inline const std::string kShadowVertex = std::string(kSkinning) + R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * Skin() * vec4(aPosition, 1.0); }
)";

// Empty because the pass needs depth alone, which the pipeline writes from gl_Position without a
// colour output. The stage must still exist, as an OpenGL ES program does not link without a
// fragment shader.
inline constexpr const char* kShadowFragment = R"(precision mediump float;
void main() {}
)";

// Draws one triangle from gl_VertexID alone, with no vertex attributes: ids 0, 1 and 2 give the
// corners (-1, -1), (3, -1) and (-1, 3), which cover the whole screen. Each corner is unprojected
// on the far and near planes, and the difference is the view ray, free of the camera's position.
// The depth of 0.9999 keeps the sky just in front of the far plane, so it passes a less-than test
// against a depth buffer cleared to 1.
inline constexpr const char* kSkyVertex = R"(uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 0.9999, 1.0);
}
)";

// The ray is normalised per pixel, since interpolation changes its length. At or below the horizon
// the colour is uHorizonColor, from a height of 0.45 up it is uSkyColor, and at 0.225 it is half
// of each. Surroundings in the lit shader uses the same 0 to 0.45 blend, so keep the two alike or
// reflections stop matching the sky.
inline constexpr const char* kSkyFragment = R"(precision highp float;
in vec3 vDirection;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    fragColor = vec4(mix(uHorizonColor, uSkyColor, smoothstep(0.0, 0.45, up)), 1.0);
}
)";

// Positions are already in world space, as there is no model matrix, so whoever fills the buffer
// must turn the quads to the camera. The colour sits at location 2 here, not 3 as in the lit pass,
// so the two vertex layouts are not interchangeable.
inline constexpr const char* kParticleVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Shapes a round soft dot without a texture, from uv running 0 to 1 over the quad. The distance d
// is 0 at the centre and 1 at the middle of a side; alpha is full up to 0.3, half at 0.65 and zero
// from 1 on, which hides the corners. The colour is not multiplied by alpha, so the blend mode has
// to do that.
inline constexpr const char* kParticleFragment = R"(precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.3, 1.0, d)));
}
)";

// The scene picture scaled up to the window. With FXAA set (where the driver
// cannot multisample), edges are smoothed along their direction: two and
// then four taps across the edge, keeping the wider blend only when it stays
// within the neighbourhood's brightness.
inline constexpr const char* kPostVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Contrast below an eighth of the brightest sample, or below 0.04 in dark areas, returns the pixel
// untouched: at hi = 0.8 the limit is 0.1. For a vertical edge with 0 on the left and 1 on the
// right, across is (2, 0) and along (0, 2); reduce is 0.0625, so 2 / 0.0625 = 32 is clamped to 8
// scene pixels. The taps then lie 1.33 and 4 pixels above and below. The floor of 1/128 in reduce
// prevents a division by zero.
inline constexpr const char* kPostFragment = R"(
precision highp float;
uniform sampler2D uScene;
uniform vec2 uTexel; // one scene pixel in uv
in vec2 vUv;
out vec4 fragColor;

#if FXAA
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

vec3 Smoothed() {
    vec3 middle = texture(uScene, vUv).rgb;
    float nw = Luma(texture(uScene, vUv + vec2(-0.5, 0.5) * uTexel).rgb);
    float ne = Luma(texture(uScene, vUv + vec2(0.5, 0.5) * uTexel).rgb);
    float sw = Luma(texture(uScene, vUv + vec2(-0.5, -0.5) * uTexel).rgb);
    float se = Luma(texture(uScene, vUv + vec2(0.5, -0.5) * uTexel).rgb);
    float m = Luma(middle);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.125)) return middle;
    // Along the edge: at right angles to the brightness gradient.
    vec2 across = vec2((ne + se) - (nw + sw), (nw + ne) - (sw + se));
    vec2 along = vec2(-across.y, across.x);
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -8.0, 8.0) * uTexel;
    vec3 near = 0.5 * (texture(uScene, vUv - along / 6.0).rgb + texture(uScene, vUv + along / 6.0).rgb);
    vec3 wide = 0.5 * near + 0.25 * (texture(uScene, vUv - along * 0.5).rgb + texture(uScene, vUv + along * 0.5).rgb);
    float w = Luma(wide);
    return (w < lo || w > hi) ? near : wide;
}
#endif

void main() {
#if FXAA
    fragColor = vec4(Smoothed(), 1.0);
#else
    fragColor = vec4(texture(uScene, vUv).rgb, 1.0);
#endif
}
)";

// The UI: quads in screen pixels (origin top left), texture times colour.
inline constexpr const char* kUiVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPosition / uScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Multiplies all four channels, so a white texel shows the vertex colour alone and a white vertex
// colour shows the texture unchanged.
inline constexpr const char* kUiFragment = R"(precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace wt::GlShaders
