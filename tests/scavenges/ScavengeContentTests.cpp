#include <map>
#include <string>
#include <vector>

#include "combat/IEntitiesSpawnModel.h"
#include "platform/core/Random.h"
#include "scavenges/ScavengeModel.h"
#include "companion/ICompanionScavengeCaches.h"
#include "scavenges/content/EnemyCountScavengeSetting.h"
#include "scavenges/content/LootboxCacheScavengeSetting.h"
#include "scavenges/content/ScavengeDynamicContent.h"
#include "tests/scavenges/ScavengesFixture.h"

namespace ScavengesTests {
namespace {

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
        ASSERT_TRUE(scavenges->IsScavengeActive());
    }

    ObjectsRandomToggleGroup* Group(const std::string& guid, int objects) {
        std::vector<ScavengeObjects*> alternatives;
        for (int i = 0; i < objects; ++i)
            alternatives.push_back(
                Engine::GameObject::Create(guid + "/" + std::to_string(i))->AddComponent<ScavengeObjects>());
        auto* group = Engine::GameObject::Create(guid)->AddComponent<ObjectsRandomToggleGroup>();
        group->Configure(guid, alternatives);
        return group;
    }

    static int Shown(const ObjectsRandomToggleGroup& group) {
        int shown = -1;
        for (size_t i = 0; i < group.GetScavengeObjects().size(); ++i)
            if (group.GetScavengeObjects()[i]->GetGameObject()->IsActiveSelf()) {
                EXPECT_EQ(shown, -1) << "one object shown";
                shown = static_cast<int>(i);
            }
        return shown;
    }

    void Visit(ScavengeDynamicContent& content) {
        ScavengeModel::SetUpRandomlyToggledObjects(content, *scavenges, [](int min, int max) { return Engine::Random::Range(min, max); });
    }
};

TEST_F(ScavengeContentTest, AGroupOfTwoAlternatesFromVisitToVisitAndRecordsItsIndexUnderSceneAndGroup) {
    StartPark();
    Engine::Random::InitState(7);
    ObjectsRandomToggleGroup* pair = Group("pair", 2);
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
        int recorded = -1;
        ASSERT_TRUE(scavenges->GetLastShownObjectIndex(Scene::E2_Scav_Park, "pair", recorded));
        EXPECT_EQ(recorded, shown.back());
    }
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "visit " << i;
}

TEST_F(ScavengeContentTest, AGroupOfThreeNeverRepeatsAndReachesBothOthers) {
    StartPark();
    Engine::Random::InitState(3);
    ObjectsRandomToggleGroup* three = Group("three", 3);
    auto* content = Engine::GameObject::Create("Content")->AddComponent<ScavengeDynamicContent>();
    content->Configure({three}, {});
    std::map<int, std::map<int, int>> next;  // shown -> next shown -> times
    Visit(*content);
    int previous = Shown(*three);
    for (int visit = 0; visit < 200; ++visit) {
        Visit(*content);
        const int now = Shown(*three);
        ASSERT_NE(now, previous);
        ++next[previous][now];
        previous = now;
    }
    for (const auto& [from, to] : next) EXPECT_EQ(to.size(), 2u) << "after " << from;
}

TEST_F(ScavengeContentTest, AStoredIndexBeyondTheGroupBlocksNothing) {
    StartPark();
    ObjectsRandomToggleGroup* pair = Group("pair", 2);
    auto* content = Engine::GameObject::Create("Content")->AddComponent<ScavengeDynamicContent>();
    content->Configure({pair}, {});
    scavenges->RecordLastShownObject(Scene::E2_Scav_Park, "pair", 5);
    std::vector<int> draws = {1};
    ScavengeModel::SetUpRandomlyToggledObjects(*content, *scavenges, [&](int, int) { return draws.back(); });
    EXPECT_EQ(Shown(*pair), 1);
}

struct StoryCase {
    const char* name;
    int attempt;
    bool firstVisitOnly;
    bool fromSecondVisit;
};

