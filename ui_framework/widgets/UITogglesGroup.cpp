/*
 * While enabled, holds one click listener per toggle that leads to SetActiveToggle, which sets the
 * whole list through SetIsOn.
 */
#include "ui_framework/widgets/UITogglesGroup.h"

#include "platform/core/FieldReader.h"
#include "ui_framework/widgets/UIToggle.h"

namespace Brask::UICore {

void UITogglesGroup::ReadFields(Engine::FieldReader& fields) {
    _selectFirstByDefault = fields.Bool("_selectFirstByDefault", _selectFirstByDefault);
    fields.References("_toggles", _toggles);
}

void UITogglesGroup::RegisterToggle(UIToggle* toggle) { _toggles.emplace_back(toggle); }

void UITogglesGroup::OnEnable() {
    for (size_t i = 0; i < _toggles.size(); ++i) {
        UIToggle* toggle = _toggles[i].Get();
        if (toggle == nullptr) continue;
        // The index is the list position, with empty entries counted: in {A, null, C}, C gets 2.
        const int index = static_cast<int>(i);
        _clickListeners.emplace_back(toggle, UIButtonEvent::Action([this, index] { SetActiveToggle(index); }));
    }
    if (_toggles.empty() || !_selectFirstByDefault) return;
    // A toggle that is already on takes precedence over selecting the first.
    for (const auto& toggle : _toggles)
        if (toggle.Get() != nullptr && toggle->IsOn()) return;
    if (UIToggle* first = _toggles.front().Get()) first->SetIsOn(true);
}

void UITogglesGroup::OnDisable() { _clickListeners.clear(); }

void UITogglesGroup::SetActiveToggle(int index) {
    // Toggled is raised in list order and before the index is stored. Going from 2 to 0, toggle 0
    // reports on before toggle 2 reports off, and listeners still read 2 from ActiveToggleIndex.
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (UIToggle* toggle = _toggles[i].Get()) toggle->SetIsOn(static_cast<int>(i) == index);
    _activeToggleIndex = index >= 0 && static_cast<size_t>(index) < _toggles.size() ? index : -1;
}

void UITogglesGroup::SetActiveToggle(const UIToggle* toggle) {
    int index = -1;
    for (size_t i = 0; i < _toggles.size(); ++i)
        if (toggle != nullptr && _toggles[i].Get() == toggle) {
            index = static_cast<int>(i);
            break;
        }
    SetActiveToggle(index);
}

}  // namespace Brask::UICore
