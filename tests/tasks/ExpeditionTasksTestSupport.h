/*
 * Provides the expedition side of the task tests: requirements, asset classes and models that hold
 * plain data, and a fixture that puts them together. The fixture's constructor registers the asset
 * types, adds three of the models and writes the asset documents; LoadWithTypes then loads the
 * settings and picks up the loaded assets. After that a test fills the public fields, and the code
 * under test reads them back through the game's interfaces. Changing a field raises no event, so a
 * test raises the events itself.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "crafting/ICraftClaimedSource.h"
#include "crafting/ICraftedItemsClaimedSource.h"
#include "crafting/IGameplayCameraFocus.h"
#include "crafting/idleloot/IProgressableLevels.h"
#include "framework/BraskLogCapture.h"
#include "framework/TextFormat.h"
#include "framework/channels/VoidEventChannelSO.h"
#include "items/GatheringToolType.h"
#include "items/inventory/CombatStat.h"
#include "items/inventory/GlobalStat.h"
#include "platform/async/NextFrame.h"
#include "sdk/analytics/IExpeditionMilestones.h"
#include "sdk/notifications/IUpgradableObjectsSettings.h"
#include "tasks/IExpeditionCrafterRequirement.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/IExpeditionSegmentsProgress.h"
#include "tasks/IExpeditionStages.h"
#include "tasks/IProgressableUpgradeSettings.h"
#include "tasks/IScavengeExit.h"
#include "tasks/expedition_tasks/IExpeditionRequirementTypeData.h"
#include "tasks/expedition_tasks/IExpeditionRequirementsList.h"
#include "tasks/expedition_tasks/IExpeditionResourceRequirement.h"
#include "tasks/expedition_tasks/IExpeditionUpgradableObjectRequirement.h"
#include "tasks/expedition_tasks/IExpeditionsCargo.h"
#include "tasks/expedition_tasks/IHuntressScavengeEvent.h"
#include "tasks/expedition_tasks/IHuntressScavenges.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"
#include "tasks/expedition_tasks/IResourceCameraTargets.h"
#include "tasks/kinds/ProgressableId.h"
#include "tests/tasks/KindsTestSupport.h"

namespace ExpeditionTasksTests {

using namespace Tundralis::Gameplay::Tasks;
namespace Exp = Tundralis::Gameplay::Expeditions;
using Tundralis::ItemId;
using Tundralis::Gameplay::ICameraFocusable;

// The same number gives the same guid, so a requirement made with id 3 is found again by Id(3).
inline SerializableGuid Id(int number) { return SerializableGuid(TasksTests::GuidText(number)); }

// ---- data requirements, one class per kind --------------------------------

class FakeRequirementBase : public Exp::IExpeditionRequirement {
public:
    explicit FakeRequirementBase(int id) : _id(Id(id)) {}
    const SerializableGuid& RequirementId() const override { return _id; }

private:
    SerializableGuid _id;
};

// The key type chooses the interface as well as the field: IRequirementWithValue of ItemId and of
// ProgressableId are unrelated bases, so a cast to one does not find an object keyed by the other.
template <typename Key>
class FakeKeyed : public FakeRequirementBase, public Exp::IRequirementWithValue<Key> {
public:
    FakeKeyed(int id, Key key, int value) : FakeRequirementBase(id), _key(key), _value(value) {}
    Key RequirementKey() const override { return _key; }
    std::int32_t Value() const override { return _value; }

private:
    Key _key;
    int _value;
};

// A class of its own and not an alias, so its typeid differs from that of FakeKeyed<ItemId> and
// FakeTypeData can hold a row for it.
class FakeResourceRequirement : public FakeKeyed<ItemId>, public Exp::IExpeditionResourceRequirement {
public:
    using FakeKeyed::FakeKeyed;
};

// Adds the crafter to a keyed requirement. The crafter sits behind a separate interface, so code
// can ask for it without knowing the key type.
template <typename Key>
class FakeAtCrafter : public FakeKeyed<Key>, public Exp::IExpeditionCrafterRequirement {
public:
    FakeAtCrafter(int id, Key key, int value, Tundralis::CrafterId crafter) : FakeKeyed<Key>(id, key, value), _crafter(crafter) {}
    Tundralis::CrafterId GetCrafterId() const override { return _crafter; }

private:
    Tundralis::CrafterId _crafter;
};

// This class and the four after it add no members. They exist to give each kind a distinct type
// for the rows of FakeTypeData.
class FakeCombatStatRequirement : public FakeAtCrafter<Tundralis::CombatStat> {
public:
    using FakeAtCrafter::FakeAtCrafter;
};
class FakeGlobalStatRequirement : public FakeAtCrafter<Tundralis::GlobalStat> {
public:
    using FakeAtCrafter::FakeAtCrafter;
};
// Keyed by ItemId as FakeResourceRequirement is, so the key alone does not tell the two apart; the
// class and the crafter do.
class FakeUpgradableItemRequirement : public FakeAtCrafter<ItemId> {
public:
    using FakeAtCrafter::FakeAtCrafter;
};
class FakeProgressableRequirement : public FakeKeyed<Tundralis::ProgressableId> {
public:
    using FakeKeyed::FakeKeyed;
};
class FakeToolRequirement : public FakeKeyed<Tundralis::GatheringToolType> {
public:
    using FakeKeyed::FakeKeyed;
};
// Carries an object id and no amount: it does not implement IRequirementWithValue, so a cast to
// that interface gives null.
class FakeObjectRequirement : public FakeRequirementBase, public Exp::IExpeditionUpgradableObjectRequirement {
public:
    FakeObjectRequirement(int id, Tundralis::UpgradableObjectId object) : FakeRequirementBase(id), _object(object) {}
    Tundralis::UpgradableObjectId UpgradableId() const override { return _object; }

private:
    Tundralis::UpgradableObjectId _object;
};

// A segment's (or an event's) requirement list.
class FakeRequirements : public Exp::IExpeditionRequirementsList {
public:
    // Builds the requirement in place and returns a reference the test may keep. The list holds
    // pointers, so when it grows the pointers move and the requirements stay where they are; the
    // reference lasts as long as the entry is in the list.
    template <typename R, typename... Args>
    R& Add(Args&&... args) {
        auto requirement = std::make_unique<R>(std::forward<Args>(args)...);
        R& ref = *requirement;
        list.push_back(std::move(requirement));
        return ref;
    }
    std::size_t RequirementsCount() const override { return list.size(); }
    // The list keeps ownership of what it returns. An index equal to or above the count throws
    // std::out_of_range instead of giving null.
    const Exp::IExpeditionRequirement* RequirementAt(std::size_t index) const override { return list.at(index).get(); }
    const Exp::IExpeditionRequirement& FindRequirementWithId(const Brask::Guid& id) const override {
        // Ids are not checked for duplicates when added; with two alike, the one added first is
        // found.
        for (const auto& requirement : list)
            if (requirement->RequirementId() == id) return *requirement;
        // The result is a reference, so there is no null to return for an unknown id, and a miss
        // has to throw.
        throw std::out_of_range(Brask::TextFormat::Format("There is no requirement for id {0}", id.ToString()));
    }
    std::vector<std::unique_ptr<Exp::IExpeditionRequirement>> list;
};

// The type-data asset: rows the test sets after loading.
class FakeTypeData : public Engine::ScriptableObject, public Exp::IExpeditionRequirementTypeData {
public:
    ENGINE_CLASS(FakeTypeData, ScriptableObject)
    struct Row {
        // An empty optional inside a row means the kind is known but has no such type, which
        // differs from having no row at all.
        std::optional<std::type_index> provider;
        std::optional<std::type_index> listener;
    };
    std::map<std::type_index, Row> rows;

    // Rows are keyed by the exact class named as Requirement. A row set for a base class is not
    // found for a class derived from it.
    template <typename Requirement, typename Provider, typename Listener = void>
    void Set() {
        Row row{std::type_index(typeid(Provider)), std::nullopt};
        if constexpr (!std::is_void_v<Listener>) row.listener = std::type_index(typeid(Listener));
        // A later Set for the same requirement replaces the whole row: setting provider and
        // listener first and then a provider alone leaves no listener.
        rows.insert_or_assign(typeid(Requirement), row);
    }
    bool TryGetProviderType(std::type_index type, std::optional<std::type_index>& provider) const override {
        // The out value is written on a miss too, so a type left over from an earlier lookup does
        // not survive. The return value says whether the row exists.
        auto found = rows.find(type);
        provider = found != rows.end() ? found->second.provider : std::nullopt;
        return found != rows.end();
    }
    bool TryGetListenerType(std::type_index type, std::optional<std::type_index>& listener) const override {
        // For a row set without a listener this returns true with an empty optional, so a caller
        // has to check both before using the type.
        auto found = rows.find(type);
        listener = found != rows.end() ? found->second.listener : std::nullopt;
        return found != rows.end();
    }
};

// A huntress scavenge event asset whose requirements the test adds.
class FakeHuntressEvent : public Engine::ScriptableObject, public Tundralis::IHuntressScavengeEvent {
public:
    ENGINE_CLASS(FakeHuntressEvent, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override {
        ScriptableObject::ReadFields(fields);
        // The id comes from the asset document's text, so a test that looks the event up needs the
        // same guid text there.
        _id = SerializableGuid(fields.String("Id"));
    }
    const SerializableGuid& Id() const override { return _id; }
    const std::string& EventName() const override { return GetName(); }
    std::size_t RequirementsCount() const override { return requirements.RequirementsCount(); }
    const Exp::IExpeditionRequirement* RequirementAt(std::size_t index) const override {
        return requirements.RequirementAt(index);
    }
    const Exp::IExpeditionRequirement& FindRequirementWithId(const Brask::Guid& id) const override {
        return requirements.FindRequirementWithId(id);
    }
    // Held as a member, with the three list methods above passing calls on to it. It starts empty
    // after loading, as ReadFields reads only the id, and the test adds to it.
    FakeRequirements requirements;

private:
    SerializableGuid _id;
};

// ---- models -------------------------------------------------------------------

// The expeditions controller as the stage tasks see it. A reload finishes
// one frame after it is asked, as the real preload does at its quickest.
class FakeExpeditionsController : public Tundralis::ModelBase,
                                  public Exp::IExpeditionStages,
                                  public Exp::IExpeditionSegmentsProgress,
                                  public Exp::IExpeditionMilestones {
public:
    // The ids are taken by value because the coroutine goes on after a frame, when the caller's
    // own objects may be gone; the copies live in the coroutine's frame.
    Engine::Task<void> ReloadChoosenData(SerializableGuid expeditionId, SerializableGuid segmentId) override {
        // Counted before the wait, while the choice is stored after it. Between the two a test
        // sees reloads at 1 and loaded still false. A second reload does not set loaded back to
        // false, so the requirements stay available during it.
        ++reloads;
        co_await Engine::NextFrame();
        chosen = {expeditionId, segmentId};
        loaded = true;
    }
    const Exp::IExpeditionRequirementsList* ChoosenSegmentRequirements() const override {
        // Null until the first reload finishes, unless the test sets loaded itself. The same list
        // is returned whichever segment was chosen.
        return loaded ? &segment : nullptr;
    }
    void RefreshExpeditionAvailability() override { ++availabilityRefreshes; }
    void ShowExpeditionsNavigationWindow(Tundralis::IModelsHolder&) override { ++windowsShown; }
    bool IsExpeditionSegmentCompleted(const Brask::Guid& expeditionId, const Brask::Guid& segmentId) const override {
        return completed.count({expeditionId.ToString(), segmentId.ToString()}) > 0;
    }
    void Complete(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) {
        // Both ids go through ToGuid before they become text, so the stored pair is formatted by
        // the same Guid::ToString that the lookup above uses.
        completed.insert({expeditionId.ToGuid().ToString(), segmentId.ToGuid().ToString()});
    }

    MilestoneEvent& ExpeditionStartedEvent() override { return started; }
    // Four milestones share one event, so raising it reaches the subscribers of all four. Only the
    // started milestone can be raised apart from the others.
    MilestoneEvent& ExpeditionLoadedEvent() override { return other; }
    MilestoneEvent& ExpeditionFailedEvent() override { return other; }
    MilestoneEvent& ExpeditionCompletedEvent() override { return other; }
    MilestoneEvent& ExpeditionEndedEvent() override { return other; }
    bool IsExpeditionActive() const override { return false; }
    std::vector<std::pair<ItemId, int>> CollectedItemsOfExpedition() const override { return {}; }
    std::int32_t CurrentExpeditionDeaths() const override { return 0; }

    FakeRequirements segment;
    bool loaded = false;
    int reloads = 0;
    int availabilityRefreshes = 0;
    int windowsShown = 0;
    std::pair<SerializableGuid, SerializableGuid> chosen;
    std::set<std::pair<std::string, std::string>> completed;
    MilestoneEvent started;
    MilestoneEvent other;
};

// Looked up without building texts, so the task-lines benchmark's changes
// count only the game's allocations.
class FakeCargo : public Tundralis::ModelBase, public Exp::IExpeditionsCargo {
public:
    struct Reserved {
        SerializableGuid expedition;
        SerializableGuid segment;
        ItemId item;
        int count;
    };
    std::vector<Reserved> reserved;
    // Sets the count and does not add to it: reserving 3 and then 5 of an item for the same
    // segment reads back as 5. This also keeps one entry per expedition, segment and item, which
    // lets the lookup stop at its first match.
    void Reserve(const SerializableGuid& expedition, const SerializableGuid& segment, ItemId item, int count) {
        for (Reserved& entry : reserved)
            if (entry.expedition == expedition && entry.segment == segment && entry.item == item) {
                entry.count = count;
                return;
            }
        reserved.push_back({expedition, segment, item, count});
    }
    std::int32_t GetCountOfReservedDataForExpedition(const SerializableGuid& expedition, const SerializableGuid& segment,
                                                     ItemId item) const override {
        for (const Reserved& entry : reserved)
            if (entry.expedition == expedition && entry.segment == segment && entry.item == item) return entry.count;
        // Nothing reserved reads as 0, the same as an entry whose count is 0.
        return 0;
    }
};

class FakeHuntress : public Tundralis::ModelBase, public Tundralis::IHuntressScavenges {
public:
    // Events are kept by the text of their guid, here and in the counts below, so a test has to
    // insert what ToString gives for that id.
    std::set<std::string> started;
    std::map<std::pair<std::string, ItemId>, int> applied;
    bool HasScavengeEventStarted(const SerializableGuid& eventId) const override {
        return started.count(eventId.ToString()) > 0;
    }
    int GetAppliedResourceCount(const Brask::Guid& eventId, ItemId item) const override {
        auto found = applied.find({eventId.ToString(), item});
        // An event and item without an entry count as 0 applied. The count does not depend on the
        // event being in started.
        return found != applied.end() ? found->second : 0;
    }
};

class FakeProgressables : public Tundralis::ModelBase, public Tundralis::IProgressableLevels {
public:
    std::map<Tundralis::ProgressableId, int> levels;
    int GetCurrentLevel(Tundralis::ProgressableId id) const override {
        auto found = levels.find(id);
        // A progressable the test has not set is at level 1, not 0, so a requirement for level 1
        // is already met at the start.
        return found != levels.end() ? found->second : 1;
    }
    // Writing to levels does not raise this; a test stores the new level first and then raises it,
    // so that listeners read the new value.
    Engine::Event<Tundralis::ProgressableId>& UpgradeClaimedEvent() override { return claimed; }
    Engine::Event<Tundralis::ProgressableId> claimed;
};

// One model answers for both claim interfaces, but the events are independent: raising one does
// not raise the other.
class FakeCraftClaims : public Tundralis::ModelBase,
                        public Tundralis::ICraftClaimedSource,
                        public Tundralis::ICraftedItemsClaimedSource {
public:
    Engine::Event<Tundralis::CrafterId>& CraftClaimed() override { return craftClaimed; }
    Engine::Event<Tundralis::WorkshopId, ItemId, int>& CraftedItemsClaimed() override { return itemsClaimed; }
    Engine::Event<Tundralis::CrafterId> craftClaimed;
    Engine::Event<Tundralis::WorkshopId, ItemId, int> itemsClaimed;
};

class FakeFocusCamera : public Tundralis::ModelBase, public Tundralis::Gameplay::IGameplayCameraFocus {
public:
    std::vector<std::vector<ICameraFocusable*>> focuses;
    // Keeps one entry per call, in call order, and drops the two flags. The entries are borrowed
    // pointers, so the objects must still exist if a test looks through them.
    void FocusObject(const std::vector<ICameraFocusable*>& objects, bool, bool) override { focuses.push_back(objects); }
};

class FakeResourceTargets : public Tundralis::ModelBase, public Tundralis::IResourceCameraTargets {
public:
    std::map<ItemId, std::vector<ICameraFocusable*>> sources;
    std::optional<std::vector<ICameraFocusable*>> GetResourceSourceTargets(ItemId item) override {
        auto found = sources.find(item);
        // An item without an entry gives no value, while an item mapped to an empty list gives a
        // list with nothing in it; a test can set up either case.
        if (found == sources.end()) return std::nullopt;
        return found->second;
    }
};

// Being a component, it can be added to a game object and found there through the interface.
class FakeScavengeExit : public Engine::Component, public Tundralis::IScavengeExit {};

// The upgradable objects' icons.
class FakeObjectIcons : public Engine::ScriptableObject, public Tundralis::IUpgradableObjectsSettings {
public:
    ENGINE_CLASS(FakeObjectIcons, ScriptableObject)
    std::map<Tundralis::UpgradableObjectId, std::string> icons;
    std::string Name(Tundralis::UpgradableObjectId) const override { return {}; }
    std::string Icon(Tundralis::UpgradableObjectId id) const override {
        auto found = icons.find(id);
        // An object without an icon gives an empty string, and the lookup leaves the map
        // unchanged.
        return found != icons.end() ? found->second : std::string();
    }
};

// The progressables' icons; no upgrades.
class FakeProgressableIcons : public Engine::ScriptableObject, public Tundralis::IProgressableUpgradeSettings {
public:
    ENGINE_CLASS(FakeProgressableIcons, ScriptableObject)
    std::map<Tundralis::ProgressableId, std::string> icons;
    const std::vector<Tundralis::ItemTypeAmountPair>* GetUpgradeForLevel(Tundralis::ProgressableId, int) const override {
        // Null stands for no upgrade, whatever the progressable or level asked for.
        return nullptr;
    }
    std::string ProgressableIcon(Tundralis::ProgressableId id) const override {
        auto found = icons.find(id);
        return found != icons.end() ? found->second : std::string();
    }
};

inline void RegisterExpeditionTasksTestTypes() {
    auto& types = Engine::TypeRegistry::Global();
    types.Register<FakeTypeData>("ExpeditionTasksTests.TypeData");
    types.Register<FakeHuntressEvent>("ExpeditionTasksTests.HuntressEvent");
    types.Register<FakeProgressableIcons>("ExpeditionTasksTests.ProgressableIcons");
    types.Register<FakeObjectIcons>("ExpeditionTasksTests.ObjectIcons");
    // The registry is shared by the whole program, so the channel type may already be there from
    // other setup; it is added only when its name is not taken.
    if (!types.Contains("Tundralis.VoidEventChannelSO"))
        types.Register<Tundralis::VoidEventChannelSO, Engine::ScriptableObject>("Tundralis.VoidEventChannelSO");
}

// The kinds fixture with the expedition side: the controller, the cargo, the
// huntress and the type-data assets of the local settings.
class ExpeditionTasksFixture : public KindsTests::KindsFixture {
protected:
    ExpeditionTasksFixture() {
        // Registered before the documents below are added, as those name their classes by these
        // strings.
        RegisterExpeditionTasksTestTypes();
        // The models holder keeps the objects; the fixture stores only their addresses, which must
        // not be used once the holder is gone.
        controller = &models.Add<FakeExpeditionsController>();
        cargo = &models.Add<FakeCargo>();
        flying = &models.Add<KindsTests::FakeFlyingResources>();
        // Two assets of one class, so a row set for expeditions does not show up among the
        // huntress rows.
        AddAsset("Settings/ExpeditionTypes", "ExpeditionTasksTests.TypeData", "{}");
        AddAsset("Settings/HuntressTypes", "ExpeditionTasksTests.TypeData", "{}");
        AddAsset("Settings/Progressables", "ExpeditionTasksTests.ProgressableIcons", "{}");
        AddAsset("Settings/UpgradableObjects", "ExpeditionTasksTests.ObjectIcons", "{}");
    }

    void LoadWithTypes() {
        // An inventory that is already set counts as loaded. The call then changes nothing, and
        // the four asset pointers stay null if they were not filled before.
        if (inventory != nullptr) return;
        // The two literals join into one run of JSON members without outer braces, each giving a
        // settings field the address of an asset added in the constructor. The comma that ends the
        // first literal is needed for the join.
        Load(R"("ExpeditionDataTypeSettings": "Settings/ExpeditionTypes", "HuntressScavengesTypeSettings": "Settings/HuntressTypes", )"
             R"("Progressables": "Settings/Progressables", "UpgradableObjects": "Settings/UpgradableObjects")");
        progressableIcons = settings->Local().Progressables<FakeProgressableIcons>();
        objectIcons = settings->Local().UpgradableObjects<FakeObjectIcons>();
        expeditionTypes = settings->Local().ExpeditionDataTypeSettings<FakeTypeData>();
        huntressTypes = settings->Local().HuntressScavengesTypeSettings<FakeTypeData>();
    }

    // A stage task asset of the test's expedition (7) and segment (8).
    std::string StageFields(bool preload, const std::string& extra = "") const {
        // Returns members without outer braces. StageFields(true) gives _preloadData as true, then
        // the guids of 7 and 8 as the expedition and segment. A non-empty extra follows after a
        // comma, so it must be complete members with no comma of its own at the start.
        return std::string(R"("_preloadData": )") + (preload ? "true" : "false") + R"(, "_expeditionId": ")" +
               TasksTests::GuidText(7) + R"(", "_segmentId": ")" + TasksTests::GuidText(8) + "\"" +
               (extra.empty() ? "" : ", " + extra);
    }

    // These two ids have to match the 7 and 8 written into StageFields, or the tasks would ask
    // about another expedition than the test sets up.
    const SerializableGuid expedition = Id(7);
    const SerializableGuid segment = Id(8);
    FakeExpeditionsController* controller = nullptr;
    FakeCargo* cargo = nullptr;
    KindsTests::FakeFlyingResources* flying = nullptr;
    // This and the three pointers after it are null until LoadWithTypes has run, so rows and icons
    // can be set only after that call.
    FakeTypeData* expeditionTypes = nullptr;
    FakeTypeData* huntressTypes = nullptr;
    FakeProgressableIcons* progressableIcons = nullptr;
    FakeObjectIcons* objectIcons = nullptr;
    Brask::BraskLogCapture log;
};

}  // namespace ExpeditionTasksTests
