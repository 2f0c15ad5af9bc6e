/*
 * Works out whom one shot damages and by how much. GetDamagedTargets puts a living main target
 * first and, for a shotgun, hands the same list to AddShotgunSpread, which may raise that first
 * entry and then appends side targets found by a cone cast. Both build entries through
 * CreateCombatDamage, so main and side hits start from the same rounded gun damage. The cast
 * writes into one buffer shared by all calls, so shots have to be resolved one at a time.
 */
#include "combat/player/GunCombat.h"

#include <cmath>

#include <glm/glm.hpp>

#include "items/inventory/Gun.h"
#include "items/inventory/Shotgun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsQueries.h"
#include "player/character/Character.h"
#include "player/gathering/CustomPhysics.h"
#include "player/gathering/GatheringTool.h"
#include "scavenges/defence/ICombatTarget.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

// The spread's hits, kept between shots.
std::vector<Engine::RaycastHit>& SpreadHits() {
    static std::vector<Engine::RaycastHit> hits = [] {
        std::vector<Engine::RaycastHit> made;
        // A starting capacity, not a limit: the vector can still grow past 64 hits.
        made.reserve(64);
        return made;
    }();
    return hits;
}

bool Contains(const DamagedTargets& targets, const ICombatTarget* target) {
    for (const auto& entry : targets)
        if (entry.first == target) return true;
    return false;
}

}  // namespace

CombatDamage GunCombat::CreateCombatDamage(const Gun& gun, Engine::Transform* damageDealer,
                                           IDamageablePart* damageablePart) {
    // Half to even under the default rounding mode: 12.5 gives 12, 13.5 gives 14.
    const float value = std::nearbyint(gun.GetDamage(GunDamage::Default));
    return CombatDamage(value, false, gun.KnockbackForce(), damageablePart, damageDealer, gun.DeathBlowForce());
}

CombatDamage GunCombat::CreateCombatDamage(const GatheringTool& tool, Engine::Transform* damageDealer,
                                           IDamageablePart* damageablePart) {
    return CombatDamage(tool.CombatDamageValue(), false, 0.0f, damageablePart, damageDealer, tool.DeathBlowForce());
}

void GunCombat::GetDamagedTargets(const Gun& gun, Character& character, ICombatTarget* target,
                                  DamagedTargets& targets) {
    // Cleared before the check, so a null or dead target leaves an empty list instead of the
    // previous shot's targets.
    targets.clear();
    if (target == nullptr || !target->IsAlive()) return;
    targets.emplace_back(target, CreateCombatDamage(gun, character.GetTransform(), target->MainDamageablePart()));
    // The gun's runtime class decides; AddShotgunSpread relies on this test for its unchecked
    // static_cast to Shotgun.
    if (dynamic_cast<const Shotgun*>(&gun) != nullptr) AddShotgunSpread(gun, character, *target, targets);
}

void GunCombat::AddShotgunSpread(const Gun& gun, Character& character, ICombatTarget& mainTarget,
                                 DamagedTargets& targets) {
    const ShotgunSettings* settings = static_cast<const Shotgun&>(gun).Settings();
    Engine::Transform* targetTransform = mainTarget.Transform();
    // Leaving here keeps the main target's entry at its plain damage, with no side targets.
    if (settings == nullptr || targetTransform == nullptr) return;
    Engine::Transform* aimStart = character.AimStart();
    const glm::vec3 origin = aimStart != nullptr ? aimStart->GetPosition() : character.GetTransform()->GetPosition();
    const glm::vec3 toTarget = targetTransform->GetPosition() - origin;
    glm::vec3 direction(toTarget.x, 0.0f, toTarget.z);
    const float length = glm::length(direction);
    // With the target straight above or below the origin nothing horizontal is left; the zero
    // vector avoids a division by zero that would spread NaN into the cast.
    direction = length < 1e-5f ? glm::vec3(0.0f) : direction / length;

    // Measured in 3D, unlike the flattened direction: a target 3 across and 4 up counts as 5 away.
    if (glm::length(toTarget) <= settings->DistanceToFullDamageOnMainTarget()) {
        CombatDamage full = CreateCombatDamage(gun, character.GetTransform(), mainTarget.MainDamageablePart());
        // Multiplies the already rounded damage: 12.5 becomes 12, and a multiplier of 2 makes it
        // 24, not 25.
        full.Value *= static_cast<float>(settings->FullDamageMultiplier());
        // The front entry is the main target because GetDamagedTargets adds it before calling
        // here.
        targets.front().second = full;
    }

    auto& hits = SpreadHits();
    // A fan whose angle is a multiple of the ray step is cast to both edges (-15, -5, 5, 15 for 30).
    CustomPhysics::ConeCastNonAllocPassing(origin, settings->SpreadAngle(), direction, gun.Range(),
                                           settings->PassingMask(), hits, CustomPhysics::FanEdges::ThroughRightEdge);
    for (const Engine::RaycastHit& hit : hits) {
        Engine::Collider* collider = hit.GetCollider();
        if (collider == nullptr || collider->GetGameObject() == nullptr) continue;
        ICombatTarget* side = collider->GetGameObject()->GetComponentInParent<ICombatTarget>();
        // One target may be hit through several colliders; Contains keeps it to a single entry, so
        // it is damaged once per shot.
        if (side == nullptr || !side->IsAlive() || side == &mainTarget || Contains(targets, side)) continue;
        targets.emplace_back(side, CreateCombatDamage(gun, character.GetTransform(), side->MainDamageablePart()));
    }
}

}  // namespace Tundralis::Gameplay::Enemies
