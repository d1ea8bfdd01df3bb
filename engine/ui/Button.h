#pragma once
// A button: pressed by a click or tap, or by the driver. A press is refused when
// the button's object is hidden, the button is not interactable, or disabled.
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

    // A player's press. Returns false, with the reason, when refused.
    bool press(std::string* whyRefused = nullptr);
    bool canPress() const;
};

}  // namespace engine
