#pragma once

#include "framework/IDisposable.h"
#include "items/GatheringToolType.h"
#include "platform/core/Event.h"
#include "player/CharacterCombatState.h"
#include "player/character/BlendableFloat.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class ICombatStatsSource;
}

namespace Tundralis::Gameplay {

class Character;
class CharacterAnimation;
class CharacterMovementModel;
class ICharacterCombatEvents;
class ICharacterGatheringEvents;

// Maps the avatar's movement, gathering, combat, death and spawn to its
// animation and blends the animator's "MovementSpeed" over 0.2 s towards
// the movement model's speed multiplier. Gathering, combat and the
// equipment stats are optional.
class CharacterAnimationModel : public ModelBase, public IUpdateListener, public Brask::IDisposable {
public:
    struct Collaborators {
        ICharacterGatheringEvents* gathering = nullptr;
        ICharacterCombatEvents* combat = nullptr;
        ICombatStatsSource* stats = nullptr;
    };

    CharacterAnimationModel(Character& character, CharacterAnimation& animation, CharacterMovementModel& movement,
                            Collaborators collaborators);
    ~CharacterAnimationModel() override;

    // Cinematics take over: not moving, not gathering.
    void OnGameplayDisabledByCinematic();
    const BlendableFloat& MovementSpeed() const { return _movementSpeed; }

    void Update() override;
    void Dispose() override;
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }

private:
    void OnStatsChanged();
    void OnCombatStateChanged(CharacterCombatState state);
    GatheringToolType ToolTypeInUse(GatheringToolType fallback) const;

    Character& _character;
    CharacterAnimation& _characterAnimation;
    CharacterMovementModel& _characterMovementModel;
    Collaborators _collaborators;
    BlendableFloat _movementSpeed;
    std::vector<Engine::Subscription> _subscriptions;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
