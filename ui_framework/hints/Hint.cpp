/*
 * Works out the world point a hint is centred on; without a target it gives the hint's own
 * position, so placing the hint there moves nothing.
 */
#include "ui_framework/hints/Hint.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

void Hint::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_rectTransform", _rectTransform);
}

void Hint::SetRectTransform(Engine::RectTransform* rectTransform) { _rectTransform = rectTransform; }

glm::vec3 Hint::GetTargetCenter() const {
    if (const Engine::RectTransform* target = _params.TargetRectTransform()) {
        const auto corners = target->GetWorldCorners();
        // Corners 0 and 2 are diagonal, so their average is the middle: (2, 1) and (6, 5) give (4,
        // 3).
        return (corners[0] + corners[2]) * 0.5f;
    }
    const Engine::RectTransform* own = _rectTransform.Get();
    return own != nullptr ? own->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

}  // namespace Brask::UICore
