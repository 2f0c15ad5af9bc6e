/*
 * Builds enemies and players in code for the combat tests, in place of templates. MakeEnemy
 * assembles an inactive object from the parts asked for, loads a behaviour tree into it, adds the
 * enemy component after the others and then activates the object. The enemy comes back not yet
 * initialised, so a test can still inject models or change parts before it calls Init. The tree
 * text authors some values that a spawn overwrites and some that it leaves alone, which lets tests
 * tell the two apart; its root just waits, so the tree changes nothing by itself.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/IEnemiesDropModel.h"
#include "combat/enemies/Enemy.h"
#include "combat/enemies/BlockableNavmeshMover.h"
#include "combat/enemies/EnemyAnimation.h"
#include "combat/enemies/EnemyInteraction.h"
#include "combat/enemies/EnemyLineOfSightComponent.h"
#include "combat/enemies/EnemyPathfindingBehaviour.h"
#include "combat/enemies/EnemyRagdoll.h"
#include "combat/enemies/EnemySounds.h"
#include "combat/enemies/EnemySettings.h"
#include "combat/enemies/EnemyViewHandler.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/character/Health.h"
#include "tests/combat/RecordingMover.h"
#include "world/camera/TargetFollower.h"

namespace CombatTests {

using namespace Tundralis::Gameplay;
using namespace Tundralis::Gameplay::Enemies;

// The wolf tree's contract, with a few authored values the tests look for.
inline const std::string ContractTree = R"({"clockVariable": "l_CurrentTime", "variables": [
  {"name": "c_Self", "type": "object"}, {"name": "c_SelfGO", "type": "object"}, {"name": "c_Settings", "type": "object"},
  {"name": "c_ExpectedTarget", "type": "object"}, {"name": "c_AttackRange", "type": "float"},
  {"name": "c_AttackCooldown", "type": "float"}, {"name": "c_MaxSearches", "type": "int"},
  {"name": "c_CanAgroShout", "type": "bool"}, {"name": "c_CanInterruptAttack", "type": "bool"},
  {"name": "c_FocusCountDuringEncounter", "type": "int", "value": 4}, {"name": "c_RotationTarget", "type": "transform"},
  {"name": "c_HeadRotationTarget", "type": "transform"}, {"name": "c_Pathfinding", "type": "object"},
  {"name": "r_Alive", "type": "bool"}, {"name": "r_Target", "type": "object"}, {"name": "r_PreviousTarget", "type": "object"},
  {"name": "r_HasTarget", "type": "bool"}, {"name": "r_HasFocus", "type": "bool"}, {"name": "r_HasAggro", "type": "bool"},
  {"name": "r_Knockback", "type": "bool"}, {"name": "r_KnockbackForce", "type": "float"},
  {"name": "r_KnockbackEndTime", "type": "float"}, {"name": "r_IsClimbing", "type": "bool"},
  {"name": "l_Origin", "type": "vector3"}, {"name": "l_CurrentTime", "type": "float"},
  {"name": "l_Attacking", "type": "bool"}, {"name": "l_SearchIndex", "type": "int"},
  {"name": "l_LastSearchIndex", "type": "int", "value": 7}, {"name": "l_wasSearchDone", "type": "bool"},
  {"name": "l_CanLookAround", "type": "bool", "value": true}, {"name": "l_AnimationBlockedState", "type": "bool"},
  {"name": "l_WasAgroed", "type": "bool"}, {"name": "l_RangedDamage", "type": "bool"},
  {"name": "l_IsAgroShouting", "type": "bool"}, {"name": "l_IsLookingAround", "type": "bool"},
  {"name": "l_AggroLoseCooldown", "type": "float", "value": 9}, {"name": "l_Returned", "type": "bool", "value": true}],
  "root": {"$type": "Engine.BT.Wait", "seconds": 1000}})";

// What a drop model is asked.
struct RecordingDrops : IEnemiesDropModel {
    // Adds one entry per call, so the list's size tells how often a drop was resolved, not just
    // whether it was.
    void ResolveDrop(Enemy& enemy) override { drops.push_back(enemy.GetName()); }
    std::vector<std::string> drops;
};

// Which parts an enemy made by code gets.
struct EnemyParts {
    // The order of these fields matters: tests fill the struct by position, for example {false,
    // true, true, true} for an enemy without pathfinding. A new flag belongs at the end.
    bool pathfinding = true;
    bool interaction = true;
    bool view = true;
    bool animation = true;
    // Read only when animation is true; false gives an enemy that has the component but starts
    // with it inactive.
    bool animationActiveAtStartup = true;
    bool ragdoll = false;
    bool sounds = false;
    // A sight pivot 1 m up looking along the enemy's forward, cone 90 degrees.
    bool lineOfSight = false;
    // With the pathfinding component: a recording mover and its holdable layer.
    bool mover = true;
};

// An enemy object as a template would make it, of class T (Enemy or Wolf);
// `extra` adds more parts before the enemy looks for its components.
template <typename T>
T* MakeEnemy(const std::string& name, const std::string& treeText, EnemyParts parts = {},
             const std::function<void(Engine::GameObject&)>& extra = {}) {
    auto* object = Engine::GameObject::Create(name);
    // Inactive until everything is attached and SetParts has run, so activation finds the object
    // complete.
    object->SetActive(false);
    auto* health = object->AddComponent<Tundralis::Gameplay::Health>();
    auto* tree = object->AddComponent<Engine::BehaviourTreeOwner>();
    // The node types named in the text come from the global registry, so the calling fixture has
    // to register them first; the fixtures do it in their constructors.
    tree->Tree().Load(treeText, "ContractTree", Engine::TypeRegistry::Global());
    // Created before any other child, which is why tests reach the head with GetChild(0). A child
    // added ahead of it would break them.
    auto* head = Engine::GameObject::Create("Head", &object->GetTransform());
    head->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.5f));
    // The mover flag counts only together with pathfinding; without pathfinding neither of these
    // two components is added.
    if (parts.pathfinding && parts.mover) {
        object->AddComponent<RecordingMover>();
        object->AddComponent<BlockableNavmeshMover>();
    }
    if (parts.pathfinding) object->AddComponent<EnemyPathfindingBehaviour>()->SetActiveAtStartup(true);
    if (parts.interaction) object->AddComponent<EnemyInteraction>()->SetActiveAtStartup(true);
    if (parts.view) object->AddComponent<EnemyViewHandler>()->SetActiveAtStartup(true);
    if (parts.animation) object->AddComponent<EnemyAnimation>()->SetActiveAtStartup(parts.animationActiveAtStartup);
    if (parts.ragdoll) object->AddComponent<EnemyRagdoll>()->SetActiveAtStartup(true);
    if (parts.sounds) object->AddComponent<EnemySounds>()->SetActiveAtStartup(true);
    if (parts.lineOfSight) {
        auto* pivot = Engine::GameObject::Create("SightPivot", &object->GetTransform());
        pivot->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
        auto* sight = object->AddComponent<EnemyLineOfSightComponent>();
        sight->SetActiveAtStartup(true);
        sight->SetSight(&pivot->GetTransform(), &object->GetTransform(), 90.0f);
    }
    // An empty std::function throws when called, and the default argument is empty, hence the
    // test.
    if (extra) extra(*object);
    auto* enemy = object->AddComponent<T>();
    // The uiFollower field stays unset; a test that needs a follower calls SetParts again with its
    // own set.
    Enemy::Parts refs;
    refs.health = health;
    refs.behaviorTree = tree;
    refs.headRotationTarget = &head->GetTransform();
    enemy->SetParts(refs);
    object->SetActive(true);
    // Init has not run at this point: health, tree variables and components get their spawn values
    // from the caller's Init.
    return enemy;
}

// The player has 100 health from the start, so unlike an enemy it needs no further set-up by the
// caller.
inline Character* MakePlayer(const glm::vec3& position) {
    auto* object = Engine::GameObject::Create("Player");
    object->AddComponent<Tundralis::Gameplay::Health>()->Init(100.0f);
    auto* character = object->AddComponent<Character>();
    object->GetTransform().SetPosition(position);
    return character;
}

}  // namespace CombatTests
