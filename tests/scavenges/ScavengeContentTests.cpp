/*
 * Checks what a scavenge level puts into its scene: object groups that change from visit to visit,
 * story objects tied to the visit number, enemies, and loot caches with their contents. The toggle
 * functions take the content together with what they depend on, so a test can supply its own
 * random draw or attempt number. Level settings go through a handler to the spawn model; for loot
 * caches the spawn model's event brings each placed entity back to the handler, which rolls its
 * loot. Random draws come from one global generator, so tests whose outcome depends on it seed it
 * first.
 */
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "scavenges/content/DiggableLootCacheDropBundle.h"
#include "scavenges/content/EnemyCountScavengeSetting.h"
#include "scavenges/content/IFriendshipUpgrades.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IProgressableAbilityModifiers.h"
#include "scavenges/content/IStateChangeableBehaviourOwner.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "scavenges/content/LootboxCacheScavengeSetting.h"
#include "scavenges/content/ScavengeDynamicContent.h"
#include "scavenges/IEntitiesSpawnModel.h"
#include "scavenges/ScavengeModel.h"
#include "spine/spawn/ISpawnableEntity.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tests/scavenges/ScavengesFixture.h"

namespace ScavengesTests {
namespace ScavengeContentTestsLocal {

using Tundralis::ObjectsRandomToggleGroup;
using Tundralis::ObjectsStoryToggleGroup;
using Tundralis::ScavengeDynamicContent;
using Tundralis::ScavengeModel;
using Tundralis::ScavengeObjects;

// A scavenge of the Park's first level is running (attempt counted).
class ScavengeContentTest : public ScavengesFixture {
protected:
    void StartPark() {
        Load();
        inventory->Add(ItemId::Fuel, 100, "Test");
        scavenges->StartScavenge(Level(ScavengeType::Park, 0), nullptr);
        switching->Dispose();
        // A failed ASSERT returns only from this helper, not from the test that called it.
        ASSERT_TRUE(scavenges->IsScavengeActive());
    }

    // The guid names the group and is also the key under which its last shown index is recorded,
    // so groups within a test need different ones.
    ObjectsRandomToggleGroup* Group(const std::string& guid, int objects) {
        std::vector<ScavengeObjects*> alternatives;
        for (int i = 0; i < objects; ++i)
            alternatives.push_back(
                Engine::GameObject::Create(guid + "/" + std::to_string(i))->AddComponent<ScavengeObjects>());
        auto* group = Engine::GameObject::Create(guid)->AddComponent<ObjectsRandomToggleGroup>();
        group->Configure(guid, alternatives);
        return group;
    }

    // Gives the index of the active alternative, or -1 when none is active. A second active one
    // fails the test without stopping it, and the later index is returned.
    static int Shown(const ObjectsRandomToggleGroup& group) {
        int shown = -1;
        for (size_t i = 0; i < group.GetScavengeObjects().size(); ++i)
            if (group.GetScavengeObjects()[i]->GetGameObject()->IsActiveSelf()) {
                EXPECT_EQ(shown, -1) << "one object shown";
                shown = static_cast<int>(i);
            }
        return shown;
    }

