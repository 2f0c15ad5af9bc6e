#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// The [x, y, z] points of a path's `field`; none when the field is absent, a
// field failure on any other shape.
std::vector<glm::vec3> ReadSplinePoints(const Engine::FieldReader& fields, std::string_view field);

}  // namespace Tundralis::Gameplay
