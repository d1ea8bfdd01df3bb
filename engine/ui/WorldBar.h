#pragma once
// A bar drawn over the world and under the HUD (dialogs cover it): a track
// with a fill from its left end. Plain render state, like MeshRenderer: the
// kit or the game sets its fields as the fight goes (kit/character/HealthBar.h
// is the fight's); a front-end draws every live bar that is `shown`, where it
// says, and decides nothing. Headless runs keep the same state, and the driver
// prints it (`print bars`).
//
// - On the screen (Place::Screen): at `rect`, reference pixels.
// - Over the world (Place::World): `size` reference pixels, its bottom edge
//   centred where the drawn camera sees `worldPosition`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class WorldBar : public Component {
    BK_COMPONENT(WorldBar)
public:
    enum class Place { Screen, World };

    Place place = Place::World;
    Rect rect;                    // Screen: where, in reference pixels
    Vec3 worldPosition;           // World: the point under the bar's middle
    Vec2 size{76, 11};            // World: width and height, reference pixels
    float fraction = 1;           // of the track filled, 0..1
    Color color{1, 1, 1, 1};      // the fill
    float opacity = 1;            // of track and fill alike
    bool shown = false;
    const char* kind = "health";  // what it measures, as the driver names it
};

}  // namespace engine
