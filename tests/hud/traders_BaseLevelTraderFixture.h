/*
 * Puts the real inventory, craft model and global stats among small recording doubles, so that
 * trader tests can run crafts and see what a row asked for. The constructor sets the clock and
 * loads items and stats; a test then adds recipes with AddUpgrade and calls Ready, and only after
 * that can it take a RowContext, start a craft or advance time. Advance moves clock, crafts and
 * frame tick together. Requests that would open some other window end up in plain lists on the
 * fixture and its doubles.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/CraftModel.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/ItemCraftSettings.h"
#include "crafting/RegisterCraftingTypes.h"
#include "framework/BraskLogCapture.h"
#include "framework/SerializableGuid.h"
#include "hud/INpcLook.h"
#include "hud/traders/BaseLevelUpgradeItemViewModel.h"
#include "items/catalogue/GlobalStatsSettings.h"
#include "items/inventory/GlobalStatModificator.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/Clock.h"
#include "platform/core/FieldReader.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"
#include "tests/items/ItemsTestSupport.h"

namespace HudTests {

// The base-level upgrades trader's world without a scene: the catalogue of
// upgrade items and resources, the upgrade recipes (every one takes Wood),
// the craft model over the real inventory and global stats, and the models a
// row reaches through its context, recorded.
class BaseLevelTraderFixture : public ItemsTests::InventoryFixture {
protected:
    // A fixed starting time keeps craft times the same from run to run.
    static constexpr std::int64_t T0 = 1'800'000'000;

    // A story task asset the workshop locks name.
    class TaskStandIn : public Engine::ScriptableObject {
    public:
        ENGINE_CLASS(TaskStandIn, ScriptableObject)
    };

    // The trader's display asset.
    class NpcStandIn : public Engine::ScriptableObject, public Tundralis::INpcLook {
    public:
        ENGINE_CLASS(NpcStandIn, ScriptableObject)
        NpcStandIn() = default;
        explicit NpcStandIn(std::string name) : _name(name), _portrait("Sprites/Npc/" + name) {}
        const std::string& Name() const override { return _name; }
        const std::string& Portrait() const override { return _portrait; }

    private:
        // The defaults follow the pattern of the named constructor, with a portrait path that ends
        // in the name.
        std::string _name = "Ruth";
        std::string _portrait = "Sprites/Npc/Ruth";
    };

    struct WorkshopEntry : Tundralis::IWorkshopInfo {
        explicit WorkshopEntry(Tundralis::WorkshopId id) : id(id) {}
        Tundralis::WorkshopId WorkshopId() const override { return id; }
        Tundralis::WorkshopId id;
    };

    // The trader NPC: its workshops in display order.
    class TraderStandIn : public Tundralis::ICrafterNPC {
    public:
        // Replaces the whole list. `_entries` owns the objects and `_infos` holds plain pointers
        // to them in the same order, so entry pointers taken before this call are no longer valid
        // after it.
        void SetWorkshops(const std::vector<Tundralis::WorkshopId>& workshops) {
            _entries.clear();
            _infos.clear();
            for (Tundralis::WorkshopId workshop : workshops) _entries.push_back(std::make_unique<WorkshopEntry>(workshop));
            for (const auto& entry : _entries) _infos.push_back(entry.get());
        }
        Tundralis::CrafterId CrafterId() const override { return Tundralis::CrafterId::BaseLevelUpgrades; }
        Tundralis::CrafterType CrafterType() const override { return Tundralis::CrafterType::BaseLevelUpgradesTrader; }
        const Engine::ScriptableObject* NpcSettings() const override { return &look; }
        const std::vector<const Tundralis::IWorkshopInfo*>& WorkshopsInfo() const override { return _infos; }
        // Public so that a test can change the look; NpcSettings hands out its address, which is
        // valid as long as the trader is.
        NpcStandIn look;

    private:
        std::vector<std::unique_ptr<WorkshopEntry>> _entries;
        std::vector<const Tundralis::IWorkshopInfo*> _infos;
    };

    // Reports every item as obtainable and notes which ones a row asked to be shown.
    struct ItemSource : Tundralis::IItemSource {
        bool CheckCanBeObtained(Tundralis::ItemId, const std::vector<Tundralis::IDestructibleObject*>&) const override {
            return true;
        }
        bool TryShowItemSource(Tundralis::ItemId item) override {
            shown.push_back(item);
            return true;
        }
        std::vector<Tundralis::ItemId> shown;
    };

    // Records the workshops whose craft skip was requested; the other two windows are accepted and
    // ignored.
    struct SkipWindows : Tundralis::ISkipTimeWindows {
        void ShowCraftSkip(Tundralis::WorkshopId workshop) override { crafts.push_back(workshop); }
        void ShowIdleLootSkip(Tundralis::IdleLootGeneratorGroupId) override {}
        void ShowLootDeliverySkip(const ::SerializableGuid&) override {}
        std::vector<Tundralis::WorkshopId> crafts;
    };

    // One recorded request for more items: where it came from and what was asked for.
    struct GetMore {
        std::string placement;
        std::vector<Tundralis::ItemTypeAmountPair> asked;
    };

    // Wood and Metal are the resources AddUpgrade asks for. All the upgrade items feed the same
    // BaseLevel stat, and the Bed stands out by starting at 2 where the others start at 1.
    static constexpr const char* Catalogue = R"({
        "_resources": [
            {"_id": "Wood", "_category": "Resource", "_namePlural": "Wood", "_icon": "Sprites/Items/Wood"},
            {"_id": "Metal", "_category": "Resource", "_namePlural": "Metal", "_icon": "Sprites/Items/Metal"},
            {"_id": "Rope", "_category": "Resource", "_nameSingular": "Rope", "_icon": "Sprites/Items/Rope"}],
        "_baseLevelUpgradeItems": [
            {"_id": "BaseUpgrade_Bed", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel",
             "_nameSingular": "Bed", "_icon": "Sprites/Items/Bed", "_startingLevel": 1, "_startingStatValue": 2},
            {"_id": "BaseUpgrade_Chest", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel",
             "_nameSingular": "Chest", "_icon": "Sprites/Items/Chest", "_startingLevel": 1, "_startingStatValue": 1},
            {"_id": "BaseUpgrade_Sofa", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel",
             "_nameSingular": "Sofa", "_icon": "Sprites/Items/Sofa", "_startingLevel": 1, "_startingStatValue": 1},
            {"_id": "BaseUpgrade_Armchair", "_category": "BaseLevelUpgrade", "_globalStat": "BaseLevel",
             "_nameSingular": "Armchair", "_icon": "Sprites/Items/Armchair", "_startingLevel": 1, "_startingStatValue": 1}]
    })";

    BaseLevelTraderFixture() {
        // Set first, so that whatever reads the clock during loading already sees T0.
        Engine::Clock::Set(T0);
        Tundralis::RegisterCraftingTypes(Engine::TypeRegistry::Global());
        items = LoadCatalogue(Catalogue);
        inventory = std::make_unique<Tundralis::InventoryModel>(items, nullptr,
                                                                Tundralis::MakeInventoryModelParts(items, nullptr, nullptr));
        inventory->LoadSync();
        // The extra pair of braces around the stat's fields makes the value a list with one object
        // in it; without it the JSON would hold a single object instead.
        const nlohmann::json stats = {{"_globalStats",
                                       {{{"_type", "BaseLevel"},
                                         {"_fullLabel", "Base level"},
                                         {"_longLabel", "Base lvl"},
                                         {"_shortLabel", "Lvl"},
                                         {"_icon", "Sprites/Stats/BaseLevel"}}}}};
        Engine::FieldReader statsReader(&stats, nullptr, "GlobalStats");
        statsSettings.ReadFields(statsReader);
    }
    ~BaseLevelTraderFixture() override {
        // The craft model was built over the inventory, so it goes first, and both go while the
        // test time is still in force. The device clock comes back last because the clock is
        // global and later tests share it.
        crafts.reset();
        inventory.reset();
        Engine::Clock::UseDeviceClock();
    }

    // An upgrade recipe of the workshop: `wood` Wood taken at the start, `seconds` long.
    void AddUpgrade(Tundralis::WorkshopId workshop, const char* product, int wood = 2, int seconds = 60, int statGain = 3,
                    bool maxedOut = false) {
        nlohmann::json requirements = nlohmann::json::array();
        requirements.push_back({{"_id", "Wood"}, {"_count", wood}});
        // One Metal is required whatever `wood` is, so a test that pays for a craft has to stock
        // both resources.
        requirements.push_back({{"_id", "Metal"}, {"_count", 1}});
        nlohmann::json fields = nlohmann::json::object();
        fields["_itemId"] = product;
        // The recipe's fields are read as they would be from an asset, so the workshop is written
        // by its enum name rather than as a number.
        fields["_workshopId"] = std::string(Brask::EnumName(workshop));
        fields["_duration"] = seconds;
        fields["_statGain"] = statGain;
        fields["_isMaxedOut"] = maxedOut;
        // Indexing a key that is not there yet creates it, so the nested object needs no separate
        // setup.
        fields["_requirements"]["_items"] = requirements;
        auto recipe = std::make_unique<Tundralis::GlobalStatModificatorItemCraftSettings>();
        Engine::FieldReader reader(&fields, nullptr, "Recipe");
        recipe->ReadFields(reader);
        recipes._upgradableItemCraftSettings.push_back(std::move(recipe));
    }

    // Builds the craft model over the recipes added so far.
    void Ready() {
        // AddUpgrade appends to the recipe list directly, so the lookups have to be rebuilt before
        // the craft model relies on them. A recipe added later needs another Ready, which replaces
        // the craft model and leaves contexts taken earlier with a pointer to the old one.
        recipes.RebuildLookups();
        Tundralis::CraftModel::Collaborators c;
        c.itemsSettings = items;
        crafts = std::make_unique<Tundralis::CraftModel>(recipes, *inventory, std::move(c));
        crafts->LoadSync();
    }

    Tundralis::GlobalStatsManager& Stats() {
        // The inventory returns an interface; the cast gives tests and rows the concrete manager
        // behind it, which stays the inventory's own.
        return *dynamic_cast<Tundralis::GlobalStatsManager*>(inventory->GlobalStatsManager());
    }

    Tundralis::UI::BaseLevelUpgradeItemContext RowContext() {
        Tundralis::UI::BaseLevelUpgradeItemContext c;
        // Null until Ready has run. The context holds plain pointers into the fixture and
        // callbacks that capture it, so it must not be used after the fixture is gone.
        c.crafts = crafts.get();
        c.inventory = inventory.get();
        c.items = items;
        c.recipes = &recipes;
        c.time = &time;
        c.itemSource = &itemSource;
        c.skipWindows = &skipWindows;
        c.showGetMoreItems = [this](const std::vector<Tundralis::ItemTypeAmountPair>& asked, const std::string& placement) {
            // The callback receives the items first, but GetMore lists the placement first, hence
            // the changed order.
            getMore.push_back({placement, asked});
        };
        c.stats = &Stats();
        c.statsSettings = &statsSettings;
        c.focus = [this](Tundralis::ItemId product) { focused.push_back(product); };
        return c;
    }

    // Pays for and starts the workshop's craft as another window would.
    void StartElsewhere(Tundralis::WorkshopId workshop) {
        // Ten of each covers the default recipe of 2 Wood and 1 Metal, leaving 8 and 9 in an
        // inventory that was empty. A recipe that asks for more than 10 Wood needs extra stock
        // before this call.
        inventory->Add(Tundralis::ItemId::Wood, 10, "Test");
        inventory->Add(Tundralis::ItemId::Metal, 10, "Test");
        crafts->StartCraft(workshop, "Test", "Test", false);
    }

    void Advance(double seconds) {
        // The order matters: the clock moves first so that Update sees the new time and can finish
        // crafts that are due, and the tick comes last so that its listeners read the updated
        // state. The tick is raised once however many seconds pass, so Advance(60) is one tick,
        // not sixty.
        Engine::Clock::Advance(seconds);
        crafts->Update();
        time.FrameTick.Raise(1);
    }

    const Tundralis::ItemsSettings* items = nullptr;
    // Declared before `crafts`, which is built over it, and so destroyed after it.
    Tundralis::CraftSettings recipes;
    Tundralis::GlobalStatsSettings statsSettings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    std::unique_ptr<Tundralis::CraftModel> crafts;
    Tundralis::TimeModel time;
    ItemSource itemSource;
    SkipWindows skipWindows;
    std::vector<GetMore> getMore;
    std::vector<Tundralis::ItemId> focused;
    Brask::BraskLogCapture log;
};

}  // namespace HudTests
