#pragma once

#include <vector>

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "world/zones/ModifyingZoneContext.h"

namespace Tundralis::Gameplay {

class ModifyingZoneModifier;

// A trigger volume whose modifier components act while the player stands in
// it; the zone model decides which of them are in force.
class ModifyingZone : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(ModifyingZone, Component)

    // Raised when the component is disabled (object deactivated or destroyed).
    Engine::Event<ModifyingZone&> OnDisabled;

    bool IsInteractable() const override { return true; }
    const std::vector<ModifyingZoneModifier*>& Modifiers() const { return _modifiers; }
    bool HaveContext() const { return _haveContext; }
    bool Carries(const ModifyingZoneModifier* modifier) const;

    void LoadContext(const ModifyingZoneContext& context);
    // The player rule: first of a kind wins unless the later one overrides.
    void OnPlayerEnter(std::vector<ModifyingZoneModifier*>& newModifiers);
    // The camera rule: the zone's camera modifiers replace their kind.
    void ForceActivateForCamera(std::vector<ModifyingZoneModifier*>& newModifiers);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::vector<ModifyingZoneModifier*> _modifiers;
    bool _haveContext = false;
};

}  // namespace Tundralis::Gameplay
