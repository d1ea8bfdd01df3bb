#pragma once
// A button: pressed by a click or tap, or by the driver. A press is refused when
// the button's object is hidden, the button is not interactable, or disabled.
// A press runs every bound operation in order; one that cannot run (see
// Operations.h) makes the press fail, after the others have run.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Operations.h"

namespace engine {

class Button : public Component {
    BK_COMPONENT(Button)
public:
    bool interactable = true;
    std::vector<OpBinding> onClick;                  // registered operations, in order
    std::vector<std::function<void()>> onClickCode;  // engine-side handlers, after those

    // Binds an operation of a component on target: bind(root, "HeaderMenuController", "ChangeMenuTitle", 3).
    void bind(GameObject& target, std::string className, std::string opName, OpArg arg = {});

    // A player's press. Returns false with the reason ("refused: ..." or
    // "binding ...: ...") when it was refused or a binding could not run.
    bool press(std::string* whyNot = nullptr);
    bool canPress() const;

    void visitBindings(const std::function<void(const OpBinding&)>& visit) const override;
};

}  // namespace engine
