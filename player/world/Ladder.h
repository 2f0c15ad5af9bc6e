#pragma once

#include <functional>
#include <vector>

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class Character;
class InteractableLock;
class LadderPoint;

// Joins its ladder points: a hold of `_interactionDuration` seconds standing
// still at one point climbs to the other. A lock on the ladder freezes it.
// Fields: `_interactionDuration` (0.5), `_cancelInteractionOnMovement` (true),
// `_blockCompanionTransition`, `_blockFocusCameraOnObject`.
class Ladder : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(Ladder, Component)
    struct InteractionInfo {
        float timer = 0.0f;
        Engine::Ref<Character> character;
        Engine::Ref<LadderPoint> point;
        bool completed = false;
        // Asks the dog's scavenge to look again once the dog has moved along.
        std::function<void()> CompanionForceTransitionEvent;
    };

    bool IsInteractable() const override { return true; }
    bool BlockFocusCameraOnObject() const { return _blockFocusCameraOnObject; }
    bool BlocksCompanionTransition() const { return _blockCompanionTransition; }
    bool IsLocked() const;
    const std::vector<InteractionInfo>& Interactions() const { return _interactions; }
    const std::vector<Engine::Ref<LadderPoint>>& Points() const { return _ladderPoints; }

    void InteractionStarted(Character& character, LadderPoint& point, std::function<void()> callback);
    void InteractionEnded(Character& character);
    // The first other point; null when there is none.
    LadderPoint* GetOtherLadderPoint(const LadderPoint& point) const;
    const InteractionInfo* GetInteractionInfoForLadderPoint(const LadderPoint& point) const;
    // 1 when completed, else the share of the hold time.
    float GetInteractionProgress(const InteractionInfo& info) const;

    void SetInteractionDuration(float seconds) { _interactionDuration = seconds; }
    void SetBlockCompanionTransition(bool block) { _blockCompanionTransition = block; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CollectPoints();
    void Step(InteractionInfo& info);
    void OnClimbed(Character& character, LadderPoint& from, LadderPoint& to, std::function<void()> companionForceTransitionEvent);

    std::vector<InteractionInfo> _interactions;
    std::vector<Engine::Ref<LadderPoint>> _ladderPoints;
    Engine::Ref<InteractableLock> _lock;
    float _interactionDuration = 0.5f;
    bool _cancelInteractionOnMovement = true;
    bool _blockCompanionTransition = false;
    bool _blockFocusCameraOnObject = false;
    bool _pointsCollected = false;
};

}  // namespace Tundralis::Gameplay