    // One arrival in the scene. The draw is bound to the engine's generator, so a seed set earlier
    // decides the outcome, and the result is recorded in scavenges for the next visit to avoid.
    void Visit(ScavengeDynamicContent& content) {
        ScavengeModel::SetUpRandomlyToggledObjects(content, *scavenges, [](int min, int max) { return Engine::Random::Range(min, max); });
    }
};

TEST_F(ScavengeContentTest, AGroupOfTwoAlternatesFromVisitToVisitAndRecordsItsIndexUnderSceneAndGroup) {
    StartPark();
    Engine::Random::InitState(7);
    ObjectsRandomToggleGroup* pair = Group("pair", 2);
    // With a single object there is nothing to switch to, so the rule against repeats must not
    // leave the group empty.
    ObjectsRandomToggleGroup* single = Group("single", 1);
    auto* content = Engine::GameObject::Create("Content")->AddComponent<ScavengeDynamicContent>();
    content->Configure({pair, single}, {});
    // Another scene's record of the same group does not count.
    scavenges->RecordLastShownObject(Scene::E2_Scav_Diner, "pair", 0);

    std::vector<int> shown;
    for (int visit = 0; visit < 6; ++visit) {
        Visit(*content);
        shown.push_back(Shown(*pair));
        EXPECT_EQ(Shown(*single), 0);
        // Starts at a value no group can show, so a lookup that returned true without writing
        // would be noticed.
        int recorded = -1;
        ASSERT_TRUE(scavenges->GetLastShownObjectIndex(Scene::E2_Scav_Park, "pair", recorded));
        EXPECT_EQ(recorded, shown.back());
    }
    // With only two objects, no repeat means strict alternation, such as 0, 1, 0, 1.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "visit " << i;
}

TEST_F(ScavengeContentTest, AGroupOfThreeNeverRepeatsAndReachesBothOthers) {
    StartPark();
    Engine::Random::InitState(3);
    ObjectsRandomToggleGroup* three = Group("three", 3);
    auto* content = Engine::GameObject::Create("Content")->AddComponent<ScavengeDynamicContent>();
    content->Configure({three}, {});
    std::map<int, std::map<int, int>> next;  // shown -> next shown -> times
    // The first visit has no record to avoid and only supplies the starting point for the
    // comparison below.
    Visit(*content);
    int previous = Shown(*three);
    for (int visit = 0; visit < 200; ++visit) {
        Visit(*content);
        const int now = Shown(*three);
        ASSERT_NE(now, previous);
        ++next[previous][now];
        previous = now;
    }
    // From each of the three objects exactly two others can follow, for example 1 or 2 after 0. A
    // size of 2 therefore shows that the choice stays random and does not just step through the
    // list.
    for (const auto& [from, to] : next) EXPECT_EQ(to.size(), 2u) << "after " << from;
}

// A record can be larger than the group it belongs to. Here 5 is stored for a group of two, and
// both objects must stay available.
TEST_F(ScavengeContentTest, AStoredIndexBeyondTheGroupBlocksNothing) {
    StartPark();
    ObjectsRandomToggleGroup* pair = Group("pair", 2);
    auto* content = Engine::GameObject::Create("Content")->AddComponent<ScavengeDynamicContent>();
    content->Configure({pair}, {});
    scavenges->RecordLastShownObject(Scene::E2_Scav_Park, "pair", 5);
    // The draw ignores the bounds it is given and yields 1, which is the second object as long as
    // neither has been ruled out.
    std::vector<int> draws = {1};
    ScavengeModel::SetUpRandomlyToggledObjects(*content, *scavenges, [&](int, int) { return draws.back(); });
    EXPECT_EQ(Shown(*pair), 1);
}

struct StoryCase {
    const char* name;
    // Counted from 1, so 1 is the first visit.
    int attempt;
    bool firstVisitOnly;
    bool fromSecondVisit;
};

// Found by GoogleTest through argument-dependent lookup; without it a failing case would be
// printed as raw bytes.
void PrintTo(const StoryCase& c, std::ostream* out) { *out << c.name; }

class StoryGroups : public ScavengeContentTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryGroups, ShowTheirObjectsOnTheVisitsTheirRangeNames) {
    StartPark();
    Engine::GameObject* first = Engine::GameObject::Create("FirstVisitOnly");
    Engine::GameObject* later = Engine::GameObject::Create("FromSecondVisit");
    auto* group = Engine::GameObject::Create("Story")->AddComponent<ObjectsStoryToggleGroup>();
    // Both ends of a range count as inside. Attempt 1 matches only 1 to 1, and attempt 2 is
    // already the first value of 2 to 999, so the two objects are never shown together.
    group->SetObjectsData({{Engine::Ref<Engine::GameObject>(first), Tundralis::CountRange(1, 1)},
                           {Engine::Ref<Engine::GameObject>(later), Tundralis::CountRange(2, 999)}});
    auto* content = Engine::GameObject::Create("Content")->AddComponent<ScavengeDynamicContent>();
    content->Configure({}, {group});
    // The attempt is passed in directly, so the one counted by StartPark has no influence here.
    ScavengeModel::SetUpStoryToggledObjects(*content, GetParam().attempt);
    EXPECT_EQ(first->IsActiveSelf(), GetParam().firstVisitOnly);
    EXPECT_EQ(later->IsActiveSelf(), GetParam().fromSecondVisit);
}

INSTANTIATE_TEST_SUITE_P(Scavenges, StoryGroups,
                         ::testing::Values(StoryCase{"FirstVisit", 1, true, false},
                                           StoryCase{"SecondVisit", 2, false, true},
                                           StoryCase{"TenthVisit", 10, false, true}),
                         [](const ::testing::TestParamInfo<StoryCase>& info) { return std::string(info.param.name); });

// ---- the level's content settings ----

class FakeSpawn : public Tundralis::ModelBase, public Tundralis::IEntitiesSpawnModel {
public:
    void SpawnSingleEntity(const std::string& type, const std::string& subType,
                           const std::vector<std::string>& params) override {
        // The request is recorded before the event is raised, so it is in the list even when a
        // listener reacts to the placed entity.
        spawned.push_back(type + "/" + subType);
        spawnParams.push_back(params);
        // Listeners run inside this call, so a loot cache gets its loot before the spawn request
        // returns.
        if (makeEntity) placed.Raise(makeEntity());
    }
    Engine::Event<Tundralis::EntitiesSpawnSystem::ISpawnableEntity&>& EntitySpawnedEvent() override { return placed; }
    const std::vector<Tundralis::EntitiesSpawnSystem::ISpawnableEntity*>* GetEntitiesByType(std::type_index) const override {
        return nullptr;
    }
    std::vector<std::string> spawned;
    std::vector<std::vector<std::string>> spawnParams;
    // What the spawn places, when the test gives one.
    std::function<Tundralis::EntitiesSpawnSystem::ISpawnableEntity&()> makeEntity;
    Engine::Event<Tundralis::EntitiesSpawnSystem::ISpawnableEntity&> placed;
};

class UnknownSetting : public Tundralis::IScavengeSetting {
public:
    // A name that leads to no handler. Applying such a setting logs an error, and passing it to
    // the loot cache handler spawns nothing.
    std::string HandlerType() const override { return "Tests.NoSuchHandler"; }
    void ReadFields(const Engine::FieldReader&) override {}
};

struct CountCase {
    const char* name;
    int min;
    int max;
};

void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class EnemyCounts : public ScavengeContentTest, public ::testing::WithParamInterface<CountCase> {};

// Collects the counts seen over 40 seeds and compares them with the whole range. For 2 to 4 the
// set must be exactly {2, 3, 4}, so neither a missing bound nor a count outside the range can
// pass.
TEST_P(EnemyCounts, SpawnANumberFromTheRangeBothBoundsIncluded) {
    Load();
    TasksTests::FakeModels models;
    FakeSpawn& spawn = models.Add<FakeSpawn>();
    Tundralis::ScavengeLevelSettings level;
    auto enemies = std::make_shared<Tundralis::EnemyCountScavengeSetting>();
    enemies->Configure("Wolf", "Grey", Tundralis::CountRange(GetParam().min, GetParam().max));
    // The unknown setting comes first, so the enemies appear only if the loop goes on after the
    // failure.
    level._settingInstances = {std::make_shared<UnknownSetting>(), enemies};
    std::set<size_t> counts;
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        // Both records are cleared for each seed. Otherwise the spawned entities would add up
        // across seeds, and the second round would already find two errors instead of one.
        spawn.spawned.clear();
        brask.Clear();
        ScavengeModel::ApplySettingInstances(level, models);
        counts.insert(spawn.spawned.size());
        for (const std::string& entity : spawn.spawned) EXPECT_EQ(entity, "Wolf/Grey");
        ASSERT_EQ(brask.Count(Engine::LogLevel::Error), 1u) << "the unknown handler is logged and skipped";
        EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error, "Tests.NoSuchHandler"));
    }
    std::set<size_t> expected;
    // For 0 to 0 this gives {0}, which matches because an empty spawn list also enters its size.
    for (int count = GetParam().min; count <= GetParam().max; ++count) expected.insert(static_cast<size_t>(count));
    EXPECT_EQ(counts, expected);
}

