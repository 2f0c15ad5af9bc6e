/*
 * Builds a world in which crafter windows can run against loaded settings, an inventory and a
 * craft model, with recorders standing in for some neighbouring services. The fixture's
 * constructor fixes the clock and loads settings and inventory; a test then places crafters, calls
 * MakeCrafts, takes a context and moves time with Advance. Recorders append what they are asked to
 * do to vectors that the test reads afterwards. The clock and the scene registry are shared by the
 * whole program, so the constructor sets them up and the destructor resets them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterWindows.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/MultiCrafter.h"
#include "crafting/Workshop.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "framework/SerializableGuid.h"
#include "hud/INpcLook.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/crafters/CrafterWindowContext.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace HudTests::CrafterWindowsFixtureShared {

// Starting moment for the engine clock, fixed so that times worked out from it are the same on
// every run.
constexpr std::int64_t CrafterWindowsT0 = 1'800'000'000;

// A story task asset the workshop locks name.
class CrafterTaskStandIn : public Engine::ScriptableObject {
public:
    // It carries no data because StoryContext tells the tasks apart by address alone.
    ENGINE_CLASS(CrafterTaskStandIn, ScriptableObject)
};

// An NPC's display asset.
class NpcLookStandIn : public Engine::ScriptableObject, public Tundralis::INpcLook {
public:
    ENGINE_CLASS(NpcLookStandIn, ScriptableObject)
    NpcLookStandIn(std::string name, std::string portrait) : _name(std::move(name)), _portrait(std::move(portrait)) {}
    // Both getters return references into this object, so it must outlive whoever keeps them.
    const std::string& Name() const override { return _name; }
    const std::string& Portrait() const override { return _portrait; }

private:
    std::string _name;
    std::string _portrait;
};

// The five resources the crafter windows trade in.
inline const char* const CrafterWindowsCatalogue = R"({
    "_resources": [
        {"_id": "Wood", "_category": "Resource", "_namePlural": "Wood", "_icon": "Sprites/Items/Wood"},
        {"_id": "Metal", "_category": "Resource", "_namePlural": "Metal", "_icon": "Sprites/Items/Metal"},
        {"_id": "Nail", "_category": "Resource", "_namePlural": "Nails", "_icon": "Sprites/Items/Nail"},
        {"_id": "Bolts", "_category": "Resource", "_namePlural": "Bolts", "_icon": "Sprites/Items/Bolts"},
        {"_id": "Rope", "_category": "Resource", "_namePlural": "Rope", "_icon": "Sprites/Items/Rope"}]
})";

// Registers the task stand-in the recipes' locks name (once per program).
inline void RegisterCrafterTaskStandIn() {
    auto& types = Engine::TypeRegistry::Global();
    // The registry is shared by the whole program while the fixture's constructor runs for each
    // test, so without this check later tests would register the name again. The string must match
    // the type name in the fixture's settings entries.
    if (!types.Contains("Tests.Hud.CrafterTaskStandIn"))
        types.Register<CrafterTaskStandIn>("Tests.Hud.CrafterTaskStandIn");
}

// Records requests to fly items to the panel, without animating anything. MakeCrafts does not put
// the fixture's instance in the holder, so a test that needs it found there adds it.
struct CrafterFlights : Tundralis::ModelBase, Tundralis::IItemsPanelFlights {
    void StartFlightToItemsPanel(Tundralis::ItemId id, int count, glm::vec3 from, int maxIcons) override {
        // The braces fill Flight in its declaration order, where maxIcons comes before from, the
        // reverse of the parameters.
        flown.push_back({id, count, maxIcons, from});
    }
    struct Flight {
        Tundralis::ItemId id;
        int count;
        int maxIcons;
        glm::vec3 from;
    };
    std::vector<Flight> flown;
};

// Records the workshops for which a craft skip was requested. The idle loot and delivery skips are
// accepted and leave no trace, so a test cannot count them here.
struct CrafterSkips : Tundralis::ModelBase, Tundralis::ISkipTimeWindows {
    void ShowCraftSkip(Tundralis::WorkshopId workshop) override { skipped.push_back(workshop); }
    void ShowIdleLootSkip(Tundralis::IdleLootGeneratorGroupId) override {}
    void ShowLootDeliverySkip(const ::SerializableGuid&) override {}
    std::vector<Tundralis::WorkshopId> skipped;
};

// Records which crafter screen the UI facade was asked to open.
struct CrafterOpeners : Tundralis::ModelBase, Tundralis::ICrafterWindows {
    // The NPC is ignored in these methods: the list tells which kinds of window were opened and in
    // what order, not for whom.
    void ShowCrafterWindow(Tundralis::ICrafterNPC&) override { opened.emplace_back("Crafter"); }
    void ShowTraderWindow(Tundralis::ICrafterNPC&) override { opened.emplace_back("Trader"); }
    void ShowBigCrafterWindow(Tundralis::ICrafterNPC&) override { opened.emplace_back("BigCrafter"); }
    void ShowWeaponTraderWindow(Tundralis::ICrafterNPC&) override { opened.emplace_back("WeaponTrader"); }
    void ShowBaseLevelUpgradesTraderWindow(Tundralis::ICrafterNPC&) override { opened.emplace_back("BaseLevelUpgradesTrader"); }
    std::vector<std::string> opened;
};

// Crafter NPCs on a real window stack: the catalogue and recipes a test file
// gives (and two story tasks, "Tasks/Unlock" and "Tasks/Gone", its locks may
// name), the settings, the inventory, then, once the file has placed its
// crafters, the craft model and the models every crafter window reaches.
class CrafterWindowsFixture : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    using TemplateList = std::vector<std::pair<std::string, std::string>>;

    // `views`: shipped templates the windows instantiate by name (item rows).
    CrafterWindowsFixture(TemplateList templates, const std::vector<std::string>& views, const char* catalogueFields,
                          const char* recipeFields)
        : FacadeWorld(std::move(templates)) {
        // Set before the settings and models are created, so whatever reads the clock while
        // loading already sees the fixed time.
        Engine::Clock::Set(CrafterWindowsT0);
        // Both base classes have a member named host, so uses of it must be qualified. Templates
        // go to the facade's host, settings to the inventory fixture's.
        for (const std::string& view : views)
            FacadeWorld::host.WriteContent("templates/" + view + ".json", Tests::RequiredShippedText("templates/" + view + ".json"));
        RegisterCrafterTaskStandIn();
        // An entry gives the asset's name, its registered type and its fields as JSON. "Local"
        // points to the "Items" and "Craft" entries by name, so renaming one of them means
        // changing that map too.
        SettingsTests::WriteSettingsContent(
            InventoryFixture::host,
            {{"Items", "Tundralis.ItemsSettings", catalogueFields},
             {"Craft", "Tundralis.CraftSettings", recipeFields},
             {"Tasks/Unlock", "Tests.Hud.CrafterTaskStandIn", "{}"},
             {"Tasks/Gone", "Tests.Hud.CrafterTaskStandIn", "{}"},
             {"Local", "Tundralis.LocalSettingsCollection", R"({"Items": "Items", "Craft": "Craft"})"}});
        localHandle = catalogue.LoadAsset<Tundralis::LocalSettingsCollection>("Local");
        auto* local = localHandle.ResultAs<Tundralis::LocalSettingsCollection>();
        // Stops here with the logged errors in the message, since the lines below dereference the
        // pointer.
        if (local == nullptr) {
            std::string errors;
            for (const std::string& line : InventoryFixture::host.GetLog().Messages(Engine::LogLevel::Error)) errors += "\n" + line;
            throw std::runtime_error("the test settings did not load:" + errors);
        }
        settings = std::make_unique<Tundralis::SettingsModel>(*local);
        items = local->Items<Tundralis::ItemsSettings>();
        recipes = local->Craft<Tundralis::CraftSettings>();
        inventory = std::make_unique<Tundralis::InventoryModel>(items, nullptr);
        inventory->LoadSync();
        // The registry is static, so whatever an earlier test left there has to go before this one
        // places its crafters.
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
    }
    // The body runs before the members are destroyed, so the registry is cleared while the models
    // still exist.
    ~CrafterWindowsFixture() override {
        Tundralis::SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // After the crafters are placed: the craft model over them, then the UI
    // adapter, the settings, the inventory, the crafts and the time, in that
    // order, in the holder.
    void MakeCrafts() {
        Tundralis::CraftModel::Collaborators c;
        c.itemsSettings = items;
        // Needs the recipes and inventory from the constructor. Call it once per test: a second
        // call would replace the craft model and adapter whose references the holder already
        // received.
        crafts = std::make_unique<Tundralis::CraftModel>(*recipes, *inventory, std::move(c));
        crafts->LoadSync();
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        models.Add(*settings);
        models.Add(*inventory);
        models.Add(*crafts);
        models.Add(time);
    }

    // A crafter NPC of `type` over one workshop per id; given `ownerAt`, its
    // object is a UI owner standing there.
    Tundralis::MultiCrafter* PlaceCrafter(const char* name, Tundralis::CrafterId id, Tundralis::CrafterType type,
                                          const std::vector<Tundralis::WorkshopId>& workshops, const NpcLookStandIn* look,
                                          std::optional<glm::vec3> ownerAt) {
        Engine::GameObject* object =
            ownerAt.has_value() ? MakeOwner(name, *ownerAt)->GetGameObject() : Engine::GameObject::Create(name);
        // The object stays inactive while its component is added and configured, so activation at
        // the end meets a crafter that already has its id, type, benches and look.
        object->SetActive(false);
        std::vector<Tundralis::Workshop*> benches;
        for (Tundralis::WorkshopId workshop : workshops) {
            // Benches of one crafter share a name, so "Smith" with two workshops gives two objects
            // called "SmithBench"; the workshop id tells them apart. Each is activated with its id
            // set, before the crafter is.
            Engine::GameObject* bench = Engine::GameObject::Create(std::string(name) + "Bench");
            bench->SetActive(false);
            benches.push_back(bench->AddComponent<Tundralis::Workshop>());
            benches.back()->SetId(workshop);
            bench->SetActive(true);
        }
        auto* crafter = object->AddComponent<Tundralis::MultiCrafter>();
        crafter->Setup(id, type, benches, false);
        crafter->SetNpcSettings(look);
        object->SetActive(true);
        return crafter;
    }

    // The holder's context; a get-more request is recorded.
    Tundralis::UI::CrafterWindowContext GetMoreContext() {
        Tundralis::UI::CrafterWindowContext c = Tundralis::UI::CrafterWindowContext::Of(models);
        // The callback captures the fixture, so the context must not be used after the test ends.
        c.showGetMoreItems = [this](const std::vector<Tundralis::ItemTypeAmountPair>& asked, const std::string& placement) {
            getMore.push_back({placement, asked});
        };
        return c;
    }
    // The same with the story at `reached`: the task unlocking `unlocked` is number 5, the one
    // removing `gone` number 3.
    Tundralis::UI::CrafterWindowContext StoryContext(Tundralis::WorkshopId unlocked, Tundralis::WorkshopId gone) {
        Tundralis::UI::CrafterWindowContext c = GetMoreContext();
        // A workshop without a lock gives null here, and its task then stays null.
        const Tundralis::WorkshopLockSettings* unlock = recipes->GetWorkshopLock(unlocked);
        const Tundralis::WorkshopLockSettings* removal = recipes->GetWorkshopLock(gone);
        const Engine::ScriptableObject* unlockTask = unlock != nullptr ? unlock->TaskToUnlock() : nullptr;
        const Engine::ScriptableObject* goneTask = removal != nullptr ? removal->TaskToDisappear() : nullptr;
        // Reads the member at the time of the call, so a test can change reached after making the
        // context and the story moves on. The two task pointers below are fixed when the context
        // is made.
        c.latestReachedTaskNumber = [this] { return reached; };
        c.taskNumber = [unlockTask, goneTask](const Engine::ScriptableObject* task) {
            // With reached at its initial 4, the removing task (3) is already behind and the
            // unlocking task (5) still ahead. Other tasks get -1, and a task in both roles counts
            // as 5 because that comparison comes first.
            return task == unlockTask ? 5 : task == goneTask ? 3 : -1;
        };
        return c;
    }

    // Moves the clock first so the craft model updates against the new time, then raises the tick,
    // so its listeners find the crafts already updated. One call raises one tick whatever the
    // span: Advance(60) moves the clock by 60 seconds but ticks once. MakeCrafts must have run, as
    // crafts is null before it.
    void Advance(double seconds) {
        Engine::Clock::Advance(seconds);
        crafts->Update();
        time.FrameTick.Raise(1);
    }

    // Declared ahead of the models so that it is destroyed after them; items and recipes are plain
    // pointers obtained from the asset it loaded.
    Engine::AssetHandle localHandle;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    const Tundralis::ItemsSettings* items = nullptr;
    const Tundralis::CraftSettings* recipes = nullptr;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    std::unique_ptr<Tundralis::CraftModel> crafts;
    Tundralis::TimeModel time;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    // Declared after the models that MakeCrafts adds, so the holder is destroyed before them.
    Tests::ModelsByType models;
    CrafterFlights flights;
    // Starts between the two task numbers used by StoryContext.
    int reached = 4;
    struct GetMore {
        std::string placement;
        std::vector<Tundralis::ItemTypeAmountPair> asked;
    };
    std::vector<GetMore> getMore;
};

}  // namespace HudTests::CrafterWindowsFixtureShared
