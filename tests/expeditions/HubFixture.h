/*
 * Builds the expedition hub for tests from JSON written into the test host, with real settings,
 * inventory, scenes, switching, controller and cargo models around a fake run and a loading window
 * that shows nothing. A test calls Load first, then Choose to pick and preload a segment, or
 * LoadRun to put the controller inside a run. Load makes the models in order of dependence, and
 * the destructor takes them down the other way round. The controller reaches the cargo and the run
 * through callbacks, so both can appear after the controller has been built.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "expeditions/IRunningExpedition.h"
#include "expeditions/RegisterExpeditionsTypes.h"
#include "expeditions/hub/ExpeditionsCargoModel.h"
#include "expeditions/hub/ExpeditionsCollection.h"
#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "framework/BraskLogCapture.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "scavenges/RegisterScavengesTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/ISceneLoadingWindowPresenter.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "hud/RegisterHudTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Screen.h"
#include "spine/RegisterSpineTypes.h"
#include "tests/spine/root_StillController.h"
#include "tests/support/ShippedContent.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/facade/UIModel.h"
#include "tests/expeditions/ShippedUi.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/LocalSettingsLoad.h"
#include "tests/support/SilentSceneLoadingPresenter.h"

namespace ExpeditionsTests {

using Tundralis::ItemId;
using Tundralis::Gameplay::ExpeditionsCargoModel;
using Tundralis::Gameplay::ExpeditionsControllerModel;
using Tundralis::Gameplay::ExpeditionsControllerModelData;

// The ids of the one expedition of the test collection and its three segments.
inline const SerializableGuid ExpeditionId("e0000000-0000-0000-0000-000000000001");
inline const SerializableGuid Segment1("5e000000-0000-0000-0000-000000000001");
inline const SerializableGuid Segment2("5e000000-0000-0000-0000-000000000002");
inline const SerializableGuid Segment3("5e000000-0000-0000-0000-000000000003");
// Matches neither the expedition nor one of its segments, for lookups that have to miss.
inline const SerializableGuid UnknownId("0d000000-0000-0000-0000-0000000000ff");

// The scene-loading window a switch asks for; nothing shows.
class QuietLoadingPresenter : public Tests::SilentSceneLoadingPresenter {
public:
    // Counts the request and drops the handler without calling it, so code that waits for the
    // window to be created gets no answer from this presenter.
    void ShowSceneLoadingWindow(bool, WindowCreatedHandler) override { ++shows; }
    int shows = 0;
};

// The running expedition as the controller sees it, with a record of the calls.
class FakeRun : public Tundralis::Gameplay::Expeditions::IRunningExpedition {
public:
    // This answer and the next come from plain flags a test can flip at any moment, and asking for
    // them leaves no entry in the call record.
    bool IsActiveExpeditionSegmentCompleted() const override { return completed; }
    bool IsCurrentChunkSavingNpc() const override { return savingNpc; }
    // Hands out the same snapshot whichever segment is asked for. It stays null until a test sets
    // it, so a test that needs saved progress has to fill it before the controller asks.
    ExpeditionsControllerModelData::ProgressPtr GetSegmentProggres(const SerializableGuid&) override {
        calls.push_back("snapshot");
        return snapshot;
    }
    void OnBeforeExpeditionExit() override { calls.push_back("before exit"); }
    std::int32_t CharacterDeaths() const override { return 0; }
    void Dispose() override { calls.push_back("dispose"); }

    bool completed = false;
    bool savingNpc = false;
    ExpeditionsControllerModelData::ProgressPtr snapshot;
    // Entries stand in call order, so a test can check sequence as well as presence, for example
    // that "snapshot" comes before "dispose". Only the snapshot, exit and dispose calls write
    // here.
    std::vector<std::string> calls;
};

// Items (Wood, Metal, Fuel), one expedition of three segments (each asking
// for 5 Wood at 5 Fuel and rewarding 3 Metal; its NPC is Pete), the
// collection, the line classes, real spine models and the controller and
// cargo over them with a fake run.
class HubFixture : public SpineTests::SpineFixture {
protected:
    // Wood is the one entry with a singular name, and that name differs from its plural, so a text
    // that picks the wrong form shows up as "Log" against "Wood".
    static constexpr const char* Catalogue = R"({
        "_resources": [
            {"_id": "Wood", "_category": "Resource", "_nameSingular": "Log", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
            {"_id": "Metal", "_category": "Resource", "_namePlural": "Metal", "_icon": "Sprites/Metal"}],
        "_currencies": [{"_id": "Fuel", "_category": "Currency", "_namePlural": "Fuel", "_icon": "Sprites/Fuel"}]
    })";

    // Pastes the requirements text unescaped between the array brackets, so it has to be valid
    // JSON objects already separated by commas; an empty string gives a segment that asks for
    // nothing. The rewards argument is a number of entries, not an amount: 2 gives two separate
    // entries of 3 Metal each, and 0 gives an empty list.
    static std::string SegmentInfo(int price, const std::string& requirements, int rewards = 1) {
        std::string list;
        // The comma goes in front of each entry but the first, which keeps the list valid JSON for
        // any count.
        for (int i = 0; i < rewards; ++i)
            list += std::string(i > 0 ? "," : "") +
                    R"({"$type": "Tundralis.Gameplay.SimpleExpeditionReward", "fields": {"_rewardId": "Metal", "_rewardValue": 3}})";
        return R"({"_startSegmentPrice": )" + std::to_string(price) + R"(, "_segmentRequirements": [)" + requirements +
               R"(], "_segmentRewards": [)" + list + "]}";
    }
    // The default id is the same for each call, so segments built with it share a requirement id.
    // Two requirements within one segment need different ids if a test is to tell them apart by
    // id.
    static std::string WoodRequirement(int amount, const char* id = "00000000-0000-0000-0000-00000000a001") {
        return R"({"$type": "Tundralis.Gameplay.ExpeditionResourceRequirement", "fields": {"_requirementId": ")" +
               std::string(id) + R"(", "_requirementKey": "Wood", "_value": )" + std::to_string(amount) + "}}";
    }

    HubFixture() {
        // The cached ids are static and outlive a fixture, so they are reset here and again in the
        // destructor to keep one test's catalogue from reaching the next.
        Tundralis::ItemIdHelper::ResetCachedIds();
        // The registry is global as well. The types have to be in it before Load, because the
        // content names its classes by string.
        auto& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterItemsTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        Tundralis::RegisterScavengesTypes(types);
        Tundralis::Gameplay::RegisterExpeditionsTypes(types);
        ReadySaving();
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
    }
    // Both are disposed while both objects still exist, so the controller's cargo callback cannot
    // hand out a destroyed cargo during its own disposal. The null checks cover a test that never
    // called Load, or one whose Load stopped early.
    ~HubFixture() override {
        if (cargo != nullptr) cargo->Dispose();
        if (controller != nullptr) controller->Dispose();
        // The resets are spelled out because the members' own destruction would come too late:
        // _handles is declared last and would go before the models, and run would go before the
        // controller that can ask for it. Here the users go first, then what they use, and the
        // asset handles are released once no model is left.
        cargo.reset();
        controller.reset();
        switching.reset();
        scenes.reset();
        inventory.reset();
        settings.reset();
        Tundralis::SceneObjectsRegistry::Clear();
        for (auto& handle : _handles) handle.Release();
        Tundralis::ItemIdHelper::ResetCachedIds();
    }

    // Writes the content and builds the models; `segment1Info` replaces the first segment's info.
    void Load(const std::string& segment1Info = SegmentInfo(5, WoodRequirement(5))) {
        // The assets refer to one another by path: the local settings name the expeditions
        // collection, that names the road, and the road names Pete and the three segments. A path
        // changed in one place has to change in its referrer too.
        std::vector<SettingsTests::TestAsset> assets;
        assets.push_back({"Settings/Items", "Tundralis.ItemsSettings", Catalogue});
        assets.push_back({"Npc/Pete", "Tundralis.NpcSettings", R"({"_name": "Pete", "_portrait": "Sprites/Pete", "_npcType": "Pete"})"});
        assets.push_back({"Expeditions/S1", "Tundralis.Gameplay.ExpeditionSegmentInfoData", segment1Info});
        assets.push_back({"Expeditions/S2", "Tundralis.Gameplay.ExpeditionSegmentInfoData", SegmentInfo(5, WoodRequirement(5))});
        assets.push_back({"Expeditions/S3", "Tundralis.Gameplay.ExpeditionSegmentInfoData", SegmentInfo(5, WoodRequirement(5))});
        // The ids are spliced into the JSON from the constants above, so tests and content cannot
        // drift apart. The order of the list is the order of the segments.
        assets.push_back({"Expeditions/Road", "Tundralis.Gameplay.ExpeditionSettings",
                          R"({"_npcSettings": "Npc/Pete", "_expeditionSegmentsRefs": [
                              {"Id": ")" + *Segment1.Value + R"(", "InfoDataRef": "Expeditions/S1"},
                              {"Id": ")" + *Segment2.Value + R"(", "InfoDataRef": "Expeditions/S2"},
                              {"Id": ")" + *Segment3.Value + R"(", "InfoDataRef": "Expeditions/S3"}]})"});
        assets.push_back({"Settings/Expeditions", "Tundralis.Gameplay.ExpeditionsCollection",
                          R"({"_expeditions": [{"_id": ")" + *ExpeditionId.Value +
                              R"(", "ExpeditionSettingsReference": "Expeditions/Road"}]})"});
        // Maps each requirement class to the view model class that shows it, both by registered
        // name. A new requirement kind used in a test's content needs its own entry here to be
        // given a view model.
        assets.push_back({"Settings/RequirementTypes", "Tundralis.Gameplay.ExpeditionRequirementTypeDataSettings",
                          R"({"_dataTypesPerRequirementType": [
                              {"ExpeditionRequirementType": "Tundralis.Gameplay.ExpeditionResourceRequirement",
                               "ItemViewModelType": "Tundralis.ExpeditionResourceRequirementViewModel"},
                              {"ExpeditionRequirementType": "Tundralis.Gameplay.ExpeditionGatheringToolRequirement",
                               "ItemViewModelType": "Tundralis.ExpeditionGatherToolLevelRequirementViewModel"},
                              {"ExpeditionRequirementType": "Tundralis.Gameplay.ExpeditionCombatStatRequirement",
                               "ItemViewModelType": "Tundralis.ExpeditionCombatStatRequirementViewModel"},
                              {"ExpeditionRequirementType": "Tundralis.Gameplay.ExpeditionGlobalStatRequirement",
                               "ItemViewModelType": "Tundralis.ExpeditionGlobalStatRequirementViewModel"},
                              {"ExpeditionRequirementType": "Tundralis.Gameplay.ExpeditionProgressableObjectRequirement",
                               "ItemViewModelType": "Tundralis.ExpeditionProgressableObjectRequirementViewModel"},
                              {"ExpeditionRequirementType": "Tundralis.Gameplay.ExpeditionUpgradableItemLevelRequirement",
                               "ItemViewModelType": "Tundralis.ExpeditionUpgradableItemRequirementViewModel"}]})"});
        // Unique items first: Metal is one.
        assets.push_back({"Settings/Backgrounds", "Tundralis.ItemBackgroundSettings",
                          R"({"_types": [{"_type": "Unique", "_background": "Bg/Unique"}, {"_type": "Common", "_background": "Bg/Common"}],
                              "_items": [{"_backgroundType": "Unique", "_items": ["Metal"]}]})"});
        assets.push_back({"Settings/Icons", "Tundralis.IconsCollection",
                          R"({"_expeditionCompleteIllustrationIcon": "Sprites/Rescued"})"});
        // The root of the content: the assets written above are reached from here, directly or
        // through the ones it names.
        assets.push_back({"Settings/Local", "Tundralis.LocalSettingsCollection",
                          R"({"Items": "Settings/Items", "ExpeditionsCollection": "Settings/Expeditions",
                              "ExpeditionDataTypeSettings": "Settings/RequirementTypes", "ItemBackground": "Settings/Backgrounds",
                              "IconsCollection": "Settings/Icons"})"});
        SettingsTests::WriteSettingsContent(host, assets);
        // A fatal failure inside the helper returns only from the helper. This macro makes Load
        // return as well, before it dereferences a settings or inventory pointer that was not
        // filled. The test body itself still goes on unless it wraps Load in the same way.
        ASSERT_NO_FATAL_FAILURE(
            Tests::LoadLocalSettingsAndInventory(host, catalogue, _handles, collection, settings, inventory));
        scenes = std::make_unique<Tundralis::ScenesModel>(nullptr);
        // The current scene is set before the switching model and the controller are built, so
        // both start out in the road scene.
        scenes->SetCurrentScene(Tundralis::Scene::E2_TheRoad);
        switching = std::make_unique<Tundralis::SceneSwitchingModel>(still, loading, *scenes, *settings);
        ExpeditionsControllerModel::Collaborators c;
        c.settings = settings.get();
        c.inventory = inventory.get();
        c.switching = switching.get();
        c.scenes = scenes.get();
        c.states = &still;
        // The flag is read just once, here, so a test that wants windows has to set it before
        // calling Load.
        if (withUi) c.ui = MakeUi();
        // The controller and the cargo need each other: the cargo's constructor takes the
        // controller, which therefore has to exist first. Asking for the cargo at call time breaks
        // the circle; until the cargo is made below, the callback returns null.
        c.cargo = [this] { return cargo.get(); };
        // The flag is read on each call, so a run can begin or end in the middle of a test without
        // rebuilding the controller.
        c.running = [this]() -> Tundralis::Gameplay::Expeditions::IRunningExpedition* { return runActive ? &run : nullptr; };
        controller = std::make_unique<ExpeditionsControllerModel>(std::move(c));
        cargo = std::make_unique<ExpeditionsCargoModel>(*inventory, *controller, controller->Collection());
    }

    // The chosen segment preloaded, as the start-up does it.
    void Choose(const SerializableGuid& segment, const SerializableGuid& expedition = ExpeditionId) {
        // Both ids have to be in place before the preload, which takes no arguments and works on
        // whatever is chosen.
        controller->SetChosenExpeditionId(expedition);
        controller->SetChosenSegmentId(segment);
        Engine::Task<void> preload = controller->PreloadChosenData();
        preload.Start();
        // Steps frames until the preload ends, ten at most, so one that never finishes cannot hang
        // the test. Running out of frames is not reported here; a test that depends on the result
        // has to check it.
        for (int i = 0; i < 10 && controller->IsPreloadRunning(); ++i) host.StepFrames(1);
    }

    // The segment loaded in the expedition scene, as the run hands it over.
    void LoadRun(const SerializableGuid& segment = Segment1) {
        // The same record object goes to the controller's data by shared pointer, marked as tried,
        // as for a segment that has already been entered.
        auto record = std::make_shared<ExpeditionsControllerModelData::ExpeditionProgress>();
        record->SegmentId = segment;
        record->SegmentTried = true;
        // The data, the active flag and the fake run are all set before the controller is told, so
        // whatever it looks up while handling the load already describes a running expedition.
        controller->Data().OnExpeditionLoaded(ExpeditionId, segment, 3, record);
        controller->SetIsExpeditionActive(true);
        runActive = true;
        controller->OnExpeditionLoaded(ExpeditionId, segment);
    }

    // Reads the live inventory, so Load has to have succeeded first.
    int Amount(ItemId item) const { return inventory->GetAmount(item); }

    // The shipped UI root with only the expedition windows and the toast in its pool.
    Brask::UICore::UIModel* MakeUi() {
        // The first list is what gets pooled; the second repeats only the windows and the toast,
        // leaving out the three item views.
        ui = MakeShippedUi(host,
                           {"ExpeditionEntranceGoWindow", "ExpeditionsNavigationWindow", "LeaveWithResourcesInfoWindow",
                            "ReturnToExpeditionWindow", "ExpeditionItemView", "ExpeditionRequirementItemView",
                            "ExpeditionRewardItemView", "FloatingTextPanel"},
                           {"ExpeditionEntranceGoWindow", "ExpeditionsNavigationWindow", "LeaveWithResourcesInfoWindow",
                            "ReturnToExpeditionWindow", "FloatingTextPanel"});
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
        // A null root is reported and still handed back.
        EXPECT_NE(ui, nullptr);
        return ui;
    }

    // Built from the inherited host, which as part of the base class is constructed earlier and
    // destroyed later.
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    SpineTests::StillController still;
    QuietLoadingPresenter loading;
    // Filled by the loading helper and not owned here, unlike the models below.
    Tundralis::LocalSettingsCollection* collection = nullptr;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    std::unique_ptr<Tundralis::ScenesModel> scenes;
    std::unique_ptr<Tundralis::SceneSwitchingModel> switching;
    std::unique_ptr<ExpeditionsControllerModel> controller;
    std::unique_ptr<ExpeditionsCargoModel> cargo;
    FakeRun run;
    bool runActive = false;
    bool withUi = false;
    Brask::UICore::UIModel* ui = nullptr;
    Brask::BraskLogCapture brask;

private:
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace ExpeditionsTests
