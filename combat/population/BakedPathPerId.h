#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/SerializableGuid.h"

namespace Engine {
class FieldReader;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay::Enemies::Areas {

// The rail path baked for one spawn point, in the horde behaviour's local space.
struct BakedPathPerId {
    SerializableGuid _pointId;
    std::vector<glm::vec3> _localPath;

    // The path in world space through `reference`; empty without a path.
    std::vector<glm::vec3> GetWorldPath(const Engine::Transform& reference) const;
    void SetPathFromWorld(const std::vector<glm::vec3>& worldPath, const Engine::Transform& reference);

    // An authored array of [x, y, z] points; entries that are no point are skipped.
    static std::vector<glm::vec3> ReadPoints(const Engine::FieldReader& fields, std::string_view field);
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
