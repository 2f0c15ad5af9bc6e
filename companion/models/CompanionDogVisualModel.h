#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "companion/models/CompanionSpawnSource.h"
#include "composition/gameplay/ICompanionDogVisualModel.h"
#include "framework/IDisposable.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class EquipmentManager;
class IEquipment;
class ISceneStateChangableObject;
class SkinsModel;
class SkinsSettings;
class DogSkin;
class DogCosmetics;
class FriendshipModel;
class FriendshipableObjectData;
enum class ResourceMovementType : std::int32_t;
}  // namespace Tundralis

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {
class SceneStateChangableObjectsModel;
}

namespace Tundralis::UI {
class IOffScreenTargetIndicatorsViewModel;
}

namespace Tundralis::SimpleStateMachine {
class IState;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// Keeps the dog's look in step with the player's dog equipment (a breed and
// collar and vest accessories) through the skins model, and runs the dog's
// off-screen marker: in the base scenes it shows when the dog can be petted
// and its bed is built, in an expedition or scavenge while the dog is busy
// with a scavenge (running to a cache, digging, waiting for its pet).
class CompanionDogVisualModel : public ModelBase, public Brask::IDisposable, public ICompanionDogVisualModel {
public:
    static constexpr const char* NoSkinError = "Sth went wrong. Dog companion spawwned but dont have initial skin equipped";
    static constexpr float _dogOffscreenPointerScaleMult = 0.7f;

    struct Collaborators {
        EquipmentManager* equipment = nullptr;
        SkinsModel* skins = nullptr;
        const SkinsSettings* skinsSettings = nullptr;
        CompanionSpawnSource spawn;
        FriendshipModel* friendship = nullptr;
        SceneStateChangableObjectsModel* stateChangeables = nullptr;
        // Whether an expedition or a scavenge runs in this scene.
        std::function<bool()> isExpeditionOrScavenge;
        // The HUD window's marker list; null while the HUD window is not there.
        std::function<std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel>()> hudIndicators;
    };

    explicit CompanionDogVisualModel(Collaborators collaborators);
    ~CompanionDogVisualModel() override;

    // Called once every model of the state is loaded.
    void OnGameLoaded() override;
    void EnableDogOffscreenTargetIndicator(bool force) override;
    void DisableDogOffscreenTargetIndicator(bool force) override;
    void Dispose() override;

    bool AllowForMarkerVisibility() const { return _allowForMarkerVisibility; }
    bool IsIndicatorBehaviorInitialized() const { return _indicatorBehaviorInitialized; }

private:
    void OnCompanionSpawned(Companion& dog);
    void InitializeDogIndicatorBehavior(Companion& dog);
    Engine::Task<void> AddIndicatorRoutine(Engine::CancellationToken token);
    void UpdateCompanionOffscreenTargetContent();
    void UpdateSkin();
    void UpdateAccessory(const DogSkin& skin, const DogCosmetics& cosmetics);
    void UpdateCompanionFadeMaterials();
    void EquippedItemsChanged(IEquipment& equipment, ResourceMovementType movementType, const std::string& source);
    void SceneStateChangeableObjectChanged(ISceneStateChangableObject& object);
    // Expedition and scavenge: the marker follows the dog's state.
    void CompanionStateChanged(SimpleStateMachine::IState* previous, SimpleStateMachine::IState* next);
    void CompanionStateQuit(SimpleStateMachine::IState* state);
    void ValidateDogIndicatorVisibilityOnIndicatorsUpdate();
    // Base scenes: the marker follows whether the dog can be petted.
    void EngagementTimeUpdated(const FriendshipableObjectData& data);
    void ShowForState(const std::optional<std::type_index>& state);
    // The HUD's list while it lives; null before it was taken or once the HUD is gone.
    UI::IOffScreenTargetIndicatorsViewModel* Indicators() const;
    bool IsDogBedBuilt() const;
    Engine::Transform* DogTransform() const;

    Collaborators _c;
    // The states in which the marker shows during a scavenge.
    std::vector<std::type_index> _statesThatAllowsForCompanionIndicator;
    bool _indicatorBehaviorInitialized = false;
    std::shared_ptr<Engine::CancellationTokenSource> _addIndicatorRoutine;
    // Weak: the HUD window is built anew each time the state shows it, and
    // its list goes with it.
    std::weak_ptr<UI::IOffScreenTargetIndicatorsViewModel> _offScreenTargetIndicatorsViewModel;
    Engine::Ref<Companion> _companion;
    bool _allowForMarkerVisibility = false;

    Engine::Subscription _equipped;
    Engine::Subscription _stateChangeable;
    Engine::Subscription _spawnedForSkin;
    Engine::Subscription _spawnedForMarker;
    Engine::Subscription _stateChanged;
    Engine::Subscription _forceQuit;
    Engine::Subscription _engagement;
    Engine::Subscription _indicatorsUpdated;
};

}  // namespace Tundralis::Gameplay::Companion
