/*
 * Checks how enemy classes get their display names, and how spawn parameters and setting overrides
 * act on a live enemy. Names are looked up by class, climbing to a base where the class has none
 * of its own, so the name tests need registered types but no spawned object. The later tests share
 * a fixture that builds one enemy with two extra test components, then hands it to parameters and
 * overrides and reads component flags or health back. Settings have to be edited before the spawn,
 * because the enemy works from a config object of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemySettingOverrides.h"
#include "combat/enemies/EnemyTypes.h"
#include "combat/enemies/IEnemySpawnBehaviours.h"
#include "combat/spawn/EntitySpawnParams.h"
#include "spine/spawn/LootCache.h"
#include "spine/spawn/SimpleObjectType.h"
#include "framework/ArgumentError.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/TypeRegistry.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemySubTypesTestsLocal {

// A designer's class derived from an enemy sub-type without names of its own.
class AlphaWolf : public WolfEnemyNormal {
public:
    ENGINE_CLASS(AlphaWolf, WolfEnemyNormal)
};
// An enemy sub-type nobody named.
class NamelessEnemy : public EnemyType {
public:
    ENGINE_CLASS(NamelessEnemy, EnemyType)
};

// The early return guards the two test classes alone, so a second call does not register their
// names again. The platform and combat registrations run on each call and so have to bear being
// repeated.
void RegisterTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformBtTypes(types);
    Tundralis::RegisterCombatTypes(types);
    if (types.Contains("Tests.AlphaWolf")) return;
    types.Register<AlphaWolf>("Tests.AlphaWolf");
    types.Register<NamelessEnemy>("Tests.NamelessEnemy");
}

struct NamesCase {
    std::string name;
    std::type_index type;
    // Singular and plural are both spelled out, so an irregular or odd plural is compared letter
    // for letter.
    std::string singular;
    std::string plural;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }

class DisplayNames : public ::testing::TestWithParam<NamesCase> {
protected:
    DisplayNames() { RegisterTypes(); }
};

TEST_P(DisplayNames, ComeFromTheClassOrItsNearestNamedEnemyBase) {
    EXPECT_EQ(EnemyType::GetSingular(GetParam().type), GetParam().singular);
    EXPECT_EQ(EnemyType::GetPlural(GetParam().type), GetParam().plural);
}

// The cases are built before any fixture has registered a type, which works because typeid needs
// no registry. AlphaWolf expects "Wolf" and "Wolves", taken from further up its chain.
INSTANTIATE_TEST_SUITE_P(
    EnemySubTypes, DisplayNames,
    ::testing::Values(NamesCase{"CorruptedWolf", typeid(WolfEnemyCorrupted), "Corrupted Wolf", "Corrupted Wolves"},
                      NamesCase{"DumbWolfKeepsItsSpelling", typeid(WolfEnemyStupid), "Dumb Wolf", "Dumb Wolfs"},
                      NamesCase{"FeralGhoul", typeid(FeralEnemy), "Feral Ghoul", "Feral Ghouls"},
                      NamesCase{"DerivedWithoutOwnNames", typeid(AlphaWolf), "Wolf", "Wolves"}),
    [](const auto& info) { return Tests::CaseName(info.param.name); });

// Two refusals with different exceptions: a class outside the EnemyType family is a bad argument,
// while an enemy class without names up to the root is a logic error. The second message quotes
// the registered name, so NamelessEnemy has to be in the registry.
TEST(EnemySubTypeNames, AClassThatIsNoEnemySubTypeOrHasNoNamesIsRefused) {
    RegisterTypes();
    try {
        EnemyType::GetSingular(typeid(LootCache));
        FAIL() << "a loot cache has no enemy names";
    } catch (const Brask::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Type must derive from EnemyType");
        EXPECT_EQ(error.ParamName(), "t");
    }
    try {
        EnemyType::GetPlural<NamelessEnemy>();
        FAIL() << "no names anywhere up the chain";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Type Tests.NamelessEnemy is missing [EnemyDisplayNames] on itself or a base EnemyType.");
    }
}

// ---- parameters and overrides on a spawned enemy ----

// The wandering behaviour a designer puts on an enemy: inactive until a parameter asks for it.
class TestWandering : public EnemyComponent, public IEnemyWanderingSetup {
public:
    ENGINE_CLASS(TestWandering, EnemyComponent)
    void Init(InitValues& values) override {
        EnemyComponent::Init(values);
        // Keeps the enemy passed at initialisation, so a test can tell that activation also
        // initialised the component.
        initialisedFor = values.enemy;
    }
    // Counts calls instead of setting a flag, so a second configuration would show as 2.
    void SetUpWanderConfig() override { ++configured; }
    Enemy* initialisedFor = nullptr;
    int configured = 0;
};

// Has no behaviour of its own; the interface marks it as a pack member, and the test reads just
// its active flag.
class TestPackMember : public EnemyComponent, public IWolfPackMember {
public:
    ENGINE_CLASS(TestPackMember, EnemyComponent)
};

class SpawnedEnemyTest : public ::testing::Test {
protected:
    SpawnedEnemyTest() {
        RegisterTypes();
        settings.Edit()._baseHp = 200.0f;
        player = MakePlayer(glm::vec3(10.0f, 0.0f, 0.0f));
    }
    // Builds and initialises the enemy on request, not in the constructor, so a test can change
    // the settings first. The lambda runs inside MakeEnemy before the enemy component is added.
    // Wandering is left inactive at start-up and the pack member is made active, so each parameter
    // has a state to flip.
    Enemy& Spawned() {
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree, {}, [this](Engine::GameObject& object) {
            wandering = object.AddComponent<TestWandering>();
            pack = object.AddComponent<TestPackMember>();
            pack->SetActiveAtStartup(true);
        });
        enemy->Init(player, &settings);
        return *enemy;
    }

    Tests::TestHost host;
    WolfSettings settings;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    TestWandering* wandering = nullptr;
    TestPackMember* pack = nullptr;
    FakeModels models;
};

TEST_F(SpawnedEnemyTest, BehaviourParametersActOnEnemiesAndLeaveOtherEntitiesAlone) {
    Spawned();
    ASSERT_FALSE(wandering->IsComponentActive());
    WanderingEnemy().ResolveParam(*enemy, models);
    EXPECT_TRUE(wandering->IsComponentActive());
    EXPECT_EQ(wandering->initialisedFor, enemy);
    EXPECT_EQ(wandering->configured, 1);

    ASSERT_TRUE(pack->IsComponentActive());
    ExcludeWolfFromPackParam().ResolveParam(*enemy, models);
    EXPECT_FALSE(pack->IsComponentActive());

    // A loot cache given the wandering parameter: nothing to act on, nothing breaks.
    auto* cache = Engine::GameObject::Create("Cache")->AddComponent<TestCreature>();
    // TestCreature stands for an entity that is no enemy; the count staying at 1 shows that the
    // first enemy was not configured again either.
    WanderingEnemy().ResolveParam(*cache, models);
    EXPECT_EQ(wandering->configured, 1);
}

// The factor works on the present values, not on the base: 200 x 0.5 = 100, then 100 x 0.5 = 50.
// The counter staying at 0 pins that an override raises no HealthChanged, so listeners do not take
// it for damage.
TEST_F(SpawnedEnemyTest, AHealthOverrideScalesMaximumAndCurrentHealthEachTimeItIsApplied) {
    Spawned();
    Tundralis::Gameplay::Health* health = enemy->HealthComponent();
    ASSERT_FLOAT_EQ(health->Max(), 200.0f);
    int changes = 0;
    Engine::Subscription counting(health->HealthChanged(), [&changes](float) { ++changes; });
    EnemyHealthOverride half(0.5f);
    half.ApplyOverride(models, *enemy);
    EXPECT_FLOAT_EQ(health->Max(), 100.0f);
    EXPECT_FLOAT_EQ(health->Current(), 100.0f);
    half.ApplyOverride(models, *enemy);
    EXPECT_FLOAT_EQ(health->Max(), 50.0f);
    EXPECT_FLOAT_EQ(health->Current(), 50.0f);
    EXPECT_EQ(changes, 0);
}

// The factors are chosen so that each mistake gives another number: 200 x 1.5 = 300 for the
// military entry alone, 100 for the default entry alone and 150 for both.
TEST_F(SpawnedEnemyTest, TheMilitaryThemeParameterAppliesOnlyTheMilitaryOverrides) {
    EnemySettings::ThemeOverrides themes(2);
    themes[0].Theme = EnemiesTheme::Default;
    themes[0]._overrides = {std::make_shared<EnemyHealthOverride>(0.5f)};
    themes[1].Theme = EnemiesTheme::Military;
    themes[1]._overrides = {std::make_shared<EnemyHealthOverride>(1.5f)};
    settings.SetOverridesPerTheme(themes);
    Spawned();
    EnemyTheme_Military_Param().ResolveParam(*enemy, models);
    EXPECT_FLOAT_EQ(enemy->HealthComponent()->Max(), 300.0f);
}

}  // namespace EnemySubTypesTestsLocal
}  // namespace CombatTests
