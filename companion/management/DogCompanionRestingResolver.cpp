/*
 * Places the dog when it spawns and keeps its rest point in step with the dog bed.
 * OnCompanionSpawned gathers the models, subscribes to bed and interaction events and starts
 * PlaceCompanion, which teleports the dog and then switches on its behaviour tree. Afterwards a
 * state change that leaves the bed built renews the rest point, and a claimed upgrade that brings
 * the bed to its maximum level makes it interactable. Dispose drops the subscriptions, the prompt
 * and both tasks.
 */
#include "companion/management/DogCompanionRestingResolver.h"

#include <utility>

#include "companion/Companion.h"
#include "companion/management/CompanionScavengeSpawnPoint.h"
#include "companion/management/DogBedProgressable.h"
#include "companion/spawn/CompanionStateData.h"
#include "companion/states/IsInBedStateDataContainer.h"
#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/views/IScavengeActivity.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/async/NextFrame.h"
#include "platform/core/Transform.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "spine/models/FindModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"
#include "upgrades/ProgressablesModel.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// The registry is asked by number, hence the cast of the id. The result is null when no such
// progressable is found and also when the one found is of another class.
DogBedProgressable* SceneDogBed() {
    return dynamic_cast<DogBedProgressable*>(
        SceneObjectsRegistry::Get<Progressable>(static_cast<int>(ProgressableId::DogBedLevel), true));
}

// An object that exposes no states counts as not finished, so a bed of that kind is treated as
// unbuilt.
bool IsAtLastState(const ISceneStateChangableObject& object) {
    const auto* states = dynamic_cast<const IStateChangeableObject*>(&object);
    return states != nullptr && states->MaxState();
}

}  // namespace

DogCompanionRestingResolver::DogCompanionRestingResolver(IModelsHolder& models)
    : CompanionManageBaseResolver(models, FriendshipableObjectId::DogCompanion) {
    WatchCompanion();
}

DogCompanionRestingResolver::~DogCompanionRestingResolver() { Dispose(); }

void DogCompanionRestingResolver::OnCompanionSpawned() {
    // These models stay null until the dog has spawned. A rest point asked for before that is
    // therefore the bed's default one, since FindDogBed cannot tell whether the bed is built.
    _sceneStateChangableObjectsModel = FindModel<SceneStateChangableObjectsModel>(_models);
    _progressablesModel = FindModel<ProgressablesModel>(_models);
    _scavenges = FindModel<const IScavengeActivity>(_models);
    if (_sceneStateChangableObjectsModel != nullptr)
        _objectChanged = Engine::Subscription(_sceneStateChangableObjectsModel->SceneStateChangeableObjectChanged,
                                              [this](ISceneStateChangableObject& o) { OnUpgradableStateChanged(o); });
    if (_progressablesModel != nullptr)
        _upgradeClaimed = Engine::Subscription(_progressablesModel->UpgradeClaimed(),
                                               [this](ProgressableId id) { ValidateDogBedMaxState(id); });
    // Created before the interaction events are subscribed, as their handlers forward to it. A
    // repeated spawn replaces it.
    _abilitiesPrompt.emplace(UI::SharedWorldWindows::UIModelOf(_models), FindModel<SettingsModel>(_models),
                             FindModel<UI::UIFacadeModel>(_models));
    if (auto* started = FindModel<IInteractionStartedSource>(_models))
        _interactionStarted = Engine::Subscription(started->InteractionStartedEvent(), [this](IInteractable& object) {
            if (_abilitiesPrompt) _abilitiesPrompt->InteractionStarted(object);
        });
    if (auto* ended = FindModel<IInteractionEndedSource>(_models))
        _interactionEnded = Engine::Subscription(ended->InteractionEndedEvent(), [this](IInteractable& object) {
            if (_abilitiesPrompt) _abilitiesPrompt->InteractionEnded(object);
        });
    // The coroutine works through this resolver's members, so its task is held here, where Dispose
    // can drop it.
    _placement = PlaceCompanion();
    _placement.Start();
}

