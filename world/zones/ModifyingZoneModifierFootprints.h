#pragma once

#include "platform/async/RoutineHandle.h"
#include "platform/async/RoutineHost.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

// Switches the avatar's footprints off after 2 s in the zone, on again on leaving.
class ModifyingZoneModifierFootprints : public ModifyingZoneModifier,
                                        public Engine::RoutineHost<ModifyingZoneModifierFootprints> {
public:
    ENGINE_CLASS(ModifyingZoneModifierFootprints, ModifyingZoneModifier)
    static constexpr float TimeToDisableFootprints = 2.0f;

    bool ActivatesForCamera() const override { return false; }
    // The first context also switches them off at once when the avatar already stands in the zone.
    void SetActiveContext(const ModifyingZoneContext& context) override;
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }

private:
    Engine::Routine DisableFootprintsAfterWait();

    Engine::RoutineHandle _disableFootprintsRoutine;
    bool _wasContextLoaded = false;
};

}  // namespace Tundralis::Gameplay
