#include "app/desktop/SparkSpray.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace app::desktop {

using engine::Vec3;
using Kind = engine::Sparks::Kind;

namespace {

struct SprayLook {
    int streaks;
    float speed;       // metres per second at the start
    float spread;      // how far from the direction they scatter (0 along it, 1 a hemisphere)
    float length;      // metres of a streak at full speed
    float core;        // metres across the flash at the point
    engine::Color hot, cool;  // a streak's colour as it starts and as it dies
};

SprayLook LookOf(Kind kind) {
    switch (kind) {
        case Kind::Hit: return {16, 7.0f, 0.8f, 0.3f, 0.34f, {1, 0.95f, 0.7f, 1}, {1, 0.45f, 0.1f, 1}};
        case Kind::Block: return {12, 6.0f, 0.65f, 0.24f, 0.28f, {0.85f, 0.95f, 1, 1}, {0.35f, 0.6f, 1, 1}};
        case Kind::Heavy: return {24, 9.0f, 0.9f, 0.4f, 0.48f, {1, 1, 0.85f, 1}, {1, 0.3f, 0.08f, 1}};
        case Kind::Parry: return {32, 10.0f, 1.0f, 0.45f, 0.62f, {1, 1, 1, 1}, {1, 0.8f, 0.2f, 1}};
    }
    return LookOf(Kind::Hit);
}

// A repeatable value in 0..1 of a burst's seed and a streak's index.
float Unit(uint32_t seed, uint32_t i, uint32_t salt) {
    uint32_t h = seed ^ (i * 0x9E3779B9u) ^ (salt * 0x85EBCA6Bu);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A box from `from` to `to`, `thick` across.
MeshItem Streak(Vec3 from, Vec3 to, float thick, engine::Color color) {
    MeshItem m;
    m.shape = engine::MeshRenderer::Shape::Box;
    Vec3 along = to - from;
    float length = along.length();
    Vec3 z = length > 1e-5f ? along * (1 / length) : Vec3{0, 1, 0};
    Vec3 helper = std::fabs(z.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    Vec3 x = engine::cross(helper, z).normalized();
    m.axisX = x;
    m.axisY = engine::cross(z, x);
    m.axisZ = z;
    m.position = (from + to) * 0.5f;
    m.size = {thick, thick, std::max(length, thick)};
    m.color = color;
    m.material = engine::MeshRenderer::Material::Emissive;
    return m;
}

}  // namespace

void AddSparkSpray(const engine::Sparks::Burst& burst, double now, std::vector<MeshItem>& out) {
    const float life = engine::Sparks::Lifetime(burst.kind);
    const float age = static_cast<float>(now - burst.born);
    if (age < 0 || age > life) return;
    const float t = age / life;  // 0 new .. 1 gone
    const SprayLook look = LookOf(burst.kind);
    const Vec3 dir = burst.direction;
    Vec3 helper = std::fabs(dir.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 side = engine::cross(helper, dir).normalized(), up = engine::cross(dir, side);
    const Vec3 gravity{0, -9.8f, 0};
    for (int i = 0; i < look.streaks; ++i) {
        const auto u = static_cast<uint32_t>(i);
        const float a = Unit(burst.seed, u, 1) * 6.2831853f, r = look.spread * std::sqrt(Unit(burst.seed, u, 2));
        Vec3 way = (dir + side * (std::cos(a) * r) + up * (std::sin(a) * r)).normalized();
        const float speed = look.speed * (0.45f + 0.55f * Unit(burst.seed, u, 3));
        // Quick to slow down, as sparks are.
        const float drag = 3.0f;
        const float travelled = speed * (1 - std::exp(-drag * age)) / drag;
        Vec3 head = burst.position + way * travelled + gravity * (0.5f * age * age);
        Vec3 velocity = way * (speed * std::exp(-drag * age)) + gravity * age;
        const float tail = look.length * (1 - t) * std::min(1.0f, velocity.length() / look.speed + 0.3f);
        Vec3 back = velocity.lengthSquared() > 1e-6f ? velocity.normalized() : way;
        engine::Color c = Mix(look.hot, look.cool, t);
        c.a = 1 - t * t;
        out.push_back(Streak(head - back * tail, head, 0.035f + 0.025f * (1 - t), c));
    }
    // The flash at the point: the first third of the burst.
    if (t < 0.35f) {
        const float k = 1 - t / 0.35f, s = look.core * (0.6f + 0.4f * k);
        MeshItem core;
        core.shape = engine::MeshRenderer::Shape::Sphere;
        core.position = burst.position;
        core.size = {s, s, s};
        core.color = {look.hot.r, look.hot.g, look.hot.b, 0.85f * k};
        core.material = engine::MeshRenderer::Material::Emissive;
        out.push_back(core);
    }
}

}  // namespace app::desktop
