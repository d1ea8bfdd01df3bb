/*
 * Checks operation bindings against the known operations and returns one line of text per problem.
 * CheckBindings() walks a single object tree; CheckEveryBinding() runs it over each scene in the
 * build list, then over an instance of each live template, and puts the scene or template name in
 * front of every line.
 */
#include "engine/core/BindingCheck.h"

#include <algorithm>

#include "engine/core/Operations.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace engine {

std::vector<std::string> CheckBindings(GameObject& root, const Operations& ops) {
    std::vector<std::string> problems;
    root.visit([&](GameObject& object) {
        for (const auto& component : object.components())
            component->visitBindings([&](const OpBinding& binding) {
                // An empty answer means the binding is fine; other text is the reason it is not.
                std::string why = ops.check(binding);
                if (!why.empty())
                    problems.push_back(object.path() + ": " + binding.className + "." + binding.opName + " (on " +
                                       component->className() + "): " + why);
            });
    });
    return problems;
}

std::vector<std::string> CheckEveryBinding(const SceneManager& scenes, const Operations& ops,
                                           std::vector<std::string>* checked) {
    std::vector<std::string> problems;
    auto add = [&](const std::string& where, std::vector<std::string> found) {
        // Recorded even when nothing was found, so the caller can see what was covered.
        if (checked) checked->push_back(where);
        for (auto& line : found) problems.push_back(where + ": " + line);
    };
    // The scenes stay built while their templates are checked: scene content
    // holds the templates it uses.
    std::vector<std::unique_ptr<Scene>> built;
    for (int index : scenes.buildIndexes()) {
        built.push_back(scenes.buildUnstarted(index));
        Scene& scene = *built.back();
        std::vector<std::string> found;
        for (const auto& root : scene.roots())
            for (auto& line : CheckBindings(*root, ops)) found.push_back(std::move(line));
        add("scene " + std::to_string(index) + " (" + scene.name() + ")", std::move(found));
    }
    // Building an instance may make more templates, which its components hold:
    // the instances stay too, and the walk goes on until no template is new.
    std::vector<const Template*> seen;
    std::vector<std::shared_ptr<GameObject>> instances;
    // Each pass asks for the live templates again. One that appears while another is being built
    // is picked up by a later pass at the latest, and the loop ends after a pass with nothing new.
    for (bool found = true; found;) {
        found = false;
        for (const Template* t : Template::live()) {
            if (std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
            seen.push_back(t);
            found = true;
            instances.push_back(t->buildUnplaced());
            add("template " + t->name(), CheckBindings(*instances.back(), ops));
        }
    }
    return problems;
}

}  // namespace engine
