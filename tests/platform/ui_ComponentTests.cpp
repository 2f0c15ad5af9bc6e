/*
 * Checks how UI components take their values, from JSON templates and from setters, and which
 * values they clamp, reject or replace. Template tests write a Widget file through the test host,
 * load and instantiate it, and then read the components back or expect a content error that names
 * the field. The other tests create objects in code. Screen settings are static, so the fixture
 * resets them after each test.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SortingLayer.h"
#include "platform/ui/Text.h"
#include "tests/support/TestHost.h"

namespace ComponentTestsLocal {

class UiComponents : public ::testing::Test {
protected:
    // The types must be registered before Build runs, because templates refer to components by
    // their $type names.
    UiComponents() { Engine::RegisterPlatformUiTypes(Engine::TypeRegistry::Global()); }
    // Without this reset, a resolution set by one test would change the canvas sizes seen by the
    // next.
    ~UiComponents() override { Engine::Screen::Reset(); }

    // components is the inside of a JSON array, without brackets, while children is a complete
    // array with them. Each call writes the same Widget file and returns the root of the new
    // instance.
    Engine::GameObject* Build(const std::string& components, const std::string& children = "[]") {
        host.WriteContent("templates/Widget.json",
                          R"({"name": "Widget", "components": [)" + components + "], \"children\": " + children + "}");
        return host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("Widget"));
    }

    Tests::TestHost host;
};

TEST_F(UiComponents, TemplatesSetTheAuthoredFields) {
    Engine::GameObject* widget = Build(R"(
        {"$type": "Engine.RectTransform"},
        {"$type": "Engine.Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "overrideSorting": true,
                                             "sortingLayerName": "UI", "sortingOrder": 7, "scaleFactor": 1.5}},
        {"$type": "Engine.CanvasGroup", "fields": {"alpha": 0.25, "interactable": false, "blocksRaycasts": false}},
        {"$type": "Engine.Image", "fields": {"sprite": "icon_wood", "color": "#FF000080", "fillAmount": 0.4}},
        {"$type": "Engine.Text", "fields": {"text": "<color=#00FF00FF>12</color>/20", "color": [0, 0, 1, 1]}},
        {"$type": "Engine.ParticleRenderer", "fields": {"sortingLayerName": "UI", "sortingOrder": 3}})",
                                       R"([{"name": "Bar", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                    "sizeDelta": [0, 80], "anchoredPosition": [0, -10]}}]}])");

    // The bar hangs 10 units below the top of a canvas that is the screen over 1.5;
    // in camera mode the canvas stays where its transform is (centred on the origin).
    const auto* rect = widget->GetTransform().Find("Bar")->GetGameObject()->GetComponent<Engine::RectTransform>();
    // A non-const local rect is not needed here, since the layout is worked out from the authored
    // anchors, pivot and sizes when it is read.
    EXPECT_EQ(rect->GetPivot(), glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(rect->GetSizeDelta(), glm::vec2(0.0f, 80.0f));
    EXPECT_EQ(rect->GetAnchoredPosition(), glm::vec2(0.0f, -10.0f));
    // The anchors span the full width, so a sizeDelta x of 0 means as wide as the canvas: 1080 /
    // 1.5 = 720. Vertically both anchors are at 1, so sizeDelta y is the height itself.
    EXPECT_EQ(rect->GetSize(), glm::vec2(720.0f, 80.0f));
    // The canvas is 1920 / 1.5 = 1280 high and centred on the origin, so its top is at 640. With
    // the pivot on the bar's top edge, the offset of -10 puts that edge at 630.
    EXPECT_NEAR(rect->GetWorldCorners()[1].y, 1920.0f / 1.5f / 2.0f - 10.0f, 1e-3f);

    const auto* canvas = widget->GetComponent<Engine::Canvas>();
    EXPECT_EQ(canvas->GetRenderMode(), Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(canvas->GetOverrideSorting());
    EXPECT_EQ(canvas->GetSortingLayerName(), "UI");
    // The template gives only the layer's name; the id has to follow from it.
    EXPECT_EQ(canvas->GetSortingLayerID(), Engine::SortingLayer::NameToID("UI"));
    EXPECT_EQ(canvas->GetSortingOrder(), 7);
    EXPECT_EQ(canvas->GetScaleFactor(), 1.5f);

    const auto* group = widget->GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(group->GetAlpha(), 0.25f);
    EXPECT_FALSE(group->GetInteractable());
    EXPECT_FALSE(group->GetBlocksRaycasts());

    const auto* image = widget->GetComponent<Engine::Image>();
    EXPECT_EQ(image->GetSprite(), "icon_wood");
    EXPECT_EQ(image->GetColor().r, 1.0f);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502, not
    // exactly one half.
    EXPECT_NEAR(image->GetAlpha(), 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(image->GetFillAmount(), 0.4f);

    const auto* text = widget->GetComponent<Engine::Text>();
    // The color tags stay in the stored text, since GetText returns the string as authored.
    EXPECT_EQ(text->GetText(), "<color=#00FF00FF>12</color>/20");
    EXPECT_EQ(text->GetColor().b, 1.0f);

    const auto* particles = widget->GetComponent<Engine::ParticleRenderer>();
    EXPECT_EQ(particles->GetSortingOrder(), 3);
    EXPECT_EQ(particles->GetSortingLayerID(), Engine::SortingLayer::NameToID("UI"));
}

struct BadFieldCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.name; }
    const char* component;
    const char* field;
};

class UiBadFields : public UiComponents, public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(UiBadFields, NameTheFieldInTheContentError) {
    try {
        Build(GetParam().component);
        // FAIL returns from the test at once. It is reached only if Build accepted the bad value;
        // an exception of another type is not caught here and also fails the test.
        FAIL() << "expected a content error";
    } catch (const Engine::ContentError& error) {
        // A substring match is enough, so the reported field may hold a longer path around the
        // name.
        EXPECT_NE(error.Field().find(GetParam().field), std::string::npos) << error.Field();
    }
}

// Each entry breaks one field, with an unknown enum name, an unknown layer or a wrong JSON type.
// An unknown layer is an error in a template, although NameToID answers the same name with 0.
const BadFieldCase kBadFields[] = {
    {"RenderMode", R"({"$type": "Engine.Canvas", "fields": {"renderMode": "WorldSpaceish"}})", "renderMode"},
    {"SortingLayer", R"({"$type": "Engine.Canvas", "fields": {"sortingLayerName": "Nowhere"}})", "sortingLayerName"},
    {"ParticleLayer", R"({"$type": "Engine.ParticleRenderer", "fields": {"sortingLayerName": "Nowhere"}})",
     "sortingLayerName"},
    {"SizeType", R"({"$type": "Engine.RectTransform", "fields": {"sizeDelta": "big"}})", "sizeDelta"},
};

// The names become part of the test names, so they must be unique and contain only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Ui, UiBadFields, ::testing::ValuesIn(kBadFields),
                         [](const ::testing::TestParamInfo<BadFieldCase>& info) { return std::string(info.param.name); });

TEST_F(UiComponents, FractionsAreClampedToTheUnitRange) {
    Engine::GameObject* object = Engine::GameObject::Create("Bits");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* image = object->AddComponent<Engine::Image>();
    // Each setter is tried beyond both ends, since a clamp on one side alone would pass half of
    // these checks.
    group->SetAlpha(1.5f);
    EXPECT_EQ(group->GetAlpha(), 1.0f);
    group->SetAlpha(-0.5f);
    EXPECT_EQ(group->GetAlpha(), 0.0f);
    image->SetFillAmount(2.0f);
    EXPECT_EQ(image->GetFillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_EQ(image->GetFillAmount(), 0.0f);
}

TEST_F(UiComponents, SortingLayersKeepTheirIdsAndUnknownNamesFallBackToDefault) {
    const int ui = Engine::SortingLayer::NameToID("UI");
    EXPECT_EQ(Engine::SortingLayer::NameToID("Default"), 0);
    EXPECT_NE(ui, 0);
    EXPECT_EQ(Engine::SortingLayer::IDToName(ui), "UI");
    // An unknown name gives the id of Default, so a caller cannot tell the two apart by the id.
    // The reverse lookup does differ: an unknown id gives an empty name.
    EXPECT_EQ(Engine::SortingLayer::NameToID("Nowhere"), 0);
    EXPECT_EQ(Engine::SortingLayer::IDToName(1000), "");
    const int extra = Engine::SortingLayer::Define("Tests.Overlay");
    // Defining a name again returns the existing id, so repeated definitions do not create a
    // second layer.
    EXPECT_EQ(Engine::SortingLayer::Define("Tests.Overlay"), extra);
    EXPECT_EQ(Engine::SortingLayer::NameToID("Tests.Overlay"), extra);

    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    canvas->SetSortingLayerID(1000);
    // The canvas reports Default for an id that has no layer, where IDToName alone would return an
    // empty string.
    EXPECT_EQ(canvas->GetSortingLayerName(), "Default");
}

TEST_F(UiComponents, AScreenResolutionResetsTheSafeAreaToTheWholeScreen) {
    // This area would also fit inside 800 by 600, so the check below tells a full reset from a
    // mere clamp to the new size.
    Engine::Screen::SetSafeArea(Engine::Rect(10, 20, 100, 200));
    Engine::Screen::SetResolution(800, 600);
    EXPECT_EQ(Engine::Screen::SafeArea(), Engine::Rect(0, 0, 800, 600));
    Engine::Screen::Reset();
    EXPECT_EQ(Engine::Screen::Width(), Engine::Screen::DefaultWidth);
    EXPECT_EQ(Engine::Screen::Height(), Engine::Screen::DefaultHeight);
}

TEST_F(UiComponents, ASliderTellsEachChangeOfItsClampedValueOnce) {
    auto* slider = Engine::GameObject::Create("Amount")->AddComponent<Engine::Slider>();
    slider->SetRange(0.0f, 10.0f);
    std::vector<float> told;
    // Subscribed after the first SetRange, so the list holds only what the calls below cause.
    slider->onValueChanged.Subscribe([&told](float value) { told.push_back(value); });
    slider->SetValue(4.0f);
    slider->SetValue(4.0f);
    slider->SetValue(25.0f);
    // The value is 10 at this point, so the smaller range pushes it down to 6, and listeners hear
    // of that as of any other change.
    slider->SetRange(0.0f, 6.0f);
    EXPECT_EQ(told, (std::vector<float>{4.0f, 10.0f, 6.0f})) << "the same value again is no change; a range change clamps";
}

}  // namespace ComponentTestsLocal
