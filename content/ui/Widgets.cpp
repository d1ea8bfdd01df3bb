/*
 * Builds UI elements as objects in the scene tree, giving each a UiRect for its place and then the
 * components for its look and input. Labels, images and buttons share one placing helper, while
 * bars and sliders start out as an image and add to it. Every builder returns the object it made,
 * so a caller can hang children on it or pass it to the binding functions, which look up the
 * Button or Slider already on it.
 */
#include "content/ui/Widgets.h"

#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {
// Creates the child and sets its rect before the caller adds anything visible; the name is moved
// on into the child.
GameObject& placed(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject& o = parent.createChild(std::move(name));
    o.addComponent<engine::UiRect>().place(anchor, offset, size);
    return o;
}
}  // namespace

GameObject& MakeCanvas(engine::Scene& scene, std::string name) {
    GameObject& canvas = scene.createRoot(std::move(name));
    canvas.addComponent<engine::UiRect>().fill();
    return canvas;
}

GameObject& MakePanel(GameObject& parent, std::string name, bool active, bool animated) {
    GameObject& panel = parent.createChild(std::move(name), active);
    panel.addComponent<engine::UiRect>().fill();
    if (animated) {
        auto& animator = panel.addComponent<engine::Animator>();
        animator.clip = engine::Animator::Clip::ShowClose;
        animator.closeParameter = kMenuClosing;
    }
    return panel;
}

GameObject& MakePanelBackground(GameObject& parent, std::string name) {
    GameObject& bg = parent.createChild(std::move(name));
    bg.addComponent<engine::UiRect>().fill();
    bg.addComponent<engine::Image>().sprite = "bg_stone";
    return bg;
}

GameObject& MakeLabel(GameObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 offset, Vec2 size,
                      float fontSize, engine::Color color) {
    GameObject& o = placed(parent, std::move(name), anchor, offset, size);
    auto& t = o.addComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    return o;
}

GameObject& MakeImage(GameObject& parent, std::string name, std::string sprite, Vec2 anchor, Vec2 offset, Vec2 size,
                      engine::Color color) {
    GameObject& o = placed(parent, std::move(name), anchor, offset, size);
    auto& img = o.addComponent<engine::Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    return o;
}

GameObject& MakeButton(GameObject& parent, std::string name, std::string label, Vec2 anchor, Vec2 offset, Vec2 size,
                       std::string sprite) {
    GameObject& o = placed(parent, std::move(name), anchor, offset, size);
    o.addComponent<engine::Image>().sprite = std::move(sprite);
    o.addComponent<engine::Button>();
    if (!label.empty()) {
        // The text is 42% of the button's height, up to 30: a height of 50 gives 21, while 80
        // would give 33.6 and is cut to 30.
        float fontSize = size.y * 0.42f;
        if (fontSize > 30) fontSize = 30;
        MakeLabel(o, "Text", std::move(label), {0.5f, 0.5f}, {0, 0}, size, fontSize, theme::Ink);
    }
    return o;
}

GameObject& MakeBar(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size,
                    engine::Color fillColor) {
    // Only the fill takes `fillColor`; the track keeps the default white tint.
    GameObject& track = MakeImage(parent, std::move(name), "bar_track", anchor, offset, size);
    GameObject& fill = track.createChild("Fill");
    fill.addComponent<engine::UiRect>().fill(3);
    auto& img = fill.addComponent<engine::Image>();
    img.sprite = "bar_fill";
    img.color = fillColor;
    img.fill = engine::Image::Fill::Horizontal;
    // The track is returned, not the fill, so code that shows a value must reach the "Fill"
    // child's Image.
    return track;
}

GameObject& MakeSlider(GameObject& parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size, float min,
                       float max, bool wholeNumbers) {
    GameObject& o = MakeImage(parent, std::move(name), "slider_track", anchor, offset, size);
    auto& s = o.addComponent<engine::Slider>();
    s.minValue = min;
    s.maxValue = max;
    s.wholeNumbers = wholeNumbers;
    return o;
}

// The object must already have a Button, as one from MakeButton does, because the lookup's result
// is used without a check.
void Bind(GameObject& button, GameObject& target, std::string className, std::string opName, engine::OpArg arg) {
    button.getComponent<engine::Button>()->bind(target, std::move(className), std::move(opName), std::move(arg));
}

// Needs an object with a Slider, such as MakeSlider returns. The call is appended to the slider's
// list, so binding again adds a second call and keeps the first.
void BindSlider(GameObject& slider, GameObject& target, std::string className, std::string opName) {
    slider.getComponent<engine::Slider>()->onValueChanged.push_back(
        {target.ref(), std::move(className), std::move(opName), {}});
}

}  // namespace content
