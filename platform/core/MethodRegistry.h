#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Object.h"

namespace Engine {

class Animator;
struct AnimationEvent;

// What a declared method takes, as data can name it.
enum class MethodParameterKind {
    None = 0,
    Animator = 1,
    Bool = 2,
    Int = 3,
    Float = 4,
    String = 5,
    Vector2 = 6,
    Vector3 = 7,
    Vector4 = 8,
    Color = 9,
    Enum = 10,    // passed as its number
    Object = 11,  // a pointer to an engine object type
    Other = 12,   // anything data cannot supply
    AnimationEvent = 13,  // the whole clip event (const AnimationEvent& or pointer); only clip events supply it
};

// A value handed to a declared method; an enumeration travels as int.
using MethodValue = std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3, glm::vec4,
                                 Color, Object*, Animator*, const AnimationEvent*>;

// One method a class declares for data to call by name: animation events and
// state behaviours reach components this way, as a managed engine would
// through reflection.
struct MethodInfo {
    std::string name;
    std::type_index declaringType{typeid(void)};
    MethodParameterKind parameter = MethodParameterKind::None;
    std::type_index parameterType{typeid(void)};
    std::string parameterTypeName;  // the registered name, else the C++ name
    int parameterCount = 0;
    bool returnsValue = false;
    bool specialName = false;  // a property, event or operator accessor
    // Set only for methods that return nothing and take at most one parameter.
    std::function<void(Object& target, const MethodValue& value)> invoke;

    // No return value and no parameter, or one parameter data can supply.
    bool IsCallable() const;
};

// Methods declared per class, in declaration order. Classes come from the
// type registry, which also gives their bases.
class MethodRegistry {
public:
    static MethodRegistry& Global();

    template <typename T, typename R, typename... P>
    MethodInfo& Declare(std::string name, R (T::*method)(P...), bool specialName = false);

    // The methods `type` declares itself (null when none).
    const std::vector<MethodInfo>* Declared(std::type_index type) const;
    // `type`, then its registered bases, most derived first.
    std::vector<std::type_index> Chain(std::type_index type) const;
    // The first callable method named `name` over the chain of `type`; cached.
    const MethodInfo* FindCallable(std::type_index type, std::string_view name) const;
    // Moves on with every declaration and clear: answers of FindCallable kept
    // by a caller hold while it stays.
    std::uint64_t Version() const { return _version; }

    void Clear();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    template <typename P>
    static constexpr MethodParameterKind KindOf();
    template <typename P>
    static P Convert(const MethodValue& value);
    MethodInfo& Add(MethodInfo info);
    static std::string TypeName(std::type_index type);

    std::unordered_map<std::type_index, std::vector<MethodInfo>> _declared;
    mutable std::unordered_map<std::type_index, std::unordered_map<std::string, const MethodInfo*, Hash, std::equal_to<>>>
        _byName;
    std::uint64_t _version = 1;
};

template <typename P>
constexpr MethodParameterKind MethodRegistry::KindOf() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, Animator*> || std::is_same_v<D, Animator>) return MethodParameterKind::Animator;
    else if constexpr (std::is_same_v<D, AnimationEvent> || std::is_same_v<D, const AnimationEvent*>)
        return MethodParameterKind::AnimationEvent;
    else if constexpr (std::is_same_v<D, bool>) return MethodParameterKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return MethodParameterKind::Int;
    else if constexpr (std::is_same_v<D, float>) return MethodParameterKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return MethodParameterKind::String;
    else if constexpr (std::is_same_v<D, glm::vec2>) return MethodParameterKind::Vector2;
    else if constexpr (std::is_same_v<D, glm::vec3>) return MethodParameterKind::Vector3;
    else if constexpr (std::is_same_v<D, glm::vec4>) return MethodParameterKind::Vector4;
    else if constexpr (std::is_same_v<D, Color>) return MethodParameterKind::Color;
    else if constexpr (std::is_enum_v<D>) return MethodParameterKind::Enum;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>)
        return MethodParameterKind::Object;
    else return MethodParameterKind::Other;
}

template <typename P>
P MethodRegistry::Convert(const MethodValue& value) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, Animator*>) {
        const auto* animator = std::get_if<Animator*>(&value);
        return animator ? *animator : nullptr;
    } else if constexpr (std::is_same_v<D, Animator>) {
        // A method taking the animator by reference is only called with one.
        return **std::get_if<Animator*>(&value);
    } else if constexpr (std::is_same_v<D, const AnimationEvent*>) {
        const auto* event = std::get_if<const AnimationEvent*>(&value);
        return event ? *event : nullptr;
    } else if constexpr (std::is_same_v<D, AnimationEvent>) {
        // A method taking the event by reference is only called with one.
        return **std::get_if<const AnimationEvent*>(&value);
    } else if constexpr (std::is_enum_v<D>) {
        const auto* number = std::get_if<int>(&value);
        return static_cast<D>(number ? *number : 0);
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        const auto* text = std::get_if<std::string>(&value);
        return text ? std::string_view(*text) : std::string_view();
    } else if constexpr (std::is_pointer_v<D>) {
        const auto* object = std::get_if<Object*>(&value);
        return object ? dynamic_cast<D>(*object) : nullptr;
    } else {
        const auto* held = std::get_if<D>(&value);
        if (held) return *held;
        if constexpr (std::is_same_v<D, Color>) return Color::White();
        else return D{};
    }
}

template <typename T, typename R, typename... P>
MethodInfo& MethodRegistry::Declare(std::string name, R (T::*method)(P...), bool specialName) {
    static_assert(std::is_base_of_v<Object, T>, "methods are declared on engine object types");
    MethodInfo info;
    info.name = std::move(name);
    info.declaringType = typeid(T);
    info.parameterCount = static_cast<int>(sizeof...(P));
    info.returnsValue = !std::is_void_v<R>;
    info.specialName = specialName;
    if constexpr (sizeof...(P) == 1) {
        using First = std::tuple_element_t<0, std::tuple<P...>>;
        info.parameter = KindOf<First>();
        info.parameterType = typeid(std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<First>>>);
        info.parameterTypeName = TypeName(info.parameterType);
    } else if constexpr (sizeof...(P) > 1) {
        info.parameter = MethodParameterKind::Other;
    }
    if constexpr (std::is_void_v<R> && sizeof...(P) <= 1) {
        if constexpr (sizeof...(P) == 0) {
            info.invoke = [method](Object& target, const MethodValue&) { (static_cast<T&>(target).*method)(); };
        } else {
            using First = std::tuple_element_t<0, std::tuple<P...>>;
            if constexpr (KindOf<First>() != MethodParameterKind::Other)
                info.invoke = [method](Object& target, const MethodValue& value) {
                    (static_cast<T&>(target).*method)(Convert<First>(value));
                };
        }
    }
    return Add(std::move(info));
}

}  // namespace Engine