INSTANTIATE_TEST_SUITE_P(Scavenges, EnemyCounts,
                         ::testing::Values(CountCase{"NoneToNone", 0, 0}, CountCase{"TwoToFour", 2, 4},
                                           CountCase{"ExactlyThree", 3, 3}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

}  // namespace ScavengeContentTestsLocal
}  // namespace ScavengesTests

namespace ScavengesTests {
namespace ScavengeContentTestsLocal {

class Dog : public Tundralis::ICompanionScavengeCaches {
public:
    bool hasCount = false;
    int count = 0;
    bool TryGetScavengeAttemptsCount(int& out) override {
        // Written even when the result is false, so a caller has to go by the return value and not
        // by the number.
        out = count;
        return hasCount;
    }
    void RefreshLootCaches() override {}
    void ValidateScavengePossibility() override {}
    bool WasCompanionScavengeButtonHinted() const override { return false; }
    void OnGameLoaded() override {}
};

// Three things decide the count in order: no caches at all while the flag is false, then the dog's
// own count if it has one, then the level's range.
TEST(ScavengeLootCaches, NoneBeforeTheDogThenTheDogsCountOverTheLevelsRange) {
    Tundralis::LootboxCacheScavengeSetting setting;
    // Equal bounds make the draw certain, so no seed is needed.
    setting.Configure("StateChangableObjectEntity", "LootCache", Tundralis::CountRange(2, 2));
    using Handler = Tundralis::LootboxCacheScavengeSettingHandler;
    Dog dog;
    EXPECT_EQ(Handler::CacheCount(setting, false, &dog), 0) << "the dog's spawn task is not done";
    EXPECT_EQ(Handler::CacheCount(setting, true, nullptr), 2);
    // The dog reports no count but still writes 0. The result must be 2 from the range, which
    // would fail if that 0 were used.
    EXPECT_EQ(Handler::CacheCount(setting, true, &dog), 2) << "no remote range for the scene";
    dog.hasCount = true;
    dog.count = 5;
    EXPECT_EQ(Handler::CacheCount(setting, true, &dog), 5);
}

// ---- the caches' loot roll ----

using Tundralis::DiggableLootCacheDrop;
using Tundralis::DiggableLootCacheDropBundle;
using Tundralis::ItemId;
using Tundralis::ItemTypeAmountPair;

// Turns loot into one comparable line such as "Wood 2, Metal 5", with "nothing" for an empty list.
// The separator is added only once the text has content.
std::string Text(const std::vector<ItemTypeAmountPair>& items) {
    std::string text;
    for (const ItemTypeAmountPair& pair : items)
        text += (text.empty() ? "" : ", ") + Tundralis::ItemIdText(pair.Id()) + " " + std::to_string(pair.Amount());
    return text.empty() ? "nothing" : text;
}

// Usual loot: Wood 2 and Metal 5; rare loot: Gems 1.
DiggableLootCacheDropBundle Bundle(bool withUsual = true, bool withRare = true) {
    DiggableLootCacheDropBundle bundle;
    std::vector<DiggableLootCacheDrop> usual;
    std::vector<DiggableLootCacheDrop> rare;
    // One drop with two items, so a roll gives both together. As each list holds at most one drop,
    // the seed cannot change which drop is picked from it.
    if (withUsual) usual.emplace_back(std::vector<ItemTypeAmountPair>{{ItemId::Wood, 2}, {ItemId::Metal, 5}});
    if (withRare) rare.emplace_back(std::vector<ItemTypeAmountPair>{{ItemId::Gems, 1}});
    bundle.Set(std::move(usual), std::move(rare));
    return bundle;
}

struct RollCase {
    const char* name;
    bool withUsual;
    bool withRare;
    // In percent: 0 never gives rare loot and 100 does so whenever the rare list has an entry.
    float chance;
    // 1 leaves the amounts unchanged. 20 adds 20 percent and rounds up, so Wood goes from 2 to 2.4
    // and then 3, while Metal goes from 5 to exactly 6.
    float multiplier;
    const char* loot;
    // The expected value of the out flag, which tells which list the loot really came from.
    bool rare;
};

void PrintTo(const RollCase& c, std::ostream* out) { *out << c.name; }

class LootRolls : public ::testing::TestWithParam<RollCase> {};

TEST_P(LootRolls, TheChancePicksTheListAndTheFriendshipBonusGrowsTheAmounts) {
    const RollCase& c = GetParam();
    const DiggableLootCacheDropBundle bundle = Bundle(c.withUsual, c.withRare);
    Brask::BraskLogCapture log;
    for (int seed = 1; seed <= 20; ++seed) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        // Starts as the opposite of the expected value, so a roll that never writes the flag
        // fails.
        bool rare = !c.rare;
        EXPECT_EQ(Text(bundle.GetDropBasedOnChances(rare, c.chance, c.multiplier)), c.loot) << "seed " << seed;
        EXPECT_EQ(rare, c.rare) << "seed " << seed;
    }
    const bool empty = std::string(c.loot) == "nothing";
    // An empty table logs one error per roll, 20 over the 20 seeds. Falling back from an empty
    // rare list is normal and logs none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), empty ? 20u : 0u);
    if (empty) {
        EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, DiggableLootCacheDropBundle::NoDropsError));
    }
}

