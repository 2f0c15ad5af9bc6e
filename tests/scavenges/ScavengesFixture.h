/*
 * Gives the scavenge tests a loaded world: task and item assets, settings, an inventory, and the
 * scavenges model wired to real scene, switching and progress models, with recorders in place of
 * the loading window and the game end window. A derived test may first change the catalogue, the
 * extra assets and the extra local fields, and then calls Load. After that it asks Task, Story and
 * Level for the values it works with, since those need the loaded content. Teardown takes the
 * models down in the reverse order.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/BraskLogCapture.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "scavenges/RegisterScavengesTypes.h"
#include "scavenges/ScavengeEntrance.h"
#include "scavenges/ScavengeStoryProgress.h"
#include "scavenges/ScavengesModel.h"
#include "scavenges/ScavengesSettings.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/progress/IGameEndWindowPresenter.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/ISceneLoadingWindowPresenter.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "tasks/core/TaskSettings.h"
#include "tests/spine/root_StillController.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/LocalSettingsLoad.h"
#include "tests/support/SilentSceneLoadingPresenter.h"
#include "tests/tasks/TasksTestSupport.h"

namespace ScavengesTests {

using Tundralis::ItemId;
using Tundralis::Scavenge;
using Tundralis::ScavengeEntrance;
using Tundralis::ScavengeLevelSettings;
using Tundralis::ScavengesModel;
using Tundralis::ScavengeStoryProgress;
using Tundralis::ScavengeType;
using Tundralis::Scene;
using Tundralis::Gameplay::Tasks::TaskSettings;

// The scene-loading window of the switch, recorded: what a switch asked for
// and what the scavenges model had counted by then.
class FakeLoadingPresenter : public Tests::SilentSceneLoadingPresenter {
public:
    // Records the flag before calling onShow, so the callback already finds this request in shows.
    // The handler for the created window is ignored and not called.
    void ShowSceneLoadingWindow(bool smooth, WindowCreatedHandler) override {
        shows.push_back(smooth);
        if (onShow) onShow();
    }

    std::vector<bool> shows;
    std::function<void()> onShow;
};

class FakeGameEnd : public Tundralis::IGameEndWindowPresenter {
public:
    void ShowGameEndWindow() override { ++shows; }
    int shows = 0;
};

// Task assets, the item catalogue with fuel, the scavenges settings over them,
// a fresh save, and the scavenges model over real spine models.
class ScavengesFixture : public SpineTests::SpineFixture {
protected:
    static constexpr const char* Catalogue = R"({
        "_resources": [
            {"_id": "Wood", "_category": "Resource", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
            {"_id": "Metal", "_category": "Resource", "_namePlural": "Metal", "_icon": "Sprites/Metal"},
            {"_id": "Rubber", "_category": "Resource", "_namePlural": "Rubber", "_icon": "Sprites/Rubber"}],
        "_currencies": [{"_id": "Fuel", "_category": "Currency", "_namePlural": "Fuel", "_icon": "Sprites/Fuel"}]
    })";

    // Park: two levels (unlocked by tasks 1 and 2, locked by 11 and 12);
    // Diner: one level (3, 13); Military: one level (4, 14).
    static std::string DefaultScavenges() {
        // Diner sets no level and Military neither level nor cost, so those values are left to the
        // settings type.
        return R"({"_scavenges": [
            {"_scavengeType": "Park", "_levelSettings": [
                {"_scene": "E2_Scav_Park", "_taskToUnlock": "Tasks/T1", "_taskToLock": "Tasks/T11", "_level": 1,
                 "_cost": 5, "_itemsToFind": ["Wood", "Metal", "Rubber"]},
                {"_scene": "E3_Scav_Park", "_taskToUnlock": "Tasks/T2", "_taskToLock": "Tasks/T12", "_level": 2,
                 "_cost": 8, "_itemsToFind": ["Metal"]}]},
            {"_scavengeType": "Diner", "_levelSettings": [
                {"_scene": "E2_Scav_Diner", "_taskToUnlock": "Tasks/T3", "_taskToLock": "Tasks/T13", "_cost": 2}]},
            {"_scavengeType": "Military", "_levelSettings": [
                {"_scene": "E3_Scav_Military", "_taskToUnlock": "Tasks/T4", "_taskToLock": "Tasks/T14"}]}]})";
    }

    ScavengesFixture() {
        // Cached ids and the registry of scene objects outlive a single test, so what an earlier
        // one left there is cleared before anything is loaded; the destructor clears both again.
        Tundralis::ItemIdHelper::ResetCachedIds();
        auto& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterItemsTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        Tundralis::RegisterScavengesTypes(types);
        TasksTests::RegisterTestTypes();
        ReadySaving();
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
    }
    ~ScavengesFixture() override {
        // The scavenges model goes first because it was built over all the others, and it is null
        // if Load did not get that far. The asset handles are released only after the models that
        // may still use the assets. Leaving this to the members' own destruction would turn that
        // round: _handles is declared last and would go first.
        if (scavenges != nullptr) scavenges->Dispose();
        scavenges.reset();
        progress.reset();
        switching.reset();
        scenes.reset();
        inventory.reset();
        settings.reset();
        Tundralis::SceneObjectsRegistry::Clear();
        for (auto& handle : _handles) handle.Release();
        Tundralis::ItemIdHelper::ResetCachedIds();
    }

    // Writes the content and builds the models; `scavengesFields` replaces the default settings.
    void Load(const std::string& scavengesFields = DefaultScavenges()) {
        std::vector<SettingsTests::TestAsset> assets;
        // In the default settings tasks 1 to 4 unlock and 11 to 14 lock. Replaced settings can
        // name these eight; further tasks have to come in through extraAssets.
        for (int number : {1, 2, 3, 4, 11, 12, 13, 14})
            assets.push_back({"Tasks/T" + std::to_string(number), "Tests.Tasks.TestTaskSettings",
                              "{\"_id\": \"" + TasksTests::GuidText(number) + "\"}"});
        assets.push_back({"Settings/Items", "Tundralis.ItemsSettings", itemsCatalogue});
        assets.push_back({"Settings/Scavenges", "Tundralis.ScavengesSettings", scavengesFields});
        for (const auto& extra : extraAssets) assets.push_back(extra);
        // The extra fields are spliced in before the closing brace, so a non-empty value has to
        // start with a comma to keep this valid JSON.
        assets.push_back({"Settings/Local", "Tundralis.LocalSettingsCollection",
                          R"({"Items": "Settings/Items", "Scavenges": "Settings/Scavenges")" + localExtraFields + "}"});
        SettingsTests::WriteSettingsContent(host, assets);
        // A failed ASSERT inside the helper leaves only the helper. The macro makes Load return
        // too, before the models below dereference settings that were not built.
        ASSERT_NO_FATAL_FAILURE(
            Tests::LoadLocalSettingsAndInventory(host, catalogue, _handles, collection, settings, inventory));
        // From here on a model is built over references to earlier ones, so the order is fixed:
        // scenes, switching, progress, scavenges.
        scenes = std::make_unique<Tundralis::ScenesModel>(nullptr);
        scenes->SetCurrentScene(Scene::E1_TheBeginning);
        switching = std::make_unique<Tundralis::SceneSwitchingModel>(still, loading, *scenes, *settings);
        progress = std::make_unique<Tundralis::GlobalProgressModel>(still, *collection, *switching, gameEnd);
        scavenges = std::make_unique<ScavengesModel>(*settings, *inventory, *switching, *progress, *scenes);
    }

    template <typename T>
    const T* Load(const std::string& address) {
        // The handle is kept until teardown, so the asset stays loaded for the whole test. If no
        // asset of type T comes back, the result is null with a failed expectation, and the test
        // goes on. T cannot be deduced, so a call without it picks the overload that builds the
        // content.
        Engine::AssetHandle handle = catalogue.LoadAsset(address);
        const auto* asset = handle.ResultAs<T>();
        _handles.push_back(std::move(handle));
        EXPECT_NE(asset, nullptr) << address;
        return asset;
    }

    // Story and the tests compare tasks by pointer, so calls with the same number have to give the
    // same asset.
    const TaskSettings* Task(int number) {
        Engine::AssetHandle handle = catalogue.LoadAsset("Tasks/T" + std::to_string(number));
        const auto* task = handle.ResultAs<TaskSettings>();
        _handles.push_back(std::move(handle));
        EXPECT_NE(task, nullptr);
        return task;
    }

    // The story with these tasks completed and this one current (0: none).
    ScavengeStoryProgress Story(std::set<int> completed, int current = 0) {
        ScavengeStoryProgress story;
        story.currentTask = current == 0 ? nullptr : Task(current);
        std::set<const TaskSettings*> done;
        for (int number : completed) done.insert(Task(number));
        // The set is copied into the callback, so the story can outlive this call. Story({1}, 3)
        // answers true for task 1 and false for task 3, although 3 is the current one.
        story.isCompleted = [done](const TaskSettings* task) { return done.count(task) != 0; };
        return story;
    }

    const ScavengeLevelSettings* Level(ScavengeType type, int index) {
        return scavenges->GetScavengeLevelSettingsByIndex(type, index);
    }

    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    SpineTests::StillController still;
    FakeLoadingPresenter loading;
    FakeGameEnd gameEnd;
    Tundralis::LocalSettingsCollection* collection = nullptr;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    std::unique_ptr<Tundralis::ScenesModel> scenes;
    std::unique_ptr<Tundralis::SceneSwitchingModel> switching;
    std::unique_ptr<Tundralis::GlobalProgressModel> progress;
    std::unique_ptr<ScavengesModel> scavenges;
    Brask::BraskLogCapture brask;
    // Read once by Load; entries added afterwards are not written.
    std::vector<SettingsTests::TestAsset> extraAssets;
    // The item catalogue's fields, and more entries of the local collection (", \"Key\": \"Address\"").
    std::string itemsCatalogue = Catalogue;
    std::string localExtraFields;

private:
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace ScavengesTests
