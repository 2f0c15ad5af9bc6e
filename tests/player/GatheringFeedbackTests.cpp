/*
 * Checks what the player is shown when a tool hits, fails on or burns a target. The visualizers
 * and the gathering model are real, while the effects, world-space owners and views they call are
 * fakes that record requests for the tests to compare. FeedbackParts gathers those fakes into one
 * set of collaborators and is mixed into three fixtures: for the visualizers alone, for the fuel
 * bar over a loaded inventory, and for the whole flow, where Update starts the gathering and an
 * animation event lands the hit. Fade tests step the host in hundredths of a second to pin down
 * durations.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/views/IToolBooster.h"
#include "framework/RegisterFrameworkTypes.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/catalogue/MainToolItemSettings.h"
#include "items/catalogue/ShovelToolItemSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RegisterPlatformPhysicsTypes.h"
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/DestructibleVisualizer.h"
#include "player/gathering/GatheringTool.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "player/gathering/GatheringVisualizersFactory.h"
#include "player/gathering/IGatheringTool.h"
#include "player/gathering/InflammableDamageView.h"
#include "player/gathering/InflammableHealthProgressBarView.h"
#include "player/gathering/InflammableHealthProgressBarViewModel.h"
#include "player/gathering/ITwoFillersSlider.h"
#include "player/gathering/ShovelTool.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/IWorldSpaceUI.h"
#include "player/RegisterPlayerTypes.h"
#include "spine/connection/IInputModel.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/player/player_fixture.h"
#include "tests/support/StandInTool.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace GatheringFeedbackTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::GatheringDamage;
using Tundralis::GatheringToolType;
using Tundralis::ItemId;
using AnimationType = DestructibleObjectAnimation::Type;

// Both ways of playing go into one list and the adjusting number is dropped, so a test sees which
// animations ran and in what order, but not which call started them.
class RecordingAnimation : public DestructibleObjectAnimation {
public:
    void Play(Type type) override { played.push_back(type); }
    void PlayAdjusted(Type type, float) override { played.push_back(type); }
    std::vector<Type> played;
};

// Carries nothing but the canvas. Tests compare its address to learn over which object something
// was shown.
class FakeOwner : public Tundralis::UI::IWorldSpaceUIOwner {
public:
    explicit FakeOwner(Engine::GameObject& canvas) : canvas(&canvas) {}
    Engine::GameObject* canvas;
};

// Counts the owners it makes, which shows whether a visualizer keeps an object's owner or asks for
// a new one at each hit.
class FakeWorldSpaceUI : public Tundralis::UI::IWorldSpaceUI {
public:
    std::unique_ptr<Tundralis::UI::IWorldSpaceUIOwner> CreateOwner(Engine::GameObject& canvas) override {
        ++created;
        return std::make_unique<FakeOwner>(canvas);
    }
    void HideCharacterHealthBar(Tundralis::UI::IWorldSpaceUIOwner&) override {}
    int created = 0;
};

// Records what is shown; the flamethrower's elements are real components
// on objects of their own, made on first request and then reused.
class FakeViews : public Tundralis::UI::IGatheringFeedbackViews {
public:
    // The damage is cut to a whole number and the lifetime printed with six decimals, so 40 shown
    // for 1 s is logged as "damage 40 for 1.000000". The crit flag is left out of the text.
    void ShowDamageNumber(Tundralis::UI::IWorldSpaceUIOwner& owner, float lifetime, float damage, bool) override {
        shown.push_back("damage " + std::to_string(int(damage)) + " for " + std::to_string(lifetime));
        lastOwner = &owner;
    }
    // Also keeps the health it was given, so a test can check that the bar follows the target's
    // own health and not another.
    void ShowHealthBar(Tundralis::UI::IWorldSpaceUIOwner&, float lifetime, IHealth& health) override {
        shown.push_back("bar for " + std::to_string(lifetime));
        boundHealth = &health;
    }
    void ShowLowLevelSign(Tundralis::UI::IWorldSpaceUIOwner&, float lifetime, int level, const std::string&) override {
        shown.push_back("level " + std::to_string(level) + " for " + std::to_string(lifetime));
    }
    // Builds a new view on each call, and label and icon then point at the parts of the latest
    // one. The first two views are null because the tests that use this read the text and the
    // sprite, not the fade.
    InflammableDamageView* ShowInflammableDamage(Tundralis::UI::IWorldSpaceUIOwner& owner, float) override {
        lastOwner = &owner;
        auto* object = Engine::GameObject::Create("InflammableDamage");
        label = Engine::GameObject::Create("Label", &object->GetTransform())->AddComponent<Engine::Text>();
        icon = Engine::GameObject::Create("Icon", &object->GetTransform())->AddComponent<Engine::Image>();
        auto* view = object->AddComponent<InflammableDamageView>();
        view->SetViews(nullptr, nullptr, label, icon);
        return view;
    }
    // Null until ShowInflammableBar has made the bar.
    InflammableHealthProgressBarView* GetInflammableBar(Tundralis::UI::IWorldSpaceUIOwner&) override { return bar; }
    // The flag in the answer is true just for the call that made the bar. Every call is counted,
    // whether or not the bar was there before.
    std::pair<InflammableHealthProgressBarView*, bool> ShowInflammableBar(Tundralis::UI::IWorldSpaceUIOwner&,
                                                                          float) override {
        ++barShows;
        if (bar != nullptr) return {bar, false};
        bar = Engine::GameObject::Create("FuelBar")->AddComponent<InflammableHealthProgressBarView>();
        return {bar, true};
    }

    std::vector<std::string> shown;
    Tundralis::UI::IWorldSpaceUIOwner* lastOwner = nullptr;
    IHealth* boundHealth = nullptr;
    Engine::Text* label = nullptr;
    Engine::Image* icon = nullptr;
    InflammableHealthProgressBarView* bar = nullptr;
    int barShows = 0;
};

// Keeps the general effects and ignores those described by DestructibleVfxInfo, so an empty list
// says nothing about the latter.
class FakeEffects : public IVisualEffects {
public:
    void Play(const VisualEffectInfo& info) override { played.push_back(info); }
    void Play(const DestructibleVfxInfo&) override {}
    std::vector<VisualEffectInfo> played;
};

// Fakes of what feedback is shown through, and targets of 100 health.
class FeedbackParts {
protected:
    // The scene registry is static and outlives a test, so it is emptied here and again in the
    // destructor to keep entries from passing between tests. The collaborators get the addresses
    // of the fakes below, which therefore must outlive whatever is built from them.
    FeedbackParts() {
        Tundralis::SceneObjectsRegistry::Clear();
        thresholds.SetStatesHealth({0.0f});
        collaborators.visualEffects = &effects;
        collaborators.worldSpaceUI = &worldSpaceUI;
        collaborators.views = &views;
    }
    ~FeedbackParts() { Tundralis::SceneObjectsRegistry::Clear(); }

    // Makes a target that is ready to be hit. The name is also its guid, so use different names
    // within one test. The animation member is moved to the newest target's recorder; a test with
    // two targets can no longer read the first one's through it.
    GatheringTargetInfo Target(const std::string& name, int level = 0) {
        auto* object = Engine::GameObject::Create(name);
        // Held inactive until health, guid, settings and animation are set, so that activation
        // finds the object complete.
        object->SetActive(false);
        object->AddComponent<Health>()->Init(100.0f);
        auto* tree = object->AddComponent<DestructibleObject>();
        tree->SetGuid(name);
        tree->SetLevel(level);
        tree->SetSettings(&thresholds);
        animation = object->AddComponent<RecordingAnimation>();
        tree->OverrideAnimation(animation);
        object->SetActive(true);
        // The hit position is fixed and distinct in each axis, so a test can tell that it was
        // passed on unchanged.
        return {Engine::Ref<DestructibleObject>(tree), glm::vec3(1, 2, 3)};
    }

    DestructibleObjectSettings thresholds;
    FakeEffects effects;
    FakeWorldSpaceUI worldSpaceUI;
    FakeViews views;
    GatheringVisualizerCollaborators collaborators;
    RecordingAnimation* animation = nullptr;
    Tests::StandInTool tool;
};

class FeedbackFixture : public ::testing::Test, public FeedbackParts {
protected:
    // A member of the derived class, so it is built after the fakes and the thresholds and torn
    // down before them. Objects made in a test may therefore point at them.
    Tests::TestHost host;
};

TEST_F(FeedbackFixture, TheFactoryMakesOneVisualizerPerKindOnFirstRequest) {
    GatheringVisualizersFactory factory(collaborators);
    GatheringVisualizer& main = factory.Get(GatheringToolType::Main);
    // The main tool and the shovel share a visualizer type, while the flamethrower has its own.
    EXPECT_NE(dynamic_cast<DestructibleVisualizer*>(&main), nullptr);
    EXPECT_NE(dynamic_cast<DestructibleVisualizer*>(&factory.Get(GatheringToolType::Shovel)), nullptr);
    EXPECT_NE(dynamic_cast<InflammableVisualizer*>(&factory.Get(GatheringToolType::Flamethrower)), nullptr);
    // The same address proves that the visualizer was kept, and that the reference taken earlier
    // stayed good while other kinds were being made.
    EXPECT_EQ(&factory.Get(GatheringToolType::Main), &main);
    // There is no fallback: a kind without a visualizer throws.
    EXPECT_THROW(factory.Get(GatheringToolType::Undefined), std::invalid_argument);
}

TEST_F(FeedbackFixture, EachHitShakesTheObjectAndAddsANumberWhileOneOwnerKeepsTheBar) {
    DestructibleVisualizer visualizer(collaborators);
    const GatheringTargetInfo target = Target("Pine");
    visualizer.VisualizeHit(target, true, {40.0f, GatheringDamage::Regular, false}, tool);
    // A crit this time, which the fake does not log, so the two hits differ only in their number.
    visualizer.VisualizeHit(target, true, {25.0f, GatheringDamage::Regular, true}, tool);
    EXPECT_EQ(animation->played, (std::vector<AnimationType>{AnimationType::Hit, AnimationType::Hit}));
    EXPECT_EQ(views.shown, (std::vector<std::string>{"damage 40 for 1.000000", "bar for 2.000000",
                                                     "damage 25 for 1.000000", "bar for 2.000000"}));
    EXPECT_EQ(worldSpaceUI.created, 1) << "the object's owner is made once and kept";
    // Compares addresses: the bar must be bound to the target's own health to follow later damage.
    EXPECT_EQ(views.boundHealth, target.Object->GetHealth());
    EXPECT_TRUE(effects.played.empty()) << "a regular hit plays no hit effect";
}

// One strong hit and what it should cause. The effect depends on both the damage kind and whether
// the target is the main one, the animation on the damage kind alone.
struct StrongCase {
    const char* name;
    GatheringDamage damage;
    bool isMainTarget;
    VisualEffectType expected;  // None: no effect
    AnimationType animation;
};

class StrongHits : public FeedbackFixture, public ::testing::WithParamInterface<StrongCase> {};

TEST_P(StrongHits, PlayTheirEffectOnlyOnTheMainTarget) {
    DestructibleVisualizer visualizer(collaborators);
    visualizer.VisualizeHit(Target("Rock"), GetParam().isMainTarget, {10.0f, GetParam().damage, false}, tool);
    // None stands for an expected absence, so the list is checked to be empty instead of searched
    // for an entry of that type.
    if (GetParam().expected == VisualEffectType::None) {
        EXPECT_TRUE(effects.played.empty());
    } else {
        // An assertion that stops the test, since the next line reads the first element.
        ASSERT_EQ(effects.played.size(), 1u);
        EXPECT_EQ(effects.played[0].Type, GetParam().expected);
    }
    EXPECT_EQ(animation->played, std::vector<AnimationType>{GetParam().animation});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StrongHits,
    ::testing::Values(StrongCase{"StrongOnTheMainTarget", GatheringDamage::Strong, true,
                                 VisualEffectType::DestructibleStrongHit, AnimationType::StrongHit},
                      StrongCase{"StrongOnAnotherTarget", GatheringDamage::Strong, false, VisualEffectType::None,
                                 AnimationType::StrongHit},
                      StrongCase{"UltraStrongOnTheMainTarget", GatheringDamage::UltraStrong, true,
                                 VisualEffectType::DestructibleUltraStrongHit, AnimationType::UltraStrongHit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackFixture, AFailedHitShowsTheLevelTheObjectNeeds) {
    DestructibleVisualizer visualizer(collaborators);
    visualizer.VisualizeFailedHit(Target("Boulder", 5), tool);
    EXPECT_EQ(animation->played, std::vector<AnimationType>{AnimationType::HitFailed});
    // The whole list is compared, so a failed hit must show neither a damage number nor a health
    // bar.
    EXPECT_EQ(views.shown, std::vector<std::string>{"level 5 for 1.700000"});
}

// The number is cut, not rounded, and shown with a minus: 12.9 becomes "-12" and not "-13". A crit
// shows in the larger font and another colour, not in the text.
struct DamageTextCase {
    const char* name;
    float damage;
    bool isCrit;
    const char* text;
    float fontSize;
};

class InflammableDamageText : public FeedbackFixture, public ::testing::WithParamInterface<DamageTextCase> {};

TEST_P(InflammableDamageText, TruncatesTheDamageAndMarksCrits) {
    // The owner is a temporary that ends with this statement, so views.lastOwner must not be read
    // in this test.
    auto* view = views.ShowInflammableDamage(*std::make_unique<FakeOwner>(*Engine::GameObject::Create("C")), 1.0f);
    view->Init(GetParam().damage, GetParam().isCrit, "icons/Fuel");
    EXPECT_EQ(views.label->GetText(), GetParam().text);
    EXPECT_FLOAT_EQ(views.label->GetFontSize(), GetParam().fontSize);
    EXPECT_EQ(views.label->GetColor(),
              GetParam().isCrit ? InflammableDamageView::CritColor() : InflammableDamageView::DefaultColor());
    EXPECT_EQ(views.icon->GetSprite(), "icons/Fuel");
}

INSTANTIATE_TEST_SUITE_P(Values, InflammableDamageText,
                         ::testing::Values(DamageTextCase{"Regular", 12.9f, false, "-12", 50.0f},
                                           DamageTextCase{"Crit", 40.0f, true, "-40", 65.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackFixture, TheBurnDamageNumberFadesInRisingAndFadesOutRisingFurther) {
    auto* object = Engine::GameObject::Create("Number");
    auto* root = object->AddComponent<Engine::RectTransform>();
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* view = object->AddComponent<InflammableDamageView>();
    // Just the parts that move and fade are given. The label and icon stay null, as no text is set
    // here.
    view->SetViews(root, group, nullptr, nullptr);
    view->ShowAnimation();
    // Read before a frame is stepped: ShowAnimation itself has to put the number at its starting
    // offset and make it transparent.
    EXPECT_EQ(root->GetAnchoredPosition(), glm::vec2(0.0f, 40.0f));
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    // Taken after ShowAnimation has placed the number, so the rises below are measured from there.
    const float start = object->GetTransform().GetLocalPosition().y;
    // Steps 0.7 s, by which time the fade-in and the first rise of 120 must be finished.
    host.StepFrames(70, 0.01f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().y, start + 120.0f, 1e-3f);

    bool hidden = false;
    view->HideAnimation([&] { hidden = true; });
    // Brackets a half-second fade: nothing is reported after 0.49 s, and the callback has come by
    // 0.51 s. Stopping exactly at 0.5 s would leave the result to float rounding.
    host.StepFrames(49, 0.01f);
    EXPECT_FALSE(hidden);
    host.StepFrames(2, 0.01f);
    EXPECT_TRUE(hidden);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    // The 120 risen while fading in plus 140 more while fading out.
    EXPECT_NEAR(object->GetTransform().GetLocalPosition().y, start + 260.0f, 1e-3f);
}

TEST_F(FeedbackFixture, TheFuelBarFadesInFastAndOutThenReports) {
    auto* object = Engine::GameObject::Create("FuelBar");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* view = object->AddComponent<InflammableHealthProgressBarView>();
    view->SetViews(nullptr, nullptr, group, nullptr);
    view->ShowAnimation();
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    // The bar must be fully visible after 0.1 s.
    host.StepFrames(10, 0.01f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
    bool hidden = false;
    view->HideAnimation([&] { hidden = true; });
    // Still fading at 0.19 s and done by 0.21 s, which puts the fade-out at about 0.2 s.
    host.StepFrames(19, 0.01f);
    EXPECT_FALSE(hidden);
    host.StepFrames(2, 0.01f);
    EXPECT_TRUE(hidden);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
}

// ---- the flamethrower's fuel and health bar ------------------------------------

class FakeSlider : public Engine::Component, public Tundralis::UI::ITwoFillersSlider {
public:
    float Value() const override { return value; }
    void SetValue(float v) override { value = v; }
    float SecondaryValue() const override { return secondary; }
    void SetSecondaryValue(float v) override { secondary = v; }
    float value = 0.0f, secondary = 0.0f;
};

// A loaded inventory holding 3 Fuel and a stump of 50 health.
class FuelBarFixture : public ItemsTests::InventoryFixture, public FeedbackParts {
protected:
    FuelBarFixture() {
        items = LoadCatalogue();
        inventoryModel = std::make_unique<Tundralis::InventoryModel>(items, nullptr);
        // The inventory is loaded before the fuel is added to it further down.
        inventoryModel->LoadSync();
        object = Engine::GameObject::Create("Stump");
        health = object->AddComponent<Health>();
        health->Init(50.0f);
        Inventory().Add(ItemId::Fuel, 3, "Test");
    }

    const Tundralis::ItemsSettings* items = nullptr;
    std::unique_ptr<Tundralis::InventoryModel> inventoryModel;
    Tundralis::InventoryModel& Inventory() { return *inventoryModel; }
    Engine::GameObject* object = nullptr;
    Health* health = nullptr;
};

TEST_F(FuelBarFixture, TheCountFollowsTheHealthAndTheColourFollowsTheFuel) {
    InflammableHealthProgressBarViewModel model(Inventory(), *health, ItemId::Fuel, "icons/Fuel");
    // The fuel held over the health left: 3 Fuel and 50 health give "3/50".
    EXPECT_EQ(model.CountText()->Value(), "3/50");
    EXPECT_FLOAT_EQ(model.HealthProgress()->Value(), 1.0f);

    Inventory().Remove(ItemId::Fuel, 3, "Test");
    // The colour reacts to the inventory at once, without waiting for a hit.
    EXPECT_EQ(model.CountTextColor()->Value(), InflammableHealthProgressBarViewModel::NotEnoughColor());
    EXPECT_EQ(model.CountText()->Value(), "3/50") << "the fuel number moves only with the health";

    health->ApplyDamage(12.5f, false);
    // 50 less 12.5 leaves 37.5, or 0.75 of the full bar. This change of health is also what makes
    // the text take up the fuel count of 0.
    EXPECT_EQ(model.CountText()->Value(), "0/37.5");
    EXPECT_FLOAT_EQ(model.HealthProgress()->Value(), 0.75f);

    // A single Fuel is enough to turn the colour back, while the text still says 0.
    Inventory().Add(ItemId::Fuel, 1, "Test");
    EXPECT_EQ(model.CountTextColor()->Value(), InflammableHealthProgressBarViewModel::EnoughColor());
    model.Dispose();
    // Health drops to 27.5, which the text would show if the model were still listening.
    health->ApplyDamage(10.0f, false);
    EXPECT_EQ(model.CountText()->Value(), "0/37.5") << "a disposed model no longer follows";
}

TEST_F(FuelBarFixture, TheSecondaryBarTrailsThePrimaryAfterItsDelay) {
    auto* barObject = Engine::GameObject::Create("Bar");
    auto* slider = barObject->AddComponent<FakeSlider>();
    auto* count = barObject->AddComponent<Engine::Text>();
    auto* view = barObject->AddComponent<InflammableHealthProgressBarView>();
    // The count text and the slider are all this test reads, so the other two views are left null.
    view->SetViews(count, nullptr, nullptr, slider);
    view->Init(std::make_shared<InflammableHealthProgressBarViewModel>(Inventory(), *health, ItemId::Fuel, ""));
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_EQ(count->GetText(), "3/50");

    // Half of the 50 health. The primary value falls to 0.5 at once and the secondary stays at
    // 1.0, which marks the loss.
    health->ApplyDamage(25.0f, false);
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    EXPECT_FLOAT_EQ(slider->secondary, 1.0f);
    host.StepFrames(5, 0.01f);  // within the 0.1 s delay
    EXPECT_FLOAT_EQ(slider->secondary, 1.0f);
    // With the 0.05 s above this makes 1.1 s: 0.1 s of delay, then 1 s at 0.5 per second, taking
    // the secondary from 1.0 to 0.5. The tolerance allows for a frame or two either way.
    host.StepFrames(105, 0.01f);  // 0.5 per second, no lower than the primary
    EXPECT_NEAR(slider->secondary, 0.5f, 0.02f);
    EXPECT_GE(slider->secondary, slider->value);
    // Another second must not carry it below the primary.
    host.StepFrames(100, 0.01f);
    EXPECT_FLOAT_EQ(slider->secondary, 0.5f);
}

TEST_F(FuelBarFixture, BurningASecondObjectRebindsTheBarShownForTheFirst) {
    // An avatar whose canvas gets a world-space UI owner.
    auto& types = Engine::TypeRegistry::Global();
    // The type registry is shared by the whole process, so a test that ran earlier may have filled
    // it. The character type is taken as the sign that the whole set is there.
    if (!types.Contains("Tundralis.Gameplay.Character")) {
        Engine::RegisterPlatformPhysicsTypes(types);
        Engine::RegisterPlatformRenderTypes(types);
        Brask::RegisterFrameworkTypes(types);
        Tundralis::RegisterPlayerTypes(types);
    }
    // The scene below names this template as the avatar's canvas, so both are written before the
    // scene is loaded.
    host.WriteContent("templates/AvatarCanvas.json", R"({"name": "AvatarCanvas"})");
    host.WriteContent("scenes/Burn.json", R"({"objects": [{"name": "Avatar", "components": [
        {"$type": "Tundralis.Gameplay.Health"},
        {"$type": "Tundralis.Gameplay.Character", "fields": {"_canvasPrototype": "AvatarCanvas"}}]}]})");
    host.GetRuntime().LoadScene("Burn");
    const auto avatars = host.GetRuntime().FindObjectsOfType<Character>(true);  // hidden until spawned
    ASSERT_EQ(avatars.size(), 1u);
    Character* avatar = avatars.front();
    // Passing the fake UI is what gives the avatar its owner, and the burn feedback is shown over
    // that owner.
    avatar->Init(100.0f, &worldSpaceUI);
    ASSERT_NE(avatar->WorldSpaceUIOwner(), nullptr);
    // The avatar and the inventory are filled in before the visualizer is built from these
    // collaborators.
    collaborators.character = avatar;
    collaborators.inventory = &Inventory();
    tool.type = GatheringToolType::Flamethrower;
    // Names Fuel as what the tool spends. Nothing in this test takes it from the inventory, so the
    // count stays at 3.
    tool.spend = {Tundralis::ItemTypeAmountPair(ItemId::Fuel, 1)};
    InflammableVisualizer visualizer(collaborators);

    const GatheringTargetInfo first = Target("First");
    const GatheringTargetInfo second = Target("Second");
    visualizer.VisualizeGatheringStart(first, tool);
    visualizer.VisualizeHit(first, true, {12.9f, GatheringDamage::Regular, false}, tool);
    // Compares addresses, which tells the avatar's owner from one made for the target.
    EXPECT_EQ(views.lastOwner, avatar->WorldSpaceUIOwner()) << "shown over the avatar, not the object";
    EXPECT_EQ(views.label->GetText(), "-12");
    ASSERT_EQ(effects.played.size(), 1u);
    EXPECT_EQ(effects.played[0].Type, VisualEffectType::InflammableDestructibleHit);
    EXPECT_EQ(effects.played[0].Position, first.HitPosition);

    visualizer.VisualizeGatheringStart(second, tool);
    EXPECT_EQ(views.barShows, 2) << "re-bound without showing longer";
    // The two losses differ so that the text shows which health is bound: the first object is left
    // with 90 and the second with 40, so "3/40" can come only from the second.
    first.Object->ApplyDamage(10.0f, false, true);
    second.Object->ApplyDamage(60.0f, false, true);
    EXPECT_EQ(views.bar->ViewModel()->CountText()->Value(), "3/40");
}

// ---- the tool booster on gathering damage -----------------------------------------

class FakeBooster : public IToolBooster {
public:
    bool IsBoosterActive(BoosterType type) const override { return active && type == BoosterType::GatheringTool; }
    float ToolDamageMultiplier() const override { return active ? 3.0f : 1.0f; }
    bool active = false;
};

TEST_F(FeedbackFixture, TheActiveBoosterMultipliesOnlyTheMainToolsDamage) {
    GatheringToolsSettings kinds;
    kinds.Set({}, {});
    Tundralis::MainToolItemSettings axeSettings;
    axeSettings.SetId(ItemId::GatheringTool1);
    axeSettings.SetType(GatheringToolType::Main);
    axeSettings.SetDamage({{GatheringDamage::Regular, 40.0f}});
    GatheringTool axe(axeSettings, nullptr, nullptr, 1, 1, true, false);
    Tundralis::ShovelToolItemSettings shovelSettings;
    shovelSettings.SetId(ItemId::Shovel0);
    shovelSettings.SetType(GatheringToolType::Shovel);
    shovelSettings.SetDamage({{GatheringDamage::Regular, 5.0f}});
    ShovelTool shovel(shovelSettings, nullptr, 1, 1, true, false);

    FakeBooster booster;
    CharacterGatheringModel::Collaborators parts;
    parts.toolSettings = &kinds;
    parts.booster = &booster;
    // A fixed roll makes the damage repeatable; with this one the expected values contain no crit.
    parts.random = [] { return 1.0f; };
    CharacterGatheringModel model(parts);
    EXPECT_FLOAT_EQ(model.PrepareDamageInfo(GatheringDamage::Regular, axe).Value, 40.0f);
    booster.active = true;
    // 40 times the booster's 3.
    EXPECT_FLOAT_EQ(model.PrepareDamageInfo(GatheringDamage::Regular, axe).Value, 120.0f);
    // The booster is still active here, so the shovel's plain 5 shows that the kind of tool
    // decides.
    EXPECT_FLOAT_EQ(model.PrepareDamageInfo(GatheringDamage::Regular, shovel).Value, 5.0f);
}

// ---- the gathering model shows the feedback ---------------------------------------

class NoInput : public Tundralis::IInputModel {
public:
    bool InputExists() const override { return false; }
};

// The avatar at the origin facing +z with an axe of level 1 dealing 40, and a
// tree of 100 health on the destructible layer 2 m ahead.
class FeedbackFlow : public PlayerFixture, public ::testing::Test, public FeedbackParts {
protected:
    // The tree's layer and the model's mask are both derived from this number, so they cannot
    // drift apart.
    static constexpr int Layer = 9;

    FeedbackFlow() {
        GatheringToolTypeSettings main;
        main.Type = GatheringToolType::Main;
        // The reach of 3 covers the tree, whose near face is 1.8 ahead, and being straight in
        // front it lies within the angle as well.
        main.RaycastDistance = 3.0f;
        main.CastAngle = 60.0f;
        kinds.Set({}, {main});
        axeSettings.SetId(ItemId::GatheringTool1);
        axeSettings.SetType(GatheringToolType::Main);
        axeSettings.SetLevel(1);
        axeSettings.SetDamage({{GatheringDamage::Regular, 40.0f}});
        // The tool gets a pointer into the settings held by kinds, so do not call Set on kinds
        // again while the axe is in use.
        axe = std::make_unique<GatheringTool>(axeSettings, &kinds.SettingsForTypes()[0], nullptr, 1, 1, true, false);
        animationComponent = avatar->AddComponent<CharacterAnimation>();
        tree = Target("Pine").Object.Get();
        tree->GetGameObject()->SetLayer(Layer);
        tree->GetTransform()->SetPosition({0, 0, 2});
        tree->GetGameObject()->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 3.0f, 0.4f});
    }

    // Builds a model wired to this fixture, with the axe already in hand. The booster may be null,
    // which stands for having none. The model keeps using the fixture's members, so it must not
    // outlive the test.
    std::unique_ptr<CharacterGatheringModel> Model(const IToolBooster* booster) {
        CharacterGatheringModel::Collaborators parts;
        parts.character = character;
        parts.animation = animationComponent;
        parts.input = &input;
        parts.toolSettings = &kinds;
        parts.destructibleLayerMask = 1 << Layer;
        // Clock and random are constants, so neither time nor luck can change a result between
        // runs.
        parts.clock = [] { return 1.0f; };
        parts.random = [] { return 1.0f; };
        parts.booster = booster;
        // Hands the fakes to the model, so that the feedback of its hits ends up in the lists the
        // tests read.
        parts.feedback = collaborators;
        auto model = std::make_unique<CharacterGatheringModel>(parts);
        model->SetTool(*axe);
        return model;
    }

    NoInput input;
    GatheringToolsSettings kinds;
    Tundralis::MainToolItemSettings axeSettings;
    std::unique_ptr<GatheringTool> axe;
    CharacterAnimation* animationComponent = nullptr;
    DestructibleObject* tree = nullptr;
};

TEST_F(FeedbackFlow, ALandedHitShowsItsBoostedDamageOverTheObject) {
    FakeBooster booster;
    booster.active = true;
    auto model = Model(&booster);
    model->Update();
    ASSERT_TRUE(model->IsGatheringInProgress());
    // Update only begins the swing; the damage and its feedback come with this event, raised here
    // in place of the animation. The result is 40 times 3, so 120.
    animationComponent->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringHit);
    EXPECT_EQ(animation->played, std::vector<AnimationType>{AnimationType::Hit});
    EXPECT_EQ(views.shown, (std::vector<std::string>{"damage 120 for 1.000000", "bar for 2.000000"}));
}

TEST_F(FeedbackFlow, AFailedHitOnATooStrongObjectShowsTheLevelItNeeds) {
    auto model = Model(nullptr);
    // Raised after the model was built but before Update, which is when the axe's level 1 is found
    // too low for 4.
    tree->SetLevel(4);
    model->Update();
    ASSERT_TRUE(model->IsGatheringFailureInProgress());
    // A failed swing has an event of its own, separate from that of a landed hit.
    animationComponent->AnimationEventReceived.Raise(CharacterAnimationEventType::GatheringFailedHit);
    EXPECT_EQ(animation->played, std::vector<AnimationType>{AnimationType::HitFailed});
    EXPECT_EQ(views.shown, std::vector<std::string>{"level 4 for 1.700000"});
    // A failed hit gives feedback but takes no health.
    EXPECT_FLOAT_EQ(tree->GetHealth()->Current(), 100.0f);
}

}  // namespace GatheringFeedbackTestsLocal
}  // namespace PlayerTests
