#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "crafting/idleloot/IProgressableLevels.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "framework/BraskLogCapture.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/animation/Animator.h"
#include "platform/animation/RegisterPlatformAnimationTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "scavenges/RegisterScavengesTypes.h"
#include "scavenges/huntress/HuntressNpc.h"
#include "scavenges/huntress/HuntressScavengeModel.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/IProgressableWorkshop.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/LocalSettingsLoad.h"
#include "tests/support/ModelsByType.h"

namespace HuntressTests {

using Tundralis::HuntressScavengeModel;
using Tundralis::HuntressScavengeModelData;
using Tundralis::HuntressScavengeState;
using Tundralis::HuntressState;
using Tundralis::ItemId;
using Tundralis::Gameplay::HuntressNpc;

// Shared by the loaded NPC's _id field and by the events that Hunt raises, so both speak of the
// same huntress. The two uses have to stay equal.
inline const char* const HuntressId = "6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11";
// The events in list order.
inline const char* const EventA = "aaaaaaaa-0000-4000-8000-000000000001";
inline const char* const EventB = "bbbbbbbb-0000-4000-8000-000000000002";
inline const char* const EventC = "cccccccc-0000-4000-8000-000000000003";
// Requirement ids used by the default content: this one sits in event A and the next in event B,
// while event C has an empty requirement list.
inline const char* const RequirementA = "a1a1a1a1-0000-4000-8000-0000000000a1";
inline const char* const RequirementB = "b1b1b1b1-0000-4000-8000-0000000000b1";

inline Brask::Guid G(const char* text) { return Brask::Guid::Parse(text); }

// An item amount requirement as authored data writes one.
class TestRequirement : public Tundralis::Gameplay::Expeditions::IExpeditionRequirement,
                        public Tundralis::Gameplay::Expeditions::IRequirementWithValue<ItemId> {
public:
    const SerializableGuid& RequirementId() const override { return _id; }
    // The keys here must match the ones HuntressFixture::Requirement writes. The item number is
    // cast to ItemId with no range check, so Requirement(id, 2, 5) yields the item whose enum
    // value is 2 and an amount of 5.
    void ReadFields(const Engine::FieldReader& fields) override {
        _id = SerializableGuid::FromString(fields.String("_requirementId"));
        _item = static_cast<ItemId>(fields.Int("_item"));
        _value = fields.Int("_value");
    }
    ItemId RequirementKey() const override { return _item; }
    std::int32_t Value() const override { return _value; }

private:
    SerializableGuid _id;
    // Undefined and 0 hold only until ReadFields has run.
    ItemId _item = ItemId::Undefined;
    std::int32_t _value = 0;
};

// A progressable's station, as far as the locker switches it.
class TestWorkshop : public Engine::Component, public Tundralis::IProgressableWorkshop {
public:
    ENGINE_CLASS(TestWorkshop, Component)
    bool IsInteractable() const override { return _interactable; }
    // Stores the flag and nothing more, so a test sees the last value that was switched in through
    // IsInteractable.
    void SetInteractionState(bool enabled) override { _interactable = enabled; }

private:
    // Starts interactable, so a test that expects true should first see it become false, or it
    // proves nothing.
    bool _interactable = true;
};

// Levels the test sets; 1 for one never upgraded.
class FakeProgressables : public Tundralis::ModelBase, public Tundralis::IProgressableLevels {
public:
    // Looks the id up by its numeric value. With levels[22] = 2 it returns 2 for progressable 22
    // and still 1 for an id that has no entry. An entry of 0 is returned as 0, not as the default.
    int GetCurrentLevel(Tundralis::ProgressableId id) const override {
        const auto it = levels.find(static_cast<int>(id));
        return it != levels.end() ? it->second : 1;
    }
    Engine::Event<Tundralis::ProgressableId>& UpgradeClaimedEvent() override { return claimed; }
    // Keyed by the integer value of the ProgressableId. Writing here raises nothing; a test that
    // wants listeners to hear of an upgrade must set the level first and then raise claimed
    // itself.
    std::map<int, int> levels;
    Engine::Event<Tundralis::ProgressableId> claimed;
};

// The huntress controllers: her "State" and three poses, the truck's "TruckOn" and two.
inline std::string HuntressController() {
    // All three states share one clip, so poses differ by state name only. The JSON lists no
    // transitions between them, and Work_On_Car is the pose at load.
    return R"({"name": "Huntress", "parameters": [{"name": "State", "type": "Int"}], "layers": [{"name": "Base Layer",
        "defaultState": "Work_On_Car", "states": [{"name": "Work_On_Car", "clip": "animation/Still.json"},
        {"name": "Attention", "clip": "animation/Still.json"}, {"name": "Sitting_In_Truck", "clip": "animation/Still.json"}]}]})";
}
inline std::string TruckController() {
    // As with the huntress, both states play the same clip and no transitions are listed. The
    // truck starts in STruck_in.
    return R"({"name": "Truck", "parameters": [{"name": "TruckOn", "type": "Bool"}], "layers": [{"name": "Base Layer",
        "defaultState": "STruck_in", "states": [{"name": "STruck_in", "clip": "animation/Still.json"},
        {"name": "STruck_out", "clip": "animation/Still.json"}]}]})";
}

