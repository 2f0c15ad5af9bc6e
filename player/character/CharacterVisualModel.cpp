/*
 * Keeps the avatar's tool, gun, outfit, movement clips and idle interrupt animations in step with
 * the state of the game. The constructor brings the visual up to date and then subscribes to
 * gathering, combat, equipment, driving and animation events, whose handlers refresh one part each
 * or end an idle interrupt. Update is polled: it notices a change of task, which reselects the
 * clips, and runs the timer that starts interrupts. The clip lists and the override group are
 * borrowed pointers into settings, so those settings must stay in place while this object uses
 * them. Most collaborators are optional and checked before use, but the character is not.
 */
#include "player/character/CharacterVisualModel.h"

#include "framework/animation/CustomAnimationPlayer.h"
#include "items/ItemId.h"
#include "items/catalogue/EquipmentVisualOverridesSettings.h"
#include "items/catalogue/OutfitSettings.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlotHelper.h"
#include "platform/core/Random.h"
#include "player/ICharacterCombatEvents.h"
#include "player/IDrivingEvents.h"
#include "player/ISniperModeState.h"
#include "player/character/Character.h"
#include "player/character/CharacterSettings.h"
#include "player/character/CharacterVisual.h"
#include "player/character/FlareModel.h"
#include "player/gathering/ICharacterGatheringEvents.h"

namespace Tundralis::Gameplay {

namespace {

// Bridges two types of the same name: the catalogue's asset pair comes in, and the one the visual
// takes goes out. Just the runtime keys are passed on.
ModelAssets ToVisualAssets(const Tundralis::ModelAssets& assets) {
    return ModelAssets(assets.Mesh.RuntimeKey(), assets.Material.RuntimeKey());
}

bool IsOutfitSlot(EquipmentSlot slot) {
    for (EquipmentSlot outfit : EquipmentSlotHelper::GetOutfitSlots())
        if (outfit == slot) return true;
    return false;
}

}  // namespace

CharacterVisualModel::CharacterVisualModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    // Either cast gives null when the character has no such component or one of another type,
    // which is why later uses of both pointers are guarded. They are resolved first because the
    // visibility modes built below receive them through the context.
    _visual = dynamic_cast<CharacterVisual*>(_c.character->Visual());
    _animation = dynamic_cast<CharacterAnimation*>(_c.character->AnimationComponent());
    IEquipmentVisibility::Context context;
    context.visual = _visual;
    context.animation = _animation;
    context.gatheringBusy = _c.gatheringBusy;
    context.combatEnabled = _c.combatEnabled;
    context.shovelInUse = _c.shovelInUse;
    context.selectMainTool = _c.selectMainTool;
    _gatheringVisibility = MakeEquipmentVisibility(EquipmentVisibilityKind::Gathering, context);
    _defaultVisibility = MakeEquipmentVisibility(EquipmentVisibilityKind::Default, context);
    // The map is keyed by the combat state's integer value. NotInCombat gets no entry, so a lookup
    // for it fails and the default mode applies.
    _combatVisibilities[static_cast<int>(CharacterCombatState::Melee)] =
        MakeEquipmentVisibility(EquipmentVisibilityKind::Melee, context);
    _combatVisibilities[static_cast<int>(CharacterCombatState::Shooting)] =
        MakeEquipmentVisibility(EquipmentVisibilityKind::Shooting, context);
    _combatVisibilities[static_cast<int>(CharacterCombatState::InCombat)] =
        MakeEquipmentVisibility(EquipmentVisibilityKind::Combat, context);

    if (_visual != nullptr && _c.amountOf) _visual->ShowSatchel(_c.amountOf(ItemId::Satchel) > 0);
    UpdateGun();
    for (EquipmentSlot slot : EquipmentSlotHelper::GetOutfitSlots()) TryUpdateOutfit(slot);
    // Remembering the task before the first UpdateAnimations keeps the first Update from seeing a
    // change and selecting the same clips again.
    if (_c.currentTask) _currentTask = _c.currentTask();
    UpdateAnimations();

