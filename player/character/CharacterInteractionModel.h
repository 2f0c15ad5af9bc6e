#pragma once

#include <vector>

#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/CharacterCombatFlags.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

class Character;
class IInteractable;

// Relays the avatar's trigger events as the start and end of interactions,
// to which every feature with interactables of its own listens (in the order
// they subscribed), relays the flare-zone signals and holds who may attack.
class CharacterInteractionModel : public ModelBase, public Brask::IDisposable, public IInteractionStartedSource,
                                  public IInteractionEndedSource {
public:
    static inline const char* const SameCombatFlagMessage =
        "[CharacterInteractionModel] Trying to set the same combat flag: {0}, ignoring";
    static inline const char* const SetCombatFlagMessage = "[CharacterInteractionModel] Set combat flag to: {0}";

    explicit CharacterInteractionModel(Character& character);
    ~CharacterInteractionModel() override;

    Engine::Event<IInteractable&> InteractionStarted;
    Engine::Event<IInteractable&> InteractionEnded;
    Engine::Event<> OnFlareZoneEnter;
    Engine::Event<> OnFlareZoneExit;
    Engine::Event<IInteractable&>& InteractionStartedEvent() override { return InteractionStarted; }
    Engine::Event<IInteractable&>& InteractionEndedEvent() override { return InteractionEnded; }

    // The interactables under the avatar, in entry order, once per trigger
    // collider. An interactable freed while the avatar stood in it (its
    // trigger is gone, so no end is raised) is dropped here instead of being
    // handed out.
    const std::vector<IInteractable*>& ObjectsUnderInteraction();
    Character& GetCharacter() const { return _characterView; }

    // Opens the avatar's trigger tracker (queued events run) and re-tests its triggers.
    void OnGameLoaded();
    // Runs OnGameLoaded when `loaded` is raised: the state's every-model-loaded event.
    void CallOnGameLoadedOn(Engine::Event<>& loaded);

    void OnFlareZoneModifierApplied() { OnFlareZoneEnter.Raise(); }
    void OnFlareZoneModifierReleased() { OnFlareZoneExit.Raise(); }

    // Logs the change, or that the flag was already set.
    void SetCombatFlag(CharacterCombatFlags value);
    void SetCombatFlagWithoutLog(CharacterCombatFlags value) { _combatFlag = value; }
    CharacterCombatFlags CombatFlag() const { return _combatFlag; }
    bool CanCharacterAttack() const { return HasFlag(_combatFlag, CharacterCombatFlags::PlayerCanAttack); }
    bool CanCharacterBeAttacked() const { return HasFlag(_combatFlag, CharacterCombatFlags::EnemyCanAttack); }

    void Dispose() override;

private:
    struct Life {
        Engine::Ref<Engine::Object> object;
        bool tracked = false;  // false for an interactable that is no engine object
    };

    void OnTriggerEntered(IInteractable& interactable);
    void OnTriggerExited(IInteractable& interactable);
    void Append(IInteractable& interactable);

    Character& _characterView;
    CharacterCombatFlags _combatFlag = CharacterCombatFlags::BothCanAttack;
    // Parallel lists: the avatar's interactables and whether each still lives.
    std::vector<IInteractable*> _objectsUnderInteraction;
    std::vector<Life> _lives;
    Engine::Subscription _triggerEntered;
    Engine::Subscription _triggerExited;
    Engine::Subscription _gameLoaded;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
