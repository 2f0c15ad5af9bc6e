#pragma once

#include <map>
#include <memory>

#include "items/GatheringToolType.h"
#include "player/gathering/GatheringVisualizer.h"

namespace Engine {
class Camera;
}

namespace Tundralis {
class HapticModel;
class InventoryModel;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {
class IGatheringFeedbackViews;
class IWorldSpaceUI;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay {

class Character;
class IVisualEffects;

// What the visualizers show feedback through; any of them may be missing
// (a subsystem not there yet), and that part of the feedback is skipped.
struct GatheringVisualizerCollaborators {
    IVisualEffects* visualEffects = nullptr;
    HapticModel* haptic = nullptr;
    // Makes the world-space UI owner over a destructible on its first feedback.
    UI::IWorldSpaceUI* worldSpaceUI = nullptr;
    UI::IGatheringFeedbackViews* views = nullptr;
    const ItemsSettings* items = nullptr;
    Character* character = nullptr;
    InventoryModel* inventory = nullptr;
    Engine::Camera* mainCamera = nullptr;
};

// The visualizer of each tool kind, made on first request: the destructible
// one for the main tool and the shovel, the inflammable one for the flamethrower.
class GatheringVisualizersFactory {
public:
    explicit GatheringVisualizersFactory(GatheringVisualizerCollaborators collaborators)
        : _collaborators(collaborators) {}

    // Any other kind is an argument error.
    GatheringVisualizer& Get(GatheringToolType type);

private:
    GatheringVisualizerCollaborators _collaborators;
    std::map<GatheringToolType, std::unique_ptr<GatheringVisualizer>> _visualizers;
};

}  // namespace Tundralis::Gameplay
