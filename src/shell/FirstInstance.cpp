/*
 * Builds the single warning that FirstInstance::Claim gives before it destroys a newcomer's
 * object, while the object's parts can still be listed.
 */
#include "shell/FirstInstance.h"

#include "engine/base/Log.h"

#include <fmt/ranges.h>

namespace nox {

void WarnOfSecond(const Component& newcomer, const Class& service) {
    const SceneObject& object = newcomer.GetSceneObject();
    std::vector<std::string> others;
    // The first component is the object's transform.
    for (size_t i = 1; i < object.Components().size(); ++i) {
        if (const Component* other = object.Components()[i].get(); other != &newcomer)
            others.emplace_back(other->GetClass().Name());
    }
    // Children go as a count, not by name: an object that also holds a GameScene and two children
    // ends its line with "with it go GameScene, 2 children".
    if (const size_t children = object.ChildCount())
        others.push_back(fmt::format("{} {}", children, children == 1 ? "child" : "children"));
    const std::string gone = fmt::format("{} holds a second {} and is destroyed, since the first lasts",
                                         object.Path(), service.Name());
    Log::Warning(others.empty() ? gone : fmt::format("{}; with it go {}", gone, fmt::join(others, ", ")));
}

} // namespace nox
