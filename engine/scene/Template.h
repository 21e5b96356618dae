#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;

// What the editor would have saved as a prefab: a named builder that fills a
// fresh root object with children and components. Instantiating it many
// times gives independent copies.
struct Template {
    std::string Name;
    std::function<void(GameObject& root)> Build;

    bool IsValid() const { return static_cast<bool>(Build); }
};

} // namespace Engine
