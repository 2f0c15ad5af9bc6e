/*
 * Listens to equipment, dog bed, spawn, friendship and state machine events and turns them into
 * calls on the skins model and the HUD's marker list. The constructor hooks up equipment and bed
 * and takes a dog that is already there; OnGameLoaded must follow, since it alone waits for a
 * later dog and starts the marker logic. The skin path runs through UpdateSkin. The marker path
 * waits for the HUD in a coroutine, then switches the marker by dog state or by engagement,
 * depending on the scene. Both paths share the dog reference and the weak HUD reference, and do
 * nothing while either one they need is missing.
 */
#include "companion/models/CompanionDogVisualModel.h"

#include <utility>

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/friendship/FriendshipableObjectData.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/skins/SkinsModel.h"
#include "companion/skins/SkinsSettings.h"
#include "companion/states/DiggingLootState.h"
#include "companion/states/IsWaitingForPetState.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "companion/states/ScavengeForLootCacheState.h"
#include "framework/animation/FadeTransition.h"
#include "framework/TypeExtensions.h"
#include "items/inventory/DogCosmetics.h"
#include "items/inventory/DogSkin.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/ItemId.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "tasks/ISceneStateChangableObject.h"
#include "tasks/IStateChangeableObject.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// Matched against the source text that comes with an equipment change. A change from another
// source leaves skin and accessories alone and only refreshes the fade renderers.
constexpr const char* EquipmentEquipped = "EquipmentEquipped";
constexpr const char* EquipmentUnequipped = "EquipmentUnequipped";
// The breed put back on when the skin slot is emptied, see EquippedItemsChanged.
constexpr ItemId InitialDogBreed = ItemId::CompanionDogSkin_BelgianMalinois;
using IndicatorType = UI::IOffScreenTargetIndicatorsViewModel::IndicatorType;

// Tested by class, so changes to other equipment drop out before slots or sources are looked at.
bool IsDogEquipment(const IEquipment& equipment) {
    return dynamic_cast<const DogSkin*>(&equipment) != nullptr || dynamic_cast<const DogCosmetics*>(&equipment) != nullptr;
}

}  // namespace

// A dog already spawned is dressed at the end of the constructor, after the subscriptions are in
// place. A dog that comes later is not heard of until OnGameLoaded subscribes to the spawn event.
CompanionDogVisualModel::CompanionDogVisualModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    // By class, not by registered name: a registry without the dog's states must not silence the marker.
    _statesThatAllowsForCompanionIndicator = {std::type_index(typeid(ScavengeForLootCacheState)),
                                              std::type_index(typeid(IsWaitingForPetState)),
                                              std::type_index(typeid(DiggingLootState))};
    if (_c.equipment != nullptr)
        _equipped = Engine::Subscription(
            _c.equipment->EquippedItemsChanged,
            [this](IEquipment& equipment, ResourceMovementType movementType, const std::string& source) {
                EquippedItemsChanged(equipment, movementType, source);
            });
    if (_c.stateChangeables != nullptr)
        _stateChangeable = Engine::Subscription(
            _c.stateChangeables->SceneStateChangeableObjectChanged,
            [this](ISceneStateChangableObject& object) { SceneStateChangeableObjectChanged(object); });
    if (Companion* dog = _c.spawn.Get(FriendshipableObjectId::DogCompanion)) OnCompanionSpawned(*dog);
}

CompanionDogVisualModel::~CompanionDogVisualModel() { Dispose(); }

// Null without a dog. The transform is also the key under which the marker list holds the dog's
// marker, so marker calls start from here.
Engine::Transform* CompanionDogVisualModel::DogTransform() const {
    Companion* dog = _companion.Get();
    return dog != nullptr ? dog->GetTransform() : nullptr;
}

// Reached from the constructor or from the spawn event. The reference is set before UpdateSkin
// because the marker content and the fade refresh both read it.
void CompanionDogVisualModel::OnCompanionSpawned(Companion& dog) {
    _spawnedForSkin.Reset();
    _companion = &dog;
    // A dog built without the petting state has no container to tell.
    if (auto* machine = dog.GetStateMachine())
        if (auto* waiting = machine->TryGetData(typeid(IsWaitingForPetStateDataContainer)))
            static_cast<IsWaitingForPetStateDataContainer*>(waiting)->CompanionDogVisualModel = this;
    // Skin first, then fade renderers, so the fade is set up on the dog as it looks after the
    // change. EquippedItemsChanged keeps the same order.
    UpdateSkin();
    UpdateCompanionFadeMaterials();
}

