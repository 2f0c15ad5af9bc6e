/*
 * Draws an item's icon and amount, with an optional marker in place of a number below 1. Init
 * decides once whether the marker is used, and each later Redraw follows that decision.
 */
#include "hud/buttons/ItemAmountComponent.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

void ItemAmountComponent::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_amountLabel", _amountLabel);
    fields.Reference("_icon", _icon);
    fields.Reference("_zeroObject", _zeroObject);
}

void ItemAmountComponent::SetViews(Engine::Text* amountLabel, Engine::Image* icon, Engine::RectTransform* zeroObject) {
    _amountLabel = Engine::Ref<Engine::Text>(amountLabel);
    _icon = Engine::Ref<Engine::Image>(icon);
    _zeroObject = Engine::Ref<Engine::RectTransform>(zeroObject);
}

void ItemAmountComponent::Init(int amount, const std::string& icon, bool showZeroObject) {
    // Asked for a marker the widget does not have, the amount shows as text.
    _showZeroObject = showZeroObject && _zeroObject.IsAlive();
    // The flag has to be settled first, since Redraw reads it.
    Redraw(amount, icon);
}

void ItemAmountComponent::Redraw(int amount, const std::string& icon) {
    if (Engine::Text* label = _amountLabel.Get()) {
        label->SetText(std::to_string(amount));
        // With the marker in use, 0 hides the label and shows the marker, while 3 does the
        // reverse. Without it, 0 stays visible as text.
        label->GetGameObject()->SetActive(amount > 0 || !_showZeroObject);
    }
    if (Engine::Image* image = _icon.Get()) image->SetSprite(icon);
    // A marker that is present but not asked for keeps whatever active state it had.
    if (!_showZeroObject) return;
    if (Engine::RectTransform* zero = _zeroObject.Get()) zero->GetGameObject()->SetActive(amount < 1);
}

}  // namespace Tundralis::UI
