/*
 * Converts each tweenable type to and from a vec4, so that the tween core can store, blend and
 * pass on one value type. Blend travels with the type and tells the core which interpolation suits
 * the packed floats. Unpack has to undo Pack exactly, since a start value read through one is
 * later written back through the other.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Color.h"

namespace Engine {

// How a value moves between its start and end.
enum class TweenBlend : unsigned char {
    Lerp = 0,   // component-wise
    Slerp = 1,  // quaternions, shortest arc
};

// Every tweened value travels as four floats; these say how a type packs.
template <typename T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr TweenBlend Blend = TweenBlend::Lerp;
    // The unused components are 0 at both ends, so blending them yields 0 and Unpack can ignore
    // them.
    static glm::vec4 Pack(float value) { return {value, 0.0f, 0.0f, 0.0f}; }
    static float Unpack(const glm::vec4& packed) { return packed.x; }
};

template <>
struct TweenValueTraits<glm::vec2> {
    static constexpr TweenBlend Blend = TweenBlend::Lerp;
    static glm::vec4 Pack(const glm::vec2& value) { return {value, 0.0f, 0.0f}; }
    static glm::vec2 Unpack(const glm::vec4& packed) { return {packed.x, packed.y}; }
};

template <>
struct TweenValueTraits<glm::vec3> {
    static constexpr TweenBlend Blend = TweenBlend::Lerp;
    static glm::vec4 Pack(const glm::vec3& value) { return {value, 0.0f}; }
    static glm::vec3 Unpack(const glm::vec4& packed) { return {packed.x, packed.y, packed.z}; }
};

template <>
struct TweenValueTraits<glm::vec4> {
    static constexpr TweenBlend Blend = TweenBlend::Lerp;
    static glm::vec4 Pack(const glm::vec4& value) { return value; }
    static glm::vec4 Unpack(const glm::vec4& packed) { return packed; }
};

template <>
struct TweenValueTraits<glm::quat> {
    static constexpr TweenBlend Blend = TweenBlend::Slerp;
    static glm::vec4 Pack(const glm::quat& value) { return {value.x, value.y, value.z, value.w}; }
    // The constructor takes w first while the packed form keeps it last; mixing up the two orders
    // would give a different rotation without any error.
    static glm::quat Unpack(const glm::vec4& packed) { return {packed.w, packed.x, packed.y, packed.z}; }
};

template <>
struct TweenValueTraits<Color> {
    static constexpr TweenBlend Blend = TweenBlend::Lerp;
    static glm::vec4 Pack(const Color& value) { return {value.r, value.g, value.b, value.a}; }
    static Color Unpack(const glm::vec4& packed) { return {packed.x, packed.y, packed.z, packed.w}; }
};

}  // namespace Engine
