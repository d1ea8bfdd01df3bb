#pragma once
// The driver's view of the fight as the player sees it:
//   print view    what the fighter's camera frames and whether it can see it:
//                 "locked Guards/Guard1; in sight: yes; head (702, 455); faded: Guards/Guard2"
//                 ("framed" instead of "locked" in a finish; "locked none" without either; the
//                 head's place in reference pixels, or "off screen"; "faded: none")
//   print hud     each on-screen control with its icon, its state and its rectangle
//                 (x y w h, reference pixels): "stick MoveStick ready (55 55 270 270); sword
//                 WeakAttackBtn ready (...); throw ThrowBtn cooling 0.8 s (...); block BlockBtn
//                 greyed (no sword drawn) (...)"; a control not shown now reads "hidden"
//   print sparks  the bursts of sparks showing now, where blows landed: "hit Guards/Guard1
//                 (0.1, 1.2, 5.7); block Fighter0 (...)", "none"
//   print shake   the fighter's camera's shake now, metres
namespace app {

void RegisterViewQueries();

}  // namespace app