    auto visibility = [this] { UpdateEquipmentVisibility(); };
    if (_c.gathering != nullptr) {
        _subscriptions.emplace_back(_c.gathering->GatheringStarted(), [this] {
            UpdateEquipmentVisibility();
            StopInterrupt();
        });
        _subscriptions.emplace_back(_c.gathering->GatheringStopped(), visibility);
        _subscriptions.emplace_back(_c.gathering->GatheringFailureStarted(), visibility);
        _subscriptions.emplace_back(_c.gathering->GatheringFailureStopped(), visibility);
    }
    if (_c.combat != nullptr)
        _subscriptions.emplace_back(_c.combat->StateChanged(), [this](CharacterCombatState state) {
            // The mode is chosen from the combat object's CurrentState, not from the state passed
            // to the handler, so the two have to agree by the time the event is raised.
            UpdateEquipmentVisibility();
            if (state != CharacterCombatState::NotInCombat) StopInterrupt();
        });
    if (_c.equipment != nullptr)
        _subscriptions.emplace_back(_c.equipment->EquippedItemsChanged,
                                    [this](IEquipment& equipment, ResourceMovementType, const std::string&) {
                                        // Changes in slots that are neither the gun nor an outfit
                                        // slot return early and leave the equipment visibility
                                        // untouched.
                                        const EquipmentSlot slot = equipment.Slot();
                                        if (slot == EquipmentSlot::Gun)
                                            UpdateGun();
                                        else if (IsOutfitSlot(slot))
                                            TryUpdateOutfit(slot);
                                        else
                                            return;
                                        UpdateEquipmentVisibility();
                                    });
    if (_c.driving != nullptr) {
        // Driving ends the current interrupt and halts the timer. Getting off the bike goes
        // through UpdateAnimations, which restarts the timer if the current task has interrupt
        // clips.
        _subscriptions.emplace_back(_c.driving->OnSetupDriverOnBikeEvent(), [this] {
            StopInterrupt();
            StopRoutine();
        });
        _subscriptions.emplace_back(_c.driving->OnDriverOffBikeEvent(), [this] { UpdateAnimations(); });
    }
    if (_c.movementStarted != nullptr) _subscriptions.emplace_back(*_c.movementStarted, [this] { StopInterrupt(); });
    _subscriptions.emplace_back(_c.character->Died, [this] { StopInterrupt(); });
    if (_animation != nullptr) {
        if (Brask::CustomAnimationPlayer* player = _animation->CustomAnimationPlayer())
            _subscriptions.emplace_back(player->ClipStarted, [this] { StopInterrupt(); });
        _subscriptions.emplace_back(_animation->AnimationEventReceived, [this](CharacterAnimationEventType type) {
            // The interrupt flag stays set until StopInterrupt runs, and Update starts no new
            // interrupt meanwhile. This event clears it when the clip ends by itself; the other
            // handlers clear it when something cuts the clip short.
            if (type == CharacterAnimationEventType::InterruptEnded) StopInterrupt();
        });
        _subscriptions.emplace_back(_animation->ThermoSuitChanged, visibility);
    }
}

CharacterVisualModel::~CharacterVisualModel() = default;

// The handlers capture this object, so they must not be called once it is gone; clearing the
// subscriptions lets go of them.
void CharacterVisualModel::Dispose() {
    StopRoutine();
    _subscriptions.clear();
}

// Gathering takes precedence over combat, and the default mode covers the rest, including a combat
// state without an entry in the map. The chosen mode can still decline through RequiresUpdate.
void CharacterVisualModel::UpdateEquipmentVisibility() {
    IEquipmentVisibility* mode = _defaultVisibility.get();
    if (_c.gatheringBusy && _c.gatheringBusy()) {
        mode = _gatheringVisibility.get();
    } else if (_c.combat != nullptr) {
        auto found = _combatVisibilities.find(static_cast<int>(_c.combat->CurrentState()));
        if (found != _combatVisibilities.end()) mode = found->second.get();
    }
    if (mode != nullptr && mode->RequiresUpdate()) mode->UpdateTool();
}

void CharacterVisualModel::UpdateGun() {
    // Gun views come with the guns' own subsystem; until then the hand stays empty.
    if (_visual != nullptr) _visual->UpdateGun(nullptr, true);
}

