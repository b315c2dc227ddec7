#pragma once
#include <string>

// GLSL ES 3.00 sources, shared by desktop Mesa and Android.
namespace wt::GlShaders {

// Skinning on the GPU for the lit and shadow passes: with uJointCount above
// zero each vertex follows up to four joints by weight; rigid meshes set 0.
inline constexpr const char* kSkinning = R"(
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uJoints[48];
uniform int uJointCount;
mat4 Skin() {
    if (uJointCount == 0) return mat4(1.0);
    return aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +
           aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];
}
)";

inline const std::string kLitVertex = std::string("#version 300 es\n") + kSkinning + R"(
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

inline constexpr const char* kLitFragment = R"(#version 300 es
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
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uFresnelPower;
uniform vec3 uRimColor;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uFogColor;
uniform vec3 uFog; // start, end, on
out vec4 fragColor;

float Lightness() {
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel * 1.5, p.z - 0.0008));
    return sum / 9.0;
}

void main() {
    vec4 albedo = texture(uMainTexture, vUv) * uColor * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float direct = max(dot(n, uToLight), 0.0);
    float lit = mix(1.0, Lightness(), uShadowStrength);
    // Sky light from above, a little bounce from below.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    vec3 color = albedo.rgb * (ambient + uLightColor * direct * lit);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    if (uFresnelPower > 0.0) color += uRimColor * pow(1.0 - max(dot(n, toEye), 0.0), uFresnelPower);
    float distanceToEye = length(uCameraPosition - vWorld);
    float fog = uFog.z * clamp((distanceToEye - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), albedo.a);
}
)";

inline const std::string kShadowVertex = std::string("#version 300 es\n") + kSkinning + R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * Skin() * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 0.9999, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    fragColor = vec4(mix(uHorizonColor, uSkyColor, smoothstep(0.0, 0.45, up)), 1.0);
}
)";

inline constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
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

inline constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.3, 1.0, d)));
}
)";

// The UI: quads in screen pixels (origin top left), texture times colour.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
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

inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace wt::GlShaders
