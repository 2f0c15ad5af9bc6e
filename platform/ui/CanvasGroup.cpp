/*
 * Reads a group's settings, keeping the current value as each field's fallback.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/FieldReader.h"

namespace Engine {

void CanvasGroup::ReadFields(FieldReader& fields) {
    SetAlpha(fields.Float("alpha", _alpha));
    _interactable = fields.Bool("interactable", _interactable);
    _blocksRaycasts = fields.Bool("blocksRaycasts", _blocksRaycasts);
    _ignoreParentGroups = fields.Bool("ignoreParentGroups", _ignoreParentGroups);
}

// ReadFields comes through here too, so an alpha of 1.5 is stored as 1.
void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace Engine
