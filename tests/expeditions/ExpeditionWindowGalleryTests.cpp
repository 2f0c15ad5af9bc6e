/*
 * Checks the gallery that snaps between pages, first as arithmetic and then as a working view. The
 * drag cases call NearestPage directly with a strip position and compare the page it picks. The
 * snap test writes a whole gallery as a JSON template, instantiates it in a runtime, moves to the
 * next page and back, and follows the strip's position, the knobs and the switch events as frames
 * pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expeditions/ui/ExpeditionWindowGallery.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "tests/expeditions/ExpeditionViewTypes.h"
#include "tests/support/TestHost.h"

namespace ExpeditionsTests {
namespace ExpeditionWindowGalleryTestsLocal {

using Tundralis::Gameplay::ExpeditionWindowGallery;

// Where a drag that ends at a strip position lands, pages 300 wide.
struct DragCase {
    const char* name;
    float pagesDragged;
    int pageCount;
    int page;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// a failing case is then printed by name.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class GalleryDrag : public ::testing::TestWithParam<DragCase> {};

// The strip moves left as pages advance, hence the minus: 2.5 pages is -750. Halves go to the even
// page, so both 1.5 and 2.5 land on 2, and the result is held within the pages: -0.8 gives 0, 7 of
// 4 gives 3, and no pages gives 0.
TEST_P(GalleryDrag, EndsOnTheNearestPageHalvesToEven) {
    EXPECT_EQ(ExpeditionWindowGallery::NearestPage(-GetParam().pagesDragged * 300.0f, 300.0f, GetParam().pageCount),
              GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryDrag,
                         ::testing::Values(DragCase{"OneAndAHalfToTwo", 1.5f, 4, 2}, DragCase{"TwoAndAHalfToTwo", 2.5f, 4, 2},
                                           DragCase{"JustPastTheFirst", 0.4f, 4, 0}, DragCase{"BeforeTheFirst", -0.8f, 4, 0},
                                           DragCase{"PastTheLast", 7.0f, 4, 3}, DragCase{"NoPages", 1.0f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

std::string Page(int i) {
    return R"({"name": "Page)" + std::to_string(i) + R"(", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [10, 100]}}]})";
}
// The knob's two fields are paths that begin with its own name, and On starts inactive, so a lit
// knob means the gallery switched it.
std::string Knob(int i) {
    const std::string name = "Knob" + std::to_string(i);
    return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine.RectTransform"},
        {"$type": "Tundralis.Gameplay.ExpeditionWindowGalleryItemKnob", "fields": {"_active": ")" + name +
           R"(/On", "_inactive": ")" + name + R"(/Off"}}],
        "children": [{"name": "On", "active": false}, {"name": "Off"}]})";
}

TEST(GallerySnap, ArrowsSnapSmoothlyToTheNextPageAndSwitchTheKnobs) {
    Tests::TestHost host;
    // The template names its components by type, so the types are registered before it is loaded.
    RegisterExpeditionViewTypes();
    host.WriteContent("templates/Gallery.json", R"({"name": "Gallery", "components": [{"$type": "Engine.RectTransform"},
        {"$type": "Tundralis.Gameplay.ExpeditionWindowGallery", "fields": {"_scrollRect": "Viewport",
           "_content": "Viewport/Content", "_knobs": ["Knob0", "Knob1", "Knob2"],
           "_leftArrow": "Left", "_rightArrow": "Right"}}],
        "children": [
          {"name": "Viewport", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [300, 100]}},
             {"$type": "Engine.ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": true}}],
           "children": [{"name": "Content", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [10, 100]}},
               {"$type": "Tundralis.Gameplay.ExpeditionWindowGalleryContent", "fields": {"_viewport": "Viewport"}}],
             "children": [)" + Page(0) + "," + Page(1) + "," + Page(2) + R"(]}]},
          )" + Knob(0) + "," + Knob(1) + "," + Knob(2) + R"(,
          {"name": "Left", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Brask.UICore.UIButton"}]},
          {"name": "Right", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Brask.UICore.UIButton"}]}]})");
    Engine::Runtime& runtime = host.GetRuntime();
    runtime.SetActiveScene(&runtime.CreateScene("UI"));
    Engine::GameObject* object = runtime.Instantiate(runtime.LoadTemplate("Gallery"));
    ASSERT_NE(object, nullptr) << ::testing::PrintToString(host.GetLog().Messages(Engine::LogLevel::Error));
    auto* gallery = object->GetComponent<ExpeditionWindowGallery>();
    std::vector<int> switched;
    // Subscribed before the first frame, so the report of the opening page 0 is caught as well.
    gallery->OnSwitched.Subscribe([&switched](int index) { switched.push_back(index); });
    host.StepFrames(1);
    auto* content = runtime.FindByPath("Gallery/Viewport/Content")->GetComponent<Engine::RectTransform>();
    // Three pages of the viewport's 300 each; the template gave the content a width of only 10.
    EXPECT_FLOAT_EQ(content->GetSizeDelta().x, 900.0f);
    EXPECT_EQ(gallery->CurrentSnappedIndex(), 0);
    EXPECT_TRUE(runtime.FindByPath("Gallery/Knob0/On")->IsActiveSelf());

    gallery->ShowNext();
    EXPECT_TRUE(gallery->IsSnapping());
    host.StepFrames(1);
    // One frame in, the strip is between page 0 at 0 and page 1 at -300, so the move is gradual
    // and not a jump.
    EXPECT_LT(content->GetAnchoredPosition().x, 0.0f);
    EXPECT_GT(content->GetAnchoredPosition().x, -300.0f);
    host.StepFrames(200);
    EXPECT_FALSE(gallery->IsSnapping());
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().x, -300.0f);
    EXPECT_EQ(switched, (std::vector<int>{0, 1}));
    EXPECT_FALSE(runtime.FindByPath("Gallery/Knob0/On")->IsActiveSelf());
    EXPECT_TRUE(runtime.FindByPath("Gallery/Knob1/On")->IsActiveSelf());

    gallery->ShowPrevious();
    gallery->ShowPrevious();  // already heading for the first page
    host.StepFrames(200);
    EXPECT_EQ(gallery->TargetIndex(), 0);
    // The repeated call leaves the target at 0 and adds no second report of that page.
    EXPECT_EQ(switched, (std::vector<int>{0, 1, 0}));
}

}  // namespace ExpeditionWindowGalleryTestsLocal
}  // namespace ExpeditionsTests
