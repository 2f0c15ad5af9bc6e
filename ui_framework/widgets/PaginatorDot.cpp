/*
 * Shows a paginator dot as one of two objects, activating one and deactivating the other.
 */
#include "ui_framework/widgets/PaginatorDot.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Brask::UICore {

void PaginatorDot::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_toggledState", _toggledState);
    fields.Reference("_untoggledState", _untoggledState);
}

// Only stores the two objects; their visibility changes at the next Toggle.
void PaginatorDot::SetStates(Engine::RectTransform* toggledState, Engine::RectTransform* untoggledState) {
    _toggledState = toggledState;
    _untoggledState = untoggledState;
}

// Each object is optional, so a dot with only a lit look works too.
void PaginatorDot::Toggle(bool toggled) {
    if (Engine::RectTransform* on = _toggledState.Get()) on->GetGameObject()->SetActive(toggled);
    if (Engine::RectTransform* off = _untoggledState.Get()) off->GetGameObject()->SetActive(!toggled);
}

}  // namespace Brask::UICore
