#pragma once
// The on-screen fight controls' faces, kept up to date every frame from the
// fighter's kit (headless runs too; the driver prints them, `print hud`):
// each control is ready, cooling (a ring round it fills as the time runs
// out: the throw's 1.25 s), or greyed with the reason shown as a badge (the
// throw with a sword drawn; a swing or the block with none drawn; anything
// that needs stamina the fighter has not got).
//
// A greyed control still takes a press (engine::Button::greyed): the kit then
// refuses it as it would refuse the key.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Image.h"

class FightButtons : public engine::Component {
    BK_COMPONENT(FightButtons)
public:
    enum class State { Ready, Cooling, Greyed };

    struct Control {
        Control() = default;
        Control(std::string key, std::string icon, engine::GameObject& object)
            : key(std::move(key)), icon(std::move(icon)), object(object) {}
        std::string key;   // the input name it feeds ("RB", "TR", "Dodge"); empty: it feeds none
        std::string icon;  // what its face shows, as the driver names it ("sword", "throw")
        engine::ObjectRef object;
        engine::SceneRef<engine::Image> ring;  // its cooldown ring, if it has one
        engine::SceneRef<engine::Image> hint;  // the badge that says why it is greyed
        // This frame.
        State state = State::Ready;
        float secondsLeft = 0;  // cooling
        std::string reason;     // greyed: "sword drawn", "no sword drawn", "no stamina"
    };
    std::vector<Control> controls;
    engine::ObjectRef fighter;  // the scene set-up's choice

    static const char* NameOf(State state);  // "ready", "cooling", "greyed"

    void onUpdate() override;

private:
    void Judge(Control& control) const;
};
