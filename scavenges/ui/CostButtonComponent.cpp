/*
 * Writes an already formatted cost and an item icon into a button's label and image, skipping
 * either one whose reference is not set.
 */
#include "scavenges/ui/CostButtonComponent.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void CostButtonComponent::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_costLabel", _costLabel);
    fields.Reference("_itemIcon", _itemIcon);
}

void CostButtonComponent::Init(const std::string& costText, const std::string& itemIcon) {
    if (Engine::Text* label = _costLabel.Get()) label->SetText(costText);
    if (Engine::Image* icon = _itemIcon.Get()) icon->SetSprite(itemIcon);
}

}  // namespace Tundralis