// The chances of 0 and 100 and the single drop per list make each result independent of the seed.
// In the fallback case the flag is false in spite of the full chance, because usual loot was
// given.
INSTANTIATE_TEST_SUITE_P(
    Scavenges, LootRolls,
    ::testing::Values(RollCase{"NoSniffingUpgradeGivesTheUsualLoot", true, true, 0.0f, 1.0f, "Wood 2, Metal 5", false},
                      RollCase{"AFullChanceGivesTheRareLoot", true, true, 100.0f, 1.0f, "Gems 1", true},
                      RollCase{"AnEmptyRareListFallsBackToTheUsualLoot", true, false, 100.0f, 1.0f, "Wood 2, Metal 5", false},
                      RollCase{"TheFriendshipBonusRoundsUp", true, true, 0.0f, 20.0f, "Wood 3, Metal 6", false},
                      RollCase{"AnEmptyTableLogsAndGivesNothing", false, false, 50.0f, 20.0f, "nothing", false}),
    [](const ::testing::TestParamInfo<RollCase>& info) { return std::string(info.param.name); });

TEST(ScavengeLootCaches, AHalfChanceGivesBothListsOverManyRolls) {
    const DiggableLootCacheDropBundle bundle = Bundle();
    Engine::Random::InitState(7u);
    int rares = 0;
    for (int roll = 0; roll < 400; ++roll) {
        bool rare = false;
        bundle.GetDropBasedOnChances(rare, 50.0f, 1.0f);
        rares += rare ? 1 : 0;
    }
    // At 50 percent, 400 rolls average 200 rares with a standard deviation of 10, so the limits
    // lie five deviations away on either side. The fixed seed makes the count repeatable.
    EXPECT_GT(rares, 150);
    EXPECT_LT(rares, 250);
}

