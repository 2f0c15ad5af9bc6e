/*
 * Turns authored names into tween settings and builds the endless vertical bob that the hud
 * animations share. A field that is absent yields the caller's fallback silently, while a name
 * that is present but unknown is reported through the reader. The bob restores its own resting
 * height when killed, so the components that start it only have to kill it.
 */
#include "hud/anim/AnimationFields.h"

#include <string>

#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

Engine::Ease ReadEase(const Engine::FieldReader& fields, std::string_view field, Engine::Ease fallback) {
    if (!fields.Has(field)) return fallback;
    const std::string name = fields.String(field);
    Engine::Ease ease = fallback;
    // Starting from the fallback gives the return value a defined content even when the name does
    // not parse.
    if (!Engine::TryParseEase(name, ease)) fields.Fail(field, "unknown ease '" + name + "'");
    return ease;
}

Engine::LoopType ReadLoopType(const Engine::FieldReader& fields, std::string_view field, Engine::LoopType fallback) {
    if (!fields.Has(field)) return fallback;
    const std::string name = fields.String(field);
    // The match is exact and case-sensitive, so "yoyo" is reported as unknown.
    if (name == "Restart") return Engine::LoopType::Restart;
    if (name == "Yoyo") return Engine::LoopType::Yoyo;
    fields.Fail(field, "unknown loop type '" + name + "'");
    return fallback;
}

Engine::Tween LoopAnchoredY(Engine::RectTransform& rect, float restY, float toY, float duration, Engine::Ease ease) {
    // The kill callback can run after the rectangle is gone, so it holds a weak reference and
    // writes only y, keeping whatever x the element has by then.
    Engine::Ref<Engine::RectTransform> weak(&rect);
    return Engine::PropertyTweens::AnchoredPositionY(rect, toY, duration)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(ease)
        .OnKill([weak, restY] {
            if (Engine::RectTransform* live = weak.Get()) {
                glm::vec2 position = live->GetAnchoredPosition();
                position.y = restY;
                live->SetAnchoredPosition(position);
            }
        });
}

}  // namespace Tundralis::UI