// An overridden slot is left alone, so changing clothes under an override has no visible effect
// until the reset. Otherwise the worn item's assets are used, then the default outfit for an empty
// slot or an item whose settings are not OutfitSettings. With no default either, the slot keeps
// what it shows.
void CharacterVisualModel::TryUpdateOutfit(EquipmentSlot slot) {
    if (_visual == nullptr || CheckSlotVisualOverriden(slot)) return;
    const Tundralis::Equipment* worn =
        _c.equipment != nullptr ? _c.equipment->GetEquipped<Tundralis::Equipment>(slot) : nullptr;
    if (worn != nullptr) {
        if (const auto* outfit = dynamic_cast<const OutfitSettings*>(&worn->ItemSettings())) {
            _visual->UpdateOutfit(slot, ToVisualAssets(outfit->Assets()));
            return;
        }
    }
    if (_c.settings != nullptr)
        if (const ModelAssets* assets = _c.settings->GetDefaultOutfit(slot)) _visual->UpdateOutfit(slot, *assets);
}

bool CharacterVisualModel::CheckSlotVisualOverriden(EquipmentSlot slot) const {
    return _overridesGroup != nullptr && _overridesGroup->Get(slot) != nullptr;
}

void CharacterVisualModel::ApplyEquipmentVisualOverrides(EquipmentVisualOverridesGroupId groupId) {
    const EquipmentVisualOverridesGroupSettings* group = _c.overrides != nullptr ? _c.overrides->GetGroup(groupId) : nullptr;
    if (group == nullptr) return;
    // Stored even without a visual, since this pointer is what makes TryUpdateOutfit skip the
    // group's slots. An unknown group id has already returned, leaving an earlier override in
    // force.
    _overridesGroup = group;
    if (_visual == nullptr) return;
    for (const auto& entry : group->Slots()) _visual->UpdateOutfit(entry.Slot, ToVisualAssets(entry.ModelAssets));
}

void CharacterVisualModel::ResetEquipmentVisualOverrides() {
    const EquipmentVisualOverridesGroupSettings* group = _overridesGroup;
    if (group == nullptr) return;
    // Must be cleared before the loop: TryUpdateOutfit would otherwise still find each slot
    // overridden and return without restoring it.
    _overridesGroup = nullptr;
    for (const auto& entry : group->Slots()) TryUpdateOutfit(entry.Slot);
}

void CharacterVisualModel::SetFootprintsActive(bool areActive) {
    if (_visual != nullptr) _visual->SetFootprintsActive(areActive);
}

void CharacterVisualModel::SetFrostEffectActive(bool isActive) {
    if (_visual == nullptr) return;
    if (isActive)
        _visual->EnableFrostEffect();
    else
        _visual->DisableFrostEffect();
}

// The range includes its start and excludes its end: with start 3 and end 5, latest values 3 and 4
// match and 5 does not. A missing start counts as 0, so a latest value of -1 fails there. A
// missing end falls back to the last task number, which is excluded too.
bool CharacterVisualModel::Holds(const Tasks::TaskSettings* start, const Tasks::TaskSettings* end, int latest) const {
    const int first = start != nullptr && _c.taskNumber ? _c.taskNumber(start) : 0;
    const int last = end != nullptr ? (_c.taskNumber ? _c.taskNumber(end) : -1)
                                    : (_c.lastTaskNumber ? _c.lastTaskNumber() : 0);
    return first <= latest && latest < last;
}