// Three events: A (no unlock), B (the huntress's progressable 22 at level 2),
// C (no unlock); the item catalogue with fuel; the huntress in her scene on
// request; the generator and the model over them.
class HuntressFixture : public SpineTests::SpineFixture {
protected:
    // Wood and Metal are the ids that the default events name under _resourcesToCollect.
    static constexpr const char* Catalogue = R"({
        "_resources": [
            {"_id": "Wood", "_category": "Resource", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
            {"_id": "Metal", "_category": "Resource", "_namePlural": "Metal", "_icon": "Sprites/Metal"}],
        "_currencies": [{"_id": "Fuel", "_category": "Currency", "_namePlural": "Fuel", "_icon": "Sprites/Fuel"}]
    })";

    // Prepares what outlives a single test, the type registry and the static caches, and writes
    // the animation files that LoadHuntress refers to. Settings and models are not built here, so
    // a test can still choose its events.
    HuntressFixture() {
        Tundralis::ItemIdHelper::ResetCachedIds();
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformAnimationTypes(types);
        Engine::RegisterPlatformRenderTypes(types);
        Engine::RegisterPlatformCameraTypes(types);
        Engine::RegisterPlatformPhysicsTypes(types);
        Tundralis::RegisterItemsTypes(types);
        Tundralis::RegisterSettingsTypes(types);
        Tundralis::RegisterScavengesTypes(types);
        // The registry is global while the fixture is constructed anew for each test, so the test
        // types are registered only when an earlier test has not done so already.
        if (!types.Contains("Tests.Huntress.Requirement"))
            types.Register<TestRequirement, Tundralis::Gameplay::Expeditions::IExpeditionRequirement>(
                "Tests.Huntress.Requirement");
        if (!types.Contains("Tests.Huntress.Workshop")) types.Register<TestWorkshop>("Tests.Huntress.Workshop");
        ReadySaving();
        // The scene objects registry is static, so entries and the pause flag from an earlier test
        // would otherwise carry over into this one.
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
        host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
        host.WriteContent("animation/Huntress.controller.json", HuntressController());
        host.WriteContent("animation/Truck.controller.json", TruckController());
    }
    // Takes things down in the reverse order of their building: the model goes before the
    // generator, and the generator before the inventory it was constructed on. The null checks
    // cover tests that never called LoadSettings or MakeModel. Asset handles are released only
    // after the settings and models are gone.
    ~HuntressFixture() override {
        if (model != nullptr) model->Dispose();
        model.reset();
        if (generator != nullptr) generator->Dispose();
        generator.reset();
        inventory.reset();
        settings.reset();
        Tundralis::SceneObjectsRegistry::Clear();
        for (auto& handle : _handles) handle.Release();
        Tundralis::ItemIdHelper::ResetCachedIds();
    }

    // Only id gets quotes here; unlock, requirements and resources are pasted in as raw JSON.
    // Passing "null" therefore writes a JSON null, and "[]" an empty list. Price 3 and duration 60
    // are the same for every event made this way.
    static std::string Event(const char* id, const std::string& unlock, const std::string& requirements,
                             const std::string& resources = R"([{"_id": "Wood", "_amount": 6}])") {
        return std::string(R"({"_id": ")") + id + R"(", "_scavengeEventName": "Hunt", "_scavengePrice": 3,
            "_scavengeDuration": 60, "_unlockRequirement": )" + unlock + R"(, "_resourcesToCollect": )" + resources +
               R"(, "_scavengeRequirements": )" + requirements + "}";
    }
    // Returns a single object, not a list, so callers add the brackets themselves.
    // Requirement(RequirementB, 2, 1) ends in "_item": 2, "_value": 1, followed by the two braces
    // that close the fields and the object.
    static std::string Requirement(const char* id, int item, int value) {
        return std::string(R"({"$type": "Tests.Huntress.Requirement", "fields": {"_requirementId": ")") + id +
               R"(", "_item": )" + std::to_string(item) + R"(, "_value": )" + std::to_string(value) + "}}";
    }

    // The content with the default events, or `events` (address -> fields) listed in that order.
    void WriteContent(std::vector<std::pair<std::string, std::string>> events = {}) {
        // An empty argument means the default events, so this method cannot write an event list
        // that is empty.
        if (events.empty()) {
            // FakeProgressables reports level 1 until told otherwise, so event B starts one level
            // short of this requirement. A test meets it with progressables.levels[22] = 2.
            const std::string levelTwo =
                R"({"$type": "Tundralis.HuntressScavengeEvent+ProgressableLevelUnlockRequirement",
                    "fields": {"_progressableId": 22, "_requiredLevel": 2}})";
            events = {{"Huntress/A", Event(EventA, "null", "[" + Requirement(RequirementA, 2, 5) + "]")},
                      {"Huntress/B", Event(EventB, levelTwo, "[" + Requirement(RequirementB, 2, 1) + "]",
                                           R"([{"_id": "Metal", "_amount": 2}, {"_id": "Wood", "_amount": 0}])")},
                      {"Huntress/C", Event(EventC, "null", "[]")}};
        }
        std::vector<SettingsTests::TestAsset> assets;
        std::string list;
        // Each event becomes an asset of its own, and its quoted address joins the list. The
        // defaults give "Huntress/A", "Huntress/B", "Huntress/C", which fixes the order of the
        // events.
        for (const auto& [address, fields] : events) {
            assets.push_back({address, "Tundralis.HuntressScavengeEvent", fields});
            list += (list.empty() ? "\"" : ", \"") + address + "\"";
        }
        assets.push_back({"Settings/Huntress", "Tundralis.HuntressScavengesData", "{\"_scavenges\": [" + list + "]}"});
        assets.push_back({"Settings/Items", "Tundralis.ItemsSettings", Catalogue});
        // The local collection points to the item and huntress settings by address, so these
        // strings must equal the addresses pushed just above.
        assets.push_back({"Settings/Local", "Tundralis.LocalSettingsCollection",
                          R"({"Items": "Settings/Items", "HuntressScavengesData": "Settings/Huntress"})"});
        SettingsTests::WriteSettingsContent(host, assets);
    }

    void LoadSettings() {
        // A fatal failure in the loader returns from here before the null settings or inventory
        // can be dereferenced. It returns from this method only, so a test that must stop as well
        // wraps its own call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NO_FATAL_FAILURE(
            Tests::LoadLocalSettingsAndInventory(host, catalogue, _handles, collection, settings, inventory));
        generator = std::make_unique<Tundralis::LootDeliveryGeneratorModel>(*inventory,
                                                                             Tundralis::LootDeliveryGeneratorModel::Collaborators{});
        generator->LoadSync();
        // MakeModel passes this set to the model, so every collaborator has to be added before
        // MakeModel is called.
        models.Add(*settings);
        models.Add(*inventory);
        models.Add(*generator);
        models.Add(progressables);
    }

    // The huntress, her body (renderer and collider), her truck and `extraObjects` (",{...}, ...").
    HuntressNpc* LoadHuntress(const std::string& extraObjects = "") {
        // References between objects are written as scene paths, such as "Huntress/Body", so
        // renaming an object means changing each path that names it. extraObjects is appended
        // directly after the truck and must bring its own leading comma, for example ,{"name":
        // "Locker", "components": [{"$type": "Tests.Huntress.Workshop"}]}.
        const std::string document = std::string(R"({"objects": [{"name": "Huntress", "components": [
            {"$type": "Engine.Animator", "fields": {"controller": "animation/Huntress.controller.json"}},
            {"$type": "Tundralis.Gameplay.HuntressAnimationHandler", "fields": {"_huntressNpc": "Huntress"}},
            {"$type": "Tundralis.Gameplay.HuntressNpc", "fields": {"_id": ")") + HuntressId + R"(", "_animator": "Huntress",
             "_view": "Huntress/Body", "_interactions": [], "_animationHandler": "Huntress", "_truckAnimationHandler": "Truck",
             "_meshRenderer": "Huntress/Body", "_colliders": ["Huntress/Body", "Huntress/Feet"]}}],
            "children": [{"name": "Body", "components": [{"$type": "Engine.MeshRenderer"}, {"$type": "Engine.BoxCollider"}]},
                         {"name": "Feet", "components": [{"$type": "Engine.BoxCollider"}]}]},
            {"name": "Truck", "components": [
            {"$type": "Engine.Animator", "fields": {"controller": "animation/Truck.controller.json"}},
            {"$type": "Tundralis.Gameplay.HuntressTruckAnimationHandler", "fields": {"_truckAnimator": "Truck"}}]})" +
                                     extraObjects + "]}";
        host.WriteContent("scenes/Huntress.json", document);
        // The scene name matches the file just written. A further call overwrites the file and
        // points scene and huntress at the newly loaded objects.
        scene = &host.GetRuntime().LoadScene("Huntress");
        huntress = scene->FindByPath("Huntress")->GetComponent<HuntressNpc>();
        return huntress;
    }

    HuntressScavengeModel& MakeModel() {
        // make_unique constructs the new model before the assignment destroys the old one, so the
        // old one is disposed first and the two are not active together.
        if (model != nullptr) model->Dispose();
        model = std::make_unique<HuntressScavengeModel>(models);
        // Drops the ids reported by a previous model, so prepared holds only what the new one
        // announces.
        prepared.clear();
        // Subscribing before LoadSync means that events prepared during loading are recorded too.
        preparedSubscription = Engine::Subscription(model->OnNewScavengeEventPrepared,
                                                    [this](const Brask::Guid& id) { prepared.push_back(id.ToString()); });
        model->LoadSync();
        return *model;
    }

    // The state of an event's record; None when it has none.
    HuntressScavengeState StateOf(const char* event) const {
        const HuntressScavengeModelData::ScavengeEventProgressData* record = nullptr;
        // The record pointer is read only when the lookup succeeds. A record whose own state is
        // None gives the same answer as no record, so this method cannot tell the two apart.
        return model->Data().TryGetDataById(G(event), record) ? record->State : HuntressScavengeState::None;
    }
    std::string Current() const { return model->CurrentScavengeEventId().ToString(); }

    // One whole hunt through the generator's events.
    void Hunt() {
        // Raises the events directly in the order started, finished, claimed. No generation is run
        // and no duration has to pass, so what follows comes from the listeners alone.
        const SerializableGuid id(HuntressId);
        generator->StartedGenerating.Raise(id);
        generator->FinishedGenerating.Raise(id);
        generator->Claimed.Raise(id);
    }

    // Needs LoadHuntress first, as does TruckAnimator, since both go through pointers that are
    // null until then.
    Engine::Animator* HuntressAnimator() const { return huntress->Animator(); }
    Engine::Animator* TruckAnimator() const { return scene->FindByPath("Truck")->GetComponent<Engine::Animator>(); }
    // Her body's renderer and both colliders, as "on"/"off"/"mixed".
    std::string Body() const {
        Engine::GameObject* body = scene->FindByPath("Huntress/Body");
        const bool renderer = body->GetComponent<Engine::MeshRenderer>()->IsEnabled();
        const bool collider = body->GetComponent<Engine::BoxCollider>()->IsEnabled();
        const bool feet = scene->FindByPath("Huntress/Feet")->GetComponent<Engine::BoxCollider>()->IsEnabled();
        // Anything short of full agreement is "mixed": a disabled renderer with both colliders
        // still enabled gives "mixed", not "off". The feet collider is the second entry in the
        // NPC's _colliders, so a change that reached only the first one shows up here.
        if (renderer && collider && feet) return "on";
        if (!renderer && !collider && !feet) return "off";
        return "mixed";
    }

    // host is inherited, so it already exists when this initializer runs.
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    // Filled in by LoadSettings and not deleted by the fixture.
    Tundralis::LocalSettingsCollection* collection = nullptr;
    std::unique_ptr<Tundralis::SettingsModel> settings;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    std::unique_ptr<Tundralis::LootDeliveryGeneratorModel> generator;
    FakeProgressables progressables;
    Tests::ModelsByType models;
    std::unique_ptr<HuntressScavengeModel> model;
    // Ids from OnNewScavengeEventPrepared as text, in the order they were raised, repeats
    // included.
    std::vector<std::string> prepared;
    Engine::Subscription preparedSubscription;
    Engine::Scene* scene = nullptr;
    HuntressNpc* huntress = nullptr;
    Brask::BraskLogCapture brask;

private:
    // Filled during LoadSettings and released one by one in the destructor.
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace HuntressTests
