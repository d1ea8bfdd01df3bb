#pragma once
// Templates: a recipe that builds a fresh object tree each time the game
// creates from it (a level's content, a dropped item, a thrown blade, a duel
// opponent, the lock-on marker).
//
// - The recipe builds the tree inactive and detached; then the values the
//   game set on the template (configure<T>) are applied to every component of
//   that type in the new tree; only then is the tree placed and shown, so its
//   components' onCreate already sees those values.
// - The new root is named after the template with "(Clone)" appended, the name
//   other code looks instances up by ("lockOnSprite(Clone)").
// - A template is shared by handle (TemplateRef); scene content holds it in
//   the fields that the game reads (`levelsArray`, `shuriken`, `items`).
// - Every template that exists can be listed (forEachLive), and built without
//   being placed (buildUnplaced), so checks see what templates make as they
//   see what scenes hold.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

class Template {
public:
    using Recipe = std::function<void(GameObject& root)>;

    Template(std::string name, Recipe recipe);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    const std::string& name() const { return name_; }

    // A value the game sets on the template: applied to each component of type T
    // in every later instance, before the instance's callbacks run. Values set
    // later are applied after earlier ones.
    template <class T>
    void configure(std::function<void(T&)> set) {
        settings_.push_back([set = std::move(set)](GameObject& root) {
            root.visit([&](GameObject& o) {
                for (auto& c : o.components())
                    if (auto* t = dynamic_cast<T*>(c.get())) set(*t);
            });
        });
    }

    // A new root of the running scene at a world pose.
    GameObject& instantiate(Scene& scene, const Vec3& position = {}, const Quat& rotation = {}) const;
    // A new child of `parent`, at a pose given in world space.
    GameObject& instantiate(GameObject& parent, const Vec3& position, const Quat& rotation) const;

    // A new instance that is never placed or shown (inactive, detached): for
    // checks of what the template makes.
    std::shared_ptr<GameObject> buildUnplaced() const { return build(); }
    // Every template that exists now, oldest first.
    static std::vector<const Template*> live();

private:
    std::shared_ptr<GameObject> build() const;

    std::string name_;
    Recipe recipe_;
    std::vector<std::function<void(GameObject&)>> settings_;
};

using TemplateRef = std::shared_ptr<Template>;

inline TemplateRef MakeTemplate(std::string name, Template::Recipe recipe) {
    return std::make_shared<Template>(std::move(name), std::move(recipe));
}

}  // namespace engine
