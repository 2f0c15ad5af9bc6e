/*
 * Checks a single chunk without a loader: who counts as crossing its border, the range of its
 * switch position, how it finds its goal handlers and when it reports a savable. The fixture
 * builds a chunk with a border trigger below it and writes the chunk's two events to journal.
 * Tests then call the trigger or the chunk's setters directly and compare the outcome, with no
 * physics step in between.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expeditions/chunks/AdventureChunkSavable.h"
#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/chunks/OutOfChunkTriggerPoint.h"
#include "expeditions/goals/LeaveGoalHandler.h"
#include "framework/BraskLogCapture.h"
#include "framework/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/expeditions/NoModels.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {
namespace ExpeditionChunkTestsLocal {

using namespace Tundralis::Gameplay;

class ChunkTest : public ::testing::Test {
protected:
    // No call here hands the chunk to the trigger. The parent transform is the one link that is
    // set up, and the events must still name this chunk as their source.
    ChunkTest() {
        chunk = Engine::GameObject::Create("Chunk A")->AddComponent<ExpeditionChunk>();
        Engine::GameObject* border = Engine::GameObject::Create("Border", chunk->GetTransform());
        trigger = border->AddComponent<OutOfChunkTriggerPoint>();
        entered = Engine::Subscription(chunk->OnEnterNewChunkEvent, [this](ExpeditionChunk& from) {
            EXPECT_EQ(&from, chunk);
            journal.push_back("entered");
        });
        left = Engine::Subscription(chunk->OutOfChunkEvent, [this](ExpeditionChunk&) { journal.push_back("left"); });
    }
    Engine::Collider& ColliderNamed(const std::string& name) {
        return *Engine::GameObject::Create(name)->AddComponent<Engine::BoxCollider>();
    }

    // Members are destroyed in reverse order, so the subscriptions end before the journal they
    // write to, and the host goes last. Keep host first and the subscriptions below journal.
    Tests::TestHost host;
    Brask::BraskLogCapture brask;
    NoModels models;
    ExpeditionChunk* chunk = nullptr;
    OutOfChunkTriggerPoint* trigger = nullptr;
    std::vector<std::string> journal;
    Engine::Subscription entered;
    Engine::Subscription left;
};

struct BorderCrossing {
    // Used as the suffix of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* collider;
    bool entering;
    const char* expected;  // empty: nothing happens
};

class ChunkBorder : public ChunkTest, public ::testing::WithParamInterface<BorderCrossing> {};

// Colliders are told apart by object name, and each end counts in one direction only. Of the four
// pairings of plow and sled with entering and leaving, two raise an event.
TEST_P(ChunkBorder, OnlyThePlowEnteringAndTheSledLeavingCount) {
    Engine::Collider& other = ColliderNamed(GetParam().collider);
    if (GetParam().entering) trigger->OnTriggerEnter(other);
    else trigger->OnTriggerExit(other);
    // An empty expectation has to become an empty list. A list holding one empty string would
    // never equal an untouched journal.
    const std::vector<std::string> expected =
        std::string(GetParam().expected).empty() ? std::vector<std::string>{} : std::vector<std::string>{GetParam().expected};
    EXPECT_EQ(journal, expected);
}

// The last case leaves, which is the direction that counts for the sled, so only the spelling of
// the name can rule it out.
INSTANTIATE_TEST_SUITE_P(
    Expeditions, ChunkBorder,
    ::testing::Values(BorderCrossing{"PlowEnters", ExpeditionChunk::PlowEndName, true, "entered"},
                      BorderCrossing{"SledLeaves", ExpeditionChunk::SledEndName, false, "left"},
                      BorderCrossing{"PlowLeaves", ExpeditionChunk::PlowEndName, false, ""},
                      BorderCrossing{"SledEnters", ExpeditionChunk::SledEndName, true, ""},
                      BorderCrossing{"PlayerEnters", "Player", true, ""},
                      BorderCrossing{"NameInOtherCaseLeaves", "snowbilesledendtriggerpoint", false, ""}),
    [](const ::testing::TestParamInfo<BorderCrossing>& info) { return std::string(info.param.name); });

// Values outside 0 to 1 are clamped, not refused: 1.3 is stored as 1 and -0.2 as 0.
TEST_F(ChunkTest, TheSwitchPositionStaysOnThePath) {
    chunk->SetSwitchPointSplineT(1.3f);
    EXPECT_FLOAT_EQ(chunk->SwitchPointSplineT(), 1.0f);
    chunk->SetSwitchPointSplineT(-0.2f);
    EXPECT_FLOAT_EQ(chunk->SwitchPointSplineT(), 0.0f);
}

// Three entries resolve to two handlers. The first mention of the handlers object gives its first
// component and the second mention the next one, while the rock takes no slot and is reported by
// name.
TEST_F(ChunkTest, AListedObjectWithoutAHandlerIsNamedAndSkipped) {
    Engine::GameObject* handlers = Engine::GameObject::Create("Handlers", chunk->GetTransform());
    auto* leaveArea = handlers->AddComponent<LeaveAreaGoalHandler>();
    auto* leaveExpedition = handlers->AddComponent<LeaveExpeditionGoalHandler>();
    Engine::GameObject* rock = Engine::GameObject::Create("Rock", chunk->GetTransform());
    chunk->SetChunkGoalObjectsHandlers({handlers, rock, handlers});
    // The listed objects are resolved to handlers during this call, so the list has to be set
    // before it.
    chunk->PreInit(models);
    const auto& resolved = chunk->ChunkGoalObjectsHandlers();
    ASSERT_EQ(resolved.size(), 2u) << "an object listed twice gives its first two handlers";
    EXPECT_EQ(resolved[0], leaveArea);
    EXPECT_EQ(resolved[1], leaveExpedition);
    EXPECT_TRUE(brask.Contains(Engine::LogLevel::Error,
                               Brask::TextFormat::Format(ExpeditionChunk::NoHandlerMessage, "Chunk A", "Rock")));
}

// Gathering needs neither a list of objects nor PreInit, and returns the handlers in the order
// they were added.
TEST_F(ChunkTest, GatheringFindsEveryHandlerOnTheRoot) {
    auto* first = chunk->GetGameObject()->AddComponent<LeaveAreaGoalHandler>();
    auto* second = chunk->GetGameObject()->AddComponent<LeaveExpeditionGoalHandler>();
    chunk->GatherHandlers();
    EXPECT_EQ(chunk->ChunkGoalObjectsHandlers(), (std::vector<IChunkGoalObjectsHandler*>{first, second}));
}

TEST_F(ChunkTest, TheSavableCountsOnlyWhenTheChunkSaysItHasOne) {
    Engine::GameObject* state = Engine::GameObject::Create("State", chunk->GetTransform());
    auto* savable = state->AddComponent<AdventureChunkSavable>();
    // The same object is passed both times, so the flag alone decides whether its component is
    // reported.
    chunk->SetSavable(false, state);
    EXPECT_EQ(chunk->ChunkSavable(), nullptr);
    chunk->SetSavable(true, state);
    EXPECT_EQ(chunk->ChunkSavable(), savable);
}

}  // namespace ExpeditionChunkTestsLocal
}  // namespace ExpeditionsTests
