#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include <glm/glm.hpp>

#include "framework/TypeExtensions.h"
#include "platform/core/Color.h"

namespace Brask::Reactive {

// The name of a value kind as the reactive layer's messages show it ("Int32",
// "Single", "Vector3", a class's short name), made once per kind.
template <typename T>
struct ReactiveKindName {
    static std::string_view Get() {
        static const std::string name = TypeExtensions::GetName(std::type_index(typeid(T)));
        return name;
    }
};

template <>
struct ReactiveKindName<Engine::Color> {
    static std::string_view Get() { return "Color"; }
};
template <>
struct ReactiveKindName<glm::vec2> {
    static std::string_view Get() { return "Vector2"; }
};
template <>
struct ReactiveKindName<glm::vec3> {
    static std::string_view Get() { return "Vector3"; }
};

// A shared or plain pointer names the object kind it points at.
template <typename U>
struct ReactiveKindName<std::shared_ptr<U>> : ReactiveKindName<U> {};
template <typename U>
struct ReactiveKindName<U*> : ReactiveKindName<U> {};

}  // namespace Brask::Reactive
