/*
 * Listens for the aggro of each prepared enemy and, when one reports it, schedules a forced
 * encounter for the other active pack members in the area. One entry per enemy holds both its
 * listener and the handle of its pending routine. Release and disposal stop that routine, which
 * matters because it keeps a plain Enemy pointer across its delay.
 */
#include "combat/population/WolfPackAreaBehavior.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/WolfPackMember.h"
#include "combat/population/EnemyArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace Tundralis::Gameplay::Enemies::Areas {

bool WolfPackAreaBehavior::IsActivePackMember(const Enemy& enemy) {
    const WolfPackMember* member = enemy.GetGameObject()->GetComponentInChildren<WolfPackMember>(true);
    return member != nullptr && member->IsComponentActive();
}

bool WolfPackAreaBehavior::CanRegisterEnemyInArea(Enemy& enemy) { return IsActivePackMember(enemy); }

WolfPackAreaBehavior::Member* WolfPackAreaBehavior::Find(const Enemy& enemy) {
    for (Member& member : _members)
        if (member.enemy == &enemy) return &member;
    return nullptr;
}

void WolfPackAreaBehavior::PrepareAreaBehavior(Enemy& enemy) {
    Member* member = Find(enemy);
    if (member == nullptr) {
        _members.push_back(Member{&enemy, {}, {}});
        member = &_members.back();
    }
    // Preparing an enemy again reuses its entry and restores the listener that TriggerPack
    // dropped.
    member->agroed = Engine::Subscription(enemy.Events().AgroedTriggered, [this](Enemy& agroed) { TriggerPack(agroed); });
}

void WolfPackAreaBehavior::OnEntityReleased(Enemy& enemy) {
    Member* member = Find(enemy);
    if (member == nullptr) return;
    if (member->encounter) Engine::StopRoutine(member->encounter);
    std::erase_if(_members, [&enemy](const Member& kept) { return kept.enemy == &enemy; });
}

void WolfPackAreaBehavior::TriggerPack(Enemy& trigger) {
    EnemyArea* area = Area();
    if (area == nullptr) return;
    // A copy: the area's list may change while encounters are scheduled.
    const std::vector<Enemy*> inArea = area->EnemiesInArea();
    for (Enemy* enemy : inArea) {
        Member* member = Find(*enemy);
        // The pack is triggered once: every member stops listening.
        if (member != nullptr) member->agroed = Engine::Subscription();
        // The trigger is skipped only after its own listener is gone, so it cannot set off the
        // pack again.
        if (enemy == &trigger || member == nullptr || !IsActivePackMember(*enemy)) continue;
        // Drawn per member, so the pack joins spread over 0.25 to 1 second instead of all at once.
        const float delay = Engine::Random::Range(TriggerDelayMin, TriggerDelayMax);
        member->encounter = Engine::StartRoutine(*this, ForceEncounterAfter(enemy, delay));
    }
}

Engine::Routine WolfPackAreaBehavior::ForceEncounterAfter(Enemy* enemy, float delay) {
    co_yield Engine::WaitForSecondsRealtime(delay);
    // The entry is searched again because the list may have changed during the wait. The handle is
    // cleared first, so a release during the encounter does not stop the routine that is running
    // it.
    if (Member* member = Find(*enemy)) member->encounter = Engine::RoutineHandle();
    enemy->ForceEncounter();
}

void WolfPackAreaBehavior::Dispose() {
    for (Member& member : _members)
        if (member.encounter) Engine::StopRoutine(member.encounter);
    _members.clear();
    EnemyAreaBehaviorBase::Dispose();
}

void WolfPackAreaBehavior::OnDestroy() { _members.clear(); }

}  // namespace Tundralis::Gameplay::Enemies::Areas
