#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/IDailyChallengeDummy.h"
#include "combat/minigame/DailyDummyBehaviourType.h"
#include "combat/minigame/DailyDummyCloseReason.h"
#include "combat/minigame/DailyDummyType.h"
#include "combat/range/ShootingRangeDummy.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

class DailyChallengeDummyBehaviour;
class SniperMiniGameSettings;

struct DailyDummyBehaviourMapping {
    DailyDummyBehaviourType ShootingRangeDummyBehaviourType = DailyDummyBehaviourType::AutoClose;
    Engine::Ref<DailyChallengeDummyBehaviour> ShootingRangeDummyBehaviour;
};

// A pooled dummy of the daily challenge: one life from Init to its close, in
// which the first hit (or its timer) asks it to close; its behaviours of that
// life come from its type's profile.
class DailyChallengeDummy : public ShootingRangeDummy, public Enemies::IDailyChallengeDummy {
public:
    ENGINE_CLASS(DailyChallengeDummy, ShootingRangeDummy)

    Engine::Event<DailyChallengeDummy*, DailyDummyCloseReason> OnCloseRequested;
    // The close animation ended and the object was deactivated.
    Engine::Event<DailyChallengeDummy*> OnCloseCompleted;
    Engine::Event<DailyChallengeDummy*, bool, glm::vec3> OnDamagablePartHit;

    void ReadFields(Engine::FieldReader& fields) override;

    DailyDummyType Type() const { return _dummyType; }
    int RowIndex() const { return _rowIndex; }
    bool WasHitThisLife() const { return _wasHitThisLife; }
    bool IsDuringClosing() const { return _isDuringClosing; }
    bool BehavioursEnabled() const { return _behavioursEnabled; }
    const std::vector<DailyChallengeDummyBehaviour*>& PendingBehaviours() const { return _pendingBehaviours; }

    using CombatDummy::Init;
    void Init(DailyDummyType type, int rowIndex, const glm::vec3& pointA, const glm::vec3& pointB,
              const SniperMiniGameSettings& settings, float dailyProgress, bool isUpgradePurchased);
    void Open() override;
    void Close() override;
    void RequestClose(DailyDummyCloseReason reason);
    void DamagablePartHit(bool isHeadshot, const glm::vec3& hitPosition) override;
    void EnableBehaviours(bool enable);
    // Sets the flag only: the behaviours of this life start when the open ends.
    void KeepBehavioursEnabled(bool enable) { _behavioursEnabled = enable; }

    void SetBehaviourMappings(std::vector<DailyDummyBehaviourMapping> mappings);

protected:
    void Awake() override;

private:
    void BuildBehaviourMap();
    void AddBehaviour(DailyDummyBehaviourType type, const glm::vec3& pointA, const glm::vec3& pointB,
                      const SniperMiniGameSettings& settings, float dailyProgress);
    void DeactivatePendingBehaviours();

    std::vector<DailyDummyBehaviourMapping> _dummyBehaviourMappings;
    DailyDummyType _dummyType = DailyDummyType::DefaultStaticDummy;
    int _rowIndex = 0;
    std::unordered_map<int, Engine::Ref<DailyChallengeDummyBehaviour>> _behaviourByType;
    std::vector<DailyChallengeDummyBehaviour*> _pendingBehaviours;
    bool _behavioursEnabled = false;
    bool _wasHitThisLife = false;
    bool _isDuringClosing = false;
};

}  // namespace Tundralis::Gameplay
