#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/MethodRegistry.h"

namespace Engine {
class FieldReader;
class Object;
}  // namespace Engine

namespace Brask {

// A value stored with a state behaviour for the method it calls; only the
// field matching the method's parameter is used. Fields as named below.
struct MethodArgument {
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::optional<std::string> stringValue;
    glm::vec2 vector2Value{0.0f};
    glm::vec3 vector3Value{0.0f};
    glm::vec4 vector4Value{0.0f};
    Engine::Color colorValue = Engine::Color::White();
    Engine::Object* objectValue = nullptr;
    int enumValue = 0;

    // The value for a parameter of that kind; none for a kind data cannot supply.
    Engine::MethodValue GetValue(Engine::MethodParameterKind parameterType) const;
    void ReadFields(const Engine::FieldReader& fields);
};

}  // namespace Brask