Engine::Task<void> DogCompanionRestingResolver::PlaceCompanion() {
    // Null when the scene has no dog bed, or when the bed lacks the rest point that applies.
    // Either case leads to the branch that uses a scavenge spawn point or the player.
    Engine::Ref<Engine::Transform> restPoint = ProvideCompanionRestPoint();
    if (restPoint) {
        bool built = false;
        // The return value says whether the bed was found, the argument whether it is built. With
        // no bed found the dog's flag is left untouched instead of being set to false.
        if (FindDogBed(built)) SetBedDoneForEngage(built);
        if (Companion* dog = GetCompanion()) co_await dog->Teleport(restPoint->GetPosition());
        // Fetched again because the dog or the rest point may have gone during the wait.
        Companion* dog = GetCompanion();
        if (dog == nullptr || !restPoint) co_return;
        // Teleport was given only a position, so the facing is set separately.
        dog->RotateTo(restPoint->GetRotation());
        dog->SetRestPoint(restPoint.Get());
    } else {
        CompanionScavengeSpawnPoint* spawnPoint = nullptr;
        // Spawn points count only while a scavenge is active. Otherwise, or with none registered,
        // the pointer stays null and the dog goes to the player.
        if (_scavenges != nullptr && _scavenges->IsScavengeActive()) {
            const auto points = SceneObjectsRegistry::GetAllIdLess<CompanionScavengeSpawnPoint>();
            if (!points.empty()) spawnPoint = points.front();
        }
        if (Companion* dog = GetCompanion()) {
            if (spawnPoint != nullptr) co_await dog->Teleport(spawnPoint->GetTransform()->GetPosition());
            else co_await dog->TeleportToPlayer();
        }
    }
    // A bed maxed out before this point may bring no further claim event, so its level is checked
    // once here.
    ValidateDogBedMaxState(ProgressableId::DogBedLevel);
    // From here the tree decides what the dog does.
    if (Companion* dog = GetCompanion()) dog->SetActiveBehaviourTree(true);
}

Engine::Transform* DogCompanionRestingResolver::ProvideCompanionRestPoint() {
    DogBedProgressable* bed = SceneDogBed();
    if (bed == nullptr) return nullptr;
    bool built = false;
    // FindDogBed fills built, so it has to stay on the left of the &&. A bed found at its last
    // state gives BedRestPoint; one found in an earlier state, or not found at all, gives
    // DefaultRestPoint.
    return FindDogBed(built) && built ? bed->BedRestPoint() : bed->DefaultRestPoint();
}

bool DogCompanionRestingResolver::FindDogBed(bool& built) const {
    // Cleared first, so the caller reads a defined value even when the search fails.
    built = false;
    if (_sceneStateChangableObjectsModel == nullptr) return false;
    ISceneStateChangableObject* bed = _sceneStateChangableObjectsModel->GetStateChangeableObject(UpgradableObjectId::DogBed);
    if (bed == nullptr) return false;
    built = IsAtLastState(*bed);
    return true;
}

void DogCompanionRestingResolver::SetBedDoneForEngage(bool done) {
    Companion* dog = GetCompanion();
    // A dog without the in-bed state has nothing to set.
    if (auto* bed = dog != nullptr ? FindStateData<IsInBedStateDataContainer>(*dog) : nullptr)
        bed->IsBedDoneForEngage = done;
}

void DogCompanionRestingResolver::OnUpgradableStateChanged(ISceneStateChangableObject& object) {
    if (object.UpgradableId() != UpgradableObjectId::DogBed || GetCompanion() == nullptr) return;
    const bool built = IsAtLastState(object);
    // The flag follows each change of the bed, in both directions, while the rest point is renewed
    // only when the bed is built.
    SetBedDoneForEngage(built);
    if (built) MoveCompanionToRestPoint(ProvideCompanionRestPoint());
}

void DogCompanionRestingResolver::MoveCompanionToRestPoint(Engine::Transform* newRestPoint) {
    // Wrapped in a Ref before the task starts, because the transform is used only after a frame
    // has passed.
    _move = MoveToRestPoint(Engine::Ref<Engine::Transform>(newRestPoint));
    _move.Start();
}

Engine::Task<void> DogCompanionRestingResolver::MoveToRestPoint(Engine::Ref<Engine::Transform> newRestPoint) {
    // The old point is cleared now and the new one set a frame later, so in between the dog has no
    // rest point. The dog is looked up anew after the wait, as it may have been forgotten by then.
    if (Companion* dog = GetCompanion()) dog->ResetRestPoint();
    co_await Engine::NextFrame();
    if (Companion* dog = GetCompanion()) dog->SetRestPoint(newRestPoint.Get());
}

// Called for each claimed upgrade as well as at placement, so other ids are turned away first.
// Below the maximum level the bed is left as it is.
void DogCompanionRestingResolver::ValidateDogBedMaxState(ProgressableId id) {
    if (id != ProgressableId::DogBedLevel || _progressablesModel == nullptr ||
        !_progressablesModel->CheckMaxLevelReached(id))
        return;
    // Nothing switches it off again in the scene.
    if (DogBedProgressable* bed = SceneDogBed()) bed->ToggleColliderForInteraction(true);
}

// The destructor calls this as well, so each step can be repeated. From the first line on
// GetCompanion returns null, which the placement and move coroutines check before they touch the
// dog.
void DogCompanionRestingResolver::Dispose() {
    ForgetCompanion();
    _objectChanged = Engine::Subscription();
    _upgradeClaimed = Engine::Subscription();
    _interactionStarted = Engine::Subscription();
    _interactionEnded = Engine::Subscription();
    _abilitiesPrompt.reset();
    _placement = Engine::Task<void>();
    _move = Engine::Task<void>();
}

}  // namespace Tundralis::Gameplay::Companion
