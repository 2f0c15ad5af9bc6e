/*
 * Tests the shipped content itself: the scavenge settings and two first-episode tasks are loaded
 * as real assets, and the model's static rules tell what the first level of each type shows at
 * given points of the story. The types are registered before anything is loaded. Story progress is
 * made up from a current task and a completion callback, so no ScavengesModel has to be created.
 * At the end the episode's scene file is read as plain JSON to count its entrances.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "items/RegisterItemsTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "scavenges/RegisterScavengesTypes.h"
#include "scavenges/ScavengeStoryProgress.h"
#include "scavenges/ScavengesModel.h"
#include "scavenges/ScavengesSettings.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "tasks/RegisterTasksTypes.h"
#include "tasks/core/TaskSettings.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace ScavengesTests {
namespace ShippedScavengesContentTestsLocal {

using Tundralis::ScavengeLevelSettings;
using Tundralis::ScavengesModel;
using Tundralis::ScavengeStoryProgress;
using Tundralis::ScavengeType;
using Tundralis::Gameplay::Tasks::TaskSettings;

enum class Look { Hidden, Normal, Locked };

// Unlocked is asked first, so a level that met both rules would show as Normal. Hidden is what
// remains when neither holds.
Look LookOf(const ScavengeLevelSettings& level, const ScavengeStoryProgress& story) {
    if (ScavengesModel::IsScavengeUnlocked(level, story)) return Look::Normal;
    return ScavengesModel::IsScavengeLockActive(level, story) ? Look::Locked : Look::Hidden;
}

TEST(ShippedScavenges, TheFirstEpisodeShowsTheParkOpenTheDinerLockedAndTheMilitaryCampHidden) {
    auto& types = Engine::TypeRegistry::Global();
    Tundralis::RegisterItemsTypes(types);
    Tundralis::RegisterSettingsTypes(types);
    Tundralis::Gameplay::Tasks::RegisterTasksTypes(types);
    Tundralis::RegisterScavengesTypes(types);
    Tests::TestHost host(Tests::ShippedContentDir());
    Engine::AssetCatalogue catalogue(host.GetRuntime());
    Engine::AssetHandle handle = catalogue.LoadAsset<Tundralis::ScavengesSettings>("Settings/ScavengesSettings");
    const auto* settings = handle.ResultAs<Tundralis::ScavengesSettings>();
    // A null result does not tell why loading failed, so the logged errors are added to the
    // message.
    ASSERT_NE(settings, nullptr) << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
    Engine::AssetHandle countHandle = catalogue.LoadAsset<TaskSettings>("Settings/Tasks/E1_CountStartingMoney");
    Engine::AssetHandle woodHandle = catalogue.LoadAsset<TaskSettings>("Settings/Tasks/E1_GatherWood");
    const auto* count = countHandle.ResultAs<TaskSettings>();
    const auto* wood = woodHandle.ResultAs<TaskSettings>();
    ASSERT_NE(count, nullptr);
    ASSERT_NE(wood, nullptr);

    std::map<ScavengeType, const ScavengeLevelSettings*> levels;
    for (ScavengeType type : {ScavengeType::Park, ScavengeType::Diner, ScavengeType::Military}) {
        ASSERT_NE(settings->Get(type), nullptr) << Brask::EnumName(type);
        // front() on an empty list is undefined, so this has to stop the test first.
        ASSERT_FALSE(settings->Get(type)->LevelSettings().empty());
        // Points into the loaded settings, which must outlive the map. Only the first level of
        // each type is looked at.
        levels[type] = &settings->Get(type)->LevelSettings().front();
    }
    EXPECT_EQ(levels[ScavengeType::Park]->GetScene(), Tundralis::Scene::E2_Scav_Park);

    // At the start the first task is current: nothing shows.
    ScavengeStoryProgress start;
    start.currentTask = count;
    start.isCompleted = [](const TaskSettings*) { return false; };
    EXPECT_EQ(LookOf(*levels[ScavengeType::Park], start), Look::Hidden);
    EXPECT_EQ(LookOf(*levels[ScavengeType::Diner], start), Look::Hidden);
    // Once the money is counted, gathering wood is current.
    ScavengeStoryProgress gathering;
    gathering.currentTask = wood;
    // Just the counting task is done; gathering wood is only current. Being current is enough to
    // open a level, but a lock needs its task completed.
    gathering.isCompleted = [count](const TaskSettings* task) { return task == count; };
    EXPECT_EQ(LookOf(*levels[ScavengeType::Park], gathering), Look::Normal);
    EXPECT_EQ(LookOf(*levels[ScavengeType::Diner], gathering), Look::Locked);
    EXPECT_EQ(LookOf(*levels[ScavengeType::Military], gathering), Look::Hidden);

    // The episode's scene holds one entrance of each type.
    std::ifstream file(Tests::ShippedContentDir() / "scenes" / "E1_TheBeginning.json");
    // If the file cannot be read, parse throws and the test fails here, rather than later with a
    // misleading empty count.
    const nlohmann::json scene = nlohmann::json::parse(file);
    std::map<std::string, int> entrances;
    for (const nlohmann::json& object : scene["objects"])
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.value("$type", "") == "Tundralis.ScavengeEntrance")
                ++entrances[component["fields"].value("_scavengeType", "")];
    // Comparing the whole map also catches a doubled entrance or an unexpected type, not just a
    // missing one.
    EXPECT_EQ(entrances, (std::map<std::string, int>{{"Diner", 1}, {"Military", 1}, {"Park", 1}}));
}

}  // namespace ShippedScavengesContentTestsLocal
}  // namespace ScavengesTests
