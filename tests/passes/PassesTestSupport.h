#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "items/inventory/InventoryModelPartsFactory.h"
#include "passes/BattlePassSettings.h"
#include "passes/PassModelBase.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tests/items/ItemsTestSupport.h"

namespace PassesTests {

// The story as the passes read it: no task objects, only GUIDs.
class Story final : public Tundralis::IGameplaySessionTasks {
public:
    using Task = Tundralis::Gameplay::Tasks::Task;

    Task* CurrentTask() const override { return nullptr; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        return _none;
    }
    int LatestReachedTaskIndex() const override { return 0; }
    const std::string& LatestReachedTaskGuid() const override { return latest; }
    // The latest reached task does not count as completed until Reach moves on from it.
    bool CheckTaskCompleted(const std::string& guid) const override { return completed.count(guid) > 0; }
    Engine::Event<Task*, Task*>& CurrentTaskChangedEvent() override { return changed; }
    Engine::Event<>* TaskBuildCompletedEvent() override { return &built; }

    // The story moves on to the task.
    void Reach(const std::string& guid) {
        // The first task has no predecessor to complete. After Reach("a") and Reach("b"),
        // completed holds "a" and latest is "b".
        if (!latest.empty()) completed.insert(latest);
        latest = guid;
        // Raised last, so that a subscriber asking for the latest or completed tasks already sees
        // the new state. Both arguments are null because there are no task objects here.
        changed.Raise(nullptr, nullptr);
    }

    std::string latest;
    std::set<std::string> completed;
    Engine::Event<Task*, Task*> changed;
    Engine::Event<> built;

private:
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> _none;
};

// A catalogue with the pass tokens, a resource, a currency and two snowbike skins.
inline const char* const PassesCatalogue = R"({
    "_resources": [{"_id": "Wood", "_namePlural": "Wood"}],
    "_currencies": [{"_id": "Gems", "_category": "Currency"}],
    "_tokens": [{"_id": "DailyMissionsToken", "_category": "Token"},
                {"_id": "BattlePassToken", "_category": "Token"},
                {"_id": "ScavengePassResourceToken", "_category": "Token"},
                {"_id": "ScavengePassSnowmobileToken", "_category": "Token"}],
    "_snowbikeSkinSettingsList": [
        {"_id": "SnowbikeSkin_Speeder", "_category": "Equipment", "_equipmentType": "SnowBikeSkin",
         "_equipmentSlot": "SnowbikeSkin"},
        {"_id": "SnowbikeSkin_Military", "_category": "Equipment", "_equipmentType": "SnowBikeSkin",
         "_equipmentSlot": "SnowbikeSkin"}]
})";

// Text that does not parse, or that ReadJson refuses, throws out of this helper. ReadJson needs no
// qualifier, as it is found through the namespace of its settings argument.
inline Tundralis::BattlePassSettings ReadPass(const std::string& text) {
    Tundralis::BattlePassSettings settings;
    ReadJson(nlohmann::json::parse(text), settings);
    return settings;
}

// The inventory over a small catalogue, the clock pinned and the save store fresh.
class PassesFixture : public ItemsTests::InventoryFixture {
protected:
    // 2025-10-09 08:53:20 UTC.
    static constexpr std::int64_t kNow = 1760000000;
    static constexpr std::int64_t kDay = 86400;

    PassesFixture() {
        Engine::Clock::Set(kNow);
        items = LoadCatalogue(PassesCatalogue);
        inventory = std::make_unique<Tundralis::InventoryModel>(
            items, [] { return nullptr; }, Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        inventory->LoadSync();
        // The equipment's first load names the sniper parts this catalogue leaves out.
        errors.Clear();
    }
    // The clock is shared by the whole process, so a pinned time left behind would carry over into
    // later tests.
    ~PassesFixture() override { Engine::Clock::UseDeviceClock(); }

    // The settings are passed on by address and must live as long as the returned bundle is used.
    // The ids and the gate are copied, so temporaries will do for them.
    Tundralis::PassCollaborators Collaborators(const Tundralis::BattlePassSettings& settings,
                                               std::vector<std::string> ids, const std::string& gate) {
        Tundralis::PassCollaborators c;
        c.inventory = inventory.get();
        c.time = &time;
        c.settings = &settings;
        c.passIds = std::move(ids);
        // The written return type matters: without it the lambda would return a fresh copy of the
        // string. As it stands, the reference points at the lambda's own copy and is good for as
        // long as that callable exists.
        c.gateTask = [gate]() -> const std::string& { return gate; };
        c.rewardContext.inventoryModel = inventory.get();
        c.rewardContext.items = items;
        return c;
    }

    // The skins of that id the equipment holds.
    size_t Owned(Tundralis::ItemId id) const {
        // Counting needs the concrete manager. If the inventory gives none, or one of another
        // class, the answer is 0 rather than a crash.
        auto* manager = dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
        return manager != nullptr ? manager->GetAllEquipmentWithId(id).size() : 0;
    }

    const Tundralis::ItemsSettings* items = nullptr;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    Tundralis::TimeModel time;
    Story story;
    // Members are built before the constructor's body runs, so the capture is already listening
    // while the inventory loads.
    ItemsTests::ItemsLogCapture errors;
};

}  // namespace PassesTests
