#pragma once

#include <type_traits>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

namespace Engine {

// Tweens of properties that other engine areas expose (materials, canvas
// groups, texts, UI rectangles), written against the member functions those
// types offer. Each tween has the owner as target. An owner that is an
// Engine::Object is held weakly (its tween dies with it); any other owner must
// outlive the tween or be killed by target first.
namespace PropertyTweens {

template <typename Owner, typename Value, typename Get, typename Set>
Tween Make(Owner& owner, const Value& end, float duration, Get get, Set set) {
    using Traits = TweenValueTraits<Value>;
    if constexpr (std::is_base_of_v<Object, Owner>) {
        auto accessor = [ref = Ref<Owner>(&owner), get, set](bool write, glm::vec4& value) {
            Owner* live = ref.Get();
            if (live == nullptr) return false;
            if (write) set(*live, Traits::Unpack(value));
            else value = Traits::Pack(get(*live));
            return true;
        };
        return Tweens::Create(Traits::Blend, TweenAccessor(std::move(accessor)), Traits::Pack(end), duration)
            .SetTarget(&owner);
    } else {
        auto accessor = [live = &owner, get, set](bool write, glm::vec4& value) {
            if (write) set(*live, Traits::Unpack(value));
            else value = Traits::Pack(get(*live));
            return true;
        };
        return Tweens::Create(Traits::Blend, TweenAccessor(std::move(accessor)), Traits::Pack(end), duration)
            .SetTarget(&owner);
    }
}

// A colour property of a material by property id: GetColor(int) / SetColor(int, Color).
template <typename Material>
Tween MaterialColor(Material& material, int propertyId, const Color& end, float duration) {
    return Make(
        material, end, duration, [propertyId](Material& m) { return Color(m.GetColor(propertyId)); },
        [propertyId](Material& m, const Color& value) { m.SetColor(propertyId, value); });
}

// A float property of a material by property id: GetFloat(int) / SetFloat(int, float).
template <typename Material>
Tween MaterialFloat(Material& material, int propertyId, float end, float duration) {
    return Make(
        material, end, duration, [propertyId](Material& m) { return float(m.GetFloat(propertyId)); },
        [propertyId](Material& m, float value) { m.SetFloat(propertyId, value); });
}

// Alpha of a canvas group or a text: GetAlpha() / SetAlpha(float).
template <typename AlphaOwner>
Tween Alpha(AlphaOwner& owner, float end, float duration) {
    return Make(
        owner, end, duration, [](AlphaOwner& o) { return float(o.GetAlpha()); },
        [](AlphaOwner& o, float value) { o.SetAlpha(value); });
}

// Anchored position of a UI rectangle: GetAnchoredPosition() / SetAnchoredPosition(glm::vec2).
template <typename Rect>
Tween AnchoredPosition(Rect& rect, const glm::vec2& end, float duration) {
    return Make(
        rect, end, duration, [](Rect& r) { return glm::vec2(r.GetAnchoredPosition()); },
        [](Rect& r, const glm::vec2& value) { r.SetAnchoredPosition(value); });
}

// Only the x of the anchored position; y stays as it is at each step.
template <typename Rect>
Tween AnchoredPositionX(Rect& rect, float endX, float duration) {
    return Make(
        rect, endX, duration, [](Rect& r) { return float(r.GetAnchoredPosition().x); },
        [](Rect& r, float x) {
            glm::vec2 position = r.GetAnchoredPosition();
            position.x = x;
            r.SetAnchoredPosition(position);
        });
}

// Only the y of the anchored position; x stays as it is at each step.
template <typename Rect>
Tween AnchoredPositionY(Rect& rect, float endY, float duration) {
    return Make(
        rect, endY, duration, [](Rect& r) { return float(r.GetAnchoredPosition().y); },
        [](Rect& r, float y) {
            glm::vec2 position = r.GetAnchoredPosition();
            position.y = y;
            r.SetAnchoredPosition(position);
        });
}

}  // namespace PropertyTweens
}  // namespace Engine
