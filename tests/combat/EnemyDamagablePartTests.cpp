/*
 * Checks how a hit zone on an enemy scales damage and which zone answers a precise hit with a
 * toast. The fixture registers the types, builds one wolf from settings with a multiplier list,
 * and puts a recording toast presenter into the model holder. A test then hangs a fresh zone under
 * the wolf, sends a base damage of 10 through it and fires its extra events against that holder.
 * The scaling comes from the enemy linked to the zone, so a zone without one leaves the damage as
 * it is.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/enemies/EnemyDamagablePart.h"
#include "crafting/views/IToastPresenter.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "spine/models/ModelBase.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/combat/EnemyTestSupport.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace EnemyDamagablePartTestsLocal {

// The HUD's toasts as a model of the holder.
class RecordingToasts : public Tundralis::ModelBase, public Tundralis::UI::IToastPresenter {
public:
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// A spawned wolf whose settings double head hits and halve leg hits; nothing for the torso.
class DamagablePartTest : public ::testing::Test {
public:
    DamagablePartTest() {
        Engine::RegisterPlatformBtTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
        settings.Edit()._baseHp = 100.0f;
        // The head is listed twice on purpose: a base of 10 must come out as 20, from the 2.0
        // entry, and not as 90 from the later 9.0.
        settings.SetDmgMultPerParts({{typeid(EnemyHeadDamagable), 2.0f}, {typeid(EnemyLegDamagable), 0.5f},
                                     {typeid(EnemyHeadDamagable), 9.0f}});
        player = MakePlayer(glm::vec3(10.0f, 0.0f, 0.0f));
        enemy = MakeEnemy<Enemy>("Wolf", ContractTree);
        enemy->InjectModels(nullptr, &drops, nullptr);
        enemy->Init(player, &settings);
        models.Add(toasts);
    }

    // The zone's object is a child of the fixture's wolf even when the owner is null, so the case
    // without an enemy differs only in the link set here.
    template <typename T>
    T* Zone(Enemy* owner) {
        auto* zone = Engine::GameObject::Create("Zone", &enemy->GetGameObject()->GetTransform())->AddComponent<T>();
        zone->SetEnemy(owner);
        return zone;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Tests::TestHost host;
    WolfSettings settings;
    Character* player = nullptr;
    Enemy* enemy = nullptr;
    RecordingDrops drops;
    RecordingToasts toasts;
    FakeModels models;
};

struct PartCase {
    std::string name;
    // A factory and not a finished zone, because the cases are built before the fixture that has
    // to supply the enemy exists.
    std::function<EnemyDamagablePart*(DamagablePartTest&)> make;
    float expectedDamage;  // of a base damage of 10
    bool headshot;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes.
void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

class PartKind : public DamagablePartTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartKind, ScalesDamageByItsKindAndOnlyTheHeadReactsToAPreciseHit) {
    EnemyDamagablePart* zone = GetParam().make(*this);
    EXPECT_FLOAT_EQ(zone->GetDamageForPart(10.0f), GetParam().expectedDamage);
    zone->ResolveAdditionalEvents(models, glm::vec3(0.0f));
    // Comparing the whole list also catches a second toast from the head or a stray one from
    // another zone.
    EXPECT_EQ(toasts.shown, GetParam().headshot ? std::vector<std::string>{"Headshot"} : std::vector<std::string>{});
}

// The last case keeps the two effects apart: with no enemy the damage stays 10, yet the toast
// still appears. The closing lambda makes the test names, so case names must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Enemies, PartKind,
    ::testing::Values(
        // The first entry for a kind wins.
        PartCase{"HeadDoubles", [](DamagablePartTest& t) -> EnemyDamagablePart* { return t.Zone<EnemyHeadDamagable>(t.enemy); },
                 20.0f, true},
        PartCase{"LegHalves", [](DamagablePartTest& t) -> EnemyDamagablePart* { return t.Zone<EnemyLegDamagable>(t.enemy); },
                 5.0f, false},
        PartCase{"TorsoWithoutEntryKeepsTheDamage",
                 [](DamagablePartTest& t) -> EnemyDamagablePart* { return t.Zone<EnemyTorsoDamagable>(t.enemy); }, 10.0f,
                 false},
        PartCase{"WholeBodyWithoutEntryKeepsTheDamage",
                 [](DamagablePartTest& t) -> EnemyDamagablePart* { return t.Zone<EnemyWholeDamagable>(t.enemy); }, 10.0f,
                 false},
        PartCase{"HeadWithoutEnemyKeepsTheDamage",
                 [](DamagablePartTest& t) -> EnemyDamagablePart* { return t.Zone<EnemyHeadDamagable>(nullptr); }, 10.0f,
                 true}),
    [](const auto& info) { return info.param.name; });

TEST_F(DamagablePartTest, AZoneAnswersForItsEnemyAndBody) {
    auto* zone = Zone<EnemyArmDamagable>(enemy);
    auto* body = zone->GetGameObject()->AddComponent<Engine::Rigidbody>();
    zone->SetRigidbody(body);
    EXPECT_EQ(zone->Owner(), static_cast<ICombatTarget*>(enemy));
    EXPECT_EQ(zone->Rigidbody(), body);
    // The settings have no entry for arms, so the factor is 1.
    EXPECT_FLOAT_EQ(zone->GetDamageForPart(10.0f), 10.0f);
}

}  // namespace EnemyDamagablePartTestsLocal
}  // namespace CombatTests