// Follows one setting from JSON to spawn requests. The base drops become the usual list and the
// big drops the rare one, with their order kept.
TEST(ScavengeLootCaches, TheTableIsReadFromTheLevelsSetting) {
    const nlohmann::json document = nlohmann::json::parse(R"({
        "_stateChangeableObjectParams": {"_stateChangeableObjectType": "StateChangableObjectEntity",
                                         "_stateChangeableObjectSubType": "LootCache",
                                         "_spawnParams": ["Tundralis.DiggableLootCache"]},
        "_countRange": {"_min": 1, "_max": 3},
        "_diggableLootCacheDropBundle": {
            "_basePossibleDrops": [{"_drop": [{"_id": "Wood", "_amount": 4}]}, {"_drop": [{"_id": "Metal", "_amount": 1}]}],
            "_bigPossibleDrops": [{"_drop": [{"_id": "Gems", "_amount": 2}]}]}})");
    Engine::FieldReader reader(&document, nullptr, "Caches");
    Tundralis::LootboxCacheScavengeSetting setting;
    setting.ReadFields(reader);
    const DiggableLootCacheDropBundle& bundle = setting.DiggableLootCacheDropBundle();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(bundle.BasePossibleDrops().size(), 2u);
    EXPECT_EQ(Text(bundle.BasePossibleDrops()[1].Drop()), "Metal 1");
    ASSERT_EQ(bundle.BigPossibleDrops().size(), 1u);
    EXPECT_EQ(Text(bundle.BigPossibleDrops()[0].Drop()), "Gems 2");
    const Tundralis::StateChangeableObjectScavengeSettingsParams& params = setting.StateChangeableObjectParams();
    EXPECT_EQ(params.StateChangeableObjectType(), "StateChangableObjectEntity");
    EXPECT_EQ(params.StateChangeableObjectSubType(), "LootCache");
    EXPECT_EQ(params.SpawnParams(), std::vector<std::string>{"Tundralis.DiggableLootCache"});

    // What it names is what is spawned, as many as the range gives.
    FakeSpawn spawn;
    Engine::Random::InitState(3u);
    // Without a dog the count is drawn from the setting's range, here 1 to 3, which is why only
    // limits are checked below.
    Tundralis::LootboxCacheScavengeSettingHandler::SpawnDiggableLootCaches(setting, spawn, nullptr);
    ASSERT_GE(spawn.spawned.size(), 1u);
    ASSERT_LE(spawn.spawned.size(), 3u);
    EXPECT_EQ(spawn.spawned[0], "StateChangableObjectEntity/LootCache");
    // The spawn parameters must arrive unchanged with each request, next to the type and subtype.
    EXPECT_EQ(spawn.spawnParams[0], std::vector<std::string>{"Tundralis.DiggableLootCache"});
}

