/*
 * Keeps the world's GLSL as string pieces and joins them into three kinds of program: lit
 * surfaces, shadow depth and sky. A surface vertex shader is a chain of defines, material table,
 * inputs, shared outputs and a main, and the order matters because GLSL needs a name declared
 * before its use. Moving and still shapes differ only in the vertex pieces; both feed the same
 * fragment shader. The class builds a program on first request, keeps it with its uniform
 * locations and remembers failures as id 0. The building calls and the destructor need the GL
 * context current.
 */
#include "app/desktop/WorldShaders.h"

#include <cstdio>
#include <string>

#include "app/desktop/GlShader.h"
#include "app/desktop/MaterialPaint.h"
#include "engine/render/MeshRenderer.h"

namespace app::desktop {

namespace {

// Moving shapes: a unit mesh per shape, placed, sized and coloured per instance.
const char* kInstancedVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aShape;  // the capsule's cap mark; the way round a round side (-1 on flat faces)
layout(location = 3) in vec4 iX;      // world rotation column x, position x in w
layout(location = 4) in vec4 iY;
layout(location = 5) in vec4 iZ;
layout(location = 6) in vec4 iSize;   // size in world units; w = 1 for a capsule
layout(location = 7) in vec4 iColor;
layout(location = 8) in float iMaterial;

void shapeVertex(out vec3 p, out vec3 n, out vec3 world, out vec3 worldNormal) {
    vec3 s = max(iSize.xyz, vec3(1e-4));
    if (iSize.w > 0.5) {
        // Round caps of radius r at both ends, the straight part in between.
        float r = 0.5 * min(s.x, s.z);
        float straight = max(0.0, 0.5 * s.y - r);
        p = vec3(aPos.x * s.x, aShape.x * straight + aPos.y * 2.0 * r, aPos.z * s.z);
        n = aNormal / vec3(s.x, 2.0 * r, s.z);
    } else {
        p = aPos * s;
        n = aNormal / s;
    }
    mat3 R = mat3(iX.xyz, iY.xyz, iZ.xyz);
    world = R * p + vec3(iX.w, iY.w, iZ.w);
    worldNormal = R * n;
}
)";

// The same as TextureUv (StillGeometry.cpp) for a shape whose texture moves with it.
const char* kInstancedUv = R"(
vec2 textureUv(vec3 p, vec3 n, float around, vec3 size, int m, out float layer) {
    vec2 uv;
    vec2 extent;
    layer = float(m);
    if (around >= 0.0) {
        float tile = kTile[m];
        float circle = 3.14159265 * max(size.x, size.z) / tile;
        if (circle >= 1.0) circle = floor(circle + 0.5);
        uv = vec2(around * circle, p.y / tile);
        extent = vec2(circle, size.y / tile);
    } else {
        vec3 a = abs(n);
        bool alongX = a.x >= a.y && a.x >= a.z;
        bool alongY = !alongX && a.y >= a.z;
        if (alongY && n.y > 0.0 && m == STONE) layer = float(FLAGSTONE);
        vec3 t = p / kTile[int(layer)];
        if (alongX) {
            uv = t.zy;
            extent = size.zy;
        } else if (alongY) {
            uv = t.xz;
            extent = size.xz;
        } else {
            uv = t.xy;
            extent = size.xy;
        }
    }
    if (kGrain[m] > 0.5 && extent.y > extent.x) uv = uv.yx;
    return uv;
}
)";

// Main for moving shapes. shapeVertex comes first because surfaceShadow reads the vWorld and
// vNormal it writes. surfaceMaterial must run before textureUv, since both write vLayer and the
// second may turn a stone top into the flagstone layer. Adding 0.5 before the cast rounds, so a
// material arriving as 1.9999 is still 2. On a round side the texture repeats a whole number of
// times to hide the seam: diameter 1 with a 2 metre tile gives 3.14 / 2 = 1.57, rounded to 2
// repeats.
const char* kInstancedSurface = R"(
void main() {
    vec3 p, n;
    shapeVertex(p, n, vWorld, vNormal);
    int m = int(iMaterial + 0.5);
    surfaceMaterial(m);
#if TEXTURES
    vUv = textureUv(p, normalize(n), aShape.y, max(iSize.xyz, vec3(1e-4)), m, vLayer);
#endif
    vColor = iColor;
    surfaceShadow();
    gl_Position = uViewProj * vec4(vWorld, 1.0);
}
)";

