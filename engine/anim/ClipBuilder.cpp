/*
 * Gathers keys and events in whatever order the caller adds them and turns them into a read-only
 * clip. Adding a key clamps its time to the duration and files its stop flag in a list kept beside
 * the tracks. build() then sorts each channel, aligns the rotations, works out the tangents and
 * sorts the events, so that sampling has no such work left to do. The lookups by name for finished
 * clips are here as well.
 */
#include "engine/anim/ClipBuilder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// These overloads for quaternions and vectors let computeTangents use one formula for both.
// Quaternions are treated as four plain numbers here, so the results need not be of unit length.
Quat sub(const Quat& a, const Quat& b) { return {a.w - b.w, a.x - b.x, a.y - b.y, a.z - b.z}; }
Quat mul(const Quat& a, float s) { return {a.w * s, a.x * s, a.y * s, a.z * s}; }
float dot4(const Quat& a, const Quat& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 sub(const Vec3& a, const Vec3& b) { return a - b; }
Vec3 mul(const Vec3& a, float s) { return a * s; }

float clampTime(float t, float duration) {
    // NaN and infinities go to the start of the clip; finite times are clamped, so 1.5 in a clip
    // of 1 second becomes 1.
    if (!std::isfinite(t)) return 0;
    return std::clamp(t, 0.0f, duration);
}

// Keys sorted by time, values and stop flags along.
template <class V>
void sortChannel(KeyChannel<V>& ch, std::vector<bool>& stops) {
    std::vector<size_t> order(ch.times.size());
    std::iota(order.begin(), order.end(), 0);
    // An index list is sorted instead of the keys, so times, values and stop flags can all be
    // rearranged alike. Being stable, it leaves keys at equal times in the order they were added.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return ch.times[a] < ch.times[b]; });
    KeyChannel<V> out;
    std::vector<bool> outStops;
    for (size_t i : order) {
        out.times.push_back(ch.times[i]);
        out.values.push_back(ch.values[i]);
        outStops.push_back(stops[i]);
    }
    ch = std::move(out);
    stops = std::move(outStops);
}

// Catmull-Rom tangents for keys at uneven times. A clip that does not loop
// starts and ends at rest speed; a looping one runs on across the wrap.
template <class V>
void computeTangents(KeyChannel<V>& ch, const std::vector<bool>& stops, bool loop, float duration) {
    // The tangent is the slope between the two neighbours: with values 0 at 0 s and 3 at 1.5 s
    // around a key, it is 2 per second. Keys marked as stops, and end keys without a neighbour to
    // use, keep the zero tangent set at the start.
    const size_t n = ch.times.size();
    ch.tangents.assign(n, V{});
    if constexpr (std::is_same_v<V, Quat>) {
        // A tangent of no change must be zero in all four numbers, so this is written out instead
        // of relying on Quat's default value.
        for (auto& t : ch.tangents) t = {0, 0, 0, 0};
    }
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        if (stops[i]) continue;
        V prev, next;
        float tPrev, tNext;
        if (i > 0) {
            prev = ch.values[i - 1];
            tPrev = ch.times[i - 1];
        } else if (loop && n >= 3) {
            // Across the wrap the first and last keys are taken as the same moment, so the
            // neighbour is the last key but one. With a duration of 1 and keys at 0, 0.25, 0.75
            // and 1, the key at 0 gets a previous time of -0.25. The last key likewise looks ahead
            // to 1.25, so both ends get the same slope if their values match. With only two keys
            // there is no such neighbour and the ends stay at zero speed.
            prev = ch.values[n - 2];
            tPrev = ch.times[n - 2] - duration;
        } else {
            continue;
        }
        if (i + 1 < n) {
            next = ch.values[i + 1];
            tNext = ch.times[i + 1];
        } else if (loop && n >= 3) {
            next = ch.values[1];
            tNext = ch.times[1] + duration;
        } else {
            continue;
        }
        if constexpr (std::is_same_v<V, Quat>) {
            // Only the local copies are flipped. This matters across the wrap, where the neighbour
            // may lie on the other hemisphere even though adjacent keys were aligned.
            if (dot4(prev, ch.values[i]) < 0) prev = mul(prev, -1);
            if (dot4(next, ch.values[i]) < 0) next = mul(next, -1);
        }
        float span = tNext - tPrev;
        // Neighbours at practically the same time give no usable slope, so the tangent stays zero.
        if (span > 1e-6f) ch.tangents[i] = mul(sub(next, prev), 1.0f / span);
    }
}

}  // namespace

ClipBuilder::ClipBuilder(std::string name, float durationSeconds, bool loop) {
    clip_.name = std::move(name);
    // A duration that is zero, negative, tiny or not finite becomes one millisecond. It is settled
    // before any key is added, because key times are clamped to it.
    clip_.duration = std::isfinite(durationSeconds) && durationSeconds > 1e-3f ? durationSeconds : 1e-3f;
    clip_.loop = loop;
}

// Each new track gets an entry in both stop lists, so one index serves all three vectors. The
// returned reference is good only until another track is added, which may move the tracks.
AnimationTrack& ClipBuilder::track(const std::string& target) {
    for (size_t i = 0; i < clip_.tracks.size(); ++i)
        if (clip_.tracks[i].target == target) return clip_.tracks[i];
    clip_.tracks.push_back({});
    clip_.tracks.back().target = target;
    translationStops_.emplace_back();
    rotationStops_.emplace_back();
    return clip_.tracks.back();
}

