#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Object.h"

namespace Brask::Reactive {

// How an observable value of kind T starts and when two values of it count
// as the same. Specialise for a kind whose rule differs from its operator==.
template <typename T>
struct ReactiveValueTraits {
    // Kinds that can hold no object always count an assignment over "nothing"
    // as a change.
    static constexpr bool CanBeEmpty = false;
    static T Default() { return T{}; }
    static bool IsEmpty(const T&) { return false; }
    static bool Equals(const T& a, const T& b) { return a == b; }
};

// NaN over NaN is no change; -0 over +0 is no change.
template <std::floating_point F>
struct ReactiveValueTraits<F> {
    static constexpr bool CanBeEmpty = false;
    static F Default() { return F(0); }
    static bool IsEmpty(const F&) { return false; }
    static bool Equals(F a, F b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

// Channel by channel with the float rule; starts as transparent black.
template <>
struct ReactiveValueTraits<Engine::Color> {
    static constexpr bool CanBeEmpty = false;
    static Engine::Color Default() { return Engine::Color::Clear(); }
    static bool IsEmpty(const Engine::Color&) { return false; }
    static bool Equals(const Engine::Color& a, const Engine::Color& b) {
        return ReactiveValueTraits<float>::Equals(a.r, b.r) && ReactiveValueTraits<float>::Equals(a.g, b.g) &&
               ReactiveValueTraits<float>::Equals(a.b, b.b) && ReactiveValueTraits<float>::Equals(a.a, b.a);
    }
};

// Plain numeric comparison per component: a NaN component is always a change.
template <glm::length_t N, typename C, glm::qualifier Q>
struct ReactiveValueTraits<glm::vec<N, C, Q>> {
    using Vector = glm::vec<N, C, Q>;
    static constexpr bool CanBeEmpty = false;
    static Vector Default() { return Vector(C(0)); }
    static bool IsEmpty(const Vector&) { return false; }
    static bool Equals(const Vector& a, const Vector& b) {
        for (glm::length_t i = 0; i < N; ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }
};

// Member by member, each with its own kind's rule (two empty members match).
template <typename A, typename B>
struct ReactiveValueTraits<std::pair<A, B>> {
    static constexpr bool CanBeEmpty = false;
    static std::pair<A, B> Default() { return {ReactiveValueTraits<A>::Default(), ReactiveValueTraits<B>::Default()}; }
    static bool IsEmpty(const std::pair<A, B>&) { return false; }
    static bool Equals(const std::pair<A, B>& a, const std::pair<A, B>& b) {
        return ReactiveValueTraits<A>::Equals(a.first, b.first) && ReactiveValueTraits<B>::Equals(a.second, b.second);
    }
};

namespace Detail {
// Objects compare by identity unless their class defines its own equality.
template <typename U>
bool SameObject(const U* a, const U* b) {
    if (a == b) return true;
    if (a == nullptr || b == nullptr) return false;
    if constexpr (std::is_class_v<U> && std::equality_comparable<U> && !std::is_base_of_v<Engine::Object, U>)
        return *a == *b;
    else return false;
}
}  // namespace Detail

template <typename U>
struct ReactiveValueTraits<U*> {
    static constexpr bool CanBeEmpty = true;
    static U* Default() { return nullptr; }
    static bool IsEmpty(U* value) { return value == nullptr; }
    static bool Equals(U* a, U* b) { return Detail::SameObject<U>(a, b); }
};

template <typename U>
struct ReactiveValueTraits<std::shared_ptr<U>> {
    static constexpr bool CanBeEmpty = true;
    static std::shared_ptr<U> Default() { return nullptr; }
    static bool IsEmpty(const std::shared_ptr<U>& value) { return value == nullptr; }
    static bool Equals(const std::shared_ptr<U>& a, const std::shared_ptr<U>& b) {
        return Detail::SameObject<U>(a.get(), b.get());
    }
};

// Engine objects by engine identity; a destroyed object reads as nothing.
template <typename U>
struct ReactiveValueTraits<Engine::Ref<U>> {
    static constexpr bool CanBeEmpty = true;
    static Engine::Ref<U> Default() { return {}; }
    static bool IsEmpty(const Engine::Ref<U>& value) { return value.Get() == nullptr; }
    static bool Equals(const Engine::Ref<U>& a, const Engine::Ref<U>& b) { return a.Get() == b.Get(); }
};

}  // namespace Brask::Reactive
