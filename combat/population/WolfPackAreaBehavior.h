#pragma once

#include <vector>

#include "combat/population/EnemyAreaBehaviorBase.h"
#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Enemies::Areas {

// A pack: the first member whose tree reports its aggro forces the other
// active members into the fight, each after its own short delay of real time.
class WolfPackAreaBehavior : public EnemyAreaBehaviorBase {
public:
    ENGINE_CLASS(WolfPackAreaBehavior, EnemyAreaBehaviorBase)
    static constexpr float TriggerDelayMin = 0.25f;
    static constexpr float TriggerDelayMax = 1.0f;

    // Only an enemy with an active WolfPackMember.
    bool CanRegisterEnemyInArea(Enemy& enemy) override;
    void PrepareAreaBehavior(Enemy& enemy) override;
    // Drops the enemy's listener and its pending encounter: a released wolf is not forced.
    void OnEntityReleased(Enemy& enemy) override;
    void Dispose() override;

    static bool IsActivePackMember(const Enemy& enemy);

protected:
    void OnDestroy() override;

private:
    struct Member {
        Enemy* enemy;
        Engine::Subscription agroed;
        Engine::RoutineHandle encounter;
    };

    void TriggerPack(Enemy& trigger);
    Engine::Routine ForceEncounterAfter(Enemy* enemy, float delay);
    Member* Find(const Enemy& enemy);

    std::vector<Member> _members;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
