#pragma once
// What the engine's graphics quality level (0 to 5, the settings panel's
// slider) buys in the world pass. Each step up adds what costs the software
// renderer most: the world's resolution, the sun's shadow map (its size and
// how many filtered taps soften each edge), torches lit at once, fog, and the
// materials' textures (off: flat colours; then their size and filtering).
namespace app::desktop {

struct RenderQuality {
    int shadowMapSize = 0;    // texels a side; 0: no shadows
    int shadowTaps = 0;       // 2x2-filtered lookups per pixel: 1, 4 or 8
    int pointLights = 0;      // torches lit at once, the nearest to the camera
    bool fog = false;
    int textureSize = 0;      // texels a side of each material's tile; 0: flat colours
    bool trilinear = false;   // blends between mip levels (no seams where detail steps down)
    float pictureScale = 1;   // the world's pixels to the picture's, wide and high (stretched over it)
};

constexpr int kQualityLevels = 6;

// Levels outside 0..5 are clamped.
RenderQuality QualityForLevel(int level);

}  // namespace app::desktop
