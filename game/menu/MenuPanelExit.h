#pragma once
// A panel component that puts its things away (3D models, unsaved settings)
// when the navigator leaves its panel. The navigator calls it for the panels
// that need it: the player shop, the settings and the four weapon shops.
class MenuPanelExit {
public:
    virtual ~MenuPanelExit() = default;
    virtual void OnMenuPanelLeft() = 0;
};
