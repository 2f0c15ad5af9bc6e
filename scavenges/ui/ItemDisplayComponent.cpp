/*
 * Shows one reward by setting its sprite on a small and a big image and activating the one that
 * fits its category.
 */
#include "scavenges/ui/ItemDisplayComponent.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis {

void ItemDisplayComponent::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_iconBig", _iconBig);
    fields.Reference("_background", _background);
}

void ItemDisplayComponent::Init(const ScavengeEntranceReward& reward) {
    const bool big = reward.Category == ItemCategory::Blueprint;
    if (Engine::Image* icon = _icon.Get()) {
        icon->SetSprite(reward.Icon);
        // Both images are switched on every call because views are reused: a view that showed a
        // blueprint must turn its small image back on for a resource.
        icon->GetGameObject()->SetActive(!big);
    }
    if (Engine::Image* icon = _iconBig.Get()) {
        icon->SetSprite(reward.Icon);
        icon->GetGameObject()->SetActive(big);
    }
    if (Engine::Image* background = _background.Get()) background->SetSprite(reward.Background);
}

}  // namespace Tundralis