// Goes through the same shapeVertex as the visible pass, so a shadow has the outline of the shape
// that casts it, capsule caps included. It declares uViewProj itself because kSurfaceOutputs is
// not joined into the depth programs.
const char* kInstancedDepth = R"(
uniform mat4 uViewProj;
void main() {
    vec3 p, n, world, worldNormal;
    shapeVertex(p, n, world, worldNormal);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Still shapes: baked in world space with their texture coordinates (StillGeometry).
const char* kStillVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aMaterial;  // material, texture layer
layout(location = 4) in vec4 aColor;
)";

// The vertices are already in world space, so there is no instance transform. The baked layer in
// aMaterial.y must be stored after surfaceMaterial, which first sets vLayer to the plain material
// number. vWorld and vNormal have to be set before surfaceShadow reads them.
const char* kStillSurface = R"(
void main() {
    vWorld = aPos;
    vNormal = aNormal;
    surfaceMaterial(int(aMaterial.x + 0.5));
#if TEXTURES
    vUv = aUv;
    vLayer = aMaterial.y;
#endif
    vColor = aColor;
    surfaceShadow();
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Joined after kStillVertex, which declares the aPos used here; the other attributes of the baked
// vertex are ignored.
const char* kStillDepth = R"(
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * vec4(aPos, 1.0); }
)";

// Shared by both vertex mains, and joined after the defines and the material table because it uses
// both. The flat outputs take one vertex's value for a whole triangle, so a triangle must not mix
// materials. vShadow is not divided by w, so uShadowMatrix has to be affine, as for an
// orthographic sun. The normal is normalized before the offset because shapeVertex divides by
// size: at size 0.5 it has length 2 and would push the lookup twice as far.
const char* kSurfaceOutputs = R"(
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
#if TEXTURES
out vec2 vUv;
#endif
flat out vec4 vSurface;   // specular, shininess, metal, emissive
flat out float vLayer;    // the tile's layer of the texture array
out vec4 vColor;
// The material's numbers are looked up once a vertex, not once a pixel.
void surfaceMaterial(int m) {
    vSurface = vec4(kSurface[m].yzw, kEmissive[m]);
    vLayer = float(m);
}
#if SHADOW_TAPS > 0
uniform mat4 uShadowMatrix;   // world to the shadow map's [0, 1] cube
uniform float uShadowOffset;  // world units along the normal, against acne
out vec3 vShadow;
void surfaceShadow() { vShadow = (uShadowMatrix * vec4(vWorld + normalize(vNormal) * uShadowOffset, 1.0)).xyz; }
#else
void surfaceShadow() {}
#endif
)";

// The sun's shadow dims only its diffuse light and highlight, not ambient or torches. Texture
// colour is doubled, so 0.5 leaves the shape's colour unchanged, and its alpha scales the
// highlight. At half its range a torch gives (1 - 0.25) squared, about 0.56; a range of 0 would
// divide by zero. A shadow lookup at 0.95 lies halfway through the border fade, so half the shadow
// is left. With uFogRate 1/50, a quarter of the surface shows at distance 100. Output is
// premultiplied by alpha, so blending must not multiply by source alpha again.
const char* kSurfaceFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
#if TEXTURES
in vec2 vUv;
#endif
flat in vec4 vSurface;
flat in float vLayer;
in vec4 vColor;
uniform vec3 uEye;
uniform vec3 uSunDir;       // the way the light travels
uniform vec3 uSunColor;     // times its intensity
uniform vec3 uSunSpecular;  // what its highlights add
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uRim;
uniform vec3 uRimColor;
out vec4 fragColor;

#if SHADOW_TAPS > 0
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
float sunLight() {
    vec3 s = vShadow;
    vec2 o = uShadowTexel;
#if SHADOW_TAPS == 1
    float lit = texture(uShadowMap, s);
#elif SHADOW_TAPS == 4
    float lit = 0.25 * (texture(uShadowMap, s + vec3(-0.7 * o.x, -0.7 * o.y, 0.0)) +
                        texture(uShadowMap, s + vec3(0.7 * o.x, -0.7 * o.y, 0.0)) +
                        texture(uShadowMap, s + vec3(-0.7 * o.x, 0.7 * o.y, 0.0)) +
                        texture(uShadowMap, s + vec3(0.7 * o.x, 0.7 * o.y, 0.0)));
#else
    float lit = 0.125 * (texture(uShadowMap, s + vec3(-1.4 * o.x, -0.4 * o.y, 0.0)) +
                         texture(uShadowMap, s + vec3(1.4 * o.x, 0.4 * o.y, 0.0)) +
                         texture(uShadowMap, s + vec3(-0.4 * o.x, 1.4 * o.y, 0.0)) +
                         texture(uShadowMap, s + vec3(0.4 * o.x, -1.4 * o.y, 0.0)) +
                         texture(uShadowMap, s + vec3(-0.6 * o.x, -0.6 * o.y, 0.0)) +
                         texture(uShadowMap, s + vec3(0.6 * o.x, 0.6 * o.y, 0.0)) +
                         texture(uShadowMap, s + vec3(-0.6 * o.x, 0.6 * o.y, 0.0)) +
                         texture(uShadowMap, s + vec3(0.6 * o.x, -0.6 * o.y, 0.0)));
#endif
    // Toward the edge of the shadow window shadows fade out, so its border never shows.
    vec2 e = abs(s.xy - 0.5) * 2.0;
    return mix(lit, 1.0, smoothstep(0.8, 1.0, max(e.x, e.y)));
}
#else
float sunLight() { return 1.0; }
#endif

