/*
 * Gives C++ code compile-time names for the variables and events it shares with an enemy's
 * behaviour tree. The quoted text is what identifies a variable, so its exact spelling is the
 * contract with the tree, while the C++ identifier beside it is free to differ. Nothing here holds
 * state, and nothing checks that a tree declares a name or stores the expected type under it.
 * Events are split by direction into two enums that are numbered independently.
 */
#pragma once

#include <string_view>

namespace Tundralis::Gameplay::Enemies {

// The tree variables and events every enemy tree declares: c_ constants of a
// spawn, r_ run-time state the components write, l_ the tree's local state
// the components reset at spawn and at death.
namespace EnemyAIVariables {

// Being inline, these constants are one object across all including files. Each view points at a
// literal that lives as long as the program, so a view can be kept without copying the text.
inline constexpr std::string_view cSelf = "c_Self";
inline constexpr std::string_view cSelfGO = "c_SelfGO";
inline constexpr std::string_view cSettings = "c_Settings";
inline constexpr std::string_view cExpectedTarget = "c_ExpectedTarget";
inline constexpr std::string_view cAttackRange = "c_AttackRange";
inline constexpr std::string_view cAttackCooldown = "c_AttackCooldown";
inline constexpr std::string_view cMaxSearches = "c_MaxSearches";
inline constexpr std::string_view cCanAgroShout = "c_CanAgroShout";
inline constexpr std::string_view cCanInterruptAttack = "c_CanInterruptAttack";
inline constexpr std::string_view cFocusCountDuringEncounter = "c_FocusCountDuringEncounter";
inline constexpr std::string_view cRotationTarget = "c_RotationTarget";
// The words are ordered differently in the identifier and in the string, so a search of the trees
// has to use the quoted form.
inline constexpr std::string_view cRotationTargetHead = "c_HeadRotationTarget";
inline constexpr std::string_view cPathfinding = "c_Pathfinding";
// The single r in "Interuption" is part of the name, as it is in c_CanInteruptIdle and
// l_IsIdleInterupted. Changing it on this side alone would address a different variable.
inline constexpr std::string_view cIdlePerInteruptionCount = "c_IdlePerInteruptionCount";
inline constexpr std::string_view cCanInteruptIdle = "c_CanInteruptIdle";
inline constexpr std::string_view cWanderConfig = "c_WanderConfig";
inline constexpr std::string_view cCanWander = "c_CanWander";
inline constexpr std::string_view cWanderTimeOut = "c_WanderTimeOut";
inline constexpr std::string_view cAnimator = "c_Animator";
inline constexpr std::string_view cAttackRelatedObjects = "c_AttackRelatedObjects";
inline constexpr std::string_view cAttackAnimationName = "c_AttackAnimationName";
inline constexpr std::string_view cCanSearch = "c_CanSearch";
inline constexpr std::string_view cAgroLoseDelay = "c_AgroLoseDelay";

inline constexpr std::string_view rAlive = "r_Alive";
inline constexpr std::string_view rTarget = "r_Target";
inline constexpr std::string_view rPreviousTarget = "r_PreviousTarget";
// A variable of its own beside r_Target: writing one name leaves the other as it was, so code that
// changes the target has both to think of.
inline constexpr std::string_view rHasTarget = "r_HasTarget";
inline constexpr std::string_view rHasFocus = "r_HasFocus";
inline constexpr std::string_view rHasAggro = "r_HasAggro";
inline constexpr std::string_view rKnockback = "r_Knockback";
inline constexpr std::string_view rKnockbackForce = "r_KnockbackForce";
inline constexpr std::string_view rKnockbackEndTime = "r_KnockbackEndTime";
inline constexpr std::string_view rIsClimbing = "r_IsClimbing";
inline constexpr std::string_view rIsTraversing = "r_IsTraversing";
inline constexpr std::string_view rTraversingDestination = "r_TraversingDestination";

inline constexpr std::string_view lOrigin = "l_Origin";
inline constexpr std::string_view lCurrentTime = "l_CurrentTime";
inline constexpr std::string_view lAttacking = "l_Attacking";
inline constexpr std::string_view lSearchIndex = "l_SearchIndex";
inline constexpr std::string_view lLastSearchIndex = "l_LastSearchIndex";
// The string has a lower-case w after the prefix, unlike its neighbours; the identifier does not
// show this.
inline constexpr std::string_view lWasSearchDone = "l_wasSearchDone";
inline constexpr std::string_view lCanLookAround = "l_CanLookAround";
inline constexpr std::string_view lAnimationBlockedState = "l_AnimationBlockedState";
inline constexpr std::string_view lWasAgroed = "l_WasAgroed";
inline constexpr std::string_view lRangedDamage = "l_RangedDamage";
inline constexpr std::string_view lIsAgroShouting = "l_IsAgroShouting";
inline constexpr std::string_view lIsLookingAround = "l_IsLookingAround";
inline constexpr std::string_view lIsIdleInterupted = "l_IsIdleInterupted";
inline constexpr std::string_view lAggroLoseCooldown = "l_AggroLoseCooldown";
inline constexpr std::string_view lReturned = "l_Returned";
inline constexpr std::string_view lNextAttackTime = "l_NextAttackTime";
inline constexpr std::string_view lWandering = "l_Wandering";
inline constexpr std::string_view lWanderingDestination = "l_WanderingDestination";
inline constexpr std::string_view lWanderEndTime = "l_WanderEndTime";
inline constexpr std::string_view lWanderCooldown = "l_WanderCooldown";
inline constexpr std::string_view lIsIdle = "l_IsIdle";

// Events the components send to the tree, by these names.
enum class OutgoingEvents { AttackEnded = 0, TargetDied = 1, DamageTaken = 2, OnFocusOff = 3, ForceEnemyEncounter = 4 };
// Events the tree sends.
enum class IncomingEvents {
    // The explicit values keep an event's number stable when entries are added or moved. They are
    // unique only within this enum: 0 is AttackTriggered here but AttackEnded in OutgoingEvents,
    // so a bare number needs its direction with it.
    AttackTriggered = 0,
    OnFocusOn = 1,
    AgroedTriggered = 2,
    LookingAroundTriggered = 3,
    SearchDone = 4,
    TerminateLookingAround = 5,
    ReturnedToOrigin = 6,
    // Done is numbered below Start, so the values say nothing about the order in which the events
    // happen.
    TraversingDone = 7,
    TraversingStart = 8
};

}  // namespace EnemyAIVariables

}  // namespace Tundralis::Gameplay::Enemies
