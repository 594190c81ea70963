/*
 * Holds the GLSL ES 3.00 sources of the renderer as pairs of vertex and fragment stages, whose out
 * and in variables must agree by name and type. The fog and wave functions are macros made of
 * string literals, which the compiler joins to their neighbours, so each program that uses them
 * also gets their uniforms. Attribute locations are fixed in the text, and the vertex arrays have
 * to be set up to match. The mesh, water, quad and UI fragments multiply colour by alpha as their
 * last step, after any fog, and additive output writes alpha 0 so that a premultiplied blend keeps
 * the whole background.
 */
#include "platform/render/gl/ShaderSources.h"

namespace bw::shaders {

// Distance fog, shared by the 3D programs.
#define BW_FOG_FUNCTION                                                                   \
    "uniform vec3 uFogColor;\n"                                                           \
    "uniform vec3 uFog;\n" /* start, end, on */                                           \
    "vec3 ApplyFog(vec3 colour, float distance) {\n"                                      \
    "    float f = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n" \
    "    return mix(colour, uFogColor, f * uFog.z);\n"                                    \
    "}\n"

// One draw holds many instances of a mesh: each brings its own pose (the model matrix and the
// one for its normals) and colour as attributes that step once per instance.
const char* const MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNormal0;
layout(location = 9) in vec3 aNormal1;
layout(location = 10) in vec3 aNormal2;
layout(location = 11) in vec4 aTint;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor * aTint;
    gl_Position = uViewProj * world;
}
)";

// Built in four kinds (MeshPass adds the defines after the version line): TEXTURED samples the
// material's texture (the others take their colour as it is), LIT shades with the lights.
const char* const MeshFragment =
    "#version 300 es\n"
    "precision highp float;\n" BW_FOG_FUNCTION R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uBlend;          // 0 opaque, 1 alpha, 2 additive
uniform float uAlpha;
uniform vec3 uLightDir;      // the way the light travels
uniform vec3 uLightColor;    // colour times intensity; black without a light
uniform int uPointCount;
uniform vec4 uPointPos[4];   // position, range
uniform vec3 uPointColor[4];
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uRim;           // colour times strength
uniform float uGloss;
out vec4 fragColor;

void main() {
#ifdef TEXTURED
    vec4 base = texture(uTex, vUv) * vColor;
#else
    vec4 base = vColor;
#endif
    vec3 colour = base.rgb;
    vec3 toCamera = uCameraPos - vWorld;
    float eyeDistance = length(toCamera);
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = toCamera / max(eyeDistance, 1e-6);
    vec3 l = -uLightDir;
    float ndl = dot(n, l);
    // Soft wrapped diffuse: the side away from the light is shaded, never black.
    float diffuse = smoothstep(-0.35, 1.0, ndl);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 light = ambient * 0.62 + uLightColor * diffuse * 0.58;
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, d / max(dist, 0.0001)), 0.0) * fall * fall;
    }
    colour = base.rgb * light;
    vec3 h = normalize(l + v);
    float shininess = mix(12.0, 96.0, uGloss);
    float highlight = pow(max(dot(n, h), 0.0), shininess) * uGloss * step(0.0, ndl);
    colour += uLightColor * highlight * 0.45;
    float rim = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    colour += rim * rim * rim * (uRim + uAmbientSky * 0.16);
#endif
    colour = ApplyFog(colour, eyeDistance);
    float a = (uBlend == 0 ? 1.0 : base.a) * uAlpha;
    fragColor = vec4(colour * a, uBlend == 2 ? 0.0 : a);
}
)";

// Sums three sine waves and returns the height in x and its slopes along world x and z in yz; the
// slopes are the exact derivatives of the sines, hence the factor ki * dirs[i]. The amplitudes add
// up to 1.95, so dividing by that keeps the height within plus or minus uWave.x. With a length of
// 10 the waves are 10, about 5.9 and about 3.4 long. The lower limit on the length prevents a
// division by zero. If an amplitude changes, 1.95 has to change with it.
#define BW_WAVES_FUNCTION                                                                       \
    "uniform float uTime;\n"                                                                    \
    "uniform vec3 uWave;\n" /* height, length, speed */                                         \
    "vec3 Waves(vec2 p) {\n"                                                                    \
    "    vec3 sum = vec3(0.0);\n"                                                               \
    "    float k = 6.2831853 / max(uWave.y, 0.01);\n"                                           \
    "    vec2 dirs[3] = vec2[3](vec2(0.94, 0.34), vec2(-0.55, 0.83), vec2(0.20, -0.98));\n"     \
    "    float amps[3] = float[3](1.0, 0.6, 0.35);\n"                                           \
    "    float freqs[3] = float[3](1.0, 1.7, 2.9);\n"                                           \
    "    for (int i = 0; i < 3; ++i) {\n"                                                       \
    "        float ki = k * freqs[i];\n"                                                        \
    "        float phase = dot(dirs[i], p) * ki + uTime * uWave.z * (1.0 + 0.35 * float(i));\n" \
    "        sum.x += amps[i] * sin(phase);\n"                                                  \
    "        sum.yz += amps[i] * cos(phase) * ki * dirs[i];\n"                                  \
    "    }\n"                                                                                   \
    "    return sum * (uWave.x / 1.95);\n"                                                      \
    "}\n"