// A scene without a bed object gives null from the cast, which reads as not built.
bool CompanionDogVisualModel::IsDogBedBuilt() const {
    if (_c.stateChangeables == nullptr) return false;
    auto* bed = dynamic_cast<IStateChangeableObject*>(_c.stateChangeables->GetStateChangeableObject(UpgradableObjectId::DogBed));
    return bed != nullptr && bed->MaxState();
}

// Works out whether the marker may show at all: in an expedition or scavenge it may regardless of
// the bed, elsewhere only with the bed built. Then it either starts the marker logic on the dog
// that is there or waits for one.
void CompanionDogVisualModel::OnGameLoaded() {
    const bool busyScene = _c.isExpeditionOrScavenge && _c.isExpeditionOrScavenge();
    _allowForMarkerVisibility = busyScene || IsDogBedBuilt();
    if (Companion* dog = _companion.Get()) {
        InitializeDogIndicatorBehavior(*dog);
        return;
    }
    if (_c.spawn.companionSpawned == nullptr) return;
    _spawnedForSkin =
        Engine::Subscription(*_c.spawn.companionSpawned, [this](Companion& dog) { OnCompanionSpawned(dog); });
    // Separate from the skin subscription, so each can end by itself once its part has seen the
    // dog.
    _spawnedForMarker = Engine::Subscription(*_c.spawn.companionSpawned, [this](Companion& dog) {
        _spawnedForMarker.Reset();
        InitializeDogIndicatorBehavior(dog);
    });
}

// Runs its body once per model; the flag keeps a second call from starting another marker routine.
void CompanionDogVisualModel::InitializeDogIndicatorBehavior(Companion& dog) {
    if (_indicatorBehaviorInitialized) return;
    _indicatorBehaviorInitialized = true;
    const bool busyScene = _c.isExpeditionOrScavenge && _c.isExpeditionOrScavenge();
    // Exactly one of the two drivers is connected: the dog's state machine in an expedition or
    // scavenge, the engagement time elsewhere. A dog without a state machine still gets its marker
    // content, just no state events.
    if (busyScene) {
        if (auto* machine = dog.GetStateMachine()) {
            _stateChanged = Engine::Subscription(
                machine->StateChanged,
                [this](SimpleStateMachine::IState* previous, SimpleStateMachine::IState* next) { CompanionStateChanged(previous, next); });
            _forceQuit = Engine::Subscription(machine->OnForceQuit,
                                              [this](SimpleStateMachine::IState* state) { CompanionStateQuit(state); });
        }
    } else if (_c.friendship != nullptr) {
        _engagement = Engine::Subscription(_c.friendship->EngagementTimeUpdated,
                                           [this](const FriendshipableObjectData& data) { EngagementTimeUpdated(data); });
    }
    // Kept as a member so that Dispose can cancel the routine while it still waits for the HUD.
    _addIndicatorRoutine = std::make_shared<Engine::CancellationTokenSource>();
    AddIndicatorRoutine(_addIndicatorRoutine->Token()).Forget();
}

// Polls once per frame until the HUD offers its marker list, then fills in the dog's marker and
// hides it until a state or engagement event says otherwise.
Engine::Task<void> CompanionDogVisualModel::AddIndicatorRoutine(Engine::CancellationToken token) {
    try {
        while (!_c.hudIndicators || _c.hudIndicators() == nullptr) co_await Engine::NextFrame(token);
        // One more frame after the list first appears. The list is fetched again below, and the
        // null test there covers a HUD that went away during this frame.
        co_await Engine::NextFrame(token);
    } catch (const Engine::OperationCanceled&) {
        co_return;  // disposed while waiting: the model is gone
    }
    const std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel> indicators = _c.hudIndicators();
    _offScreenTargetIndicatorsViewModel = indicators;
    if (indicators == nullptr) co_return;
    UpdateCompanionOffscreenTargetContent();
    DisableDogOffscreenTargetIndicator(true);
    // In the base scenes nothing is tied to list updates; there the engagement event alone drives
    // the marker.
    if (_c.isExpeditionOrScavenge && _c.isExpeditionOrScavenge())
        _indicatorsUpdated =
            Engine::Subscription(indicators->IndicatorsUpdatedEvent(), [this] { ValidateDogIndicatorVisibilityOnIndicatorsUpdate(); });
}

// Use the pointer at once and do not keep it: the temporary lock ends on return, so from then on
// only the HUD's own reference holds the list.
UI::IOffScreenTargetIndicatorsViewModel* CompanionDogVisualModel::Indicators() const {
    return _offScreenTargetIndicatorsViewModel.lock().get();
}

