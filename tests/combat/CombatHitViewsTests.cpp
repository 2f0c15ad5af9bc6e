/*
 * Drives the world-space UI model through the calls that gathering and combat make on a hit, then
 * reads the result back from the scene and from the model's counts. The fixture registers the
 * types, loads the shipped templates into a pool, and builds a model, an owner on a canvas and a
 * target with health. Damage goes to the target's health, while numbers and bars are asked for
 * separately, so each test makes both calls itself. The last test needs no scene and checks only
 * the registration that the fixture relies on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/RegisterCombatTypes.h"
#include "combat/player/CombatHitViews.h"
#include "combat/player/HealthProgressBarView.h"
#include "combat/player/IHealthProgressBarViewModel.h"
#include "combat/player/ReceivedDamageView.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/TypesPool.h"
#include "hud/RegisterHudTypes.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/character/Health.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "world/IEnemyHealthBars.h"

namespace CombatTests {
namespace CombatHitViewsTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::UI::WorldSpaceUIModel;
using Tundralis::UI::WorldSpaceUIOwner;

// The first episode's pool of hit views, over a model made as the gameplay
// row makes it (with whatever hit views combat registered).
class CombatHitViewsTest : public ::testing::Test {
protected:
    CombatHitViewsTest() : host(Tests::ShippedContentDir()) {
        // The registry is global and every fixture registers into it again, so these calls have to
        // bear repeating. They come before the templates are loaded and before the model is made,
        // because RegisterCombatTypes also sets the hit views that RegisteredCombatHitViews hands
        // to the model below.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Brask::RegisterFrameworkTypes(types);
        Tundralis::UI::RegisterHudTypes(types);
        Tundralis::RegisterCombatTypes(types);
        pool = Engine::GameObject::Create("WorldSpaceUIPool")->AddComponent<Brask::TypesPool>();
        pool->SetPrototypes({&host.GetRuntime().LoadTemplate("EnemyHealthBar"),
                             &host.GetRuntime().LoadTemplate("ReceivedDamageNumber")});
        model = std::make_unique<WorldSpaceUIModel>(pool, nullptr, Tundralis::UI::RegisteredCombatHitViews());
        model->LoadSync();
        canvas = Engine::GameObject::Create("Canvas");
        owner = std::make_unique<WorldSpaceUIOwner>(*canvas);
        target = Engine::GameObject::Create("Target")->AddComponent<Health>();
        // With 100 as full health, damage reads directly as percent of the bar: 25 damage leaves
        // 0.75.
        target->Init(100.0f);
    }
    ~CombatHitViewsTest() override {
        // The owner goes while the model and the canvas still exist; only then is the model
        // disposed.
        owner.reset();
        if (model) model->Dispose();
    }

    // The texts and font sizes of the damage numbers on the canvas, sorted by text.
    std::vector<std::pair<std::string, float>> Numbers() const {
        std::vector<ReceivedDamageView*> views;
        canvas->GetComponentsInChildren(views);
        std::vector<std::pair<std::string, float>> shown;
        for (ReceivedDamageView* view : views) {
            Engine::Text* label = view->GetGameObject()->GetComponentInChildren<Engine::Text>();
            // A view without a label is left out, so a missing label shows up as a missing entry
            // in the comparison.
            if (label != nullptr) shown.emplace_back(label->GetText(), label->GetFontSize());
        }
        // Sorting frees the expectations from the order of the canvas's children. Texts compare as
        // strings, so "250" would come before "37".
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // Gives -1 when there is no bar or the bar has no view model. No health fraction is negative,
    // so this can't be mistaken for an empty bar at 0.
    float BarProgress() const {
        auto* bar = owner->GetView<EnemyHealthProgressBarView>();
        return bar != nullptr && bar->ViewModel() != nullptr ? bar->ViewModel()->HealthProgress()->Value() : -1.0f;
    }

    Tests::TestHost host;
    Brask::TypesPool* pool = nullptr;
    std::unique_ptr<WorldSpaceUIModel> model;
    Engine::GameObject* canvas = nullptr;
    std::unique_ptr<WorldSpaceUIOwner> owner;
    Health* target = nullptr;
};

TEST_F(CombatHitViewsTest, AGatheringHitShowsANumberAndABarAndASecondHitAddsANumberButRenewsTheBar) {
    Tundralis::UI::IGatheringFeedbackViews& views = *model;
    // The damage lands before the bar is first shown, so the new bar has to read the current
    // health, (100 - 37.9) / 100 = 0.621, and not start full.
    target->ApplyDamage(37.9f, false);
    views.ShowDamageNumber(*owner, 1.0f, 37.9f, true);
    views.ShowHealthBar(*owner, 2.0f, *target);
    EXPECT_EQ(Numbers(), (std::vector<std::pair<std::string, float>>{{"37", 52.0f}})) << "fraction dropped, crit size";
    EXPECT_EQ(model->ShownCount(typeid(EnemyHealthProgressBarView)), 1u);
    auto* bar = owner->GetView<EnemyHealthProgressBarView>();
    ASSERT_NE(bar, nullptr);
    const float firstEnd = bar->LifetimeEnd();
    IHealthProgressBarViewModel* bound = bar->ViewModel();
    ASSERT_NE(bound, nullptr) << "a new bar gets a view model over the target's health";
    EXPECT_FLOAT_EQ(BarProgress(), 0.621f);

    host.StepFrames(30);  // a third of a second: the first number still shows
    // Brings the total damage to 37.9 + 12.1 = 50, hence the 0.5 expected from the same view model
    // without binding it again.
    target->ApplyDamage(12.1f, false);
    views.ShowDamageNumber(*owner, 1.0f, 12.1f, false);
    views.ShowHealthBar(*owner, 2.0f, *target);
    EXPECT_EQ(Numbers(), (std::vector<std::pair<std::string, float>>{{"12", 40.0f}, {"37", 52.0f}}));
    EXPECT_EQ(model->ShownCount(typeid(ReceivedDamageView)), 2u);
    EXPECT_EQ(model->ShownCount(typeid(EnemyHealthProgressBarView)), 1u) << "the bar is unique";
    EXPECT_EQ(owner->GetView<EnemyHealthProgressBarView>(), bar);
    EXPECT_EQ(bar->ViewModel(), bound) << "a shown bar keeps its view model";
    EXPECT_FLOAT_EQ(BarProgress(), 0.5f) << "and follows the health";
    // Both calls ask for 2 s and the second comes about 0.33 s later, so the end moves by about
    // that much; 0.3 leaves room for frame rounding.
    EXPECT_GT(bar->LifetimeEnd(), firstEnd + 0.3f) << "its lifetime renewed";

    // Past both numbers' second but within the renewed bar's two.
    host.StepFrames(100);
    // About 1.44 s have passed since the first hit. The numbers ran out at about 1.0 s and 1.33 s,
    // while the bar lasts until about 2.33 s.
    model->Update();
    EXPECT_EQ(model->ShownCount(typeid(EnemyHealthProgressBarView)), 1u);
    EXPECT_EQ(model->HidingByTimeCount(), 2u) << "both numbers' seconds are up, the bar's are not";
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(CombatHitViewsTest, ACombatHitMakesTheBarOnceAndBindsItAndAPlainNumberShowsAtDefaultSize) {
    Tundralis::UI::IEnemyHealthBars& bars = *model;
    EXPECT_TRUE(bars.ShowEnemyHealthBar(*owner, 2.0f, true)) << "a new bar";
    // Unlike ShowHealthBar, ShowEnemyHealthBar leaves the binding to its caller; its result tells
    // whether the bar is new and so needs one.
    bars.BindHealthBar(*owner, *target);
    EXPECT_FLOAT_EQ(BarProgress(), 1.0f);
    EXPECT_FALSE(bars.ShowEnemyHealthBar(*owner, 2.0f, true)) << "shown again, not made anew";
    target->ApplyDamage(25.0f, false);
    EXPECT_FLOAT_EQ(BarProgress(), 0.75f);
    EXPECT_TRUE(bars.ShowEnemyHealthBar(*owner, 2.0f, false)) << "not unique: a second bar";
    EXPECT_EQ(model->ShownCount(typeid(EnemyHealthProgressBarView)), 2u);

    // The number comes from the value passed in, not from the target, whose full health is only
    // 100.
    model->ShowDamageNumber(*owner, 1.0f, 250.0f, false);
    EXPECT_EQ(Numbers(), (std::vector<std::pair<std::string, float>>{{"250", 40.0f}}));
}

TEST_F(CombatHitViewsTest, WithoutPoolHitViewsOrCanvasNothingShowsAndNothingBreaks) {
    auto* foreignCanvas = Engine::GameObject::Create("Gone");
    auto goneOwner = std::make_unique<WorldSpaceUIOwner>(*foreignCanvas);
    Engine::Destroy(foreignCanvas);
    // One frame passes so that the canvas is really gone before its owner is used.
    host.StepFrames(1);
    WorldSpaceUIModel noPool(nullptr, nullptr, &CombatHitViews::Instance());
    WorldSpaceUIModel noHitViews(pool, nullptr, nullptr);
    struct Case {
        const char* name;
        WorldSpaceUIModel* ui;
        WorldSpaceUIOwner* owner;
    };
    // Each case takes away one thing and keeps the rest working, so a failure points at the
    // missing piece named in the trace.
    for (const Case& c : {Case{"no pool", &noPool, owner.get()}, Case{"no hit views", &noHitViews, owner.get()},
                          Case{"canvas gone", model.get(), goneOwner.get()}}) {
        SCOPED_TRACE(c.name);
        c.ui->ShowDamageNumber(*c.owner, 1.0f, 10.0f, true);
        c.ui->ShowHealthBar(*c.owner, 2.0f, *target);
        EXPECT_FALSE(c.ui->ShowEnemyHealthBar(*c.owner, 2.0f, true));
        c.ui->BindHealthBar(*c.owner, *target);
        EXPECT_EQ(c.owner->ViewCount(), 0u);
        EXPECT_EQ(c.ui->ShownCount(typeid(ReceivedDamageView)), 0u);
    }
    // The first two cases use the fixture's own canvas, so this also catches a number placed there
    // without being counted.
    EXPECT_TRUE(Numbers().empty());
    // The fixture disposes only its own model, so these two are disposed here.
    noPool.Dispose();
    noHitViews.Dispose();
}

TEST(CombatHitViewsRegistration, RegisteringCombatTypesGivesWorldSpaceUIModelsTheHitViews) {
    // Clears what an earlier test in the same process may have registered; otherwise the check
    // could pass without RegisterCombatTypes doing anything.
    Tundralis::UI::RegisterCombatHitViews(nullptr);
    Tundralis::RegisterCombatTypes(Engine::TypeRegistry::Global());
    EXPECT_EQ(Tundralis::UI::RegisteredCombatHitViews(), &CombatHitViews::Instance());
}

}  // namespace CombatHitViewsTestsLocal
}  // namespace CombatTests
