/*
 * Checks the health bar and the damage number first alone, on hand-built objects, and then as
 * shipped templates shown by the world-space UI model. In the bar test, damage passes from the
 * health through a view model to the view, which writes two values to a recording slider: the main
 * value at once and a trail that follows later. The shipped test calls the model's typed Show
 * directly and initialises the views itself, so it needs no registered hit views.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/player/HealthProgressBarView.h"
#include "combat/player/HealthProgressBarViewModel.h"
#include "combat/player/ReceivedDamageView.h"
#include "combat/RegisterCombatTypes.h"
#include "framework/pools/TypesPool.h"
#include "framework/RegisterFrameworkTypes.h"
#include "hud/RegisterHudTypes.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "player/character/Health.h"
#include "player/gathering/ITwoFillersSlider.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace CombatTests {
namespace CombatIndicatorsTestsLocal {

using namespace Tundralis::Gameplay;

// The two values a two-filler slider shows.
class RecordingSlider : public Engine::Component, public Tundralis::UI::ITwoFillersSlider {
public:
    float Value() const override { return value; }
    void SetValue(float v) override { value = v; }
    float SecondaryValue() const override { return secondary; }
    void SetSecondaryValue(float v) override { secondary = v; }
    // Both values start full, so a view that never writes to the slider fails the first check
    // instead of passing by chance.
    float value = 1.0f;
    float secondary = 1.0f;
};

// Holds an enemy bar whose slider is a recorder, so tests read the exact values written and need
// no shipped template. The bar is left unbound; a test calls Init when the health is as it wants
// it.
class HealthBarTest : public ::testing::Test {
protected:
    HealthBarTest() {
        auto* target = Engine::GameObject::Create("Target");
        health = target->AddComponent<Health>();
        health->Init(100.0f);
        auto* object = Engine::GameObject::Create("Bar");
        slider = object->AddComponent<RecordingSlider>();
        bar = object->AddComponent<EnemyHealthProgressBarView>();
        // The last argument is the offset that lifts a low bar, here 0.05: after the second hit
        // 0.3 is shown as 0.35 and the trail's 0.4 as 0.45.
        bar->SetViews(object->AddComponent<Engine::CanvasGroup>(), slider, 0.05f);
        bar->MarkAlive(true);  // as the pool hands it out
    }
    Tests::TestHost host;
    Health* health = nullptr;
    RecordingSlider* slider = nullptr;
    EnemyHealthProgressBarView* bar = nullptr;
};

TEST_F(HealthBarTest, AHitShowsTheLossOnTheTrailThatDrainsAfterAMomentAndALowBarIsLifted) {
    // Hits before Init, so the bar has to take 0.4 from the health when it is bound; no change
    // event will bring it.
    health->ApplyDamage(60.0f, false);
    bar->Init(std::make_shared<HealthProgressBarViewModel>(*health));
    EXPECT_FLOAT_EQ(slider->value, 0.4f) << "the current progress at once";
    health->ApplyDamage(10.0f, false);
    EXPECT_FLOAT_EQ(slider->value, 0.35f);
    EXPECT_FLOAT_EQ(slider->secondary, 0.45f) << "0.4 then 0.3, both lifted by the offset";
    host.StepFrames(5);
    EXPECT_FLOAT_EQ(slider->secondary, 0.45f) << "held for 0.1 s";
    // Now 17 frames, about 0.19 s, have passed. The trail has drained for some 0.09 s at half a
    // bar per second, to about 0.41, which lies between the 0.35 of the value and the 0.45 it
    // started from.
    host.StepFrames(12);
    EXPECT_LT(slider->secondary, 0.45f);
    EXPECT_GT(slider->secondary, slider->value);
    // The last 0.06 or so needs little more than a tenth of a second, so 120 frames are ample.
    host.StepFrames(120);
    EXPECT_LE(slider->secondary, slider->value + 0.01f) << "half the bar per second";
}

TEST(ReceivedDamage, ACriticalNumberDropsItsFractionAndShowsLargeAndGolden) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("Number");
    auto* label = Engine::GameObject::Create("Label", &object->GetTransform())->AddComponent<Engine::Text>();
    auto* view = object->AddComponent<ReceivedDamageView>();
    // Only the label is given; Init has to work with the other two views null.
    view->SetViews(nullptr, nullptr, label);
    // 37.9 tells dropping the fraction from rounding, which would give 38.
    view->Init(37.9f, true);
    EXPECT_EQ(label->GetText(), "37");
    EXPECT_FLOAT_EQ(label->GetFontSize(), 52.0f);
    EXPECT_EQ(label->GetColor(), ReceivedDamageView::CritColor());
    // The same view is initialised again, as happens when a pooled view is reused, so the size and
    // colour of the critical hit must not linger.
    view->Init(12.2f, false);
    EXPECT_EQ(label->GetText(), "12");
    EXPECT_FLOAT_EQ(label->GetFontSize(), 40.0f);
    EXPECT_EQ(label->GetColor(), ReceivedDamageView::DefaultColor());
}

// ---- as the first episode ships them ----

TEST(ShippedCombatElements, TheHealthBarsAndTheDamageNumberOfTheFirstEpisodesPoolShowOnAnOwner) {
    Tests::TestHost host(Tests::ShippedContentDir());
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiTypes(types);
    Brask::RegisterFrameworkTypes(types);
    Tundralis::UI::RegisterHudTypes(types);
    Tundralis::RegisterCombatTypes(types);
    auto* pool = Engine::GameObject::Create("WorldSpaceUIPool")->AddComponent<Brask::TypesPool>();
    pool->SetPrototypes({&host.GetRuntime().LoadTemplate("EnemyHealthBar"),
                         &host.GetRuntime().LoadTemplate("CharacterHealthBar"),
                         &host.GetRuntime().LoadTemplate("ReceivedDamageNumber")});
    Tundralis::UI::WorldSpaceUIModel model(pool, nullptr);
    model.LoadSync();
    auto* canvas = Engine::GameObject::Create("Canvas");
    Tundralis::UI::WorldSpaceUIOwner owner(*canvas);
    auto* target = Engine::GameObject::Create("Target")->AddComponent<Health>();
    target->Init(80.0f);

    EnemyHealthProgressBarView* enemyBar = nullptr;
    // Asserted rather than expected, because the next line dereferences the bar.
    ASSERT_TRUE(model.Show(owner, 2.0f, true, enemyBar));
    enemyBar->Init(std::make_shared<HealthProgressBarViewModel>(*target));
    EnemyHealthProgressBarView* again = nullptr;
    EXPECT_FALSE(model.Show(owner, 2.0f, true, again)) << "a unique bar is shown again, not made anew";
    EXPECT_EQ(again, enemyBar);
    CharacterHealthProgressBarView* own = nullptr;
    // This overload takes no lifetime, unlike the calls for the enemy bar and the number.
    EXPECT_TRUE(model.Show(owner, true, own));
    ReceivedDamageView* number = nullptr;
    ASSERT_TRUE(model.Show(owner, 1.0f, false, number));
    number->Init(37.9f, true);
    // One enemy bar, one character bar and one number; the repeated Show of the unique enemy bar
    // added nothing.
    EXPECT_EQ(owner.ViewCount(), 3u);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
    // Disposed by hand while the owner and the canvas still exist.
    model.Dispose();
}

}  // namespace CombatIndicatorsTestsLocal
}  // namespace CombatTests