void PrintTo(const StoryCase& c, std::ostream* out) { *out << c.name; }

class StoryGroups : public ScavengeContentTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryGroups, ShowTheirObjectsOnTheVisitsTheirRangeNames) {
    StartPark();
    Engine::GameObject* first = Engine::GameObject::Create("FirstVisitOnly");
    Engine::GameObject* later = Engine::GameObject::Create("FromSecondVisit");
    auto* group = Engine::GameObject::Create("Story")->AddComponent<ObjectsStoryToggleGroup>();
    group->SetObjectsData({{Engine::Ref<Engine::GameObject>(first), Tundralis::CountRange(1, 1)},
                           {Engine::Ref<Engine::GameObject>(later), Tundralis::CountRange(2, 999)}});
    auto* content = Engine::GameObject::Create("Content")->AddComponent<ScavengeDynamicContent>();
    content->Configure({}, {group});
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
                           const std::vector<std::string>&) override {
        spawned.push_back(type + "/" + subType);
    }
    std::vector<std::string> spawned;
};

class UnknownSetting : public Tundralis::IScavengeSetting {
public:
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

TEST_P(EnemyCounts, SpawnANumberFromTheRangeBothBoundsIncluded) {
    Load();
    TasksTests::FakeModels models;
    FakeSpawn& spawn = models.Add<FakeSpawn>();
    Tundralis::ScavengeLevelSettings level;
    auto enemies = std::make_shared<Tundralis::EnemyCountScavengeSetting>();
    enemies->Configure("Wolf", "Grey", Tundralis::CountRange(GetParam().min, GetParam().max));
    level._settingInstances = {std::make_shared<UnknownSetting>(), enemies};
    std::set<size_t> counts;
    for (int seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(static_cast<std::uint32_t>(seed));
        spawn.spawned.clear();
        brask.Clear();
        ScavengeModel::ApplySettingInstances(level, models);
        counts.insert(spawn.spawned.size());
        for (const std::string& entity : spawn.spawned) EXPECT_EQ(entity, "Wolf/Grey");
        ASSERT_EQ(brask.Count(Engine::LogLevel::Error), 1u) << "the unknown handler is logged and skipped";
        EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error, "Tests.NoSuchHandler"));
    }
    std::set<size_t> expected;
    for (int count = GetParam().min; count <= GetParam().max; ++count) expected.insert(static_cast<size_t>(count));
    EXPECT_EQ(counts, expected);
}

INSTANTIATE_TEST_SUITE_P(Scavenges, EnemyCounts,
                         ::testing::Values(CountCase{"NoneToNone", 0, 0}, CountCase{"TwoToFour", 2, 4},
                                           CountCase{"ExactlyThree", 3, 3}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScavengesTests

namespace ScavengesTests {
namespace {

class Dog : public Tundralis::ICompanionScavengeCaches {
public:
    bool hasCount = false;
    int count = 0;
    bool TryGetScavengeAttemptsCount(int& out) override {
        out = count;
        return hasCount;
    }
    void RefreshLootCaches() override {}
};

TEST(ScavengeLootCaches, NoneBeforeTheDogThenTheDogsCountOverTheLevelsRange) {
    Tundralis::LootboxCacheScavengeSetting setting;
    setting.Configure("StateChangableObjectEntity", "LootCache", Tundralis::CountRange(2, 2));
    using Handler = Tundralis::LootboxCacheScavengeSettingHandler;
    Dog dog;
    EXPECT_EQ(Handler::CacheCount(setting, false, &dog), 0) << "the dog's spawn task is not done";
    EXPECT_EQ(Handler::CacheCount(setting, true, nullptr), 2);
    EXPECT_EQ(Handler::CacheCount(setting, true, &dog), 2) << "no remote range for the scene";
    dog.hasCount = true;
    dog.count = 5;
    EXPECT_EQ(Handler::CacheCount(setting, true, &dog), 5);
}

}  // namespace
}  // namespace ScavengesTests
