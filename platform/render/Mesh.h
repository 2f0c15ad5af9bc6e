#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/camera/Bounds.h"

namespace Engine {

// A mesh by name; headless it is only its name and local box.
class Mesh {
public:
    explicit Mesh(std::string name, Bounds bounds = Bounds(glm::vec3(0.0f), glm::vec3(1.0f)))
        : _name(std::move(name)), _bounds(bounds) {}

    // The same shared mesh per name for the whole process; null for an empty name.
    static std::shared_ptr<const Mesh> Named(std::string_view name);

    const std::string& GetName() const { return _name; }
    const Bounds& GetBounds() const { return _bounds; }

private:
    std::string _name;
    Bounds _bounds;
};

}  // namespace Engine
