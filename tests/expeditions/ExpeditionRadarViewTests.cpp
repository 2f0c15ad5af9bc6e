/*
 * Checks how the expedition radar and the NPC strip turn radio coordinates and rescue state into
 * visible labels, sizes, positions and marks. The fixture registers the view types, writes JSON
 * templates and activates a UI scene; a test then instantiates a template, binds the view to its
 * view model with Init and looks objects up by path. Radar tests feed the view model from a fake
 * radio holding a list of entries and a current index. The strip tests compare active flags, since
 * an NPC's state shows in which of its objects are on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "crafting/IRadioCoordinates.h"
#include "expeditions/ui/ExpeditionNpcView.h"
#include "expeditions/ui/ExpeditionNpcViewModel.h"
#include "expeditions/ui/ExpeditionRadarPassedTarget.h"
#include "expeditions/ui/ExpeditionRadarView.h"
#include "expeditions/ui/ExpeditionRadarViewModel.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/expeditions/ExpeditionViewTypes.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {
namespace ExpeditionRadarViewTestsLocal {

using Tundralis::NpcType;
using Tundralis::RadioCoordinates;
using Tundralis::Gameplay::ExpeditionNpcView;
using Tundralis::Gameplay::ExpeditionNpcViewModel;
using Tundralis::Gameplay::ExpeditionRadarPassedTarget;
using Tundralis::Gameplay::ExpeditionRadarView;
using Tundralis::Gameplay::ExpeditionRadarViewModel;

// Both fields are public, so a test can set any list and any index, also one outside the list. The
// default of -1 means no current entry, and the view model then shows the first one.
class ExpeditionRadarViewTestsRadio : public Tundralis::IRadioCoordinates {
public:
    // Returned by reference, so the radio must outlive the view model that reads it.
    const std::vector<RadioCoordinates>& RadioData() const override { return data; }
    int CurrentRadioDataIndex() const override { return current; }
    std::vector<RadioCoordinates> data;
    int current = -1;
};

class ExpeditionRadarViewTestsHud : public Brask::Reactive::ComponentReactiveObserver {};

// more is pasted in right after the transform, inside the components array, so a non-empty value
// has to begin with a comma. Width and height differ, which lets a test see that a resize has left
// the height of 20 alone.
std::string Rect(const std::string& name, const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [10, 20]}})" +
           more + "]}";
}
std::string Label(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Text"}]})";
}
// The image paths carry the item's own name, as in Pete/Circle, because they start at the root of
// the template and not at the item. type must be the name of an NpcType value.
std::string NpcItem(const std::string& name, const std::string& type) {
    return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine.RectTransform"},
        {"$type": "Tundralis.Gameplay.ExpeditionNpcItemView", "fields": {"_npcType": ")" + type + R"(",
           "_circleImage": ")" + name + R"(/Circle", "_checkmarkImage": ")" + name + R"(/Check"}}],
        "children": [{"name": "Circle", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"}]},
                     {"name": "Check", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"}]}]})";
}

// The radar and NPC strip templates, made in code, in a UI scene.
class RadarView : public ::testing::Test {
protected:
    RadarView() {
        // The templates name their components by type string, so the view types are registered
        // before one is loaded.
        RegisterExpeditionViewTypes();
        // Anchor and Filler sit under Bg, and their paths say so; the other parts are direct
        // children of the root. A renamed child needs the same change in the path field that
        // points to it.
        host.WriteContent("templates/Radar.json", R"({"name": "Radar", "components": [{"$type": "Engine.RectTransform"},
            {"$type": "Tundralis.Gameplay.ExpeditionRadarView", "fields": {"_timerText": "Timer", "_segmentText": "Segment",
               "_coordinatesText": "Coords", "_campUpLabel": "CampUp", "_campDownLabel": "CampDown",
               "_targetLeftLabel": "TargetLeft", "_targetRightLabel": "TargetRight", "_progressDoneImage": "Done",
               "_anchorTransform": "Bg/Anchor", "_progressBgTransform": "Bg", "_progressFillerTransform": "Bg/Filler",
               "_radarGridTransform": "Grid"}}],
            "children": [)" + Label("Timer") + "," + Label("Segment") + "," + Label("Coords") + "," + Rect("CampUp") + "," +
                                                    Rect("CampDown") + "," + Rect("TargetLeft") + "," + Rect("TargetRight") +
                                                    "," + Rect("Done") + "," + Rect("Grid") + R"(,
              {"name": "Bg", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [10, 20]}}],
               "children": [)" + Rect("Anchor") + "," + Rect("Filler") + R"(]}]})");
        host.WriteContent("templates/Npcs.json", R"({"name": "Npcs", "components": [{"$type": "Engine.RectTransform"},
            {"$type": "Tundralis.Gameplay.ExpeditionNpcView", "fields": {"_items": ["Policeman", "Pete", "Alice", "Joe"]}}],
            "children": [)" + NpcItem("Policeman", "Policeman") + "," + NpcItem("Pete", "Pete") + "," +
                                                   NpcItem("Alice", "Alice") + "," + NpcItem("Joe", "Joe") + "]}");
        // The path of a single dot means the object itself: the image sits on the root, beside the
        // component that uses it.
        host.WriteContent("templates/Passed.json", R"({"name": "Passed", "components": [{"$type": "Engine.RectTransform"},
            {"$type": "Engine.Image"}, {"$type": "Tundralis.Gameplay.ExpeditionRadarPassedTarget", "fields": {"_image": "."}}]})");
        Engine::Runtime& runtime = host.GetRuntime();
        // The scene is made active before the window object is created, so that object and the
        // templates instantiated later go into it.
        runtime.SetActiveScene(&runtime.CreateScene("UI"));
        observer = Engine::GameObject::Create("Window")->AddComponent<ExpeditionRadarViewTestsHud>();
    }

    // Instantiates a template and returns the V on its root. If that fails, the engine's logged
    // errors become the failure message and the result is null, so the tests assert on it before
    // going on. The object stays in the runtime, and the caller does not delete it.
    template <typename V>
    V* Make(const char* name) {
        Engine::GameObject* object = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate(name));
        EXPECT_NE(object, nullptr) << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
        return object != nullptr ? object->GetComponent<V>() : nullptr;
    }
    // Has to find inactive objects too, since tests ask hidden labels and items for their state. A
    // missing path is reported by name.
    Engine::GameObject* At(const std::string& path) {
        Engine::GameObject* found = host.GetRuntime().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    std::string TextAt(const std::string& path) { return At(path)->GetComponent<Engine::Text>()->GetText(); }
    Engine::RectTransform* RectAt(const std::string& path) { return At(path)->GetComponent<Engine::RectTransform>(); }

    Tests::TestHost host;
    ExpeditionRadarViewTestsHud* observer = nullptr;
};

// Where the target lies from home decides the labels, the bar's length and the grid's shift.
struct LabelCase {
    const char* name;
    glm::vec2 target;
    glm::vec2 home;
    // Each flag settles two labels: false means that the opposite label, CampDown or TargetLeft,
    // is shown.
    bool campUp;
    bool targetRight;
};

// gtest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class RadarLabels : public RadarView, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(RadarLabels, FollowTheTargetsSideAndTheBarReachesIt) {
    const LabelCase& c = GetParam();
    ExpeditionRadarViewTestsRadio radio;
    radio.data = {RadioCoordinates{12.5, -3.0, c.target, c.home}};
    ExpeditionRadarViewModel viewModel(nullptr, &radio, nullptr);
    auto* view = Make<ExpeditionRadarView>("Radar");
    ASSERT_NE(view, nullptr);
    view->Init(viewModel, *observer);
    EXPECT_EQ(At("Radar/CampUp")->IsActiveSelf(), c.campUp);
    EXPECT_EQ(At("Radar/CampDown")->IsActiveSelf(), !c.campUp);
    EXPECT_EQ(At("Radar/TargetRight")->IsActiveSelf(), c.targetRight);
    EXPECT_EQ(At("Radar/TargetLeft")->IsActiveSelf(), !c.targetRight);
    // Numbers appear without needless decimals: 12.5 stays as it is, and -3.0 becomes -3.
    EXPECT_EQ(TextAt("Radar/Coords"), "COORDS:   12.5   -3");
    const glm::vec2 along = c.target - c.home;
    // For DownAndLeftOfTheCamp the way is (4 - 1, -1 - 3) = (3, -4), with length 5. At a scale of
    // 80 the bar is 400 wide and the filler, a quarter of it, 100.
    const float width = glm::length(along) * ExpeditionRadarView::DefaultRadarScale;
    EXPECT_FLOAT_EQ(RectAt("Radar/Bg")->GetSizeDelta().x, width);
    EXPECT_FLOAT_EQ(RectAt("Radar/Bg")->GetSizeDelta().y, 20.0f) << "only the length changes";
    EXPECT_FLOAT_EQ(RectAt("Radar/Bg/Filler")->GetSizeDelta().x, 0.25f * width) << "no stage done yet";
    // The grid moves by half the way in the opposite direction. For a way of (3, -4) at scale 80
    // that is (-120, 160).
    const glm::vec2 grid = RectAt("Radar/Grid")->GetAnchoredPosition();
    EXPECT_FLOAT_EQ(grid.x, along.x * -0.5f * ExpeditionRadarView::DefaultRadarScale);
    EXPECT_FLOAT_EQ(grid.y, along.y * -0.5f * ExpeditionRadarView::DefaultRadarScale);
    // The view stays alive in the host after this local view model is gone, so the model is
    // disposed while both still exist.
    viewModel.Dispose();
}

// Equal coordinates count as up and right, as AtHome shows for both axes. Otherwise a positive y
// difference shows CampUp, and a negative x difference shows TargetRight: UpAndRight has x = -2 -
// 1 = -3, while DownAndLeftOfTheCamp has x = 4 - 1 = 3 and shows TargetLeft.
INSTANTIATE_TEST_SUITE_P(
    Radar, RadarLabels,
    ::testing::Values(LabelCase{"AtHome", {0.0f, 0.0f}, {0.0f, 0.0f}, true, true},
                      LabelCase{"DownAndLeftOfTheCamp", {4.0f, -1.0f}, {1.0f, 3.0f}, false, false},
                      LabelCase{"UpAndRight", {-2.0f, 5.0f}, {1.0f, 1.0f}, true, true},
                      LabelCase{"StraightDownFromAFarHome", {7.0f, 0.0f}, {7.0f, 0.5f}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadarView, TheFillerSpansAQuarterPlusThreeQuartersOfTheProgressAndTheClockWaitsForATick) {
    ExpeditionRadarViewTestsRadio radio;
    // A way of (3, 4) has length 5, which gives a bar of 400 units and keeps the expected widths
    // exact.
    radio.data = {RadioCoordinates{0.0, 0.0, {3.0f, 4.0f}, {0.0f, 0.0f}}};
    ExpeditionRadarViewModel viewModel(nullptr, &radio, nullptr);
    auto* view = Make<ExpeditionRadarView>("Radar");
    ASSERT_NE(view, nullptr);
    view->Init(viewModel, *observer);
    // A third of the progress adds 0.75 / 3 = 0.25 to the fixed quarter, so the filler covers half
    // of the bar, 200 of 400 units.
    view->SetProgress(1.0f / 3.0f);
    EXPECT_FLOAT_EQ(RectAt("Radar/Bg")->GetSizeDelta().x, 400.0f);
    EXPECT_FLOAT_EQ(RectAt("Radar/Bg/Filler")->GetSizeDelta().x, (0.25f + 0.75f / 3.0f) * 400.0f);
    // Init binds the clock text but leaves it empty. The check after the tick asks just for some
    // text, so it does not depend on the time format.
    EXPECT_EQ(TextAt("Radar/Timer"), "");
    viewModel.UpdateTimer();
    EXPECT_FALSE(TextAt("Radar/Timer").empty()) << "a tick writes the clock";
    viewModel.Dispose();
}

// The reached targets, most recent first and at most four; none without a current entry.
struct PassedCase {
    const char* name;
    int entries;
    int current;
    // Expected x offsets of the passed targets, each measured from the home of its own entry, in
    // the order in which the view model returns them.
    std::vector<float> passedX;
};

void PrintTo(const PassedCase& c, std::ostream* os) { *os << c.name; }

class RadarPassedTargets : public ::testing::TestWithParam<PassedCase> {};

TEST_P(RadarPassedTargets, AreTheEntriesBeforeTheCurrentOne) {
    const PassedCase& c = GetParam();
    ExpeditionRadarViewTestsRadio radio;
    // Entry i has its target at (10 * i, 1) and its home at (1, 1), so its offset is (10 * i - 1,
    // 0): -1, 9, 19 and so on. Each x therefore names one entry, and y is 0 throughout.
    for (int i = 0; i < c.entries; ++i)
        radio.data.push_back(RadioCoordinates{0.0, 0.0, {static_cast<float>(10 * i), 1.0f}, {1.0f, 1.0f}});
    radio.current = c.current;
    const ExpeditionRadarViewModel viewModel(nullptr, &radio, nullptr);
    std::vector<float> passedX;
    for (const glm::vec2& passed : viewModel.PassedTargets()) {
        EXPECT_FLOAT_EQ(passed.y, 0.0f);
        passedX.push_back(passed.x);
    }
    EXPECT_EQ(passedX, c.passedX);
    // The current entry, or the first one in its place.
    const int shown = c.current >= 0 && c.current < c.entries ? c.current : 0;
    // A current index of 2 gives 20 - 1 = 19. An index of -1, or 5 in a list of three, falls back
    // to entry 0 and gives -1.
    EXPECT_FLOAT_EQ(viewModel.FakeCoordinates().x, static_cast<float>(10 * shown) - 1.0f);
}

// AtMostFour has six entries before the current one and keeps 5, 4, 3 and 2, so the two oldest
// drop out. An index past the end gives no passed targets, not the whole list.
INSTANTIATE_TEST_SUITE_P(
    Radar, RadarPassedTargets,
    ::testing::Values(PassedCase{"NoneBeforeTheFirst", 3, 0, {}}, PassedCase{"TwoBefore", 3, 2, {9.0f, -1.0f}},
                      PassedCase{"AtMostFour", 7, 6, {49.0f, 39.0f, 29.0f, 19.0f}},
                      PassedCase{"NoCurrentEntry", 3, -1, {}}, PassedCase{"CurrentPastTheList", 3, 5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadarView, APassedTargetFadesWithinRangeAndMovesOnTheGrid) {
    auto* passed = Make<ExpeditionRadarPassedTarget>("Passed");
    ASSERT_NE(passed, nullptr);
    auto* image = passed->GetGameObject()->GetComponent<Engine::Image>();
    passed->SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.4f);
    // Values outside 0 to 1 are clamped to the nearer end: 3 becomes 1, and -1 becomes 0.
    passed->SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 1.0f);
    passed->SetAlpha(-1.0f);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.0f);
    // Makes the mark visible again first; otherwise the 0 expected below could be left over from
    // the call before. NaN needs a test of its own because it fails every ordered comparison, so a
    // plain clamp may let it through.
    passed->SetAlpha(0.7f);
    passed->SetAlpha(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.0f) << "a broken opacity hides the mark";
    passed->SetAnchoredPosition({-12.0f, 30.0f});
    const glm::vec2 at = passed->GetGameObject()->GetComponent<Engine::RectTransform>()->GetAnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, -12.0f);
    EXPECT_FLOAT_EQ(at.y, 30.0f);
}

TEST_F(RadarView, TheNpcStripShowsTheTargetWithACircleAndTheRescuedWithACheckmark) {
    auto* view = Make<ExpeditionNpcView>("Npcs");
    ASSERT_NE(view, nullptr);
    At("Npcs/Joe/Check")->SetActive(false);  // authored look of an NPC no expedition rescues
    // This gives four outcomes: Policeman is rescued and gets the checkmark, Pete is the target
    // and gets the circle, Alice has an item but is neither, so her whole object is hidden, and
    // Joe has no item at all.
    const ExpeditionNpcViewModel npcs(NpcType::Pete, {NpcType::Policeman});
    view->Init(npcs);
    EXPECT_TRUE(At("Npcs/Policeman")->IsActiveSelf());
    EXPECT_TRUE(At("Npcs/Policeman/Check")->IsActiveSelf());
    EXPECT_FALSE(At("Npcs/Policeman/Circle")->IsActiveSelf());
    EXPECT_TRUE(At("Npcs/Pete")->IsActiveSelf());
    EXPECT_TRUE(At("Npcs/Pete/Circle")->IsActiveSelf());
    EXPECT_FALSE(At("Npcs/Pete/Check")->IsActiveSelf());
    EXPECT_FALSE(At("Npcs/Alice")->IsActiveSelf());
    EXPECT_TRUE(At("Npcs/Joe")->IsActiveSelf()) << "an item view without an item keeps its authored state";
    EXPECT_TRUE(At("Npcs/Joe/Circle")->IsActiveSelf());
    EXPECT_FALSE(At("Npcs/Joe/Check")->IsActiveSelf());

    // HideAll also reaches Joe, whom Init had left alone: his circle was still on just before this
    // call.
    view->HideAll();
    for (const char* name : {"Policeman", "Pete", "Joe"}) {
        EXPECT_FALSE(At(std::string("Npcs/") + name + "/Circle")->IsActiveSelf()) << name;
        EXPECT_FALSE(At(std::string("Npcs/") + name + "/Check")->IsActiveSelf()) << name;
    }
}

// A strip whose only item is Joe's, rescued: the view binds what its model offers.
class JoeRescuedStrip : public Tundralis::Gameplay::IExpeditionNpcViewModel {
public:
    // Enabled, passed and not the target, so binding it must turn the checkmark on and the circle
    // off.
    class Item : public Tundralis::Gameplay::IExpeditionNpcItemViewModel {
    public:
        bool IsEnabled() const override { return true; }
        bool IsTarget() const override { return false; }
        bool IsPassed() const override { return true; }
    };
    // Null means the strip has no item for that type, and the view then leaves its object
    // untouched. The pointer leads into the strip itself, so it is valid as long as the strip is.
    const Item* Find(NpcType type) const override { return type == NpcType::Joe ? &joe : nullptr; }
    Item joe;
};

TEST_F(RadarView, TheNpcStripBindsTheItemsItsModelOffersAndLeavesTheOthersAsAuthored) {
    auto* view = Make<ExpeditionNpcView>("Npcs");
    ASSERT_NE(view, nullptr);
    // Recorded before Init, so the last two checks hold for whatever state the template gives
    // these objects.
    const bool policemanShown = At("Npcs/Policeman")->IsActiveSelf();
    const bool policemanCircle = At("Npcs/Policeman/Circle")->IsActiveSelf();
    // Turned off first, so finding it on afterwards proves that Init did it. The circle starts on
    // and shows the opposite change.
    At("Npcs/Joe/Check")->SetActive(false);
    const JoeRescuedStrip strip;
    view->Init(strip);
    EXPECT_TRUE(At("Npcs/Joe")->IsActiveSelf());
    EXPECT_TRUE(At("Npcs/Joe/Check")->IsActiveSelf());
    EXPECT_FALSE(At("Npcs/Joe/Circle")->IsActiveSelf());
    EXPECT_EQ(At("Npcs/Policeman")->IsActiveSelf(), policemanShown);
    EXPECT_EQ(At("Npcs/Policeman/Circle")->IsActiveSelf(), policemanCircle);
}

}  // namespace ExpeditionRadarViewTestsLocal
}  // namespace ExpeditionsTests
