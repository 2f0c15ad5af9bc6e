/*
 * Gathers the modifiers on the zone's own game object and merges them into a list that the zone
 * model passes from zone to zone. The result depends on the order of those calls, since each zone
 * compares its modifiers with what is already chosen.
 */
#include "world/zones/ModifyingZone.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

void ModifyingZone::Awake() {
    _modifiers.clear();
    GetGameObject()->GetComponents(_modifiers);
}

void ModifyingZone::OnDisable() { OnDisabled.Raise(*this); }

bool ModifyingZone::Carries(const ModifyingZoneModifier* modifier) const {
    return std::find(_modifiers.begin(), _modifiers.end(), modifier) != _modifiers.end();
}

void ModifyingZone::LoadContext(const ModifyingZoneContext& context) {
    _haveContext = true;
    for (ModifyingZoneModifier* modifier : _modifiers) modifier->SetActiveContext(context);
}

void ModifyingZone::OnPlayerEnter(std::vector<ModifyingZoneModifier*>& newModifiers) {
    // A zone whose context was never loaded adds nothing, so LoadContext has to come before the
    // merge.
    if (!_haveContext) return;
    for (ModifyingZoneModifier* modifier : _modifiers) {
        auto rival = std::find_if(newModifiers.begin(), newModifiers.end(), [modifier](ModifyingZoneModifier* chosen) {
            return chosen != modifier && chosen->IsSameKind(*modifier);
        });
        if (rival == newModifiers.end()) {
            newModifiers.push_back(modifier);
        } else if (modifier->ShouldOverride(**rival)) {
            // The winner goes to the end of the list; it does not take the loser's place.
            newModifiers.erase(rival);
            newModifiers.push_back(modifier);
        }
    }
}

void ModifyingZone::ForceActivateForCamera(std::vector<ModifyingZoneModifier*>& newModifiers) {
    for (ModifyingZoneModifier* modifier : _modifiers) {
        if (!modifier->ActivatesForCamera()) continue;
        // A modifier is not its own rival, so one already listed is pushed a second time. The
        // model skips such repeats.
        auto rival = std::find_if(newModifiers.begin(), newModifiers.end(), [modifier](ModifyingZoneModifier* chosen) {
            return chosen != modifier && chosen->IsSameKind(*modifier);
        });
        if (rival != newModifiers.end()) newModifiers.erase(rival);
        newModifiers.push_back(modifier);
    }
}

}  // namespace Tundralis::Gameplay
