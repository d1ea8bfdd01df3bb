#pragma once
// A keyed clip: per target (a rig joint by name, or any object under the
// animator), keys of translation and rotation over time, and events at key
// times. Clips are made in code with ClipBuilder and shared read-only between
// every animator that plays them (std::shared_ptr<const AnimationClip>).
//
// - Times are seconds of clip time, 0..duration. A looping clip's playhead
//   wraps at duration; a clip that does not loop holds its last pose.
// - Between keys the values follow a smooth curve through the keys (Hermite
//   with Catmull-Rom tangents, worked out once by ClipBuilder); a key marked
//   `stop` has zero speed, so a limb settles there (the top of a wind-up).
// - A target's channel without keys keeps the target's rest pose (its local
//   pose when the animator first bound it). Translation keys are absolute
//   local positions, or offsets from the rest position when the track says
//   `relative` (a hip bob that suits figures of every height).
// - Events fire when the playhead crosses their time (see PoseAnimator). An
//   event may name an operation to call (class and operation, as buttons do)
//   on the animator's own object or on an object below it (targetPath).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Operations.h"

namespace engine {

template <class V>
struct KeyChannel {
    std::vector<float> times;  // ascending
    std::vector<V> values;
    std::vector<V> tangents;   // value change per second at each key
    bool empty() const { return times.empty(); }
};

struct AnimationTrack {
    // "" is the animator's own object; a name is the first object of that name
    // below it (depth first); a path with '/' is taken from the animator's object.
    std::string target;
    bool relativeTranslation = false;
    KeyChannel<Vec3> translation;
    KeyChannel<Quat> rotation;  // neighbouring keys on the same hemisphere
};

struct AnimationEvent {
    float time = 0;    // seconds of clip time
    std::string name;  // what listeners receive
    // Optional operation to call when the event fires, with its argument.
    std::string className, opName;
    OpArg arg;
    std::string targetPath;  // below the animator's object; "" is that object itself
    bool callsOperation() const { return !opName.empty(); }
};

struct AnimationClip {
    std::string name;
    float duration = 1;  // seconds, > 0
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // ascending by time

    const AnimationEvent* findEvent(std::string_view eventName) const;
    const AnimationTrack* findTrack(std::string_view target) const;
};

using ClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