void CharacterVisualModel::UpdateAnimations() {
    if (_c.settings == nullptr) return;
    const int latest = _c.latestReachedTaskNumber ? _c.latestReachedTaskNumber() : -1;
    const CharacterAnimation::ClipsById* movement = &_c.settings->DefaultAnimations();
    // The first matching entry wins, so the order of overlapping entries in the settings matters.
    // The default clips stay selected when none matches.
    for (const auto& entry : _c.settings->AnimationsOverrides()) {
        if (!Holds(entry.StartTask(), entry.EndTask(), latest)) continue;
        movement = &entry.Clips();
        break;
    }
    if (_visual != nullptr) {
        try {
            _visual->UpdateMovementAnimations(*movement, _c.settings->DefaultAnimations());
        } catch (const std::exception&) {
            // Default clips without walk, cold walk and run leave the slots as they are.
        }
    }
    // Reset first, so that a task without a matching entry ends up with null and stops the timer
    // instead of keeping the previous task's clips.
    _currentInterruptAnimationClips = nullptr;
    for (const auto& entry : _c.settings->IdleInterruptAnimations()) {
        if (!Holds(entry.StartTask(), entry.EndTask(), latest)) continue;
        _currentInterruptAnimationClips = &entry.ClipVariations();
        break;
    }
    if (_currentInterruptAnimationClips != nullptr && !_currentInterruptAnimationClips->empty())
        StartRoutine();
    else
        StopRoutine();
}

float CharacterVisualModel::Interval() const {
    if (_c.settings == nullptr) return 0.0f;
    const AmountRange& range = _c.settings->IdleInterruptTimeIntervalRange();
    return Engine::Random::Range(range._min, range._max);
}

void CharacterVisualModel::StartRoutine() {
    // A timer already running keeps its deadline, so repeated calls to UpdateAnimations do not
    // push the next interrupt further away.
    if (_routineRunning) return;
    _routineRunning = true;
    _nextCheck = (_c.clock ? _c.clock() : 0.0f) + Interval();
}

void CharacterVisualModel::StopRoutine() { _routineRunning = false; }

void CharacterVisualModel::Update() {
    if (_c.currentTask) {
        const void* task = _c.currentTask();
        // Tasks are compared by address alone; the pointer is never dereferenced here.
        if (task != _currentTask) {
            _currentTask = task;
            UpdateAnimations();
        }
    }
    if (!_routineRunning) return;
    const float now = _c.clock ? _c.clock() : 0.0f;
    if (now < _nextCheck) return;
    if (!_isInterruptActive && MayInterrupt()) StartInterrupt();
    // Rescheduled even when no interrupt was started, so a refused check waits a whole new
    // interval. It counts from now, not from the missed deadline: due at 20, reached at 20.5 with
    // an interval of 8, the next check falls at 28.5.
    _nextCheck = now + Interval();
}

// Each condition is a veto, and an absent collaborator vetoes nothing; without a joystick callback
// the stick counts as idle. The driving test still matters with the timer halted on the bike,
// because a task change during the ride can start it again.
bool CharacterVisualModel::MayInterrupt() const {
    if (_c.gatheringBusy && _c.gatheringBusy()) return false;
    if (_c.combat != nullptr && _c.combat->CurrentState() != CharacterCombatState::NotInCombat) return false;
    if (!_c.character->IsAlive()) return false;
    if (_c.driving != nullptr && _c.driving->IsDriveActive()) return false;
    if (_c.sniper != nullptr && _c.sniper->IsSniperModeActive()) return false;
    if (_animation != nullptr && _animation->CustomAnimationPlayer() != nullptr &&
        _animation->CustomAnimationPlayer()->IsClipPlaying())
        return false;
    if (_c.flares != nullptr && _c.flares->IsHoldingFlare()) return false;
    return !_c.joystickIdle || _c.joystickIdle();
}

void CharacterVisualModel::StartInterrupt() {
    if (_currentInterruptAnimationClips == nullptr || _currentInterruptAnimationClips->empty()) return;
    const int count = static_cast<int>(_currentInterruptAnimationClips->size());
    const auto& clip = (*_currentInterruptAnimationClips)[static_cast<size_t>(Engine::Random::Range(0, count))];
    // The clip is put in place before the animation is told to interrupt, so the flag does not go
    // up with the previous clip still in the slot.
    if (_visual != nullptr) _visual->UpdateInterruptAnimation(clip);
    if (_animation != nullptr) _animation->UpdateIsInterrupting(true);
    _isInterruptActive = true;
}

// Can be called with no interrupt active, as many handlers do; it then just writes false again.
// The timer is not touched, so the next check stays as scheduled.
void CharacterVisualModel::StopInterrupt() {
    if (_animation != nullptr) _animation->UpdateIsInterrupting(false);
    _isInterruptActive = false;
}

}  // namespace Tundralis::Gameplay
