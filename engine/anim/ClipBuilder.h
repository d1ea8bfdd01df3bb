#pragma once
// Makes an AnimationClip in code: keys per target, events, then build() works
// out the curves' tangents once and hands out the shared, read-only clip.
//
//   ClipBuilder b("Attack1", 0.9f);
//   b.rotate("RightUpperArm", {{0, {-30, 0, 10}}, {0.3f, {-160, 0, 20}, true}, {0.45f, {40, 0, -10}}});
//   b.event(0.32f, "HitOpen").event(0.5f, "HitClose");
//   engine::ClipRef clip = b.build();
//
// - Rotation keys are Euler angles in degrees (the engine's z, x, y order);
//   `true` after a key makes it a stop (zero speed there).
// - Keys and events may be given in any order; they are sorted by time and
//   kept inside 0..duration. Several calls for one target add to its track.
// - A looping clip should end on the pose it starts with; its curves run on
//   smoothly across the wrap.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class ClipBuilder {
public:
    struct RotationKey {
        float time;
        Vec3 eulerDegrees;
        bool stop = false;
    };
    struct MoveKey {
        float time;
        Vec3 position;
        bool stop = false;
    };

    ClipBuilder(std::string name, float durationSeconds, bool loop = false);

    ClipBuilder& rotate(const std::string& target, std::initializer_list<RotationKey> keys);
    ClipBuilder& rotate(const std::string& target, const std::vector<RotationKey>& keys);
    // One rotation key (a pose solved in code rather than given by angles).
    ClipBuilder& rotateQuat(const std::string& target, float time, const Quat& rotation, bool stop = false);
    // Positions; with relative they are offsets from the target's rest position.
    ClipBuilder& move(const std::string& target, std::initializer_list<MoveKey> keys, bool relative = false);
    ClipBuilder& move(const std::string& target, const std::vector<MoveKey>& keys, bool relative = false);
    ClipBuilder& moveKey(const std::string& target, float time, const Vec3& position, bool relative = false,
                         bool stop = false);
    ClipBuilder& event(float time, std::string name);
    // An event that calls an operation on the animator's object (or the object
    // at targetPath below it); the event's name is the operation's.
    ClipBuilder& call(float time, std::string className, std::string opName, OpArg arg = {},
                      std::string targetPath = {});

    float duration() const { return clip_.duration; }
    ClipRef build();

private:
    AnimationTrack& track(const std::string& target);
    void finish(AnimationTrack& track, const std::vector<bool>& tStops, const std::vector<bool>& rStops);

    AnimationClip clip_;
    std::vector<std::vector<bool>> translationStops_, rotationStops_;  // per track, per key
};

}  // namespace engine
