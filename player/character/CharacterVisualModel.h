#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "items/catalogue/EquipmentVisualOverridesGroupId.h"
#include "items/inventory/EquipmentSlot.h"
#include "platform/core/Event.h"
#include "player/CharacterCombatState.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/IEquipmentVisibility.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class EquipmentManager;
class EquipmentVisualOverridesGroupSettings;
class EquipmentVisualOverridesSettings;
class ISniperModeState;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Tasks {
class Task;
class TaskSettings;
}  // namespace Tundralis::Gameplay::Tasks

namespace Tundralis::Gameplay::Expeditions {
class IDrivingEvents;
}

namespace Tundralis::Gameplay {

class Character;
class CharacterSettings;
class CharacterVisual;
class FlareModel;
class ICharacterCombatEvents;
class ICharacterGatheringEvents;

// Keeps the avatar's look in step with the game: what the hands hold in each
// gathering and combat state, the outfit of each slot (or a zone's override),
// the gun, the satchel, the story's movement clips and the idle interrupts.
class CharacterVisualModel : public ModelBase, public IUpdateListener, public Brask::IDisposable {
public:
    struct Collaborators {
        Character* character = nullptr;  // required, with its visual and animation
        const CharacterSettings* settings = nullptr;
        ICharacterGatheringEvents* gathering = nullptr;
        std::function<bool()> gatheringBusy;
        std::function<bool()> shovelInUse;
        std::function<void()> selectMainTool;
        ICharacterCombatEvents* combat = nullptr;
        std::function<bool()> combatEnabled;
        EquipmentManager* equipment = nullptr;
        std::function<int(ItemId)> amountOf;
        const EquipmentVisualOverridesSettings* overrides = nullptr;
        // The current task (any identity); a change updates the story's clips on the next frame.
        std::function<const void*()> currentTask;
        // Absolute task numbers: the latest reached one, a task's (-1 unknown), the last of the game.
        std::function<int()> latestReachedTaskNumber;
        std::function<int(const Tasks::TaskSettings*)> taskNumber;
        std::function<int()> lastTaskNumber;
        Expeditions::IDrivingEvents* driving = nullptr;
        const ISniperModeState* sniper = nullptr;
        const FlareModel* flares = nullptr;
        Engine::Event<>* movementStarted = nullptr;
        std::function<bool()> joystickIdle;
        // Game time, for the interrupt intervals.
        std::function<float()> clock;
    };

    explicit CharacterVisualModel(Collaborators collaborators);
    ~CharacterVisualModel() override;

    void TryUpdateOutfit(EquipmentSlot slot);
    bool CheckSlotVisualOverriden(EquipmentSlot slot) const;
    const EquipmentVisualOverridesGroupSettings* EquipmentVisualOverridesGroup() const { return _overridesGroup; }
    void ApplyEquipmentVisualOverrides(EquipmentVisualOverridesGroupId groupId);
    void ResetEquipmentVisualOverrides();
    void SetFootprintsActive(bool areActive);
    void SetFrostEffectActive(bool isActive);

    void UpdateEquipmentVisibility();
    bool IsInterruptActive() const { return _isInterruptActive; }
    bool IsInterruptRoutineRunning() const { return _routineRunning; }
    // The time of the next interrupt check; meaningful while the routine runs.
    float NextInterruptCheck() const { return _nextCheck; }

    void Update() override;
    void Dispose() override;

private:
    void UpdateGun();
    void UpdateAnimations();
    bool Holds(const Tasks::TaskSettings* start, const Tasks::TaskSettings* end, int latest) const;
    bool MayInterrupt() const;
    void StartInterrupt();
    void StopInterrupt();
    void StartRoutine();
    void StopRoutine();
    float Interval() const;

    Collaborators _c;
    CharacterVisual* _visual = nullptr;
    CharacterAnimation* _animation = nullptr;
    std::unique_ptr<IEquipmentVisibility> _gatheringVisibility;
    std::unique_ptr<IEquipmentVisibility> _defaultVisibility;
    std::unordered_map<int, std::unique_ptr<IEquipmentVisibility>> _combatVisibilities;
    const EquipmentVisualOverridesGroupSettings* _overridesGroup = nullptr;
    const std::vector<CharacterAnimation::Clip>* _currentInterruptAnimationClips = nullptr;
    float _nextCheck = 0.0f;
    bool _routineRunning = false;
    bool _isInterruptActive = false;
    const void* _currentTask = nullptr;
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Tundralis::Gameplay