#if POINT_LIGHTS > 0
// Exactly POINT_LIGHTS torches: a loop of fixed length unrolls, where one to a
// uniform count would run every pixel through one more, empty, pass.
uniform vec4 uLightPos[POINT_LIGHTS];    // position, range in w
uniform vec3 uLightColor[POINT_LIGHTS];  // colour times intensity, flicker and fade
vec3 pointLight(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 d = uLightPos[i].xyz - vWorld;
        float d2 = max(dot(d, d), 1e-4);
        float fall = clamp(1.0 - d2 / (uLightPos[i].w * uLightPos[i].w), 0.0, 1.0);
        // Wrapped a little, so a torch also lights the wall it hangs on.
        float facing = clamp(dot(n, d * inversesqrt(d2)) * 0.8 + 0.2, 0.0, 1.0);
        sum += uLightColor[i] * (fall * fall * facing);
    }
    return sum;
}
#else
vec3 pointLight(vec3 n) { return vec3(0.0); }
#endif

#if FOG
uniform vec3 uFogColor;
uniform vec3 uFogSun;    // what looking toward the sun adds to the fog
uniform float uFogRate;  // 1 / the distance that halves what shows
#endif

#if TEXTURES
uniform sampler2DArray uMaterials;
#endif

void main() {
    vec3 albedo = vColor.rgb;
    float shine = 1.0;
#if TEXTURES
    vec4 t = texture(uMaterials, vec3(vUv, vLayer));
    albedo *= t.rgb * 2.0;
    shine = t.a;
#endif
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    if (dot(n, v) < 0.0) n = -n;  // inside faces of open shapes
    vec3 l = -uSunDir;
    float sun = sunLight();
    float diffuse = max(dot(n, l), 0.0) * sun;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, 0.5 + 0.5 * n.y);
    float metal = vSurface.z;
    vec3 lit = albedo * (ambient + uSunColor * diffuse + pointLight(n)) * (1.0 - 0.55 * metal);
    float highlight = pow(max(dot(n, normalize(l + v)), 0.0), vSurface.y) * vSurface.x * shine * sun;
    lit += highlight * mix(uSunSpecular, uSunSpecular * albedo * 1.6, metal);
    // Metals mirror a bright sky above and the dark ground below: gold's sheen.
    vec3 r = reflect(-v, n);
    lit += metal * albedo * mix(uAmbientGround, uAmbientSky * 1.9, smoothstep(-0.35, 0.45, r.y));
    float edge = 1.0 - max(dot(n, v), 0.0);
    lit += edge * edge * edge * uRim * uRimColor;
    // Emissive shapes are not lit: they glow with their own colour.
    vec3 rgb = mix(lit, albedo * 1.25, vSurface.w);
#if FOG
    float far = length(uEye - vWorld);
    float sunward = pow(max(dot(-v, l), 0.0), 8.0);
    rgb = mix(rgb, uFogColor + uFogSun * sunward, 1.0 - exp2(-far * uFogRate));
#endif
    fragColor = vec4(rgb * vColor.a, vColor.a);
}
)";

// Empty because the shadow pass needs only depth, which the pipeline writes without any colour
// output.
const char* kDepthFragment = R"(
void main() {}
)";

