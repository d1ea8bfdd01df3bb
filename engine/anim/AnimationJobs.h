#pragma once
// The three steps of a frame of animation, as plain jobs: inputs and outputs
// in a struct, validate() says whether they fit together, run() does the work
// (and refuses, returning false, what validate() refuses). No hidden state, so
// each tests alone and one frame of twenty figures costs twenty times one.
//
//   SamplingJob      a clip at a time -> local poses of the animator's targets
//   BlendingJob      weighted poses (cross-fades, layers) -> one local pose
//   LocalToModelJob  local poses -> poses in the frame of the rig's root
//
// Poses are indexed like the animator's targets; the rest pose is what a
// target shows where a clip has no keys for it.
#include <span>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"

namespace engine {

struct SamplingJob {
    const AnimationClip* clip = nullptr;
    float time = 0;                     // seconds of clip time; kept inside 0..duration
    std::span<const int> trackTargets;  // per clip track: the target index, or -1 to skip it
    ConstPoseSpan rest;                 // per target
    PoseSpan output;                    // per target: the rest pose with the clip's keyed channels over it

    bool validate() const;
    bool run() const;
};

// One weighted pose. jointWeights (empty: all 1) scales the weight per target,
// which is how a layer drives only part of the rig (the upper body).
struct BlendLayer {
    ConstPoseSpan pose;
    float weight = 0;
    std::span<const float> jointWeights;
};

struct BlendingJob {
    // Blended by their weights, normalised; where the weights sum below 1 the
    // rest pose makes up the difference (a fade from nothing starts at rest).
    std::span<const BlendLayer> layers;
    // Then each of these in order replaces the result by its weight:
    // out = blend(out, pose, weight * jointWeight).
    std::span<const BlendLayer> overrides;
    ConstPoseSpan rest;
    PoseSpan output;

    bool validate() const;
    bool run() const;
};

struct LocalToModelJob {
    std::span<const int> parents;  // per joint: its parent's index (smaller than its own), or -1
    ConstPoseSpan locals;
    PoseSpan models;

    bool validate() const;
    bool run() const;
};

}  // namespace engine
