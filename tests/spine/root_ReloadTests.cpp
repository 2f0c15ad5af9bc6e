/*
 * Runs a full reload on a world built from scene files, with the real root and holder instead of
 * prepared steps. The constructor writes the scenes and loads the persistent one; the test then
 * requests a reload, steps the frames and looks up the root anew. The saving coordinator is shared
 * by the whole process, so it is destroyed before and after each test.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/loading/GameStateLoading.h"
#include "spine/root/Game.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/root/RegisterRootTypes.h"
#include "spine/saving/SavingModel.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/TestHost.h"

namespace RootTests {
namespace ReloadTestsLocal {

using Tundralis::Game;

// The persistent scene as the game ships it: the root and its holder.
class WholeGameReload : public ::testing::Test {
protected:
    WholeGameReload() {
        Tundralis::SavingModel::DestroyInstance();
        Tundralis::RegisterRootTypes(Engine::TypeRegistry::Global());
        // "_persistentModelsHolder" refers to the holder by the name of the object carrying it,
        // which is the root's own object.
        world->WriteContent("scenes/PersistentScene.json", R"({"objects": [{"name": "Game", "components": [
            {"$type": "Tundralis.PersistentModelsHolder"},
            {"$type": "Tundralis.Game", "fields": {"_persistentModelsHolder": "Game"}}]}]})");
        world->WriteContent("scenes/GameReloadingScene.json", R"({"objects": [{"name": "GameReloading"}]})");
        world->GetRuntime().LoadScene("PersistentScene", Engine::LoadSceneMode::Additive);
        // Subscribed after the first load, so loaded lists only the scenes that the reload brings
        // in.
        world->GetRuntime().SceneLoaded.Subscribe([this](Engine::Scene& scene) { loaded.push_back(scene.GetName()); });
    }
    ~WholeGameReload() override {
        // The world goes first, while the coordinator its models use still exists. An ordinary
        // member would be destroyed only after this body, which is why world is an optional.
        world.reset();
        Tundralis::SavingModel::DestroyInstance();
    }

    std::vector<Game*> Roots() { return world->GetRuntime().FindObjectsOfType<Game>(); }

    Tests::ScopedDataFolder folder;
    std::optional<Tests::TestHost> world{std::in_place};
    std::vector<std::string> loaded;
};

TEST_F(WholeGameReload, TwoRequestsRunOneReloadAndANewRootStartsInTheLoadingState) {
    world->StepFrames(3);
    ASSERT_EQ(Roots().size(), 1u);
    Game* first = Roots().front();
    ASSERT_TRUE(first->IsCurrentState<Tundralis::GameStateLoading>());
    int starting = 0;
    first->GameReloadStarting.Subscribe([&] { ++starting; });

    first->Reload();
    first->Reload();
    // Both requests announce themselves at once, before any frame is stepped. Only the work is
    // shared: two reloads would list the pair of scenes below twice.
    EXPECT_EQ(starting, 2);
    world->StepFrames(6);

    EXPECT_EQ(loaded, (std::vector<std::string>{"GameReloadingScene", "PersistentScene"}));
    ASSERT_EQ(world->GetRuntime().Scenes().size(), 1u);
    EXPECT_EQ(world->GetRuntime().Scenes().front()->GetName(), "PersistentScene");
    // Roots are looked up again because first belonged to the scene that was replaced and must not
    // be used any more.
    const std::vector<Game*> roots = Roots();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_TRUE(roots.front()->IsCurrentState<Tundralis::GameStateLoading>());
    EXPECT_TRUE(roots.front()->GetPersistentModelsHolder()->IsLoaded());
    EXPECT_TRUE(Tundralis::SavingModel::Instance().SaveAll());  // the coordinator serves the new root
}

}  // namespace ReloadTestsLocal
}  // namespace RootTests