// Needs no vertex buffer: drawing three vertices gives the corners (-1,-1), (3,-1) and (-1,3),
// which cover the whole -1 to 1 square. With z equal to w the depth is exactly 1, so against a
// depth buffer cleared to 1 a depth test has to accept equal values.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle over the whole picture, on the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The basis columns are already scaled by the half angles, so vNdc of -1 and 1 gives the rays at
// the picture's edges. The cube keeps the horizon colour low: at up = 0.2 the blend is 1 - 0.512,
// already about half zenith. uSunDir is the way the light travels and is negated to point at the
// sun. The disc limits are cosines: full inside about 1.3 degrees and gone at about 1.7.
const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat3 uEyeBasis;  // right * tan(half width), up * tan(half height), forward
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(uEyeBasis * vec3(vNdc, 1.0));
    float up = d.y;
    float high = 1.0 - clamp(up, 0.0, 1.0);
    vec3 sky = mix(uHorizon, uZenith, 1.0 - high * high * high);
    // Below the horizon the haze darkens a little toward the ground.
    sky = mix(sky, uHorizon * 0.84, smoothstep(0.0, 0.35, -up));
    // A broad glow round the sun, a tight halo, and the disc brighter than both.
    float toSun = max(dot(d, -uSunDir), 0.0);
    sky += uSunColor * (pow(toSun, 8.0) * 0.12 + pow(toSun, 160.0) * 0.22);
    float disc = smoothstep(0.99955, 0.99975, toSun);
    sky = mix(sky, vec3(1.0, 0.99, 0.95), disc);
    fragColor = vec4(sky, 1.0);
}
)";

// Writes the material numbers as GLSL constants, so the shader looks them up by index without
// branches or uniforms. The tile sizes come from TileMetres rather than from a second list in the
// shader text.
std::string MaterialTable() {
    using M = engine::MeshRenderer::Material;
    // Position decides which material a row serves: the shader indexes kSurface with the
    // material's number, so the rows must stay in the enum's order.
    struct Row { M m; float specular, shininess, metal; };
    // Plain keeps the menus' models' highlight; the rest by what they are made of.
    const Row rows[kMaterialCount] = {{M::Plain, 0.25f, 32, 0},  {M::Stone, 0.10f, 12, 0}, {M::Wood, 0.10f, 16, 0},
                                      {M::Gold, 0.85f, 48, 1},   {M::Cloth, 0.04f, 8, 0},  {M::Metal, 0.6f, 40, 0.7f},
                                      {M::Earth, 0.03f, 8, 0},   {M::Emissive, 0, 1, 0}};
    // Per material: unused, specular, shininess, metal.
    std::string s = "const vec4 kSurface[8] = vec4[8](";
    for (int i = 0; i < kMaterialCount; ++i) {
        char row[96];
        // Stone comes out as ", vec4(0.0, 0.100, 12.0, 0.00)". The three values land in y, z and
        // w, the order surfaceMaterial copies them in.
        std::snprintf(row, sizeof row, "%svec4(0.0, %.3f, %.1f, %.2f)", i ? ", " : "", rows[i].specular,
                      rows[i].shininess, rows[i].metal);
        s += row;
    }
    s += ");\n";
    // Per tile: metres it covers.
    s += "const float kTile[" + std::to_string(kTileLayers) + "] = float[" + std::to_string(kTileLayers) + "](";
    // One entry per texture layer, not per material, because textureUv switches stone tops to
    // FLAGSTONE and then reads kTile by that layer.
    for (int i = 0; i < kTileLayers; ++i) {
        char row[32];
        // Fixed decimals keep each entry a float literal: a tile of 2 metres is written 2.000.
        std::snprintf(row, sizeof row, "%s%.3f", i ? ", " : "", TileMetres(i));
        s += row;
    }
    s += ");\n";
    // textureUv compares against these names, so the numbers follow the C++ enum and layer
    // constant.
    s += "#define STONE " + std::to_string(static_cast<int>(M::Stone)) + "\n#define FLAGSTONE " +
         std::to_string(kFlagstoneLayer) + "\n";
    // The fixed size 8 here and in kSurface must equal kMaterialCount, since GLSL rejects an array
    // constructor with the wrong number of elements. The single 1.0 stands at index 7, the
    // Emissive row above.
    s += "const float kEmissive[8] = float[8](0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0);\n";
    // Index 2 is the Wood row. There textureUv swaps u and v on a face taller than wide, so u
    // follows the longer side: on a post 0.2 wide and 3 high it runs upward.
    s += "const float kGrain[8] = float[8](0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0);\n";
    return s;
}

