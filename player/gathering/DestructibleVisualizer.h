#pragma once

#include "player/gathering/GatheringVisualizer.h"
#include "player/gathering/GatheringVisualizersFactory.h"

namespace Tundralis::UI {
class IWorldSpaceUIOwner;
}

namespace Tundralis::Gameplay {

class DestructibleObject;

// Hits flash and shake the object, vibrate, and show a damage number and a
// health bar over it; a too-strong object shows the tool level it needs.
class DestructibleVisualizer : public GatheringVisualizer {
public:
    static constexpr float DamageViewLifetime = 1.0f;
    static constexpr float HealthViewLifetime = 2.0f;
    static constexpr float LowLevelViewLifetime = 1.7f;

    explicit DestructibleVisualizer(const GatheringVisualizerCollaborators& collaborators)
        : _collaborators(collaborators) {}

    void VisualizeHit(const GatheringTargetInfo& target, bool isMainTarget, const GatheringDamageInfo& damage,
                      const IGatheringTool& gatheringTool) override;
    void VisualizeFailedHit(const GatheringTargetInfo& target, const IGatheringTool& gatheringTool) override;

    // The object's owner of world-space UI, made over its anchor on first use; null without world-space UI.
    static UI::IWorldSpaceUIOwner* OwnerOf(DestructibleObject& object, UI::IWorldSpaceUI* worldSpaceUI);

protected:
    GatheringVisualizerCollaborators _collaborators;
};

// The flamethrower's feedback: the burnt object flashes and shakes, and the
// damage numbers and the fuel and health bar show over the avatar.
class InflammableVisualizer : public GatheringVisualizer {
public:
    static constexpr float DamageViewLifetime = 1.0f;
    static constexpr float HealthViewLifetime = 2.0f;

    explicit InflammableVisualizer(const GatheringVisualizerCollaborators& collaborators)
        : _collaborators(collaborators) {}

    void VisualizeHit(const GatheringTargetInfo& target, bool isMainTarget, const GatheringDamageInfo& damage,
                      const IGatheringTool& gatheringTool) override;
    void VisualizeNotEnoughItems(const GatheringTargetInfo& target, const IGatheringTool& gatheringTool) override;
    void VisualizeGatheringStart(const GatheringTargetInfo& target, const IGatheringTool& gatheringTool) override;

private:
    void ShowProgressBarView(const GatheringTargetInfo& target, const IGatheringTool& tool,
                             bool reinitializedIfAlreadyCreated);

    GatheringVisualizerCollaborators _collaborators;
};

}  // namespace Tundralis::Gameplay
