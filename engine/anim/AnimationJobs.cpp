/*
 * Evaluates keyed channels, mixes poses and chains joint poses from parent to child. A frame
 * passes through in that order: sampling writes one local pose per clip, blending folds several of
 * those into one, and the last job carries the result down the joint hierarchy. Each run() calls
 * its validate() first and returns false before writing anything, so a refused job leaves its
 * output as it was. The jobs own no pose memory: they read and write the caller's spans, which
 * must stay alive for the call.
 */
#include "engine/anim/AnimationJobs.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// The key segment that holds time t: the index i with times[i] <= t < times[i + 1].
size_t segmentOf(const std::vector<float>& times, float t) {
    // upper_bound finds the first key later than t, so the segment starts one before it: with keys
    // at 0, 0.5 and 1, t = 0.5 gives index 1. At or past the last key this would return the last
    // index, which has no following key; sampleChannel returns before asking for that.
    auto it = std::upper_bound(times.begin(), times.end(), t);
    if (it == times.begin()) return 0;
    return static_cast<size_t>(it - times.begin()) - 1;
}

// The weights of two keys and their tangents at fraction s of a segment. Tangents are per second,
// so theirs are scaled by the segment's length in seconds. Halfway through a 0.4 s segment the
// keys weigh 0.5 each and the tangents 0.05 and -0.05.
struct Hermite {
    float h00, h10, h01, h11;
    Hermite(float s, float span) {
        float s2 = s * s, s3 = s2 * s;
        h00 = 2 * s3 - 3 * s2 + 1;
        h10 = (s3 - 2 * s2 + s) * span;
        h01 = -2 * s3 + 3 * s2;
        h11 = (s3 - s2) * span;
    }
};

template <class V, class Combine>
V sampleChannel(const KeyChannel<V>& ch, float t, Combine combine) {
    const size_t n = ch.times.size();
    // Outside its keys a channel holds its end value rather than extrapolating. The channel must
    // have at least one key, which SamplingJob::run checks before calling.
    if (n == 1 || t <= ch.times.front()) return ch.values.front();
    if (t >= ch.times.back()) return ch.values.back();
    size_t i = segmentOf(ch.times, t);
    float span = ch.times[i + 1] - ch.times[i];
    // Two keys at practically the same time make a jump; taking the later one avoids dividing by a
    // zero span.
    if (span <= 1e-6f) return ch.values[i + 1];
    Hermite h((t - ch.times[i]) / span, span);
    return combine(h, ch.values[i], ch.tangents[i], ch.values[i + 1], ch.tangents[i + 1]);
}

Vec3 combineVec(const Hermite& h, const Vec3& p0, const Vec3& m0, const Vec3& p1, const Vec3& m1) {
    return p0 * h.h00 + m0 * h.h10 + p1 * h.h01 + m1 * h.h11;
}

// Mixes the four components separately, which works because neighbouring keys lie on the same
// hemisphere. The sum is not of unit length, hence the normalising.
Quat combineQuat(const Hermite& h, const Quat& p0, const Quat& m0, const Quat& p1, const Quat& m1) {
    Quat q{p0.w * h.h00 + m0.w * h.h10 + p1.w * h.h01 + m1.w * h.h11,
           p0.x * h.h00 + m0.x * h.h10 + p1.x * h.h01 + m1.x * h.h11,
           p0.y * h.h00 + m0.y * h.h10 + p1.y * h.h01 + m1.y * h.h11,
           p0.z * h.h00 + m0.z * h.h10 + p1.z * h.h01 + m1.z * h.h11};
    return q.normalized();
}

