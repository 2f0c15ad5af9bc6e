#pragma once

#include <string_view>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/LoopType.h"

namespace Engine {
class FieldReader;
class RectTransform;
}  // namespace Engine

namespace Tundralis::UI {

// An authored ease or loop type by name; a name it does not know fails the field.
Engine::Ease ReadEase(const Engine::FieldReader& fields, std::string_view field, Engine::Ease fallback);
Engine::LoopType ReadLoopType(const Engine::FieldReader& fields, std::string_view field, Engine::LoopType fallback);

// The anchored y moving to `toY` and back without end; once the loop is
// stopped the y goes back to `restY`.
Engine::Tween LoopAnchoredY(Engine::RectTransform& rect, float restY, float toY, float duration, Engine::Ease ease);

}  // namespace Tundralis::UI
