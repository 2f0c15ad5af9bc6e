/*
 * Drives the low-level sign, the flamethrower's damage number and the fuel bar through a
 * WorldSpaceUIModel, using small templates that the fixture writes as JSON. The fixture registers
 * the types, loads the templates as the pool's prototypes, then sets the model over that pool and
 * an owner over an empty canvas object. In these tests time moves only through Frames, which steps
 * the host and then runs the model's Update, so each lifetime is checked as a number of 0.1 s
 * frames. A second fixture starts audio on the same setup and counts the voices of the sign's
 * sound.
 */
#include <memory>
#include <typeindex>

#include <gtest/gtest.h>

#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/TypesPool.h"
#include "hud/RegisterHudTypes.h"
#include "hud/worldspace/InflammableElements.h"
#include "hud/worldspace/LowLevelView.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "player/gathering/InflammableDamageView.h"
#include "player/gathering/InflammableHealthProgressBarView.h"
#include "tests/hud/HudSoundAssets.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace GatheringFeedbackViewsTestsLocal {

using Tundralis::Gameplay::InflammableDamageView;
using Tundralis::Gameplay::InflammableHealthProgressBarView;
using Tundralis::UI::InflammableBarElement;
using Tundralis::UI::InflammableDamageElement;
using Tundralis::UI::LowLevelView;
using Tundralis::UI::WorldSpaceUIModel;
using Tundralis::UI::WorldSpaceUIOwner;

// The gathering's elements in the world-space pool: the low-level sign and
// the flamethrower's damage number and fuel bar, each element carrying the
// gathering's own view on its object.
class GatheringFeedbackViewsTest : public ::testing::Test {
protected:
    // Ten frames make one second. The frame counts in the tests stop at least one frame short of
    // an end, or run at least one frame past it, so float rounding of the summed time can't flip a
    // result.
    static constexpr float Frame = 0.1f;

    // The order matters: types are registered before the templates that name them in "$type" are
    // loaded, and the pool has its prototypes before the model loads.
    GatheringFeedbackViewsTest() {
        auto& types = Engine::TypeRegistry::Global();
        // The registry is global and outlives a fixture, while this constructor runs for each
        // test. One known name per group tells whether that group is already registered.
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Brask.TypesPool")) Brask::RegisterFrameworkTypes(types);
        if (!types.Contains("Tundralis.UI.InflammableBarElement")) Tundralis::UI::RegisterHudTypes(types);
        types.Register<InflammableDamageView>("Tundralis.Gameplay.InflammableDamageView");
        types.Register<InflammableHealthProgressBarView, Engine::Component>(
            "Tundralis.Gameplay.InflammableHealthProgressBarView");
        // References in "fields" are paths from the object itself: "." is the same object,
        // "Root/Label" a child of a child. Renaming a child means changing the path here and the
        // Find calls in the tests.
        host.WriteContent("templates/Sign.json", R"({"name": "Sign", "components": [
            {"$type": "Tundralis.UI.LowLevelView", "fields": {"_root": "Root", "_canvasGroup": ".",
             "_levelRequirementLabel": "Root/Label", "_icon": "Root/Icon"}},
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.CanvasGroup"}],
            "children": [{"name": "Root", "components": [{"$type": "Engine.RectTransform"}], "children": [
              {"name": "Label", "components": [{"$type": "Engine.Text"}]},
              {"name": "Icon", "components": [{"$type": "Engine.Image"}]}]}]})");
        // The object carries two classes: the element, by which the model's shown count is asked,
        // and the gathering's view, which ShowInflammableDamage returns.
        host.WriteContent("templates/Damage.json", R"({"name": "Damage", "components": [
            {"$type": "Tundralis.UI.InflammableDamageElement"}, {"$type": "Engine.RectTransform"},
            {"$type": "Tundralis.Gameplay.InflammableDamageView", "fields": {"_canvasGroup": ".", "_damageLabel": "Label"}},
            {"$type": "Engine.CanvasGroup"}],
            "children": [{"name": "Label", "components": [{"$type": "Engine.Text"}]}]})");
        host.WriteContent("templates/Bar.json", R"({"name": "Bar", "components": [
            {"$type": "Tundralis.UI.InflammableBarElement"}, {"$type": "Engine.RectTransform"},
            {"$type": "Tundralis.Gameplay.InflammableHealthProgressBarView", "fields": {"_canvasGroup": "."}},
            {"$type": "Engine.CanvasGroup"}]})");
        Engine::Runtime& runtime = host.GetRuntime();
        pool = Engine::GameObject::Create("WorldSpaceUIPool")->AddComponent<Brask::TypesPool>();
        pool->SetPrototypes(
            {&runtime.LoadTemplate("Sign"), &runtime.LoadTemplate("Damage"), &runtime.LoadTemplate("Bar")});
        // No camera is passed and Frames runs no LateUpdate, so turning towards a camera plays no
        // part in these tests.
        model = std::make_unique<WorldSpaceUIModel>(pool, nullptr);
        model->LoadSync();
        canvas = Engine::GameObject::Create("Canvas");
        owner = std::make_unique<WorldSpaceUIOwner>(*canvas);
    }
    // The destructor body runs before the members are destroyed, so the model lets go while the
    // owner, the pool and the host still exist.
    ~GatheringFeedbackViewsTest() override { model->Dispose(); }

    // The clock moves before Update runs, so an element whose end is reached in a step is expired
    // in that same step.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host.StepFrames(1, Frame);
            model->Update();
        }
    }

    // Declared first because the constructor body needs it, and so destroyed last: the owner goes
    // first, then the model, then the host with its runtime.
    Tests::TestHost host;
    Brask::TypesPool* pool = nullptr;
    std::unique_ptr<WorldSpaceUIModel> model;
    Engine::GameObject* canvas = nullptr;
    std::unique_ptr<WorldSpaceUIOwner> owner;
};

