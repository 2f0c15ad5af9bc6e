/*
 * Assembles a running UI world inside a test host: it registers component types, copies shipped
 * templates with some entries cut out, writes a small settings catalogue, then instantiates the UI
 * and loads the settings from that content. This order matters, since the later stages read what
 * the earlier ones wrote or registered. HudWorld does all this in its constructor, while the
 * models over the UI wait for a separate MakeModels call. Tests then step frames through the host.
 * WriteHudWindowTemplates is the lighter way for a host that needs the HUD window alone.
 */
#pragma once

// The persistent UI of the game as its content builds it (the UI template and
// the window templates copied from content/), the UI facade's persistent
// model over it, and the spine models the loading windows follow, made
// directly over a controller stand-in and an inactive persistent holder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include "backend/cloudsave/RegisterCloudSaveTypes.h"
#include "crafting/RegisterCraftingTypes.h"
#include "passes/RegisterPassesTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "hud/RegisterHudTypes.h"
#include "items/RegisterItemsTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "player/RegisterPlayerTypes.h"
#include "platform/ui/Screen.h"
#include "sdk/core/PellumoManager.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/loading/GameLoadingModel.h"
#include "spine/loading/ISupportPageOpener.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "tests/spine/root_StillController.h"
#include "tests/support/TestHost.h"
#include "tests/support/ShippedContent.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/facade/UIModel.h"

