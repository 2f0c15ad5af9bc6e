/*
 * Drives the companion spawn model through a shared fixture and checks when a dog appears and who
 * gets to know of it. A test first prepares the session, configs and other models, then makes the
 * spawn model, then raises task changes by hand. The dog can spawn at two moments, while the model
 * is made or at a later task change, so what is set before MakeSpawnModel and what after it
 * decides which path runs. Results are read from the returned companion, the dogs counted in the
 * scene and the exact log messages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "companion/skins/SkinsModel.h"
#include "companion/spawn/CompanionTeleporter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "tests/companion/CompanionSpawnFixture.h"
#include "world/temperature/ColdAreaZonesModel.h"

namespace CompanionsSpawnModelTestsLocal {

using namespace CompanionSpawnTests;

class CompanionsSpawnModelTest : public ::testing::Test, public SpawnFixture {};

// Compares whole messages, so an expected text must match the log entry to the last character. The
// number is returned instead of a yes or no because the tests also have to notice a second spawn
// or a second failure.
int Count(Engine::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const auto& entry : log.Entries())
        if (entry.message == text) ++count;
    return count;
}

TEST_F(CompanionsSpawnModelTest, ADogWhoseTaskIsDoneSpawnsWhileTheModelIsMadeAndIsFoundLater) {
    // Declared before the spawn model so that it outlives the dog's state data, which holds a
    // plain pointer to it.
    Tundralis::Gameplay::ColdAreaZonesModel coldZones(nullptr);
    models.Add(coldZones);
    // Has to be set before the spawn model is made, since that is when this dog is expected to
    // spawn.
    session.dogTaskDone = true;
    auto spawn = MakeSpawnModel();
    int announced = 0;
    Engine::Subscription late(spawn->CompanionSpawned, [&](Companion&) { ++announced; });

    Companion* dog = spawn->GetCompanion(FriendshipableObjectId::DogCompanion);
    ASSERT_NE(dog, nullptr);
    EXPECT_TRUE(dog->IsReady());
    EXPECT_TRUE(dog->GetGameObject()->IsActiveSelf());
    ASSERT_NE(dog->GetStateMachine(), nullptr);
    // The spawn resolver gave the states' containers their models.
    EXPECT_EQ(dog->GetStateMachine()->GetData<ForceUnstuckStateDataContainer>().ColdAreaZonesModel, &coldZones);
    EXPECT_EQ(Count(host.GetLog(), "[Companion] DogCompanion spawned"), 1);
    // Nobody was listening yet; later task changes spawn nothing more.
    session.ChangeTask();
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(DogsInScene(), 1u);
    EXPECT_EQ(spawn->SpawnedCompanions().size(), 1u);
}

TEST_F(CompanionsSpawnModelTest, ADogSpawnedAfterTheSkinsModelIsRegisteredAsItsSkinable) {
    // The skins model is made first and knows no dog yet.
    Tundralis::SkinsModel skins(static_cast<const Tundralis::SkinsSettings*>(nullptr));
    models.Add(skins);
    auto spawn = MakeSpawnModel();
    Tundralis::SkinsModel::Skinable* found = nullptr;
    // The lookup fails here, which proves that the later success comes from the spawn.
    EXPECT_FALSE(skins.TryGetSkinable(Tundralis::SkinableObjectId::DogCompanionSkin, found, false));

    session.dogTaskDone = true;
    session.ChangeTask();
    Companion* dog = spawn->GetCompanion(FriendshipableObjectId::DogCompanion);
    ASSERT_NE(dog, nullptr);
    ASSERT_TRUE(skins.TryGetSkinable(Tundralis::SkinableObjectId::DogCompanionSkin, found, false));
    // The skins model holds the dog through its ISkinable base, whose address can differ from that
    // of the Companion object, so the dog is converted before the two are compared.
    EXPECT_EQ(found, static_cast<ISkinable*>(dog));
}

TEST_F(CompanionsSpawnModelTest, TheDogSpawnsOnceAtTheTaskChangeAfterItsTaskIsDone) {
    auto spawn = MakeSpawnModel();
    int announced = 0;
    Companion* announcedDog = nullptr;
    Engine::Subscription listen(spawn->CompanionSpawned, [&](Companion& dog) {
        ++announced;
        announcedDog = &dog;
    });
    // A task change alone is not enough: the flag is still false, so no dog may appear.
    session.ChangeTask();
    EXPECT_EQ(spawn->GetCompanion(FriendshipableObjectId::DogCompanion), nullptr);
    EXPECT_EQ(DogsInScene(), 0u);

    session.dogTaskDone = true;
    session.ChangeTask();
    // The second change finds the dog already there. Without a check for that, the count would be
    // 2.
    session.ChangeTask();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(announcedDog, spawn->GetCompanion(FriendshipableObjectId::DogCompanion));
    EXPECT_EQ(DogsInScene(), 1u);
}

TEST_F(CompanionsSpawnModelTest, ARepeatedRemoteEntryTakesTheFirstTaskAndSpawnsOnce) {
    // The dog already spawns in the other tests without this line, so its id now stands in the
    // config twice, with different tasks. The later entry must neither replace the first nor add a
    // second dog.
    spawnConfig.Add({FriendshipableObjectId::DogCompanion, "another-task"});
    session.dogTaskDone = true;
    auto spawn = MakeSpawnModel();
    EXPECT_EQ(DogsInScene(), 1u);
    EXPECT_EQ(Count(host.GetLog(), "[Companion] DogCompanion spawned"), 1);
}

// One way to make a spawn fail. The name becomes part of the test's name, so it must be letters
// and digits, and the error is the complete log message.
struct FailureCase {
    std::string name;
    std::function<void(SpawnFixture&)> breakIt;
    std::string error;
};

class SpawnFailure : public ::testing::TestWithParam<FailureCase>, public SpawnFixture {};

// A failed spawn leaves nothing behind and is tried again, with the same error, at the next task change.
TEST_P(SpawnFailure, LogsLeavesNoDogAndTriesAgainAtTheNextTaskChange) {
    // Runs before the model is made, because the first spawn attempt happens there. The task is
    // marked done as well, so that nothing but the broken part can hold the dog back.
    GetParam().breakIt(*this);
    session.dogTaskDone = true;
    auto spawn = MakeSpawnModel();
    host.StepFrames(1);
    EXPECT_EQ(spawn->GetCompanion(FriendshipableObjectId::DogCompanion), nullptr);
    EXPECT_EQ(DogsInScene(), 0u);
    EXPECT_EQ(Count(host.GetLog(), GetParam().error), 1);
    session.ChangeTask();
    // The log keeps the entry of the first attempt, so one more failure makes 2.
    EXPECT_EQ(Count(host.GetLog(), GetParam().error), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnFailure,
    ::testing::Values(
        FailureCase{"NoSpawnData", [](SpawnFixture& f) { f.spawnDataInUse = &f.otherSpawnData; },
                    "[Companion] no spawn data for DogCompanion"},
        FailureCase{"NoConfigData", [](SpawnFixture& f) { f.configsInUse = nullptr; },
                    "[Companion] no config data for DogCompanion"},
        FailureCase{"UnknownResolver",
                    [](SpawnFixture& f) {
                        // Changes a copy, so the fixture's own entry stays whole. The resolver's
                        // type is cleared so that the name is what remains to find it by, and that
                        // name matches none.
                        CompanionsSpawnData::CompanionSpawnData dog = *f.spawnData.Get(FriendshipableObjectId::DogCompanion);
                        dog.SpawnResolverType.reset();
                        dog.SpawnResolverName = "Nowhere.Resolver";
                        f.otherSpawnData.Add(dog);
                        f.spawnDataInUse = &f.otherSpawnData;
                    },
                    "[Companion] the spawn resolver 'Nowhere.Resolver' of DogCompanion is not known"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CompanionsSpawnModelTest, AOneTimeTeleporterSendsTheDogOnlyOnItsFirstCall) {
    Engine::GameObject* points = Engine::GameObject::Create("Teleporters");
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->GetTransform().SetPosition(glm::vec3(20, 0, 0));
    // Added before the spawn model is made; a teleporter that comes later does not get the dog.
    auto* once = points->AddComponent<CompanionTeleporter>();
    once->Set(FriendshipableObjectId::DogCompanion, &target->GetTransform(), true);
    session.dogTaskDone = true;
    auto spawn = MakeSpawnModel();
    Companion* dog = spawn->GetCompanion(FriendshipableObjectId::DogCompanion);
    ASSERT_NE(dog, nullptr);
    auto* mover = dog->GetGameObject()->GetComponent<CombatTests::RecordingMover>();
    ASSERT_NE(mover, nullptr);

    once->Teleport();
    host.StepFrames(2);
    EXPECT_EQ(mover->teleports, 1);
    EXPECT_EQ(dog->GetTransform()->GetPosition(), glm::vec3(20, 0, 0));
    // The target moves to the other side, so a second teleport would show in the position as well
    // as in the mover's count.
    target->GetTransform().SetPosition(glm::vec3(-20, 0, 0));
    once->Teleport();
    host.StepFrames(2);
    EXPECT_EQ(mover->teleports, 1);
    EXPECT_EQ(dog->GetTransform()->GetPosition(), glm::vec3(20, 0, 0));
}

TEST_F(CompanionsSpawnModelTest, ATeleporterMadeAfterTheSpawnModelNeverGetsTheDog) {
    session.dogTaskDone = true;
    auto spawn = MakeSpawnModel();
    Engine::GameObject* late = Engine::GameObject::Create("LateTeleporter");
    auto* teleporter = late->AddComponent<CompanionTeleporter>();
    // Not a one-time teleporter, so a used-up first call cannot be the reason for the zero below.
    teleporter->Set(FriendshipableObjectId::DogCompanion, &late->GetTransform(), false);
    teleporter->Teleport();
    host.StepFrames(2);
    auto* mover = spawn->GetCompanion(FriendshipableObjectId::DogCompanion)
                      ->GetGameObject()
                      ->GetComponent<CombatTests::RecordingMover>();
    EXPECT_EQ(mover->teleports, 0);
}

}  // namespace CompanionsSpawnModelTestsLocal
