#include "content/ads/AdsManagerObject.h"

#include "engine/core/Scene.h"

namespace content {

void BuildAdsManagerObject(engine::Scene& scene) {
    scene.createRoot("AdsManager");
}

}  // namespace content
