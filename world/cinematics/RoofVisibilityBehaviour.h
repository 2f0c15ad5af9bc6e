#pragma once

#include "platform/core/Object.h"
#include "platform/timeline/PlayableAsset.h"

namespace Tundralis::Gameplay {

class ModifyingZoneModifierRenderers;

// On a roof clip's first processed frame: releases the modifier (the roof's
// own materials are back) to show the roof, applies it to hide it. A pause
// re-arms it; nothing is undone when the clip ends.
class RoofVisibilityBehaviour : public Engine::PlayableBehaviour {
public:
    RoofVisibilityBehaviour(ModifyingZoneModifierRenderers* targetZoneModifier, bool showRoof);

    void ProcessFrame(double localTime) override;
    void OnBehaviourPause() override { _applied = false; }
    bool Applied() const { return _applied; }

private:
    Engine::Ref<ModifyingZoneModifierRenderers> targetZoneModifier;
    bool showRoof;
    bool _applied = false;
};

}  // namespace Tundralis::Gameplay