namespace HudTests {

using SpineTests::StillController;

class CountingSupportPage : public Tundralis::ISupportPageOpener {
public:
    void ShowSupportPage() override { ++opens; }
    int opens = 0;
};

// Paths are relative to the folder that holds the content folder, so callers put content/ in
// front. An unreadable file records a test failure but does not stop the code: the expectation is
// non-fatal and the returned text is empty.
inline std::string ReadSourceFile(const std::string& relative) {
    const std::filesystem::path path = Tests::ShippedContentDir().parent_path() / relative;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A shipped template as these worlds read it: they register no companion types,
// so the HUD's dog button keeps the plain hinted button its view derives from.
inline std::string ShippedHudTemplate(const std::string& name) {
    std::string text = ReadSourceFile("content/templates/" + name + ".json");
    // The search text includes the JSON quotes, so it matches the whole type name and not a part
    // of a longer one. The first match is swapped for another quoted name, which keeps the JSON
    // valid; a template without the button passes through unchanged.
    const std::string dogButton = "\"Tundralis.Gameplay.Companion.CompanionGoToScavengeButtonView\"";
    if (const size_t at = text.find(dogButton); at != std::string::npos)
        text.replace(at, dogButton.size(), "\"Tundralis.UI.HintedButtonView\"");
    return text;
}

// Registers what the shipped HUD window is made of and copies its template and
// those of the views it makes into the host's content.
inline void WriteHudWindowTemplates(Tests::TestHost& host) {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiTypes(types);
    Engine::RegisterPlatformUiInputTypes(types);
    Brask::UICore::RegisterUiFrameworkTypes(types);
    Tundralis::UI::RegisterHudTypes(types);
    Tundralis::RegisterCraftingTypes(types);
    // The HUD window carries the passes' buttons.
    Tundralis::RegisterPassesViewTypes(types);
    for (const char* name : {"GameplayWindow", "ResourcesPanel", "ResourcesPanelItemView", "OffScreenTargetIndicatorView",
                             "CraftingItemsView", "CraftingItemView", "ToolView", "IdleLootButton",
                             "TaskItemRequirementView", "TaskItemRequirementSubView"})
        host.WriteContent(std::string("templates/") + name + ".json", ShippedHudTemplate(name));
}

class HudWorld {
public:
    // No value: the collection names no loading-texts asset. Otherwise the
    // asset's "fields" object.
    explicit HudWorld(std::optional<std::string> loadingTextsFields = std::nullopt) {
        // The screen state, like the PellumoManager values below, is static and survives from one
        // test to the next, so it is reset both here and in the destructor.
        Engine::Screen::Reset();
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::RegisterSpineTypes(types);
        Tundralis::RegisterItemsTypes(types);
        Tundralis::UI::RegisterHudTypes(types);
        Tundralis::RegisterCraftingTypes(types);
        // The inventory's preview carries a copy of the survivor's rig.
        Engine::RegisterPlatformRenderTypes(types);
        Engine::RegisterPlatformAnimationTypes(types);
        Brask::RegisterFrameworkTypes(types);
        Tundralis::RegisterPlayerTypes(types);
        // The HUD window carries the passes' buttons.
        Tundralis::RegisterPassesViewTypes(types);
        // The settings window carries the cloud-save section.
        Tundralis::CloudSave::RegisterCloudSaveViewTypes(types);
        Pellumo::PellumoSpace::PellumoManager::initialized = false;
        Pellumo::PellumoSpace::PellumoManager::appVersion.clear();

        for (const char* name :
             {"PersistentUI", "GameLoadingWindow", "SceneLoadingWindow", "GameEndWindow", "FloatingTextPanel",
              "VisionBlockPanel", "GameplayWindow", "SimpleButtonGoWindow", "SimpleNpcGoWindow", "InteractableProgressionWindow",
              "DestroyTaskGoWindow", "CinematicWindow", "BigObjectiveWindow", "ResourcesPanel",
              "ResourcesPanelItemView", "OffScreenTargetIndicatorView", "CraftingItemsView", "CraftingItemView",
              "ToolView", "IdleLootButton", "SettingsWindow", "GatheringToolUpgradeWorldWindow",
              "ShovelUpgradeWorldWindow", "UpgradeRequirementView", "CraftWorldWindow", "TaskItemRequirementView",
              "TaskItemRequirementSubView", "EmptyWorldWindow", "UpgradedPanel", "InterstitialPanel", "BoostersWindow",
              "CrafterGoWindow", "CrafterCompactGoWindow", "CrafterWindowItemView", "CrafterGoWindowItemCompactView", "CrafterWindow", "DistantNpcInteractionCraftWindow",
              "TraderWindow", "TraderWindowItemView", "TraderRequiredItemView", "BaseLevelUpgradesTraderWindow",
              "BaseLevelUpgradeItemView",
              "InventoryWindow", "EquipmentWindow", "InventoryItemView", "EquipmentItemView", "InventoryGrid",
              "InventoryHeader", "SkinWindow", "SnowbikeInventoryPreviewWindow", "SnowbikeSkinSetView", "SkinsSetView",
              "HidableEquipmentItemView", "RewardsWindow", "CombatStatReportPanel", "RadioGoWindow", "RadioWindow", "BigCrafterWindow",
              "BigCrafterWindowItemView", "DisplayItemsWindow", "ExpeditionItemView", "PressHint"}) {
            const std::string file = std::string("templates/") + name + ".json";
            // The names cut below carry their leading comma, so the list around them stays valid
            // JSON: "A", "ShopWindow", "B" becomes "A", "B". A name standing first in its list has
            // no such comma and would not be found. Each name is looked up in each template and
            // its first match removed; where it does not occur nothing changes.
            std::string text = ShippedHudTemplate(name);
            // This world registers no upgrades, expeditions, combat, passes or shop types: their windows leave the pool.
            for (const char* other : {", \"IdleLootGoWindow\"", ", \"LootDeliveryCompactWindow\"", ", \"IdleLootWindow\"", ", \"SkipTimeWindow\"",
                                      ", \"ContinueDriveWindow\"", ", \"LeaveExpeditionByVehicleWindow\"",
                                      ", \"ExpeditionEntranceGoWindow\"", ", \"ExpeditionsNavigationWindow\"",
                                      ", \"LeaveWithResourcesInfoWindow\"", ", \"ReturnToExpeditionWindow\"",
                                      ", \"ExpeditionNotificationWindow\"", ", \"UpgradeObjectGoWindow\"", ", \"ProgressableUpgradeGoWindow\"",
                                      ", \"RateUsWindow\"", ", \"ThermoSuitUpgradeWorldWindow\"", ", \"WeaponTraderWindow\"",
                                      ", \"SniperModeGoWindow\"", ", \"SniperModeWindow\"",
                                      ", \"SniperMiniGameWindow\"", ", \"SniperMiniGameRewardsWindow\"",
                                      ", \"TrackingTextPanel\"",
                                      ", \"CloudSaveSyncWindow\"", ", \"CloudLoginWarningWindow\"",
                                      ", \"CloudSaveDataConflictWindow\"", ", \"CloudSaveSignInConflictWindow\"",
                                      ", \"CloudSaveConfirmSelectionWindow\"",
                                      ", \"ScavengeEntranceGoWindow\"", ", \"ScavengeEntranceWindow\"",
                                      ", \"ScavengeMapWindow\"", ", \"NpcMapWindow\"",
                                      ", \"FriendshipInspectWindow\"", ", \"FriendshipIncreaseWindow\"",
                                      ", \"CompanionFriendshipUpgradeWindow\"", ", \"CompanionAbilitiesWindow\"", ", \"HuntressScavengeWindow\"",
                                      ", \"BattlePassWindow\"", ", \"ScavengePassWindow\"", ", \"DailyMissionsWindow\"", ", \"SpecialOfferWindow\"", ", \"GetMoreItemsWindow\"", ", \"ShopWindow\"",
                                      ", \"SpecialEquipmentsWindow\"", ", \"NpcInteractWindow\""})
                if (const size_t at = text.find(other); at != std::string::npos) text.erase(at, std::string(other).size());
            // Nor the HUD window's expedition and scavenge views: it is made when shown, not with the pool.
            if (std::string(name) == "GameplayWindow")
                if (const size_t at = text.find("\"_prewarm\": true,"); at != std::string::npos)
                    text.erase(at, std::string("\"_prewarm\": true,").size());
            host.WriteContent(file, text);
        }
        // The survivor preview's rig plays the shipped clips and controller and wears its material.
        for (const char* folder : {"animation", "materials"})
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(Tests::ShippedContentDir() / folder))
                if (entry.is_regular_file())
                    host.WriteContent(std::filesystem::relative(entry.path(), Tests::ShippedContentDir()).string(),
                                      ReadSourceFile("content/" + std::filesystem::relative(entry.path(),
                                                                                            Tests::ShippedContentDir())
                                                                      .string()));
        WriteSettings(loadingTextsFields);

        Engine::Runtime& runtime = host.GetRuntime();
        runtime.SetActiveScene(&runtime.CreateScene("PersistentScene"));
        uiObject = runtime.Instantiate(runtime.LoadTemplate("PersistentUI"));
        // MakeModels dereferences this pointer without a check, so the template has to carry a
        // UIModel on the object that Instantiate returns.
        ui = uiObject->GetComponent<Brask::UICore::UIModel>();

        catalogue = std::make_unique<Engine::AssetCatalogue>(runtime);
        catalogue->Initialize();
        // Local is the address that WriteSettings puts in catalogue.json. The handle is kept as a
        // member beside the pointer taken from it, so it is still held while the settings and
        // progress models use the collection.
        localHandle = catalogue->LoadAsset<Tundralis::LocalSettingsCollection>("Local");
        local = localHandle.ResultAs<Tundralis::LocalSettingsCollection>();

        holderObject = Engine::GameObject::Create("PersistentModels");
        holderObject->SetActive(false);
        holder = holderObject->AddComponent<Tundralis::PersistentModelsHolder>();
    }

    ~HudWorld() {
        // Models go in reverse order of their making, each before the ones it was built from:
        // loading uses progress, progress uses switching and the adapter, switching uses the
        // adapter. The settings and scenes models follow with the other members after this body,
        // so they outlive the models built on them. The host is still alive at this point.
        loading.reset();
        progress.reset();
        switching.reset();
        adapter.reset();
        Pellumo::PellumoSpace::PellumoManager::initialized = false;
        Pellumo::PellumoSpace::PellumoManager::appVersion.clear();
        Engine::Screen::Reset();
    }

    // The facade's model and the spine models over it.
    void MakeModels() {
        // Each later model takes some of those made before it, so the lines cannot be swapped
        // freely: progress needs switching and the adapter, and loading needs progress. Call it
        // once per world, since a second call would replace the adapter while the earlier
        // switching and progress models built on it still exist.
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        settings = std::make_unique<Tundralis::SettingsModel>(*local);
        scenes = std::make_unique<Tundralis::ScenesModel>(nullptr);
        switching = std::make_unique<Tundralis::SceneSwitchingModel>(controller, *adapter, *scenes, *settings);
        progress = std::make_unique<Tundralis::GlobalProgressModel>(controller, *local, *switching, *adapter);
        loading = std::make_unique<Tundralis::GameLoadingModel>(*scenes, *progress, support, controller, *holder);
    }

    void Frames(int count = 1) { host.StepFrames(count); }
    // Steps until `done`, at most `maxFrames`; answers `done`.
    template <typename F>
    bool FramesUntil(F done, int maxFrames = 200) {
        // The condition is tested before each frame, so one that already holds costs no frame. It
        // is asked once more for the answer, which lets the last frame count: with maxFrames 2 and
        // a condition met by the second frame, the loop ends on its limit and the result is still
        // true. The callable may run twice without a frame between, so it should have no side
        // effects.
        for (int i = 0; i < maxFrames && !done(); ++i) Frames();
        return done();
    }

    // Declared first, so it is destroyed last, after the catalogue made from its runtime, the
    // handle and the models.
    Tests::TestHost host;
    Engine::GameObject* uiObject = nullptr;
    Brask::UICore::UIModel* ui = nullptr;
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
    Engine::AssetHandle localHandle;
    Tundralis::LocalSettingsCollection* local = nullptr;
    Engine::GameObject* holderObject = nullptr;
    Tundralis::PersistentModelsHolder* holder = nullptr;
    // The controller and the support page are members by value ahead of the models, which receive
    // them in MakeModels; they therefore outlive them.
    StillController controller;
    CountingSupportPage support;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    std::unique_ptr<Tundralis::ScenesModel> scenes;
    std::unique_ptr<Tundralis::SceneSwitchingModel> switching;
    std::unique_ptr<Tundralis::GlobalProgressModel> progress;
    std::unique_ptr<Tundralis::GameLoadingModel> loading;

private:
    void WriteSettings(const std::optional<std::string>& loadingTextsFields) {
        std::string entries = R"({"address": "Local", "type": "Tundralis.LocalSettingsCollection", "file": "settings/Local.json"})";
        std::string localFields = "{}";
        if (loadingTextsFields) {
            // The given text is joined into the JSON as it stands, so it must be a complete
            // object, braces included. Passing {} writes an asset with no fields set, which
            // differs from passing no value, where the asset is not written at all.
            host.WriteContent("settings/Texts.json",
                              R"({"$type": "Tundralis.SceneLoadingTextsSettings", "fields": )" + *loadingTextsFields + "}");
            entries += R"(, {"address": "Texts", "type": "Tundralis.SceneLoadingTextsSettings", "file": "settings/Texts.json"})";
            // The value is the address of the entry just added, which is how the collection names
            // the asset; the two strings must stay the same.
            localFields = R"({"SceneLoadingTextsSettings": "Texts"})";
        }
        host.WriteContent("settings/Local.json", R"({"$type": "Tundralis.LocalSettingsCollection", "fields": )" +
                                                     localFields + "}");
        host.WriteContent("catalogue.json", "{\"entries\": [" + entries + "]}");
    }
};

// googletest makes a new fixture object for each test, so each one gets its own host, content and
// UI. The models are not made here: a test that needs them calls MakeModels first.
class HudFixture : public ::testing::Test, public HudWorld {};

}  // namespace HudTests