// Only the state being entered counts. A null one gives an empty type, which hides the marker.
void CompanionDogVisualModel::CompanionStateChanged(SimpleStateMachine::IState*, SimpleStateMachine::IState* next) {
    ShowForState(next != nullptr ? std::optional<std::type_index>(typeid(*next)) : std::nullopt);
}

void CompanionDogVisualModel::CompanionStateQuit(SimpleStateMachine::IState*) { DisableDogOffscreenTargetIndicator(true); }

// Applies the dog's current state again after the list reports an update. No dog or no state
// machine counts as no state and hides the marker.
void CompanionDogVisualModel::ValidateDogIndicatorVisibilityOnIndicatorsUpdate() {
    Companion* dog = _companion.Get();
    auto* machine = dog != nullptr ? dog->GetStateMachine() : nullptr;
    ShowForState(machine != nullptr ? machine->GetCurrentStateType() : std::nullopt);
}

// The event covers other friendshipable objects too, hence the id test. Unlike the state driven
// path, this one does not force the visibility change.
void CompanionDogVisualModel::EngagementTimeUpdated(const FriendshipableObjectData& data) {
    if (data.Id != FriendshipableObjectId::DogCompanion || _c.friendship == nullptr) return;
    if (_c.friendship->CanEngageWithFriendshipableObject(data.Id)) EnableDogOffscreenTargetIndicator(false);
    else DisableDogOffscreenTargetIndicator(false);
}

// Compares exact classes, so a class derived from a listed state would not match. An empty state
// matches nothing.
void CompanionDogVisualModel::ShowForState(const std::optional<std::type_index>& state) {
    bool allows = false;
    for (const std::type_index& type : _statesThatAllowsForCompanionIndicator) allows = allows || (state && *state == type);
    if (allows) EnableDogOffscreenTargetIndicator(true);
    else DisableDogOffscreenTargetIndicator(true);
}

// Called both after a skin change and when the HUD list arrives, because either can come first;
// the call that finds dog, skin and list together sets the icon.
void CompanionDogVisualModel::UpdateCompanionOffscreenTargetContent() {
    Engine::Transform* dog = DogTransform();
    UI::IOffScreenTargetIndicatorsViewModel* indicators = Indicators();
    if (dog == nullptr || _c.equipment == nullptr || indicators == nullptr) return;
    const DogSkin* skin = _c.equipment->GetEquipped<DogSkin>(EquipmentSlot::DogSkin);
    if (skin == nullptr) return;
    indicators->UpdateIndicatorContent(dog, skin->Icon(), IndicatorType::DogIndicator,
                                                                _dogOffscreenPointerScaleMult);
}

// Passes the permission instead of true, so enabling the marker while the bed is not built keeps
// it hidden.
void CompanionDogVisualModel::EnableDogOffscreenTargetIndicator(bool force) {
    Engine::Transform* dog = DogTransform();
    UI::IOffScreenTargetIndicatorsViewModel* indicators = Indicators();
    if (indicators == nullptr || dog == nullptr) return;
    if (auto* indicator = indicators->GetIndicator(dog)) indicator->UpdateVisibility(_allowForMarkerVisibility, force);
}

void CompanionDogVisualModel::DisableDogOffscreenTargetIndicator(bool force) {
    Engine::Transform* dog = DogTransform();
    UI::IOffScreenTargetIndicatorsViewModel* indicators = Indicators();
    if (indicators == nullptr || dog == nullptr) return;
    if (auto* indicator = indicators->GetIndicator(dog)) indicator->UpdateVisibility(false, force);
}

// Applies the breed and then collar and vest, because an accessory id depends on the breed worn.
// After a breed change the accessories therefore have to be set again, which is why the whole
// method runs.
void CompanionDogVisualModel::UpdateSkin() {
    if (_c.equipment == nullptr || _c.skins == nullptr) return;
    const DogSkin* skin = _c.equipment->GetEquipped<DogSkin>(EquipmentSlot::DogSkin);
    const DogCosmetics* collar = _c.equipment->GetEquipped<DogCosmetics>(EquipmentSlot::DogCollar);
    const DogCosmetics* vest = _c.equipment->GetEquipped<DogCosmetics>(EquipmentSlot::DogVest);
    // Without a breed no accessory id can be formed, so the look stays as it was and an error is
    // logged.
    if (skin == nullptr) {
        Engine::Log::Error(NoSkinError);
        return;
    }
    _c.skins->ChangeSkin(SkinableObjectId::DogCompanionSkin, skin->SkindId());
    if (collar != nullptr) UpdateAccessory(*skin, *collar);
    if (vest != nullptr) UpdateAccessory(*skin, *vest);
    UpdateCompanionOffscreenTargetContent();
}

