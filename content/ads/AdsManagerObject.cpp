#include "content/ads/AdsManagerObject.h"

#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"

namespace content {

void BuildAdsManagerObject(engine::Scene& scene) {
    // Its ids come from the run's settings when the component is made.
    scene.createRoot("AdsManager").addComponent<AdsManager>();
}

}  // namespace content