// Moves vertices only in y, so the fragment stage, which calls Waves again at the interpolated x
// and z, finds the same wave field and can shade finer detail than the mesh has vertices. The
// normal passed on is that of the still surface: the fragment stage needs it to tell the top from
// the sides, and derives the wave normal itself.
const char* const WaterVertex = "#version 300 es\n" BW_WAVES_FUNCTION R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    // Only the upward faces swell with the waves; the sides of a water box stay put.
    if (n.y > 0.5) world.y += Waves(world.xz).x;
    vWorld = world.xyz;
    vNormal = n;
    gl_Position = uViewProj * world;
}
)";

// High precision is needed here also because uTime and uWave are declared in both stages, and GLSL
// ES wants their precision to match. The wave normal is (-slope x, 1, -slope z) plus ripples; side
// faces keep their own. Looking straight down, ndv is 1 and fresnel 0, which gives alpha 0.84 and
// no sky colour; at ndv 0.2 fresnel is 0.64, so alpha is about 0.92 and the sky's share 0.35. Both
// are then scaled or followed by the steps below. Widths taken from fwidth keep lines and sparkles
// from becoming thinner than the pixels can show.
const char* const WaterFragment =
    "#version 300 es\n"
    "precision highp float;\n" BW_FOG_FUNCTION BW_WAVES_FUNCTION R"(
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;       // shallow
uniform vec4 uDeepColor;
uniform vec3 uSkyColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uCameraPos;
uniform float uAlpha;
out vec4 fragColor;

float Hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

// Smooth value noise, 0..1.
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = Hash(i);
    float b = Hash(i + vec2(1.0, 0.0));
    float c = Hash(i + vec2(0.0, 1.0));
    float d = Hash(i + vec2(1.0, 1.0));
    return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}

void main() {
    vec3 geometric = normalize(vNormal);
    vec3 waves = Waves(vWorld.xz);
    // Fine ripples on top of the swell, for the shimmer.
    vec2 q = vWorld.xz * 0.9 + vec2(uTime * 0.7, -uTime * 0.45);
    vec2 ripple = vec2(sin(q.x * 1.3 + sin(q.y * 0.7)), cos(q.y * 1.1 - sin(q.x * 0.6))) * 0.05;
    vec3 n = normalize(vec3(-waves.y + ripple.x, 1.0, -waves.z + ripple.y));
    if (geometric.y < 0.5) n = geometric;
    vec3 toCamera = uCameraPos - vWorld;
    float eyeDistance = length(toCamera);
    vec3 v = toCamera / max(eyeDistance, 1e-6);
    vec3 l = -uLightDir;
    float ndv = clamp(dot(n, v), 0.0, 1.0);
    float fresnel = (1.0 - ndv) * (1.0 - ndv);

    float crest = clamp(waves.x / max(uWave.x, 0.001), -1.0, 1.0);
    vec3 colour = mix(uDeepColor.rgb, uColor.rgb, clamp(0.45 + 0.55 * (1.0 - ndv) + 0.12 * crest, 0.0, 1.0));
    colour *= 0.82 + 0.3 * max(dot(n, l), 0.0) * max(max(uLightColor.r, uLightColor.g), uLightColor.b);
    // Drifting patches and thin wavy lines, the look of cartoon water seen from close by.
    vec2 drift = vWorld.xz * 0.12;
    float pattern = Noise(drift + vec2(uTime * 0.05, uTime * 0.03)) * 0.6 +
                    Noise(drift * 2.3 - vec2(uTime * 0.07, -uTime * 0.04)) * 0.4;
    colour *= 0.9 + 0.2 * pattern;
    float lineWidth = max(fwidth(pattern) * 1.2, 0.012);
    float line = smoothstep(0.6 - lineWidth, 0.6, pattern) *
                 (1.0 - smoothstep(0.6 + lineWidth, 0.6 + 2.0 * lineWidth, pattern));
    colour = mix(colour, vec3(1.0), line * 0.35 * smoothstep(0.15, 0.6, ndv));
    // Fresnel-ish lightening towards the sky at grazing angles.
    colour = mix(colour, uSkyColor, fresnel * 0.55);
    // Sun glints.
    float glint = pow(max(dot(n, normalize(l + v)), 0.0), 140.0);
    colour += uLightColor * glint * 0.9;
    // Twinkling sparkles, one chance per cell of the surface.
    vec2 cellPoint = vWorld.xz * 0.3 + vec2(uTime * 0.25, uTime * 0.08);
    vec2 cell = floor(cellPoint);
    float chance = Hash(cell);
    vec2 centre = vec2(Hash(cell + 3.1), Hash(cell + 7.7)) * 0.6 + 0.2;
    float d = length(fract(cellPoint) - centre);
    float width = max(fwidth(cellPoint.x) * 1.5, 0.02);
    float twinkle2 = max(0.0, sin(uTime * 2.3 + chance * 40.0));
    twinkle2 *= twinkle2;
    float twinkle8 = twinkle2 * twinkle2;
    twinkle8 *= twinkle8;
    float twinkle = twinkle8 * twinkle2;  // its tenth power
    // Far away, where the cells crowd together, the sparkles fade so the surface does not fizz.
    float sparkle = (1.0 - smoothstep(0.0, 0.06 + width, d)) * step(0.72, chance) * twinkle *
                    smoothstep(0.08, 0.4, ndv);
    colour += vec3(sparkle) * 0.85;

    colour = ApplyFog(colour, eyeDistance);
    float a = mix(0.84, 0.96, fresnel) * uColor.a * uAlpha;
    fragColor = vec4(colour * a, a);
}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence clip
// positions (-1,-1), (3,-1) and (-1,3). This one triangle covers the whole screen, and vUv runs
// from 0 to 1 over the visible part. Depth lands on the far plane, so a strict less-than test
// against a depth buffer cleared to 1 would reject it.
const char* const SkyVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Blends from uBottom at the lower edge to uTop at the upper one, slowly near both ends: a quarter
// of the way up, smoothstep gives 0.156 rather than 0.25. The noise shifts a colour by at most
// half an 8-bit step either way, and as it depends only on the pixel's position it does not
// flicker between frames.
const char* const SkyFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float t = smoothstep(0.0, 1.0, clamp(vUv.y, 0.0, 1.0));
    vec3 colour = mix(uBottom, uTop, t);
    // A touch of noise keeps the gradient free of bands.
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    fragColor = vec4(colour + (noise - 0.5) / 255.0, 1.0);
}
)";