// Turns the pair of cosmetic and breed into one accessory id, so the same collar gives the lookup
// a different key on another breed.
void CompanionDogVisualModel::UpdateAccessory(const DogSkin& skin, const DogCosmetics& cosmetics) {
    if (_c.skins == nullptr || _c.skinsSettings == nullptr) return;
    _c.skins->ChangeAccessory(SkinableObjectId::DogCompanionSkin,
                              _c.skinsSettings->ToSkinAccessoryId(cosmetics.Id(), skin.SkindId()));
}

void CompanionDogVisualModel::UpdateCompanionFadeMaterials() {
    Companion* dog = _companion.Get();
    CompanionAnimation* animation = dog != nullptr ? dog->Animation() : nullptr;
    if (Brask::FadeTransition* fade = animation != nullptr ? animation->FadeTransition() : nullptr)
        fade->InitializeFadeRenderers();
}

// Ignored until a dog is there; OnCompanionSpawned then reads the equipped items itself, so
// nothing is lost by skipping earlier changes.
void CompanionDogVisualModel::EquippedItemsChanged(IEquipment& equipment, ResourceMovementType, const std::string& source) {
    if (!IsDogEquipment(equipment) || !_companion || _c.equipment == nullptr || _c.skins == nullptr) return;
    const EquipmentSlot slot = equipment.Slot();
    const bool accessorySlot = slot == EquipmentSlot::DogVest || slot == EquipmentSlot::DogCollar;
    const DogSkin* skin = _c.equipment->GetEquipped<DogSkin>(EquipmentSlot::DogSkin);
    if (source == EquipmentEquipped) {
        if (accessorySlot) {
            if (auto* cosmetics = dynamic_cast<DogCosmetics*>(&equipment); cosmetics != nullptr && skin != nullptr)
                UpdateAccessory(*skin, *cosmetics);
        } else if (slot == EquipmentSlot::DogSkin) {
            UpdateSkin();
        }
    } else if (source == EquipmentUnequipped) {
        if (accessorySlot) {
            // The id to remove is built from the removed item and the breed still worn, the same
            // pair UpdateAccessory used to put it on.
            if (skin != nullptr && _c.skinsSettings != nullptr)
                _c.skins->RemoveAccessory(SkinableObjectId::DogCompanionSkin,
                                          _c.skinsSettings->ToSkinAccessoryId(equipment.Id(), skin->SkindId()));
        } else if (slot == EquipmentSlot::DogSkin) {
            // The dog always keeps a breed: the initial one goes back on when the player owns it.
            const std::vector<Equipment*> owned = _c.equipment->GetAllEquipmentWithId(InitialDogBreed);
            if (owned.empty() || owned.front() == nullptr) return;
            // The skins model is not touched here; the equip request goes to the equipment
            // manager, and a resulting change with the equipped source would come back through
            // this handler to UpdateSkin.
            _c.equipment->EquipItem(*owned.front());
        }
    }
    UpdateCompanionFadeMaterials();
}

// Updates the permission only. A marker on screen changes at the next state, list or engagement
// event that calls the enable or disable method.
void CompanionDogVisualModel::SceneStateChangeableObjectChanged(ISceneStateChangableObject& object) {
    if (object.UpgradableId() != UpgradableObjectId::DogBed || !_companion) return;
    _allowForMarkerVisibility = IsDogBedBuilt();
}

// Subscriptions go first, so nothing raised while the marker is removed reaches this model. The
// marker is removed before the weak reference is cleared, since Indicators needs it. A second
// call, as from the destructor after an explicit Dispose, finds nothing left to do.
void CompanionDogVisualModel::Dispose() {
    _engagement.Reset();
    _stateChanged.Reset();
    _forceQuit.Reset();
    _indicatorsUpdated.Reset();
    _spawnedForSkin.Reset();
    _spawnedForMarker.Reset();
    _equipped.Reset();
    _stateChangeable.Reset();
    if (UI::IOffScreenTargetIndicatorsViewModel* indicators = Indicators())
        if (Engine::Transform* dog = DogTransform()) indicators->RemoveIndicator(dog);
    _offScreenTargetIndicatorsViewModel.reset();
    // Wakes a routine still waiting for the HUD with a cancellation, which ends it before it
    // touches a member again.
    if (_addIndicatorRoutine) _addIndicatorRoutine->Cancel();
    _addIndicatorRoutine.reset();
}

}  // namespace Tundralis::Gameplay::Companion
