/*
 * Checks off-screen target markers at three levels: the view model that chooses targets, the
 * placement arithmetic, and the views that draw the markers. The base fixture builds a camera, a
 * canvas and a character and feeds them to the view model. Global indicators are listed at once
 * and raise IndicatorsUpdated, while distance-based ones wait until a raised second lets the
 * nearest three through. The placement cases call static functions with plain numbers and need no
 * scene. The view fixture extends the base one and binds a list view to the same view model, so
 * changes to the model can be read from game objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "hud/RegisterHudTypes.h"
#include "hud/indicators/OffScreenTargetIndicatorOffsetsSettings.h"
#include "hud/indicators/OffScreenTargetIndicatorView.h"
#include "hud/indicators/OffScreenTargetIndicatorsView.h"
#include "hud/indicators/OffScreenTargetIndicatorsViewModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Screen.h"
#include "spine/time/TimeModel.h"
#include "tests/hud/HudWorld.h"
#include "tests/support/CaseNames.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace OffScreenTargetIndicatorsTestsLocal {

using Tundralis::UI::IndicatorOffsets;
using Tundralis::UI::IndicatorPlacement;
using Tundralis::UI::OffScreenTargetIndicatorOffsetsSettings;
using Tundralis::UI::OffScreenTargetIndicatorsView;
using Tundralis::UI::OffScreenTargetIndicatorsViewModel;
using Tundralis::UI::OffScreenTargetIndicatorView;
using Type = Tundralis::UI::IOffScreenTargetIndicatorsViewModel::IndicatorType;

class Observer : public Brask::Reactive::ComponentReactiveObserver {};

// Holds the world the view model reads from. Tests move targets and raise seconds by hand, so the
// choice is remade at known moments.
class IndicatorsTest : public ::testing::Test {
protected:
    IndicatorsTest() {
        // The screen is static state that outlives a test, so it is put back before anything
        // depends on its size.
        Engine::Screen::Reset();  // 1080 x 1920
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Tundralis::UI::RegisterHudTypes(types);
        host.GetRuntime().CreateScene("Gameplay");
        character = Engine::GameObject::Create("Character");
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasRect = canvasObject->AddComponent<Engine::RectTransform>();
        // With both anchors at one corner the rect doesn't stretch with a parent, so the size
        // delta is its full size, equal to the screen.
        canvasRect->SetAnchorMin({0.0f, 0.0f});
        canvasRect->SetAnchorMax({0.0f, 0.0f});
        canvasRect->SetSizeDelta({1080.0f, 1920.0f});
        // The values run sight x and y, edge x and y, bottom, top, so the top offset is 60. The
        // default type gets no entry on purpose: a later test expects zeros for it.
        offsets.SetIndicatorOffsets(Type::DogIndicator, {10, 20, 30, 40, 50, 60});
        // The view model works with the fixture's own objects through pointers, and listens to the
        // fixture's time model, so they must outlive it. They are declared before it and therefore
        // destroyed after it.
        viewModel = std::make_shared<OffScreenTargetIndicatorsViewModel>(
            OffScreenTargetIndicatorsViewModel::Sources{camera, &character->GetTransform(), canvas, canvasRect, &offsets},
            time);
        // Counts each raise of the event. Declared after the view model and the counter, the
        // subscription is destroyed before both.
        _updated = Engine::Subscription(viewModel->IndicatorsUpdated, [this] { ++updates; });
    }
    // Runs before any member is destroyed, so the view model lets go while the time model and the
    // offsets still exist.
    ~IndicatorsTest() override { viewModel->Dispose(); }

    Engine::Transform* Target(const std::string& name, glm::vec3 position) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        return &object->GetTransform();
    }
    // Passes on 1, 2, 3 and so on, one value a call.
    void Tick() { time.SecondsTick.Raise(++_ticks); }

    // Uses sprite names to identify indicators and keeps the list's order, because the tests
    // compare order as well as content.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        auto* list = viewModel->DistanceBasedOffscreenTargetIndicatorViewModels();
        for (int i = 0; i < list->Count(); ++i) names.push_back((*list)[i]->TargetSprite()->Value());
        return names;
    }
    std::vector<std::string> Waiting() const {
        std::vector<std::string> names;
        for (const auto& indicator : viewModel->WaitingDistanceBasedIndicators())
            names.push_back(indicator->TargetSprite()->Value());
        return names;
    }

    Tests::TestHost host;
    Tundralis::TimeModel time;
    Engine::GameObject* character = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* canvasRect = nullptr;
    OffScreenTargetIndicatorOffsetsSettings offsets;
    std::shared_ptr<OffScreenTargetIndicatorsViewModel> viewModel;
    int updates = 0;

private:
    Engine::Subscription _updated;
    int _ticks = 0;
};

TEST_F(IndicatorsTest, TheThreeNearestAreChosenEachSecondKeepingOrderOnTiesAndSwappingOnlyWhatChanged) {
    // The sprite names the distance from the character at the origin.
    Engine::Transform* nine = Target("Nine", {9, 0, 0});
    // The first entry belongs to the target made above, so the loop that creates targets starts at
    // 1. That target lies on the x axis and the others on z, so the ranking can't rest on a single
    // axis.
    const float distances[] = {9, 2, 7, 2, 5};
    const char* names[] = {"9", "2a", "7", "2b", "5"};
    std::vector<Engine::Transform*> targets{nine};
    for (int i = 1; i < 5; ++i) targets.push_back(Target(names[i], {0, 0, distances[i]}));
    for (int i = 0; i < 5; ++i) viewModel->AddDistanceBasedIndicator(targets[i], names[i], Type::Defaultindicator, 1.0f);
    // A target that was already added is ignored, so "again" must not turn up in either list.
    viewModel->AddDistanceBasedIndicator(targets[1], "again", Type::Defaultindicator, 1.0f);

    EXPECT_TRUE(Shown().empty());  // shown only after the next second
    // A waiting indicator can't be looked up; it is found once it has been chosen.
    EXPECT_EQ(viewModel->GetIndicator(targets[1]), nullptr);
    Tick();
    // Sorted by distance the targets are 2a, 2b, 5, 7, 9. The first three are shown, the tie
    // keeping the order of adding, and the rest wait in the order they were added.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2a", "2b", "5"}));
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"9", "7"}));
    EXPECT_NE(viewModel->GetIndicator(targets[1]), nullptr);

    // The target named "9" is now at distance 1 and takes the place of "5". It is appended behind
    // the two that stay, although it is the nearest, and "5" joins the end of the waiting list.
    nine->SetPosition({0, 1, 0});
    Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2a", "2b", "9"}));
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"7", "5"}));
    EXPECT_EQ(updates, 0);  // distance-based changes raise nothing

    // Index 3 is the shown "2b" and index 2 the waiting "7", so removal has to search both lists.
    // The free place isn't filled by "5" until another second passes.
    viewModel->RemoveDistanceBasedIndicator(targets[3]);
    viewModel->RemoveDistanceBasedIndicator(targets[2]);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2a", "9"}));
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"5"}));
}

TEST_F(IndicatorsTest, DisableFreezesTheChoiceAndADestroyedTargetNeverPushesOutALiveOne) {
    Engine::Transform* near = Target("Near", {0, 0, 1});
    viewModel->AddDistanceBasedIndicator(near, "near", Type::Defaultindicator, 1.0f);
    viewModel->Disable();
    EXPECT_FALSE(viewModel->IsVisible()->Value());
    // A second that passes while disabled must not choose anything, so the list stays empty.
    Tick();
    EXPECT_TRUE(Shown().empty());
    viewModel->Enable();
    Tick();
    EXPECT_EQ(Shown(), std::vector<std::string>{"near"});

    // Three live targets at distance 50 compete with one last seen at distance 1. Ranked by its
    // old distance, the destroyed one would keep a place from one of them.
    for (const char* name : {"a", "b", "c"})
        viewModel->AddDistanceBasedIndicator(Target(name, {0, 0, 50}), name, Type::Defaultindicator, 1.0f);
    Engine::Destroy(near->GetGameObject());
    // The frame lets the destruction take effect before the next choice is made.
    host.StepFrames(1);
    Tick();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
    // The destroyed target's entry isn't dropped, only moved back to waiting, so it stays until
    // somebody removes it.
    EXPECT_EQ(Waiting(), std::vector<std::string>{"near"});
    viewModel->RemoveDistanceBasedIndicator(near);  // still found by its old address
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(IndicatorsTest, GlobalIndicatorsAreUniquePerTargetAndOnlyAddAndRemoveRaiseTheEvent) {
    Engine::Transform* dog = Target("Dog", {0, 0, 5});
    canvas->SetScaleFactor(2.0f);
    viewModel->AddIndicator(dog, "Sprites/Dog", Type::DogIndicator, 0.7f);
    // The second add for the same target changes nothing: one entry, one event, and still the
    // first sprite.
    viewModel->AddIndicator(dog, "Sprites/Other", Type::DogIndicator, 0.7f);
    auto* list = viewModel->GlobalOffscreenTargetIndicatorViewModels();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(updates, 1);
    Tundralis::UI::IOffScreenTargetIndicatorViewModel* indicator = viewModel->GetIndicator(dog);
    ASSERT_EQ(indicator, (*list)[0].get());
    EXPECT_EQ(indicator->TargetSprite()->Value(), "Sprites/Dog");
    EXPECT_TRUE(indicator->IsVisible()->Value());
    EXPECT_FLOAT_EQ(indicator->IconScaleMult(), 0.7f);
    EXPECT_FLOAT_EQ(indicator->CanvasScaleFactor(), 2.0f);
    // The last of the six values the fixture set for this type.
    EXPECT_FLOAT_EQ(indicator->IndicatorsOffsets().OutOfSightTopOffset, 60.0f);
    EXPECT_EQ(indicator->MainCamera(), camera);

    // An existing indicator is edited in place, so the pointer fetched earlier sees the new sprite
    // and no event is raised.
    viewModel->UpdateIndicatorContent(dog, "Sprites/DogHappy", Type::DogIndicator, 0.7f);
    EXPECT_EQ(indicator->TargetSprite()->Value(), "Sprites/DogHappy");
    EXPECT_EQ(updates, 1);
    Engine::Transform* goal = Target("Goal", {0, 0, 9});
    viewModel->UpdateIndicatorContent(goal, "Sprites/Goal", Type::Defaultindicator, 1.0f);  // new: added
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(viewModel->GetIndicator(goal)->IndicatorsOffsets().OutOfSightTopOffset, 0.0f);  // no entry: zeros

    viewModel->RemoveIndicator(dog);
    // Removing an absent target is harmless and silent. The count of 3 is two additions and one
    // removal.
    viewModel->RemoveIndicator(dog);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(updates, 3);

    int forced = 0;
    Tundralis::UI::IOffScreenTargetIndicatorViewModel* left = viewModel->GetIndicator(goal);
    Engine::Subscription watch(left->IsVisible()->Changed, [&] { ++forced; });
    // The indicator is already visible, so repeating the value raises nothing unless the second
    // argument forces it; two calls give one event.
    left->UpdateVisibility(true, false);
    left->UpdateVisibility(true, true);
    EXPECT_EQ(forced, 1);
}

TEST_F(IndicatorsTest, TheOffsetsAssetReadsEachTypesSixInsetsAndAnUnknownTypeFailsTheRead) {
    // The type may be given by name or by number: the second entry uses 1, which is read back as
    // Defaultindicator. The second asset names a type that doesn't exist.
    SettingsTests::WriteSettingsContent(
        host, {{"Offsets", "Tundralis.UI.OffScreenTargetIndicatorOffsetsSettings",
                R"({"_offsets": [{"type": "DogIndicator", "SightDetectionOffsetX": 1, "SightDetectionOffsetY": 2,
                                  "OutOfSightGenericOffsetX": 3, "OutOfSightGenericOffsetY": 4,
                                  "OutOfSightBottomOffset": 5, "OutOfSightTopOffset": 6},
                                 {"type": 1, "OutOfSightTopOffset": 9}]})"},
               {"Broken", "Tundralis.UI.OffScreenTargetIndicatorOffsetsSettings", R"({"_offsets": [{"type": "Cat"}]})"}});
    Engine::AssetCatalogue assets(host.GetRuntime());
    Engine::AssetHandle handle = assets.LoadAsset<OffScreenTargetIndicatorOffsetsSettings>("Offsets");
    const auto* read = handle.ResultAs<OffScreenTargetIndicatorOffsetsSettings>();
    // Stops the test here, as the reads below would go through a null pointer.
    ASSERT_NE(read, nullptr);
    const IndicatorOffsets dog = read->GetIndicatorOffsets(Type::DogIndicator);
    // Six different numbers, so two swapped fields would show up.
    EXPECT_EQ((std::vector<float>{dog.SightDetectionOffsetX, dog.SightDetectionOffsetY, dog.OutOfSightGenericOffsetX,
                                  dog.OutOfSightGenericOffsetY, dog.OutOfSightBottomOffset, dog.OutOfSightTopOffset}),
              (std::vector<float>{1, 2, 3, 4, 5, 6}));
    EXPECT_FLOAT_EQ(read->GetIndicatorOffsets(Type::Defaultindicator).OutOfSightTopOffset, 9.0f);
    // A type without an entry yields zeros and not an error.
    EXPECT_FLOAT_EQ(read->GetIndicatorOffsets(Type::None).OutOfSightTopOffset, 0.0f);

    Engine::AssetHandle broken = assets.LoadAsset<OffScreenTargetIndicatorOffsetsSettings>("Broken");
    // One bad entry fails the whole asset: there is no partly filled result.
    EXPECT_EQ(broken.ResultAs<OffScreenTargetIndicatorOffsetsSettings>(), nullptr);
    const std::vector<std::string> errors = host.GetLog().Messages(Engine::LogLevel::Error);
    // Exactly one message also shows that the good asset logged no error, and it makes the access
    // to the first element valid.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("field 'fields._offsets[0].type': expected the name or number of a "
                             "OffScreenTargetIndicatorType"),
              std::string::npos)
        << errors[0];
}

// ---- placement -------------------------------------------------------------

struct PlacementCase {
    std::string name;
    // A screen point in pixels with the origin at the bottom left; z is the depth, and a negative
    // one means behind the camera.
    glm::vec3 point;
    float width, height;
    IndicatorOffsets offsets;
    bool inSight;
    glm::vec2 position;
    // Degrees from straight up, counterclockwise positive: 90 points left and -90 right.
    float angle;
};

// Each case is one point with the marker position and arrow angle expected for it.
class IndicatorPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(IndicatorPlacementTest, PlacesOnTheTargetOrOnTheEdgeWithTheArrowTowardsIt) {
    const PlacementCase& c = GetParam();
    const IndicatorPlacement placement = OffScreenTargetIndicatorView::Place(c.point, c.width, c.height, 1.0f, c.offsets);
    EXPECT_EQ(placement.inSight, c.inSight);
    EXPECT_NEAR(placement.anchoredPosition.x, c.position.x, 1e-3f);
    EXPECT_NEAR(placement.anchoredPosition.y, c.position.y, 1e-3f);
    EXPECT_NEAR(placement.arrowAngle, c.angle, 1e-3f);
}

const IndicatorOffsets NoOffsets{};
// On a 1080 by 1920 screen, sight spans x 100 to 980 and y 200 to 1720, bounds included. Out of
// sight, x is held between 40 and 1040 and y can't pass 1920 - 500 = 1420.
const IndicatorOffsets Insets{100, 200, 40, 80, 300, 500};

// Case names become test names, so they must be unique and made of letters, digits or underscores.
// Behind the camera, the ray from the centre (540, 960) to (-700, -960) runs (-1240, -1920). It
// meets x 0 after 540/1240 of its length, at y 960 - 836.13 = 123.87. In the last case the bottom
// offset demands y 1500 and the top offset 920; the bottom one wins, and as 1500 lies above the
// centre the expected angle is 0.
INSTANTIATE_TEST_SUITE_P(
    Screen, IndicatorPlacementTest,
    ::testing::Values(
        PlacementCase{"OnScreenSitsOnTheTarget", {300, 700, 5}, 1080, 1920, NoOffsets, true, {300, 700}, 0},
        PlacementCase{"InsideTheSightInsetIsOnScreen", {100, 200, 5}, 1080, 1920, Insets, true, {100, 200}, 0},
        PlacementCase{"PastTheSightInsetGoesToTheEdge", {99, 960, 5}, 1080, 1920, Insets, false, {40, 960}, 90},
        PlacementCase{"RightOfTheScreenTurnsTheArrowClockwise", {2000, 960, 5}, 1080, 1920, NoOffsets, false,
                      {1080, 960}, -90},
        PlacementCase{"AboveTheScreenPointsStraightUp", {540, 3000, 5}, 1080, 1920, NoOffsets, false, {540, 1920}, 0},
        // Behind: every component negated, (-700, -960), so the ray leaves through the left edge low down.
        PlacementCase{"BehindTheCameraIsMirrored", {700, 960, -5}, 1080, 1920, NoOffsets, false,
                      {0, 960.0f - 1920.0f * 540.0f / 1240.0f}, 147.14429f},
        PlacementCase{"TheTopOffsetKeepsItBelowTheTop", {540, 3000, 5}, 1080, 1920, Insets, false, {540, 1420}, 0},
        PlacementCase{"TheBottomOffsetWinsWhenTheyCross", {540, -900, 5}, 1080, 1920,
                      IndicatorOffsets{0, 0, 0, 0, 1500, 1000}, false, {540, 1500}, 0}),
    [](const auto& info) { return info.param.name; });

struct CentreCase {
    std::string name;
    float width, height;
    IndicatorOffsets offsets;
    // The expected result after the offsets have been applied.
    glm::vec2 edge;
};

// Covers the point for which there is no direction from the centre, so an edge has to be chosen by
// rule.
class IndicatorCentreTest : public ::testing::TestWithParam<CentreCase> {};

// A point exactly at the centre: the right edge when the half width is the
// smaller, else the top edge, then clamped.
TEST_P(IndicatorCentreTest, APointAtTheCentreGoesToTheNearerEdge) {
    const CentreCase& c = GetParam();
    // Half the width and half the height give the exact centre, whatever the size of the case.
    const glm::vec3 q =
        OffScreenTargetIndicatorView::EdgePosition({c.width / 2, c.height / 2, 0}, c.width, c.height, c.offsets);
    EXPECT_FLOAT_EQ(q.x, c.edge.x);
    EXPECT_FLOAT_EQ(q.y, c.edge.y);
    EXPECT_FLOAT_EQ(q.z, 0.0f);
}

// In portrait 540 is less than 960, so the marker goes right to x 1080; in landscape 540 is the
// half height, so it goes up to y 1080. The offsets then pull it in: 1080 - 100 = 980 at the top
// and 1080 - 40 = 1040 at the right.
INSTANTIATE_TEST_SUITE_P(
    Screen, IndicatorCentreTest,
    ::testing::Values(CentreCase{"PortraitGoesRight", 1080, 1920, NoOffsets, {1080, 960}},
                      CentreCase{"LandscapeGoesUp", 1920, 1080, NoOffsets, {960, 1080}},
                      CentreCase{"LandscapeClampedByTheTopOffset", 1920, 1080, {0, 0, 0, 0, 0, 100}, {960, 980}},
                      CentreCase{"InsetsShrinkTheRectangle", 1080, 1920, {0, 0, 40, 0, 0, 0}, {1040, 960}}),
    [](const auto& info) { return info.param.name; });

// ---- views -----------------------------------------------------------------

class IndicatorViewsTest : public IndicatorsTest {
protected:
    // The base constructor has already run, so the host and the view model are ready. The template
    // must be written before it is loaded, and the list gets its prototype and holder before Init
    // binds it.
    IndicatorViewsTest() {
        host.WriteContent("templates/OffScreenTargetIndicatorView.json",
                          ReadSourceFile("content/templates/OffScreenTargetIndicatorView.json"));
        auto* window = Engine::GameObject::Create("Window");
        observer = window->AddComponent<Observer>();
        auto* holderObject = Engine::GameObject::Create("Holder", &window->GetTransform());
        holder = holderObject->AddComponent<Engine::RectTransform>();
        list = Engine::GameObject::Create("Indicators", &window->GetTransform())->AddComponent<OffScreenTargetIndicatorsView>();
        list->SetViews(&host.GetRuntime().LoadTemplate("OffScreenTargetIndicatorView"), holder);
        list->Init(viewModel, *observer);
    }

    Observer* observer = nullptr;
    Engine::RectTransform* holder = nullptr;
    OffScreenTargetIndicatorsView* list = nullptr;
};

TEST_F(IndicatorViewsTest, ViewsAreMadeOncePerRowReusedInOrderAndTheSurplusHidden) {
    Engine::Transform* a = Target("A", {0, 0, 5});
    Engine::Transform* b = Target("B", {0, 0, 6});
    viewModel->AddIndicator(a, "Sprites/A", Type::Defaultindicator, 0.5f);
    viewModel->AddIndicator(b, "Sprites/B", Type::Defaultindicator, 1.0f);
    ASSERT_EQ(list->GlobalViews().size(), 2u);
    // Kept to prove later that the same view objects are reused.
    OffScreenTargetIndicatorView* first = list->GlobalViews()[0].Get();
    OffScreenTargetIndicatorView* second = list->GlobalViews()[1].Get();
    EXPECT_EQ(first->GetGameObject()->GetName(), "IndicatorView_Sprites/A");
    EXPECT_EQ(first->Icon()->GetSprite(), "Sprites/A");
    EXPECT_FLOAT_EQ(first->GetTransform()->GetLocalScale().x, 0.5f);
    EXPECT_EQ(first->GetTransform()->GetParent(), holder->GetTransform());

    // With the first row gone, the second indicator moves up to row 0. The view there is bound to
    // it and renamed, while the other view is switched off and kept for later use.
    viewModel->RemoveIndicator(a);
    ASSERT_EQ(list->GlobalViews().size(), 2u);  // never shrunk
    EXPECT_EQ(list->GlobalViews()[0].Get(), first);
    EXPECT_EQ(first->ViewModel(), viewModel->GetIndicator(b));
    EXPECT_EQ(first->GetGameObject()->GetName(), "IndicatorView_Sprites/B");
    EXPECT_FALSE(second->GetGameObject()->IsActiveSelf());

    // Hides this marker's own object. Disabling the view model works one level higher and hides
    // the holder with everything in it.
    viewModel->GetIndicator(b)->UpdateVisibility(false, true);
    EXPECT_FALSE(first->GetGameObject()->IsActiveSelf());
    viewModel->Disable();
    EXPECT_FALSE(holder->GetGameObject()->IsActiveSelf());
}

TEST_F(IndicatorViewsTest, TheLayerFoundInTheHierarchyGivesItsBoundViewModel) {
    ASSERT_EQ(list->ViewModel(), viewModel.get());
    // From here the calls go through the interface taken from the view, as for a caller that has
    // found just the view in the scene.
    Tundralis::UI::IOffScreenTargetIndicatorsViewModel& layer = *list->ViewModel();
    Engine::Transform* goal = Target("Goal", {0, 0, 5});
    layer.AddIndicator(goal, "Sprites/Goal", Type::Defaultindicator, 1.0f);
    layer.AddDistanceBasedIndicator(Target("Cache", {0, 0, 3}), "Sprites/Cache", Type::DogIndicator, 0.7f);
    EXPECT_EQ(layer.GlobalOffscreenTargetIndicatorViewModels()->Count(), 1);
    EXPECT_EQ(layer.DistanceBasedOffscreenTargetIndicatorViewModels()->Count(), 0);  // waits for the tick
    EXPECT_EQ(Waiting(), std::vector<std::string>{"Sprites/Cache"});
    EXPECT_EQ(layer.GetIndicator(goal)->TargetSprite()->Value(), "Sprites/Goal");
    layer.Disable();
    EXPECT_FALSE(layer.IsVisible()->Value());
    EXPECT_FALSE(holder->GetGameObject()->IsActiveSelf());
    layer.Enable();
    layer.RemoveIndicator(goal);
    // One addition and one removal. The distance-based add and the switching off and on raise
    // nothing.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(layer.GetIndicator(goal), nullptr);

    // Before Init there is no view model, so callers have to expect null.
    auto* unbound = Engine::GameObject::Create("Unbound")->AddComponent<OffScreenTargetIndicatorsView>();
    EXPECT_EQ(unbound->ViewModel(), nullptr);
}

TEST_F(IndicatorViewsTest, EachFramePlacesTheMarkerOnItsTargetOrAtTheEdgeUntilTheTargetIsGone) {
    Engine::Transform* target = Target("Target", {0, 0, 10});  // straight ahead: the screen's centre
    viewModel->AddIndicator(target, "Sprites/T", Type::Defaultindicator, 1.0f);
    OffScreenTargetIndicatorView* view = list->GlobalViews()[0].Get();
    auto* rect = view->GetGameObject()->GetComponent<Engine::RectTransform>();
    // Placement happens during the frame and not when the indicator is added, so a step is needed
    // before reading the position.
    host.StepFrames(1);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 540.0f, 0.01f);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, 960.0f, 0.01f);
    // The arrow and the on-screen image are alternatives: on the target the image shows, at the
    // edge the arrow does.
    EXPECT_FALSE(view->Arrow()->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(view->OnScreenImage()->IsEnabled());

    // The target stays level with the camera, so the marker keeps y 960 while x stops at the right
    // edge.
    target->SetPosition({100, 0, 10});  // far to the right
    host.StepFrames(1);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 1080.0f, 0.01f);
    EXPECT_NEAR(rect->GetAnchoredPosition().y, 960.0f, 0.01f);
    EXPECT_TRUE(view->Arrow()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view->OnScreenImage()->IsEnabled());
    // The rotation is stored as a quaternion; converted to degrees, its z is the arrow's turn,
    // here a quarter clockwise.
    const glm::vec3 euler = glm::degrees(glm::eulerAngles(view->Arrow()->GetTransform()->GetLocalRotation()));
    EXPECT_NEAR(euler.z, -90.0f, 0.01f);
    // The world rotation is read, so a turn inherited from a parent would count too; w close to 1
    // means there is none.
    const glm::quat icon = view->Icon()->GetTransform()->GetRotation();
    EXPECT_NEAR(icon.w, 1.0f, 1e-4f);  // upright whatever the arrow does

    // The indicator is still listed although its target is gone. The view must get through the
    // following frames without it and leave the marker in place.
    Engine::Destroy(target->GetGameObject());
    host.StepFrames(2);
    EXPECT_NEAR(rect->GetAnchoredPosition().x, 1080.0f, 0.01f);  // stays where it was
}

}  // namespace OffScreenTargetIndicatorsTestsLocal
}  // namespace HudTests
