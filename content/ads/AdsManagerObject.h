#pragma once
namespace engine {
class Scene;
}
namespace content {
// The ad manager's object. Every scene that may come first holds one; the copy
// that finds an instance already running removes itself.
void BuildAdsManagerObject(engine::Scene& scene);
}
