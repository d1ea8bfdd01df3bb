/*
 * Sets up which fight layers meet and answers layer questions from the running engine's table.
 * DefineFightLayers first narrows the pairs that are on, then switches on the few that must be.
 */
#include "kit/core/KitLayers.h"

#include "engine/physics/PhysicsWorld.h"

namespace kit {

void DefineFightLayers(engine::CollisionLayers& t) {
    const int env = t.define(layer::Environment);
    const int player = t.define(layer::Player);
    const int enemy = t.define(layer::Enemy);
    const int hit = t.define(layer::HitBox);
    const int projectile = t.define(layer::Projectile);
    const int corpse = t.define(layer::Corpse);
    // Goes through every index, named or not, and includes the layer itself, so hit boxes don't
    // meet hit boxes. Pairs that are already off are left for the lines below.
    for (int l = 0; l < engine::CollisionLayers::kCount; ++l) {
        if (l == 0) continue;  // Default meets everything
        if (t.collides(hit, l)) t.setCollides(hit, l, l == player || l == enemy);
        if (t.collides(projectile, l)) t.setCollides(projectile, l, l == env);
        if (t.collides(corpse, l)) t.setCollides(corpse, l, l == env);
    }
    if (!t.collides(hit, player)) t.setCollides(hit, player, true);
    if (!t.collides(hit, enemy)) t.setCollides(hit, enemy, true);
    if (!t.collides(projectile, env)) t.setCollides(projectile, env, true);
    if (!t.collides(corpse, env)) t.setCollides(corpse, env, true);
}

int LayerIndex(const char* name) { return engine::physics().layers().define(name); }

engine::LayerMask SightBlockers() {
    const engine::CollisionLayers& t = engine::physics().layers();
    engine::LayerMask mask = engine::layerBit(0);
    // A negative index means the name is not defined; the mask then holds layer 0 alone.
    if (int env = t.index(layer::Environment); env >= 0) mask |= engine::layerBit(env);
    return mask;
}

}  // namespace kit