// These defines steer every #if in the pieces, so this text has to be joined first in both stages.
// A tap count other than 0, 1 or 4 selects the eight-tap filter. The still flag is missing on
// purpose: surface() handles it by choosing different pieces.
std::string Header(const SurfaceVariant& v) {
    char defines[256];
    std::snprintf(defines, sizeof defines,
                  "#define SHADOW_TAPS %d\n#define POINT_LIGHTS %d\n#define FOG %d\n#define TEXTURES %d\n",
                  v.shadowTaps, v.pointLights, v.fog ? 1 : 0, v.textures ? 1 : 0);
    return defines;
}

}  // namespace

// This object owns the programs, which is why it cannot be copied. Entries with id 0 are builds
// that failed and hold nothing to delete.
WorldShaders::~WorldShaders() {
    for (auto& [variant, program] : surfaces_)
        if (program.id) glDeleteProgram(program.id);
    for (auto& d : depth_)
        if (d.id) glDeleteProgram(d.id);
    if (sky_.id) glDeleteProgram(sky_.id);
}

// The reference stays valid for the life of this object, because a std::map does not move its
// entries when others are added. Callers must check for id 0 before drawing.
const SurfaceProgram& WorldShaders::surface(const SurfaceVariant& variant) {
    auto found = surfaces_.find(variant);
    if (found != surfaces_.end()) return found->second;
    // The entry is made before the build, so a variant that fails stays in the map with id 0 and
    // is not compiled again on the next request.
    SurfaceProgram& p = surfaces_[variant];
    // Kept in named strings because the c_str() pointers passed below must stay valid until
    // BuildProgram returns.
    const std::string head = Header(variant), table = MaterialTable();
    const bool still = variant.still;
    p.id = BuildProgram(still ? "world still" : "world moving",
                        {head.c_str(), table.c_str(), still ? kStillVertex : kInstancedVertex, still ? "" : kInstancedUv,
                         kSurfaceOutputs, still ? kStillSurface : kInstancedSurface},
                        {head.c_str(), kSurfaceFragment}, log_);
    if (!p.id) return p;
    // A uniform that the variant leaves out gets location -1, which glUniform calls ignore, so a
    // caller may set the fog or shadow values without asking whether they were compiled in.
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.viewProj = at("uViewProj"), p.eye = at("uEye"), p.sunDir = at("uSunDir"), p.sunColor = at("uSunColor");
    p.sunSpecular = at("uSunSpecular"), p.ambientSky = at("uAmbientSky"), p.ambientGround = at("uAmbientGround");
    p.rim = at("uRim"), p.rimColor = at("uRimColor"), p.fogColor = at("uFogColor"), p.fogSun = at("uFogSun");
    p.fogRate = at("uFogRate"), p.shadowMatrix = at("uShadowMatrix"), p.shadowOffset = at("uShadowOffset");
    p.shadowTexel = at("uShadowTexel"), p.shadowMap = at("uShadowMap"), p.materials = at("uMaterials");
    // The bare array name gives the location of element 0, from which one glUniform call with a
    // count can fill the whole array.
    p.lightPos = at("uLightPos"), p.lightColor = at("uLightColor");
    return p;
}

// Slot 1 holds the program for still geometry, slot 0 the one for moving shapes. No defines or
// material table are joined in, as these pieces use neither.
const DepthProgram& WorldShaders::depth(bool still) {
    DepthProgram& p = depth_[still ? 1 : 0];
    // Tests a flag instead of the id, because id 0 could also mean a build that failed and should
    // not be tried each frame.
    if (depthBuilt_[still ? 1 : 0]) return p;
    depthBuilt_[still ? 1 : 0] = true;
    p.id = BuildProgram(still ? "shadow still" : "shadow moving",
                        {still ? kStillVertex : kInstancedVertex, still ? kStillDepth : kInstancedDepth},
                        {kDepthFragment}, log_);
    if (p.id) p.viewProj = glGetUniformLocation(p.id, "uViewProj");
    return p;
}

// Built once on first use; as in depth(), the flag is set before the build so a failure is not
// repeated.
const SkyProgram& WorldShaders::sky() {
    if (skyBuilt_) return sky_;
    skyBuilt_ = true;
    sky_.id = BuildProgram("sky", {kSkyVertex}, {kSkyFragment}, log_);
    if (!sky_.id) return sky_;
    auto at = [&](const char* name) { return glGetUniformLocation(sky_.id, name); };
    sky_.eyeBasis = at("uEyeBasis"), sky_.zenith = at("uZenith"), sky_.horizon = at("uHorizon");
    sky_.sunDir = at("uSunDir"), sky_.sunColor = at("uSunColor");
    return sky_;
}

}  // namespace app::desktop
