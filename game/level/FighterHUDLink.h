#pragma once
// What a piece of a fighter (its birds) asks of the fighter: the level's HUD,
// which the scene set-up hands the fighter before showing it. The fighter's
// own component (its loadout) answers.
class HUD;

class FighterHUDLink {
public:
    virtual HUD* fightersHUD() const = 0;

protected:
    ~FighterHUDLink() = default;
};
