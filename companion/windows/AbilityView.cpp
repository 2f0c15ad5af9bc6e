/*
 * Draws one ability line from a text and a locked flag; the same flag drives the icon, the
 * alignment and the colour, so one call switches the whole line.
 */
#include "companion/windows/AbilityView.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/TextAnchor.h"

namespace Tundralis {

void AbilityView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_label", _label);
    fields.Reference("_unlockedIcon", _unlockedIcon);
    _lockedColor = fields.ColorValue("_lockedColor", _lockedColor);
    _unlockedColor = fields.ColorValue("_unlockedColor", _unlockedColor);
}

void AbilityView::SetParts(Engine::Text* label, Engine::GameObject* unlockedIcon, const Engine::Color& lockedColor,
                           const Engine::Color& unlockedColor) {
    _label = label;
    _unlockedIcon = unlockedIcon;
    _lockedColor = lockedColor;
    _unlockedColor = unlockedColor;
}

void AbilityView::SetView(const std::string& label, bool locked) {
    // The icon is handled before the label check, so a line without a label still shows or hides
    // its mark.
    if (Engine::GameObject* icon = _unlockedIcon.Get()) icon->SetActive(!locked);
    Engine::Text* text = _label.Get();
    if (text == nullptr) return;
    text->SetText(label);
    // Both branches are written each time, which lets a line change state repeatedly.
    text->SetAlignment(locked ? Engine::TextAnchor::MiddleCenter : Engine::TextAnchor::MiddleLeft);
    text->SetColor(locked ? _lockedColor : _unlockedColor);
}

}  // namespace Tundralis