ClipBuilder& ClipBuilder::rotate(const std::string& target, std::initializer_list<RotationKey> keys) {
    return rotate(target, std::vector<RotationKey>(keys));
}

ClipBuilder& ClipBuilder::rotate(const std::string& target, const std::vector<RotationKey>& keys) {
    AnimationTrack& t = track(target);
    // The track's position in its vector, recovered from its address, picks the matching stop
    // flags. Repeated calls for one target add to its keys.
    auto& stops = rotationStops_[static_cast<size_t>(&t - clip_.tracks.data())];
    for (const RotationKey& k : keys) {
        t.rotation.times.push_back(clampTime(k.time, clip_.duration));
        t.rotation.values.push_back(Quat::fromEulerDegrees(k.eulerDegrees));
        stops.push_back(k.stop);
    }
    return *this;
}

ClipBuilder& ClipBuilder::rotateQuat(const std::string& target, float time, const Quat& rotation, bool stop) {
    AnimationTrack& t = track(target);
    t.rotation.times.push_back(clampTime(time, clip_.duration));
    // Normalised on entry, since the sign checks and the curve expect unit rotations.
    t.rotation.values.push_back(rotation.normalized());
    rotationStops_[static_cast<size_t>(&t - clip_.tracks.data())].push_back(stop);
    return *this;
}

ClipBuilder& ClipBuilder::move(const std::string& target, std::initializer_list<MoveKey> keys, bool relative) {
    return move(target, std::vector<MoveKey>(keys), relative);
}

ClipBuilder& ClipBuilder::move(const std::string& target, const std::vector<MoveKey>& keys, bool relative) {
    AnimationTrack& t = track(target);
    // The flag belongs to the whole track, so the last call decides how all its translation keys
    // are read, including those added earlier.
    t.relativeTranslation = relative;
    auto& stops = translationStops_[static_cast<size_t>(&t - clip_.tracks.data())];
    for (const MoveKey& k : keys) {
        t.translation.times.push_back(clampTime(k.time, clip_.duration));
        t.translation.values.push_back(k.position);
        stops.push_back(k.stop);
    }
    return *this;
}

ClipBuilder& ClipBuilder::moveKey(const std::string& target, float time, const Vec3& position, bool relative,
                                  bool stop) {
    AnimationTrack& t = track(target);
    t.relativeTranslation = relative;
    t.translation.times.push_back(clampTime(time, clip_.duration));
    t.translation.values.push_back(position);
    translationStops_[static_cast<size_t>(&t - clip_.tracks.data())].push_back(stop);
    return *this;
}

ClipBuilder& ClipBuilder::event(float time, std::string name) {
    AnimationEvent e;
    e.time = clampTime(time, clip_.duration);
    e.name = std::move(name);
    clip_.events.push_back(std::move(e));
    return *this;
}

ClipBuilder& ClipBuilder::call(float time, std::string className, std::string opName, OpArg arg,
                               std::string targetPath) {
    AnimationEvent e;
    e.time = clampTime(time, clip_.duration);
    // Listeners receive the operation's name as the event name. It has to be copied before opName
    // is moved from below.
    e.name = opName;
    e.className = std::move(className);
    e.opName = std::move(opName);
    e.arg = std::move(arg);
    e.targetPath = std::move(targetPath);
    clip_.events.push_back(std::move(e));
    return *this;
}

// The order of steps matters: aligning signs compares neighbours, so the keys must be sorted
// first, and tangents are differences of values, so they need the final signs. Each rotation is
// compared with the one before it after that one may have been flipped, so a flip carries along
// the channel.
void ClipBuilder::finish(AnimationTrack& t, const std::vector<bool>& tStopsIn, const std::vector<bool>& rStopsIn) {
    std::vector<bool> tStops = tStopsIn, rStops = rStopsIn;
    sortChannel(t.translation, tStops);
    sortChannel(t.rotation, rStops);
    // Neighbouring rotations on one hemisphere, so the curve takes the short way.
    for (size_t i = 1; i < t.rotation.values.size(); ++i)
        if (dot4(t.rotation.values[i], t.rotation.values[i - 1]) < 0)
            t.rotation.values[i] = mul(t.rotation.values[i], -1);
    computeTangents(t.translation, tStops, clip_.loop, clip_.duration);
    computeTangents(t.rotation, rStops, clip_.loop, clip_.duration);
}

ClipRef ClipBuilder::build() {
    for (size_t i = 0; i < clip_.tracks.size(); ++i) finish(clip_.tracks[i], translationStops_[i], rotationStops_[i]);
    // The stable sort keeps events at the same time in the order they were added.
    std::stable_sort(clip_.events.begin(), clip_.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // The clip is copied out, so the shared one is independent of this builder.
    return std::make_shared<const AnimationClip>(clip_);
}

// Gives the earliest event of that name in a built clip, or null. The pointer leads into the clip
// and must not outlive it.
const AnimationEvent* AnimationClip::findEvent(std::string_view eventName) const {
    for (const AnimationEvent& e : events)
        if (e.name == eventName) return &e;
    return nullptr;
}

// Matches the target text exactly as it was given to the builder, so a bare name and a path to the
// same object count as different tracks.
const AnimationTrack* AnimationClip::findTrack(std::string_view target) const {
    for (const AnimationTrack& t : tracks)
        if (t.target == target) return &t;
    return nullptr;
}

}  // namespace engine
