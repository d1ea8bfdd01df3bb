#pragma once
// Small builders for UI content, so that every panel is laid out the same way.
// Positions are in the 1280x720 reference frame: `anchor` is a point of the
// parent (0..1 each way, 0,0 bottom-left), `offset` moves the element's centre
// from there in reference pixels, `size` is its width and height.
#include <string>

#include "content/ui/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Operations.h"

namespace engine {
class Scene;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace content {

// The bool that closes a menu's, a dialog's or a box's ShowClose animator: the
// game sets it by this name.
inline constexpr const char* kMenuClosing = "isMenuClosing";

// A root object that spans the whole reference frame.
engine::GameObject& MakeCanvas(engine::Scene& scene, std::string name);
// A child that fills its parent (a panel); with a ShowClose animator when `animated`.
engine::GameObject& MakePanel(engine::GameObject& parent, std::string name, bool active, bool animated = true);
// A full-size dark stone backdrop image ("bg_stone").
engine::GameObject& MakePanelBackground(engine::GameObject& parent, std::string name);
engine::GameObject& MakeLabel(engine::GameObject& parent, std::string name, std::string text, engine::Vec2 anchor,
                              engine::Vec2 offset, engine::Vec2 size, float fontSize = 28,
                              engine::Color color = theme::Parchment);
engine::GameObject& MakeImage(engine::GameObject& parent, std::string name, std::string sprite, engine::Vec2 anchor,
                              engine::Vec2 offset, engine::Vec2 size, engine::Color color = theme::White);
// A button with a background image and, when `label` is not empty, a child "Text".
// Bind it with Bind() below or engine::Button::bind.
engine::GameObject& MakeButton(engine::GameObject& parent, std::string name, std::string label, engine::Vec2 anchor,
                               engine::Vec2 offset, engine::Vec2 size, std::string sprite = "button");
// A horizontal bar: a track image with a child "Fill" whose fill amount shows a value.
engine::GameObject& MakeBar(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                            engine::Vec2 size, engine::Color fillColor = theme::Gold);
engine::GameObject& MakeSlider(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                               engine::Vec2 size, float min, float max, bool wholeNumbers);

// Binds a button's click to an operation of a component on target.
void Bind(engine::GameObject& button, engine::GameObject& target, std::string className, std::string opName,
          engine::OpArg arg = {});
// Binds a slider's change to an operation (called with no argument).
void BindSlider(engine::GameObject& slider, engine::GameObject& target, std::string className, std::string opName);

}  // namespace content
