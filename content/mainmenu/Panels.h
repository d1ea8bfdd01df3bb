#pragma once
// Builders of the main-menu panels. Each makes its panel as the next child of
// the menu root, so they must run in _MenuState order (panel i is child i).
namespace engine {
class GameObject;
}

namespace content {
engine::GameObject& BuildHeaderPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildMainMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildModeMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildLevelMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildDungeonMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildWeaponMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildPlayerMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildStoreMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildSpecialOfferMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildSettingMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildRatingMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildExitMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildFreeSpinMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildSimpleSwordMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildKatanaSwordMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildShurikenMenuPanel(engine::GameObject& menuRoot);
engine::GameObject& BuildDefenceMenuPanel(engine::GameObject& menuRoot);
// The toast, child 17 of the menu root.
engine::GameObject& BuildToast(engine::GameObject& menuRoot);
}  // namespace content