// The first call sets the end at 1.7 s. The second comes at 1.0 s and moves it to 2.7 s, and with
// the 0.5 s fade the sign is gone by about 3.2 s.
TEST_F(GatheringFeedbackViewsTest, TheLowLevelSignShowsTheLevelOnceAndLivesLongerOnEachFailedHit) {
    model->ShowLowLevelSign(*owner, 1.7f, 4, "Icons/Axe2");
    LowLevelView* sign = owner->GetView<LowLevelView>();
    ASSERT_NE(sign, nullptr);
    Engine::Transform& root = sign->GetGameObject()->GetTransform();
    auto* label = root.Find("Root/Label")->GetGameObject()->GetComponent<Engine::Text>();
    auto* icon = root.Find("Root/Icon")->GetGameObject()->GetComponent<Engine::Image>();
    // The template sets neither the size ratio nor the colour of the number, so 120% and white are
    // the view's defaults.
    EXPECT_EQ(label->GetText(), "LVL <size=120%><color=#FFFFFF>4</color><size=100%> REQUIRED");
    EXPECT_EQ(icon->GetSprite(), "Icons/Axe2");

    Frames(10);
    // The level and icon differ from the first call on purpose: the label still says 4 below, so
    // renewing changes the lifetime and not the text.
    model->ShowLowLevelSign(*owner, 1.7f, 9, "Icons/Other");
    EXPECT_EQ(owner->GetView<LowLevelView>(), sign);
    EXPECT_EQ(owner->ViewCount(), 1u);
    EXPECT_EQ(label->GetText(), "LVL <size=120%><color=#FFFFFF>4</color><size=100%> REQUIRED");
    // Without the renewal the sign would have expired at 1.7 s and finished fading by about 2.2 s,
    // so being alive here proves the new end is in force.
    Frames(16);  // 2.6 s: past the first end, before the renewed one
    EXPECT_TRUE(sign->IsAlive());
    Frames(10);  // expired at 2.7 s, faded out over 0.5 s
    EXPECT_FALSE(sign->IsAlive());
}

