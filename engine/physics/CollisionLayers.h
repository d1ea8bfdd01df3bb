#pragma once
// Collision layers: a small named table of which layers meet which.
//
// - Up to 32 layers. Layer 0 is "Default" and always exists; the game names
//   the others ("Player", "Enemy", "Weapon", ...) with define().
// - Every collider (and every character mover) is on one layer. Two of them
//   meet (a contact, a trigger touch, a character's slide) only when their
//   layers collide. At first every layer collides with every layer.
// - Queries take a LayerMask instead: the layers they may hit.
// - Set the table up before the scene is built; a change made later is
//   picked up at the next physics step (every collider is filed again).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr LayerMask layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

class CollisionLayers {
public:
    static constexpr int kCount = 32;

    CollisionLayers();
    // The index of the layer with this name, made now if it is new; -1 (with
    // a log line) when all 32 are taken or the name is empty.
    int define(std::string_view name);
    // The index of a named layer; -1 when there is none.
    int index(std::string_view name) const;
    // The layer's name; empty for an unused index.
    const std::string& name(int layer) const;
    // The mask of the named layers; an unknown name is logged and left out.
    LayerMask mask(std::initializer_list<std::string_view> names) const;

    // Whether colliders on layers a and b meet (symmetric).
    void setCollides(int a, int b, bool collides);
    bool collides(int a, int b) const;
    // Every layer that `layer` meets.
    LayerMask collisionMask(int layer) const;

    // Counts changes to the table, so the world knows to file colliders again.
    unsigned version() const { return version_; }

private:
    std::string names_[kCount];
    LayerMask matrix_[kCount];
    unsigned version_ = 0;
};

}  // namespace engine
