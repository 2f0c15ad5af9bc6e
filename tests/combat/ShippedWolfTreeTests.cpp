/*
 * Loads the shipped wolf tree into a bare BehaviourTreeOwner, with no wolf component, and compares
 * its declared variables with the table of names and kinds below. A name missing from the tree or
 * declared with another kind fails here, with the variable's name in the message. A single tick
 * then checks that the tree writes its own clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/BehaviorExtensions.h"
#include "combat/enemies/EnemyAIVariables.h"
#include "framework/BraskLogCapture.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace ShippedWolfTreeTestsLocal {

namespace V = Tundralis::Gameplay::Enemies::EnemyAIVariables;
using Kind = Engine::BtVariableKind;

// Pairs a blackboard name with the kind it must be declared as. The name is a view, so it has to
// refer to text that outlives the table, as the constants do.
struct ContractVariable {
    std::string_view name;
    Kind kind;
};

// Every variable the enemy and its components write, with its kind.
const std::vector<ContractVariable> Written = {
    {V::cSelf, Kind::Object}, {V::cSelfGO, Kind::Object}, {V::cSettings, Kind::Object},
    {V::cExpectedTarget, Kind::Object}, {V::cAttackRange, Kind::Float}, {V::cAttackCooldown, Kind::Float},
    {V::cMaxSearches, Kind::Int}, {V::cCanAgroShout, Kind::Bool}, {V::cCanInterruptAttack, Kind::Bool},
    {V::cFocusCountDuringEncounter, Kind::Int}, {V::cRotationTarget, Kind::Transform},
    {V::cRotationTargetHead, Kind::Transform}, {V::cPathfinding, Kind::Object}, {V::rAlive, Kind::Bool},
    {V::rTarget, Kind::Object}, {V::rPreviousTarget, Kind::Object}, {V::rHasTarget, Kind::Bool},
    {V::rHasFocus, Kind::Bool}, {V::rHasAggro, Kind::Bool}, {V::rKnockback, Kind::Bool},
    {V::rKnockbackForce, Kind::Float}, {V::rKnockbackEndTime, Kind::Float}, {V::rIsClimbing, Kind::Bool},
    {V::lOrigin, Kind::Vector3}, {V::lCurrentTime, Kind::Float}, {V::lAttacking, Kind::Bool},
    {V::lSearchIndex, Kind::Int}, {V::lLastSearchIndex, Kind::Int}, {V::lWasSearchDone, Kind::Bool},
    {V::lCanLookAround, Kind::Bool}, {V::lAnimationBlockedState, Kind::Bool}, {V::lWasAgroed, Kind::Bool},
    {V::lRangedDamage, Kind::Bool}, {V::lIsAgroShouting, Kind::Bool}, {V::lIsLookingAround, Kind::Bool},
    {V::lAggroLoseCooldown, Kind::Float}};

TEST(ShippedWolfTree, LoadsAndDeclaresEveryVariableTheEnemyWritesWithItsKind) {
    // The tree's node types have to be known before LoadAsset reads the file.
    Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
    Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
    Tests::TestHost host(Tests::ShippedContentDir());
    // Created before the load so that a failure's first logged message can be shown by the
    // assertion.
    Engine::LogCapture log;
    auto* tree = Engine::GameObject::Create("Wolf")->AddComponent<Engine::BehaviourTreeOwner>();
    ASSERT_TRUE(tree->LoadAsset("bt/WolfTree.json")) << (log.Entries().empty() ? "" : log.Entries()[0].message);
    for (const ContractVariable& variable : Written) {
        // Only a starting value for the output argument. The lookup's result is asserted before
        // the kind is compared; otherwise a missing variable could pass as a Bool.
        Kind kind = Kind::Bool;
        ASSERT_TRUE(Tundralis::Gameplay::Enemies::BehaviorExtensions::TryGetCachedVariableType(tree, variable.name, kind))
            << variable.name;
        EXPECT_EQ(kind, variable.kind) << variable.name;
    }
    // The tree keeps its clock where the knockback reads it.
    tree->Tree().Enable();
    // One tick of 0.5 s on a newly enabled tree must leave the clock at exactly 0.5, a value a
    // float holds without rounding. The pointer from Get can be dereferenced because the loop has
    // already proved that this variable exists as a Float.
    tree->Tree().Tick(0.5f);
    EXPECT_EQ(*tree->Tree().Blackboard().Get<float>(V::lCurrentTime), 0.5f);
}

}  // namespace ShippedWolfTreeTestsLocal
}  // namespace CombatTests