// A spawned loot cache: the entity and its loot behaviour, recording what it was given.
class LootCache : public Tundralis::EntitiesSpawnSystem::ISpawnableEntity,
                  public Tundralis::IStateChangeableBehaviourOwner,
                  public Tundralis::IStateChangeableObjectBehaviour,
                  public Tundralis::ILootCacheBehaviour {
public:
    // False makes an object that can be spawned and owns behaviours but has no loot behaviour to
    // offer.
    explicit LootCache(bool isCache) : _isCache(isCache) {}
    // ISpawnableEntity
    bool IsReadyToRelease() const override { return false; }
    void SetIsReadyToRelease(bool) override {}
    Engine::Transform& transform() override { return _object->GetTransform(); }
    void OnEntitySpawned() override {}
    void OnEntityReleased() override {}
    // the behaviour owner: a cache's behaviour is its loot behaviour, another object has none
    Tundralis::IStateChangeableObjectBehaviour* StateChangeableObjectBehaviour() const override {
        // The getter is const but has to return a pointer that can be changed, and this object is
        // its own behaviour, hence the cast.
        return _isCache ? const_cast<LootCache*>(this) : nullptr;
    }
    // IStateChangeableObjectBehaviour
    bool IsUpgraded() const override { return false; }
    void SetIsUpgraded(bool) override {}
    bool TryStartInteract() override { return false; }
    void ForceInteractWindow() override {}
    void EndInteraction() override {}
    Engine::Event<bool>& StateChangeRequested() override { return _stateChange; }
    Brask::UICore::UIOwner* UIOwner() const override { return nullptr; }
    void Dispose() override {}
    void OnLoadedWithAllStateFinished() override {}
    // ILootCacheBehaviour
    void SetLootCacheDrop(const std::vector<ItemTypeAmountPair>& items, bool isRareDrop) override {
        journal.push_back("loot " + Text(items) + (isRareDrop ? " (rare)" : ""));
    }
    void LootCacheSpawned() override { journal.push_back("spawned"); }
    Engine::Transform* DogDiggingTransform() const override { return nullptr; }
    Engine::Transform* DogWaitingForPettingTransform() const override { return nullptr; }
    Engine::Collider* InteractionCollider() const override { return nullptr; }
    bool IsClaimed() const override { return false; }
    Tundralis::StateChangeableObject* Changable() const override { return nullptr; }
    void OnDiggedUp() override { journal.push_back("dug up"); }
    Engine::Event<Tundralis::StateChangeableObject&>& LootClaimed() override { return _claimed; }

    // Calls in the order they arrived, so tests can see that the loot is set before the cache is
    // told it has spawned.
    std::vector<std::string> journal;

private:
    bool _isCache;
    Engine::GameObject* _object = Engine::GameObject::Create("Cache");
    Engine::Event<bool> _stateChange;
    Engine::Event<Tundralis::StateChangeableObject&> _claimed;
};

