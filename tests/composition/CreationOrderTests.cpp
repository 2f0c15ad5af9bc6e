/*
 * Checks which game states a new root is given and in what order. Registration with the
 * composition types replaces a default set held by GameStateCreators, and the tests read that set
 * back and compare its state classes as type indices. The default is shared by the whole process,
 * so the fixture resets it after each test.
 */
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "composition/RegisterCompositionTypes.h"
#include "composition/gameplay/GameStateCinematic.h"
#include "composition/gameplay/GameStateGameCompleted.h"
#include "composition/gameplay/GameStateGameplay_E1_TheBeginning.h"
#include "composition/gameplay/GameStateGameplay_E2_TheRoad.h"
#include "composition/gameplay/GameStateGameplay_E3_TheBase.h"
#include "composition/gameplay/GameStateGameplay_E4_TheCure.h"
#include "composition/gameplay/GameState_DevTesting.h"
#include "composition/gameplay/GameState_Expedition.h"
#include "composition/gameplay/GameState_Scavenge.h"
#include "platform/core/TypeRegistry.h"
#include "spine/loading/GameStateLoading.h"
#include "spine/root/GameStateCreators.h"
#include "spine/switching/GameStateSceneSwitching.h"

namespace CompositionTests {
namespace CreationOrderTestsLocal {

using Tundralis::GameStateCreators;

// Reduces each creator to the class it makes, in list order, so that the two sets can be compared
// without creating any state.
std::vector<std::type_index> Classes(const GameStateCreators& creators) {
    std::vector<std::type_index> classes;
    for (const auto& creator : creators.creators) classes.push_back(creator.stateClass);
    return classes;
}

class CreationOrder : public ::testing::Test {
protected:
    // Runs even when a test fails, so a registered set cannot leak into the next test.
    ~CreationOrder() override { GameStateCreators::SetDefault(nullptr); }
};

// The root lives in the ground and sees no gameplay state: the composition
// root's registration is what gives a new root all eleven, in the game's order.
TEST_F(CreationOrder, RegistrationHandsTheRootEveryStateInCreationOrder) {
    // The registry is local, but registering also changes the shared default, which is what the
    // next lines read.
    Engine::TypeRegistry types;
    Tundralis::RegisterCompositionTypes(types);
    const GameStateCreators creators = GameStateCreators::Default();
    using namespace Tundralis;
    const std::vector<std::type_index> expected = {
        typeid(GameStateLoading),
        typeid(GameStateSceneSwitching),
        typeid(GameStateGameCompleted),
        typeid(GameState_DevTesting),
        typeid(GameState_Expedition),
        typeid(GameStateGameplay_E1_TheBeginning),
        typeid(GameStateGameplay_E2_TheRoad),
        typeid(GameStateGameplay_E3_TheBase),
        typeid(GameStateGameplay_E4_TheCure),
        typeid(GameStateCinematic),
        typeid(GameState_Scavenge),
    };
    // Compares order as well as content: the same eleven classes in another sequence would fail.
    EXPECT_EQ(Classes(creators), expected);
    EXPECT_EQ(creators.startState, std::type_index(typeid(GameStateLoading)));
    EXPECT_TRUE(GameStateCreators::MissingStates().empty());
}

TEST_F(CreationOrder, WithoutTheCompositionRootTheRootHasOnlyTheSpinesOwnStates) {
    // Setting null selects the built-in pair of states; it does not leave the root without any.
    GameStateCreators::SetDefault(nullptr);
    const GameStateCreators creators = GameStateCreators::Default();
    EXPECT_EQ(Classes(creators), (std::vector<std::type_index>{typeid(Tundralis::GameStateLoading),
                                                               typeid(Tundralis::GameStateSceneSwitching)}));
    EXPECT_EQ(creators.startState, std::type_index(typeid(Tundralis::GameStateLoading)));
}

}  // namespace CreationOrderTestsLocal
}  // namespace CompositionTests