float dot4(const Quat& a, const Quat& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

JointPose blend(const JointPose& a, const JointPose& b, float t) {
    Quat q = b.rotation;
    // q and -q are the same rotation; flipping one when the dot product is negative makes the mix
    // take the shorter way round.
    if (dot4(a.rotation, q) < 0) q = {-q.w, -q.x, -q.y, -q.z};
    const Quat& p = a.rotation;
    Quat r{p.w + (q.w - p.w) * t, p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t};
    return {lerp(a.translation, b.translation, t), r.normalized()};
}

bool SamplingJob::validate() const {
    return clip && trackTargets.size() == clip->tracks.size() && rest.size() == output.size();
}

bool SamplingJob::run() const {
    if (!validate()) return false;
    // Rest goes in first, so targets with no track, and channels with no keys, already hold their
    // final value.
    std::copy(rest.begin(), rest.end(), output.begin());
    // Time is clamped, not wrapped, so the looping of a playhead has to happen before this job.
    // NaN would pass through clamp, so a time that is not finite counts as 0.
    const float t = std::clamp(std::isfinite(time) ? time : 0.0f, 0.0f, clip->duration);
    for (size_t i = 0; i < clip->tracks.size(); ++i) {
        int target = trackTargets[i];
        if (target < 0 || static_cast<size_t>(target) >= output.size()) continue;
        const AnimationTrack& track = clip->tracks[i];
        JointPose& out = output[static_cast<size_t>(target)];
        if (!track.translation.empty()) {
            Vec3 v = sampleChannel(track.translation, t, combineVec);
            // A relative track adds to the rest position: rest height 0.9 with a key of 0.05 gives
            // 0.95.
            out.translation = track.relativeTranslation ? rest[static_cast<size_t>(target)].translation + v : v;
        }
        if (!track.rotation.empty()) out.rotation = sampleChannel(track.rotation, t, combineQuat);
    }
    return true;
}

bool BlendingJob::validate() const {
    auto fits = [&](const BlendLayer& l) {
        return l.pose.size() == rest.size() && (l.jointWeights.empty() || l.jointWeights.size() == rest.size()) &&
               std::isfinite(l.weight);
    };
    return output.size() == rest.size() && std::all_of(layers.begin(), layers.end(), fits) &&
           std::all_of(overrides.begin(), overrides.end(), fits);
}

bool BlendingJob::run() const {
    if (!validate()) return false;
    // A layer without weight adds nothing at any joint: it is left out once
    // rather than at each joint (a state's blend tree holds several such).
    // Held on the stack; a blend of more layers than that (none so far) pays
    // for a list.
    const BlendLayer* onStack[16];
    std::vector<const BlendLayer*> onHeap;
    size_t count = 0;
    for (const BlendLayer& l : layers) {
        if (!(l.weight > 0)) continue;
        // The stack array is full when a 17th weighted layer arrives: the 16 pointers gathered so
        // far move to the heap, and from then on only the heap list grows.
        if (count == std::size(onStack) && onHeap.empty()) onHeap.assign(onStack, onStack + count);
        if (onHeap.empty()) onStack[count] = &l;
        else onHeap.push_back(&l);
        ++count;
    }
    const std::span<const BlendLayer* const> withWeight =
        onHeap.empty() ? std::span<const BlendLayer* const>(onStack, count) : std::span<const BlendLayer* const>(onHeap);
    // Each joint gathers its own total, since joint weights may let a layer move one joint and
    // leave another alone.
    for (size_t j = 0; j < rest.size(); ++j) {
        float total = 0;
        Vec3 t{};
        Quat q{0, 0, 0, 0};
        for (const BlendLayer* layer : withWeight) {
            const BlendLayer& l = *layer;
            float w = std::max(0.0f, l.weight) * (l.jointWeights.empty() ? 1.0f : l.jointWeights[j]);
            if (w <= 0) continue;
            const JointPose& p = l.pose[j];
            // Each rotation joins on the side of what is gathered so far (the short way).
            float sign = (total > 0 && dot4(q, p.rotation) < 0) ? -1.0f : 1.0f;
            t += p.translation * w;
            q = {q.w + p.rotation.w * w * sign, q.x + p.rotation.x * w * sign, q.y + p.rotation.y * w * sign,
                 q.z + p.rotation.z * w * sign};
            total += w;
        }
        JointPose out = rest[j];
        if (total > 0) {
            // A single layer of weight 0.25 gets 0.75 of rest added. Weights of 1 and 3 total 4,
            // so the translation is divided by 4 and no rest is added; the rotation needs only
            // normalising.
            if (total < 1) {
                float w = 1 - total;
                float sign = dot4(q, rest[j].rotation) < 0 ? -1.0f : 1.0f;
                t += rest[j].translation * w;
                const Quat& r = rest[j].rotation;
                q = {q.w + r.w * w * sign, q.x + r.x * w * sign, q.y + r.y * w * sign, q.z + r.z * w * sign};
                total = 1;
            }
            out = {t / total, q.normalized()};
        }
        // Order matters here: an override at full weight hides everything beneath it at that
        // joint, while one at 0.5 leaves half of the result so far.
        for (const BlendLayer& l : overrides) {
            float w = std::clamp(l.weight * (l.jointWeights.empty() ? 1.0f : l.jointWeights[j]), 0.0f, 1.0f);
            if (w > 0) out = blend(out, l.pose[j], w);
        }
        output[j] = out;
    }
    return true;
}

bool LocalToModelJob::validate() const {
    if (parents.size() != locals.size() || models.size() != locals.size()) return false;
    // Each parent must come before its children, because run() makes a single pass and reads the
    // parent's finished model pose.
    for (size_t i = 0; i < parents.size(); ++i)
        if (parents[i] >= static_cast<int>(i) || parents[i] < -1) return false;
    return true;
}

bool LocalToModelJob::run() const {
    if (!validate()) return false;
    for (size_t i = 0; i < locals.size(); ++i) {
        int p = parents[i];
        if (p < 0) {
            models[i] = locals[i];
            continue;
        }
        const JointPose& parent = models[static_cast<size_t>(p)];
        // The local offset is turned by the parent's rotation before being added to its position.
        // Normalising at each joint keeps rounding errors from growing down a long chain.
        models[i] = {parent.translation + parent.rotation.rotate(locals[i].translation),
                     (parent.rotation * locals[i].rotation).normalized()};
    }
    return true;
}

}  // namespace engine