struct DogBed : Tundralis::ModelBase, Tundralis::IProgressableAbilityModifiers {
    float GetMaxModifierOfModifyAbility(Tundralis::ProgressableId id, Tundralis::ProgressableAbilityUnlockType type) const override {
        // Answers only for this exact pair. A handler that asked for another ability would get a
        // chance of 0 and so the usual loot.
        return id == Tundralis::ProgressableId::DogBedLevel && type == Tundralis::ProgressableAbilityUnlockType::UpgradeSniffAbility
                   ? sniffing
                   : 0.0f;
    }
    // Used as the rare loot chance in percent; 0 keeps the loot to the usual list.
    float sniffing = 0.0f;
};

struct Friendship : Tundralis::ModelBase, Tundralis::IFriendshipUpgrades {
    float GetUpgradeMultiplier(Tundralis::FriendshipableObjectId object, Tundralis::FriendshipUpgradeType type) const override {
        // Other questions get 1, the value that leaves amounts unchanged.
        return object == Tundralis::FriendshipableObjectId::DogCompanion &&
                       type == Tundralis::FriendshipUpgradeType::HiddenCacheLootModifier
                   ? bonus
                   : 1.0f;
    }
    float bonus = 1.0f;
};

struct Session : Tundralis::ModelBase, Tundralis::IGameplaySessionTasks {
    Tundralis::Gameplay::Tasks::Task* CurrentTask() const override { return nullptr; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override { return none; }
    int LatestReachedTaskIndex() const override { return 0; }
    bool CanSpawnCompanion(Tundralis::FriendshipableObjectId companion) const override {
        // Allows only the dog, so asking about another companion is refused even while the switch
        // is on.
        return dogCanBeHere && companion == Tundralis::FriendshipableObjectId::DogCompanion;
    }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*>& CurrentTaskChangedEvent() override {
        return changed;
    }
    bool dogCanBeHere = true;
    // Exists because CurrentTaskSettings returns a reference and needs a list that lives as long
    // as the session.
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> none;
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*> changed;
};

class LootCacheSpawns : public ScavengeContentTest {
protected:
    // The members declared below are initialised before this body runs, so spawn and caches are
    // ready for use here.
    LootCacheSpawns() {
        setting = std::make_shared<Tundralis::LootboxCacheScavengeSetting>();
        setting->Configure("StateChangableObjectEntity", "LootCache", Tundralis::CountRange(2, 2), Bundle());
        level._settingInstances = {setting};
        spawn.makeEntity = [this]() -> Tundralis::EntitiesSpawnSystem::ISpawnableEntity& {
            // The new cache is owned by the fixture, and the reference goes straight to the spawn
            // event.
            return caches.emplace_back(true);
        };
    }

