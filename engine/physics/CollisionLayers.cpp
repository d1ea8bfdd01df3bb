/*
 * Keeps a name for each of the 32 layers and a bit matrix with one row per layer, where a set bit
 * means that the two layers meet. A layer counts as defined once its name is not empty, so names
 * are found by scanning the table. Naming a layer or setting a pair raises the version, by which
 * others can tell that the table changed.
 */
#include "engine/physics/CollisionLayers.h"

#include "engine/core/Current.h"

namespace engine {

namespace {
bool valid(int layer) { return layer >= 0 && layer < CollisionLayers::kCount; }
}  // namespace

CollisionLayers::CollisionLayers() {
    names_[0] = "Default";
    for (auto& row : matrix_) row = kAllLayers;
}

int CollisionLayers::define(std::string_view name) {
    if (name.empty()) {
        log("physics: a collision layer needs a name");
        return -1;
    }
    if (int found = index(name); found >= 0) return found;
    for (int i = 1; i < kCount; ++i)
        if (names_[i].empty()) {
            names_[i] = std::string(name);
            ++version_;
            return i;
        }
    log("physics: no room for collision layer " + std::string(name) + "; all 32 are named");
    return -1;
}

int CollisionLayers::index(std::string_view name) const {
    for (int i = 0; i < kCount; ++i)
        if (!names_[i].empty() && names_[i] == name) return i;
    return -1;
}

const std::string& CollisionLayers::name(int layer) const {
    // Static, so that the reference returned for an index outside the table stays valid after the
    // call.
    static const std::string none;
    return valid(layer) ? names_[layer] : none;
}

LayerMask CollisionLayers::mask(std::initializer_list<std::string_view> names) const {
    LayerMask m = 0;
    for (auto n : names) {
        int i = index(n);
        if (i < 0) log("physics: unknown collision layer " + std::string(n) + " left out of a mask");
        else m |= layerBit(i);
    }
    return m;
}

void CollisionLayers::setCollides(int a, int b, bool collides) {
    if (!valid(a) || !valid(b)) {
        log("physics: setCollides with a layer outside 0..31 ignored");
        return;
    }
    // Both rows are written so that the answer does not depend on the order of the arguments: for
    // a = 2 and b = 5, row 2 changes bit 5 and row 5 changes bit 2.
    if (collides) {
        matrix_[a] |= layerBit(b);
        matrix_[b] |= layerBit(a);
    } else {
        matrix_[a] &= ~layerBit(b);
        matrix_[b] &= ~layerBit(a);
    }
    ++version_;
}

bool CollisionLayers::collides(int a, int b) const {
    return valid(a) && valid(b) && (matrix_[a] & layerBit(b)) != 0;
}

LayerMask CollisionLayers::collisionMask(int layer) const { return valid(layer) ? matrix_[layer] : 0; }

}  // namespace engine
