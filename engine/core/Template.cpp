/*
 * Builds object trees from a recipe plus stored settings, then places and activates them, and
 * keeps a registry of existing templates.
 */
#include "engine/core/Template.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

namespace {
// A function-local static is created on first use, so templates constructed during static
// initialization can register too.
std::vector<const Template*>& liveTemplates() {
    static std::vector<const Template*> all;
    return all;
}
}  // namespace

Template::Template(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {
    liveTemplates().push_back(this);
}

Template::~Template() { std::erase(liveTemplates(), this); }

std::vector<const Template*> Template::live() { return liveTemplates(); }

std::shared_ptr<GameObject> Template::build() const {
    auto root = std::make_shared<GameObject>(name_ + "(Clone)");
    // Built inactive so nothing of it runs before the template's values are in.
    root->setActive(false);
    if (recipe_) recipe_(*root);
    for (auto& apply : settings_) apply(*root);
    return root;
}

GameObject& Template::instantiate(Scene& scene, const Vec3& position, const Quat& rotation) const {
    auto root = build();
    GameObject& ref = *root;
    // A root has no parent, so its local pose is its world pose and can be set before adoption.
    ref.transform().setLocalPose(position, rotation);
    scene.adoptRoot(std::move(root));
    ref.setActive(true);
    return ref;
}

GameObject& Template::instantiate(GameObject& parent, const Vec3& position, const Quat& rotation) const {
    auto root = build();
    GameObject& ref = *root;
    // Adopted first because setWorldPose converts through the parent: under an unrotated, unscaled
    // parent at x = 10, a requested x = 12 becomes local x = 2.
    parent.adoptChild(std::move(root));
    ref.transform().setWorldPose(position, rotation);
    ref.setActive(true);
    return ref;
}

}  // namespace engine
