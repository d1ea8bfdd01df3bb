#pragma once
// A button: pressed by a click or tap, or by the driver. A press is refused when
// the button's object is hidden, the button is not interactable, or disabled.
// A press runs every bound operation in order; one that cannot run (see
// Operations.h) makes the press fail, after the others have run.
//
// How it looks is the button's own state, so a headless run can ask for it too:
// - Disabled: it cannot be pressed, or the game greys it (`greyed`: it looks
//   unavailable yet still takes a press, which the game answers with its click).
// - Pressed: a pointer went down on it and is still over it (`held`, set by the
//   front-end), or it was pressed in the last kPressedSeconds (a tap, the driver).
// - Hovered: the mouse is over it (`hovered`, set by the front-end).
// - Normal otherwise.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Operations.h"

namespace engine {

class Button : public Component {
    BK_COMPONENT(Button)
public:
    enum class Look { Normal, Hovered, Pressed, Disabled };

    bool interactable = true;
    bool greyed = false;
    bool hovered = false;
    bool held = false;
    std::vector<OpBinding> onClick;                  // registered operations, in order
    std::vector<std::function<void()>> onClickCode;  // engine-side handlers, after those

    // Binds an operation of a component on target: bind(root, "HeaderMenuController", "ChangeMenuTitle", 3).
    void bind(GameObject& target, std::string className, std::string opName, OpArg arg = {});

    // A player's press. Returns false with the reason ("refused: ..." or
    // "binding ...: ...") when it was refused or a binding could not run.
    bool press(std::string* whyNot = nullptr);
    bool canPress() const;

    void visitBindings(const std::function<void(const OpBinding&)>& visit) const override;

    Look look() const;
    static const char* NameOf(Look look);  // "normal", "hovered", "pressed", "disabled"
    // A press shows this long (unscaled seconds), so a quick tap is seen.
    static constexpr double kPressedSeconds = 0.15;

private:
    double pressedAt_ = -1;
};

}  // namespace engine