// Unlike the sign and the bar, each call takes another element, so two hits in a row give two
// numbers on the same owner.
TEST_F(GatheringFeedbackViewsTest, FlamethrowerDamageNumbersStackAndFadeOutAfterTheirLifetime) {
    InflammableDamageView* first = model->ShowInflammableDamage(*owner, 1.0f);
    InflammableDamageView* second = model->ShowInflammableDamage(*owner, 1.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // 12.9 becomes "-12": the fraction is cut off, where rounding would give 13.
    first->Init(12.9f, false, "Fuel");
    EXPECT_EQ(first->GetGameObject()->GetTransform().Find("Label")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
              "-12");
    EXPECT_EQ(model->ShownCount(typeid(InflammableDamageElement)), 2u);
    Frames(11);  // expired: the view's own 0.5 s fade runs
    // An element counts as shown until its hide has ended. At 1.1 s both numbers are past their
    // 1.0 s life but still fading; six more frames reach 1.7 s, after the fade.
    EXPECT_EQ(model->ShownCount(typeid(InflammableDamageElement)), 2u);
    Frames(6);
    EXPECT_EQ(model->ShownCount(typeid(InflammableDamageElement)), 0u);
    EXPECT_FALSE(canvas->IsActiveSelf());
}

TEST_F(GatheringFeedbackViewsTest, TheFuelBarIsUniqueAndNewOnlyTheFirstTime) {
    // Asking for the bar doesn't create one, which is why the first Show below still reports a new
    // bar.
    EXPECT_EQ(model->GetInflammableBar(*owner), nullptr);
    const auto [bar, isNew] = model->ShowInflammableBar(*owner, 2.0f);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(model->GetInflammableBar(*owner), bar);
    // The pair holds the bar and whether this call made it. A second call while the bar is up
    // returns the same pointer with false.
    const auto again = model->ShowInflammableBar(*owner, 2.0f);
    EXPECT_EQ(again.first, bar);
    EXPECT_FALSE(again.second);
    Frames(25);  // expired at 2 s, faded over 0.2 s
    EXPECT_EQ(model->GetInflammableBar(*owner), nullptr);
}

TEST_F(GatheringFeedbackViewsTest, WithoutThePrototypeNothingShows) {
    // This points the fixture's pool at a new object holding one prototype; the fixture's own
    // model keeps the pool it was built with, so a second model is made.
    pool = Engine::GameObject::Create("OnlySigns")->AddComponent<Brask::TypesPool>();
    pool->SetPrototypes({&host.GetRuntime().LoadTemplate("Sign")});
    WorldSpaceUIModel signsOnly(pool, nullptr);
    signsOnly.LoadSync();
    EXPECT_EQ(signsOnly.ShowInflammableDamage(*owner, 1.0f), nullptr);
    // With no prototype for the type the result is a null bar and false, so a caller has to test
    // the pointer before using it. Nothing joins the owner, and its canvas stays inactive.
    const auto bar = signsOnly.ShowInflammableBar(*owner, 1.0f);
    EXPECT_EQ(bar.first, nullptr);
    EXPECT_FALSE(bar.second);
    EXPECT_FALSE(canvas->IsActiveSelf());
}

// The same pool with the audio playing the common sounds table.
class GatheringFeedbackSoundsTest : protected HudSoundAssets, public GatheringFeedbackViewsTest {
protected:
    // Both bases are fully built here, so the model, the pool and the host exist before audio
    // starts.
    GatheringFeedbackSoundsTest() { StartAudio(); }
    // Runs before the base destructor, so the audio services are cleared while the model and the
    // host are still there.
    ~GatheringFeedbackSoundsTest() override { KorvaneAudio::AudioServices::Clear(); }

    std::size_t HitVoices() const { return VoicesOf(table.HitLowLVL); }
};

// The sound belongs to the appearance of a sign: one voice for the first call, still one after a
// renewal, and a new one when a sign is shown after the old one has gone.
TEST_F(GatheringFeedbackSoundsTest, TheLowLevelSignSoundsOnceAtItselfWhenShownAndNotWhenRenewed) {
    model->ShowLowLevelSign(*owner, 1.7f, 4, "Icons/Axe2");
    LowLevelView* sign = owner->GetView<LowLevelView>();
    ASSERT_NE(sign, nullptr);
    const auto& voices = VoicesFor(table.HitLowLVL);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices[0]->Is3D);
    // The voice is tied to the transform of the sign, not to that of the owner or its canvas.
    EXPECT_EQ(voices[0]->PositionTarget.Get(), sign->GetTransform());

    Frames(1);
    model->ShowLowLevelSign(*owner, 1.7f, 4, "Icons/Axe2");  // the same badge lives longer
    EXPECT_EQ(HitVoices(), 1u);
    // The renewal at 0.1 s moved the end to 1.8 s. These frames reach 3.1 s, past the 0.5 s fade,
    // so the next call has to take a fresh sign.
    Frames(30);  // expired and gone
    ASSERT_FALSE(sign->IsAlive());
    EXPECT_EQ(HitVoices(), 0u);
    model->ShowLowLevelSign(*owner, 1.7f, 4, "Icons/Axe2");
    EXPECT_EQ(HitVoices(), 1u) << "a new badge sounds again";
}

}  // namespace GatheringFeedbackViewsTestsLocal
}  // namespace HudTests
