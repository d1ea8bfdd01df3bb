#pragma once
namespace app {
// Adds `print anim PATH` to the driver: the pose animator on the object at
// PATH, one layer after another, each as STATE PHASE (the loops played, as
// print shows floats), joined by ", ":  "MenuPlay 0.42, None 3.1".
// A layer in a cross-fade shows the state it is fading to.
void RegisterAnimQueries();
}  // namespace app