// Positions arrive in world space, with no model matrix, which lets quads of different objects
// share a draw call. The four inputs follow the fields of QuadPass::Vertex. Mode and the additive
// flag must be equal at all corners of a quad, or interpolation would blend one kind into another
// across it.
const char* const QuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;   // corner x, y (-1..1), mode, additive
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Mode 0 is textured, 1 a puff and 2 a shadow; the comparisons lie halfway between because the
// values arrive as interpolated floats. A puff keeps its full alpha at the centre, 0.325 of it at
// r2 = 0.5 (0.25 * 1.3) and nothing from r2 = 1 on, so the quad's corners vanish. Fog lowers a
// shadow's alpha instead of tinting it, since a tinted shadow would lie on the ground as a patch
// of fog colour. Vertex colours must come in unmultiplied, as alpha is applied at the end.
const char* const QuadFragment =
    "#version 300 es\n"
    "precision highp float;\n" BW_FOG_FUNCTION R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uTex;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    float r2 = dot(vShape.xy, vShape.xy);
    float fogDistance = length(uCameraPos - vWorld);
    if (vShape.z < 0.5) {
        c *= texture(uTex, vUv);
        c.rgb = ApplyFog(c.rgb, fogDistance);
    } else if (vShape.z < 1.5) {
        // A soft round puff, a little brighter in the middle.
        float fall = clamp(1.0 - r2, 0.0, 1.0);
        c.a *= fall * fall * (1.6 - 0.6 * fall);
        c.rgb *= 1.0 + 0.12 * fall;
        c.rgb = ApplyFog(c.rgb, fogDistance);
    } else {
        // A blob shadow: an even dark core that fades out towards its rim.
        float r = sqrt(r2);
        c.a *= 1.0 - smoothstep(0.45, 1.0, r);
        float f = clamp((fogDistance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
        c.a *= 1.0 - f;
    }
    if (c.a <= 0.002) discard;
    fragColor = vec4(c.rgb * c.a, vShape.w > 0.5 ? 0.0 : c.a);
}
)";

// Every position enters with z = 0, so elements that overlap are layered by the order in which
// they are drawn, not by depth.
const char* const UiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Expects texels and tints that are not yet multiplied by alpha; premultiplied ones would be
// darkened twice. A white texel of alpha 0.5 under a white tint of alpha 0.5 gives 0.25 in all
// four channels.
const char* const UiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    fragColor = vec4(c.rgb * c.a, c.a);
}
)";

// Takes the same attributes and projection uniform as UiVertex, so both accept the same vertex
// layout. The texts are separate, and a change to the layout has to be made in each.
const char* const OverlayVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Unlike UiFragment, it leaves out the multiplication by alpha and writes the plain product. Under
// a premultiplied blend, texture and vertex colour must therefore both be premultiplied already:
// 0.5 in all channels of each gives 0.25 in all channels.
const char* const OverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTex, vUv);
}
)";

#undef BW_FOG_FUNCTION
#undef BW_WAVES_FUNCTION

}  // namespace bw::shaders
