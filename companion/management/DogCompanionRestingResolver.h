#pragma once

#include <optional>

#include "companion/management/CompanionManageBaseResolver.h"
#include "companion/management/DogBedAbilitiesPrompt.h"
#include "companion/management/ICompanionManageResolver.h"
#include "framework/IDisposable.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "tasks/kinds/ProgressableId.h"

namespace Tundralis {
class ISceneStateChangableObject;
class IScavengeActivity;
class ProgressablesModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class SceneStateChangableObjectsModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Companion {

// The dog's resting place. When the dog spawns it places it (its rest point
// when the scene has a dog bed, the scavenge spawn point inside a scavenge,
// else next to the player) and switches its behaviour tree on; it follows
// the bed object and the bed's level, moving the dog to the bed once built
// and switching the bed's maxed-out interaction on, whose trigger shows the
// dog's abilities button over the bed.
class DogCompanionRestingResolver : public CompanionManageBaseResolver,
                                    public ICompanionRestingResolver,
                                    public Brask::IDisposable {
public:
    explicit DogCompanionRestingResolver(IModelsHolder& models);
    ~DogCompanionRestingResolver() override;

    FriendshipableObjectId CompanionId() const override { return FriendshipableObjectId::DogCompanion; }
    // The bed's rest point once the bed object is at its last state, else
    // its default one; null without a dog bed in the scene.
    Engine::Transform* ProvideCompanionRestPoint() override;
    // Clears the rest point for one frame, so the tree leaves the resting
    // states, then sets the new one.
    void MoveCompanionToRestPoint(Engine::Transform* newRestPoint) override;

    void Dispose() override;

protected:
    void OnCompanionSpawned() override;

private:
    Engine::Task<void> PlaceCompanion();
    Engine::Task<void> MoveToRestPoint(Engine::Ref<Engine::Transform> newRestPoint);
    void OnUpgradableStateChanged(ISceneStateChangableObject& object);
    void ValidateDogBedMaxState(ProgressableId id);
    // Whether the scene's dog bed object exists, and whether it is built.
    bool FindDogBed(bool& built) const;
    void SetBedDoneForEngage(bool done);

    SceneStateChangableObjectsModel* _sceneStateChangableObjectsModel = nullptr;
    ProgressablesModel* _progressablesModel = nullptr;
    const IScavengeActivity* _scavenges = nullptr;
    Engine::Subscription _objectChanged;
    Engine::Subscription _upgradeClaimed;
    // The bed's abilities button while the player stands at a levelled bed.
    std::optional<DogBedAbilitiesPrompt> _abilitiesPrompt;
    Engine::Subscription _interactionStarted;
    Engine::Subscription _interactionEnded;
    // The running placement and rest-point move: freed with the resolver.
    Engine::Task<void> _placement;
    Engine::Task<void> _move;
};

}  // namespace Tundralis::Gameplay::Companion