    // Must stay above the references that follow, since members are initialised in order of
    // declaration and each of them is bound to an object added here.
    TasksTests::FakeModels models;
    FakeSpawn& spawn = models.Add<FakeSpawn>();
    Session& session = models.Add<Session>();
    DogBed& dogBed = models.Add<DogBed>();
    Friendship& friendship = models.Add<Friendship>();
    std::shared_ptr<Tundralis::LootboxCacheScavengeSetting> setting;
    Tundralis::ScavengeLevelSettings level;
    // A deque keeps references to earlier elements valid when it grows at the end, and it does not
    // move them, so a cache handed out stays where it is.
    std::deque<LootCache> caches;
};

TEST_F(LootCacheSpawns, EachSpawnedCacheRollsItsLootWithTheDogBedsChanceAndTheFriendshipsBonus) {
    dogBed.sniffing = 100.0f;
    friendship.bonus = 100.0f;
    // There is no companion model in models, so the count comes from the setting's range of 2 to
    // 2.
    ScavengeModel::ApplySettingInstances(level, models);
    ASSERT_EQ(caches.size(), 2u);
    // The full chance picks the rare list with Gems 1, and a bonus of 100 percent doubles it to 2.
    for (const LootCache& cache : caches) EXPECT_EQ(cache.journal, (std::vector<std::string>{"loot Gems 2 (rare)", "spawned"}));

    // Spawned later by anything else: not this setting's loot.
    LootCache later(true);
    // Raised after the handler has finished its own spawning. It must have stopped listening by
    // then, or it would roll loot for entities it never asked for.
    spawn.placed.Raise(later);
    EXPECT_TRUE(later.journal.empty());
}

TEST_F(LootCacheSpawns, OnlyALootCacheSettingSpawnsCachesAndTheDogsCountWins) {
    Dog dog;
    dog.hasCount = true;
    dog.count = 4;
    Tundralis::LootboxCacheScavengeSettingHandler::SpawnDiggableLootCaches(*setting, spawn, &dog);
    // Four from the dog instead of the two that the range would give.
    EXPECT_EQ(spawn.spawned, std::vector<std::string>(4, "StateChangableObjectEntity/LootCache"));
    UnknownSetting other;
    Tundralis::LootboxCacheScavengeSettingHandler::SpawnDiggableLootCaches(other, spawn, &dog);
    // Still four: a setting of another type is ignored, although the dog has a count to offer.
    EXPECT_EQ(spawn.spawned.size(), 4u);
}

TEST_F(LootCacheSpawns, WithoutTheDogNothingSpawnsAndOtherEntitiesAreLeftAlone) {
    // The session decides whether the dog can be in this scavenge; if not, the handler asks for no
    // caches at all.
    session.dogCanBeHere = false;
    ScavengeModel::ApplySettingInstances(level, models);
    EXPECT_TRUE(spawn.spawned.empty());
    LootCache later(true);
    spawn.placed.Raise(later);
    EXPECT_TRUE(later.journal.empty()) << "the handler does not stay listening";

    session.dogCanBeHere = true;
    // From here on the spawned objects offer no loot behaviour, so the handler receives null from
    // them and has to pass them by.
    spawn.makeEntity = [this]() -> Tundralis::EntitiesSpawnSystem::ISpawnableEntity& { return caches.emplace_back(false); };
    ScavengeModel::ApplySettingInstances(level, models);
    // Exactly two also shows that the first half, without the dog, created no entity.
    ASSERT_EQ(caches.size(), 2u);
    EXPECT_TRUE(caches[0].journal.empty()) << "an object without a loot-cache behaviour gets no loot";
}

}  // namespace ScavengeContentTestsLocal
}  // namespace ScavengesTests
