/*
 * Drives the temperature HUD from the model to the widgets: a temperature set on the model passes
 * through the view model as ratio, text and tints, and is read back from labels, images,
 * rectangles and canvas groups. Make has to run first, since it loads the settings and builds the
 * models and the view model; View then assembles a panel by hand and binds it. Labels, fill and
 * tints are compared straight after a change, while the frost and the shrinking pulse need stepped
 * frames. The last test uses the window template and a whole HUD view model in place of the
 * hand-built panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "passes/RegisterPassesTypes.h"
#include "framework/reactive/ComponentReactiveObserver.h"
#include "hud/RegisterHudTypes.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/GameplayWindowViewModel.h"
#include "hud/temperature/TemperatureFreezingView.h"
#include "hud/temperature/TemperatureView.h"
#include "hud/temperature/TemperatureViewModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/InputModel.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "tests/hud/HudWorld.h"
#include "tests/player/player_fixture.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ModelsByType.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/UIButton.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureSettings.h"
#include "world/temperature/UnitModel.h"

namespace TemperaturePanelTestsLocal {

using Tundralis::Gameplay::TemperatureModel;
using Tundralis::Gameplay::TemperatureSettings;
using Tundralis::Gameplay::UnitModel;
using Tundralis::UI::TemperatureFreezingView;
using Tundralis::UI::TemperatureView;
using Tundralis::UI::TemperatureViewModel;

// Adds nothing to its base; View attaches one to the panel's root and passes it to Init.
class Observer : public Brask::Reactive::ComponentReactiveObserver {};

// A display range of -20..20 from red to blue (primary) and black to white
// (secondary); frost from 0 degrees, full at -10.
const char* const Display = R"({
  "DisplayConfig": {"_valueCold": -20, "_valueHot": 20,
                    "_colorGradientPrimary": {"keys": [{"color": "#FF0000FF", "position": 0}, {"color": "#0000FFFF", "position": 1}]},
                    "_colorGradientSecondary": {"keys": [{"color": "#FFFFFFFF", "position": 1}, {"color": "#000000FF", "position": 0}]}},
  "ColdVisualConfig": {"TemperatureStart": 0, "TemperatureMax": -10}
})";

class TemperaturePanelTest : public ::testing::Test, public PlayerTests::PlayerFixture {
protected:
    TemperaturePanelTest() : movement(characterSettings, input, *character, {}) {
        auto& types = Engine::TypeRegistry::Global();
        Tundralis::RegisterSpineTypes(types);
        // Make writes an asset under this type name, so the name has to be registered before the
        // catalogue loads it.
        types.Register<TemperatureSettings>("Tundralis.Gameplay.TemperatureSettings");
        avatar->SetActive(true);
        character->Init(100.0f);
    }

    // The settings with the given temperature asset (none: the collection lacks it).
    void Make(const char* temperatureFields = Display) {
        std::vector<SettingsTests::TestAsset> assets;
        if (temperatureFields != nullptr) {
            assets.push_back({"Temperature", "Tundralis.Gameplay.TemperatureSettings", temperatureFields});
            // The collection refers to the settings asset by the name given on the line above, so
            // the two strings must stay equal.
            assets.push_back({"Local", "Tundralis.LocalSettingsCollection", R"({"TemperatureSettings": "Temperature"})"});
        } else {
            assets.push_back({"Local", "Tundralis.LocalSettingsCollection", "{}"});
        }
        SettingsTests::WriteSettingsContent(host, assets);
        // The handle goes into a member rather than a local, so it stays held while the models
        // built from the collection are in use.
        localHandle = catalogue.LoadAsset<Tundralis::LocalSettingsCollection>("Local");
        auto* local = localHandle.ResultAs<Tundralis::LocalSettingsCollection>();
        // A failed ASSERT would leave only this helper and let the test go on with null models;
        // the exception ends the test itself.
        if (local == nullptr) throw std::runtime_error("the test settings did not load");
        settingsModel = std::make_unique<Tundralis::SettingsModel>(*local);
        // The result is null when the collection names no temperature asset. The model then gets
        // `fallback`, a default-constructed settings object that is a member and so lives as long
        // as the model.
        const TemperatureSettings* loaded = local->TemperatureSettings<TemperatureSettings>();
        model = std::make_unique<TemperatureModel>(loaded != nullptr ? *loaded : fallback, Tundralis::Scene::DevTesting,
                                                   *character, movement, TemperatureModel::Collaborators{});
        viewModel = std::make_shared<TemperatureViewModel>(*model, *settingsModel, units);
    }

    // The panel: a bar parent of height 200 holding the filler and the marker, two tinted images each.
    TemperatureView& View(bool markerUnderARectangle = true) {
        // A second call builds another panel on the same view model. `filler`, `marker`, `button`
        // and `view` then point at the new one, while `primary` and `secondary` keep the earlier
        // images and gain two more each.
        Engine::GameObject* root = Engine::GameObject::Create("Temperature");
        observer = root->AddComponent<Observer>();
        TemperatureView::Parts parts;
        parts.labelTemperatureValue = Engine::GameObject::Create("Value", &root->GetTransform())->AddComponent<Engine::Text>();
        parts.labelTemperatureUnit = Engine::GameObject::Create("Unit", &root->GetTransform())->AddComponent<Engine::Text>();
        for (int i = 0; i < 2; ++i) {
            primary.push_back(Engine::GameObject::Create("Primary", &root->GetTransform())->AddComponent<Engine::Image>());
            secondary.push_back(Engine::GameObject::Create("Secondary", &root->GetTransform())->AddComponent<Engine::Image>());
        }
        parts.primaryColoredImages = primary;
        parts.secondaryColoredImages = secondary;
        Engine::GameObject* bar = Engine::GameObject::Create("Bar", &root->GetTransform());
        // The marker's height is worked out from its parent's rectangle. Leaving that component
        // off the bar is how a test gets the case in which the marker has nothing to be placed in.
        if (markerUnderARectangle) {
            auto* barRect = bar->AddComponent<Engine::RectTransform>();
            barRect->SetSizeDelta({40.0f, 200.0f});
        }
        filler = Engine::GameObject::Create("Filler", &root->GetTransform())->AddComponent<Engine::RectTransform>();
        // Only the height is driven by the temperature; the 5 is replaced by the ratio times the
        // maximum of 180.
        filler->SetSizeDelta({30.0f, 5.0f});
        parts.filler = filler;
        parts.maxFillHeight = 180.0f;
        marker = Engine::GameObject::Create("Zero", &bar->GetTransform())->AddComponent<Engine::RectTransform>();
        // Both start values are looked for later: x must stay 7 when the marker is placed, and y
        // must stay -50 when it is hidden instead.
        marker->SetAnchoredPosition({7.0f, -50.0f});
        parts.zeroDegreePosition = marker;
        button = Engine::GameObject::Create("Units", &root->GetTransform())->AddComponent<Brask::UICore::UIButton>();
        parts.changeUnitsButton = button;
        visual = &Engine::GameObject::Create("Visual", &root->GetTransform())->GetTransform();
        parts.visual = visual;
        view = root->AddComponent<TemperatureView>();
        // The parts go in before Init, because Init is the step that ties them to the view model's
        // values.
        view->SetParts(parts);
        valueLabel = parts.labelTemperatureValue;
        unitLabel = parts.labelTemperatureUnit;
        view->Init(viewModel, *observer);
        return *view;
    }

    // Declaration order matters from here on. `movement` is constructed from the two members above
    // it, and `viewModel` comes after the settings, units and temperature model it is built over,
    // so the fixture lets go of it before any of them is destroyed.
    Tundralis::Gameplay::CharacterSettings characterSettings;
    Tundralis::Gameplay::InputModel input;
    Tundralis::Gameplay::CharacterMovementModel movement;
    TemperatureSettings fallback;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle localHandle;
    std::unique_ptr<Tundralis::SettingsModel> settingsModel;
    UnitModel units;
    std::unique_ptr<TemperatureModel> model;
    std::shared_ptr<TemperatureViewModel> viewModel;
    Observer* observer = nullptr;
    TemperatureView* view = nullptr;
    Engine::Text* valueLabel = nullptr;
    Engine::Text* unitLabel = nullptr;
    std::vector<Engine::Image*> primary;
    std::vector<Engine::Image*> secondary;
    Engine::RectTransform* filler = nullptr;
    Engine::RectTransform* marker = nullptr;
    Brask::UICore::UIButton* button = nullptr;
    Engine::Transform* visual = nullptr;
};

// Compares channel by channel with a small tolerance, since blended colours are float results;
// `what` names the table row in a failure message.
void ExpectColor(const Engine::Color& actual, const Engine::Color& expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

TEST_F(TemperaturePanelTest, TheRangeGivesTheRatioFillAndBothTintsAndTheNumberRoundsHalvesToEven) {
    Make();
    View();
    struct Row {
        float celsius;
        float ratio;
        const char* text;
    };
    // The ratio is (celsius + 20) / 40, held within 0..1: 2.5 gives 22.5 / 40 = 0.5625, while -30
    // is held at 0 although its text still reads -30. Halves go to the even neighbour, so 0.5
    // reads 0 and both 1.5 and 2.5 read +2. Positive numbers carry a plus sign and zero has none.
    const Row rows[] = {{-30.0f, 0.0f, "-30"}, {0.0f, 0.5f, "0"},    {25.0f, 1.0f, "+25"}, {0.4f, 0.51f, "0"},
                        {0.5f, 0.5125f, "0"},  {1.5f, 0.5375f, "+2"}, {2.5f, 0.5625f, "+2"}, {-0.6f, 0.485f, "-1"},
                        {-2.5f, 0.4375f, "-2"}};
    for (const Row& row : rows) {
        model->UpdateTemperature(row.celsius);
        const std::string name = std::to_string(row.celsius);
        EXPECT_FLOAT_EQ(viewModel->FillRatio().Value(), row.ratio) << name;
        EXPECT_EQ(valueLabel->GetText(), row.text) << name;
        EXPECT_FLOAT_EQ(filler->GetSizeDelta().y, 180.0f * row.ratio) << name;
        // Red falls as blue grows: a ratio of 0.5 gives (0.5, 0, 0.5).
        for (Engine::Image* image : primary)
            ExpectColor(image->GetColor(), {1.0f - row.ratio, 0.0f, row.ratio, 1.0f}, "primary " + name);
        // The secondary keys in Display are listed with position 1 before position 0, so a grey
        // equal to the ratio also shows that the order of the keys in the asset does not matter.
        for (Engine::Image* image : secondary)
            ExpectColor(image->GetColor(), {row.ratio, row.ratio, row.ratio, 1.0f}, "secondary " + name);
    }
    // Rounding touches the text alone; the model keeps the exact value it was given.
    EXPECT_EQ(model->GetTemperature(), -2.5f);
    EXPECT_EQ(unitLabel->GetText(), "C");
}

// A designer gradient of more than two keys, evaluated at the ratio: -20..20 is 0..1.
TEST_F(TemperaturePanelTest, AGradientOfSeveralKeysBlendsBetweenTheTwoKeysAroundTheRatio) {
    Make(R"({"DisplayConfig": {"_valueCold": -20, "_valueHot": 20,
        "_colorGradientPrimary": {"keys": [{"color": "#FF0000FF", "position": 0}, {"color": "#00FF00FF", "position": 0.5},
                                           {"color": "#0000FFFF", "position": 0.75}]},
        "_colorGradientSecondary": {"keys": [{"color": "#808080FF", "position": 0.5}]}}})");
    View();
    struct Row {
        float celsius;
        Engine::Color primary;
    };
    // -10 is ratio 0.25, halfway between red at 0 and green at 0.5. 5 is ratio 0.625, halfway
    // between green at 0.5 and blue at 0.75. 20 is ratio 1, beyond the last key, and keeps that
    // key's blue.
    const Row rows[] = {{-20.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {-10.0f, {0.5f, 0.5f, 0.0f, 1.0f}},
                        {0.0f, {0.0f, 1.0f, 0.0f, 1.0f}},   {5.0f, {0.0f, 0.5f, 0.5f, 1.0f}},
                        {20.0f, {0.0f, 0.0f, 1.0f, 1.0f}}};
    for (const Row& row : rows) {
        model->UpdateTemperature(row.celsius);
        const std::string name = std::to_string(row.celsius);
        ExpectColor(primary[0]->GetColor(), row.primary, "primary " + name);
        // A gradient with one key gives that key's colour at every ratio in the table, below and
        // above its position of 0.5.
        ExpectColor(secondary[0]->GetColor(), {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}, "one key " + name);
    }
}

TEST_F(TemperaturePanelTest, TheZeroMarkerSitsAtItsRatioOfTheParentOrHidesWithoutARectangleParent) {
    Make();
    View();
    // Zero degrees lies at (0 + 20) / 40 = 0.5 of the range, and half of the bar's height of 200
    // puts the marker at y = 100.
    EXPECT_FLOAT_EQ(viewModel->Get0DegreeNormalizedPosition(), 0.5f);
    EXPECT_FLOAT_EQ(marker->GetAnchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(marker->GetAnchoredPosition().x, 7.0f);
    EXPECT_TRUE(marker->GetGameObject()->IsActiveSelf());

    // From here `marker` is the one on the second panel, whose bar has no rectangle: it is
    // switched off and its position is left as authored.
    View(false);
    EXPECT_FALSE(marker->GetGameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(marker->GetAnchoredPosition().y, -50.0f);
}

TEST_F(TemperaturePanelTest, EqualEndsGiveRatioZeroEverywhereWithTheMarkerAtTheBottom) {
    // A range of zero width would mean dividing by zero, so the ratio has to be a plain 0 below,
    // at and above the common end. The marker follows the same rule: 0 of the bar's 200 is y = 0.
    Make(R"({"DisplayConfig": {"_valueCold": 5, "_valueHot": 5}})");
    View();
    for (float celsius : {-40.0f, 5.0f, 40.0f}) {
        model->UpdateTemperature(celsius);
        EXPECT_FLOAT_EQ(viewModel->FillRatio().Value(), 0.0f) << celsius;
    }
    EXPECT_FLOAT_EQ(marker->GetAnchoredPosition().y, 0.0f);
}

TEST_F(TemperaturePanelTest, WithoutTheSettingsAssetTheDefaultRangeHolds) {
    Make(nullptr);  // the defaults: -30..30
    model->UpdateTemperature(15.0f);
    // (15 + 30) / 60 = 0.75. No panel is built here; the values are read straight from the view
    // model.
    EXPECT_FLOAT_EQ(viewModel->FillRatio().Value(), 0.75f);
    EXPECT_EQ(viewModel->TemperatureValue().Value(), "+15");
}

TEST_F(TemperaturePanelTest, TheUnitButtonSwitchesOnlyTheNumberAndLetterAndIsHeardOnlyWhileEnabled) {
    Make();
    View();
    model->UpdateTemperature(20.0f);
    const float fill = filler->GetSizeDelta().y;
    const Engine::Color tint = primary[0]->GetColor();
    const float zero = marker->GetAnchoredPosition().y;

    // The click changes the units model, and the labels follow from that change without a new
    // temperature: 20 Celsius is 20 * 1.8 + 32 = 68 Fahrenheit.
    button->onClick().Invoke();
    EXPECT_EQ(units.CurrentUnits(), UnitModel::Unit::Imperial);
    EXPECT_EQ(valueLabel->GetText(), "+68");
    EXPECT_EQ(unitLabel->GetText(), "F");
    // Fill, tint and marker depend on the temperature's place in the Celsius range, so the unit
    // must leave them as they were.
    EXPECT_FLOAT_EQ(filler->GetSizeDelta().y, fill);
    ExpectColor(primary[0]->GetColor(), tint, "primary after the switch");
    EXPECT_FLOAT_EQ(marker->GetAnchoredPosition().y, zero);

    model->UpdateTemperature(-17.9f);  // -0.22 Fahrenheit
    // Rounding -0.22 yields a negative zero in floating point, so this also requires that the text
    // has no minus sign.
    EXPECT_EQ(valueLabel->GetText(), "0");

    // The button sits below the view's object. While that object is inactive a click must not
    // reach the units model, even when the event is invoked directly.
    view->GetGameObject()->SetActive(false);
    button->onClick().Invoke();
    EXPECT_EQ(units.CurrentUnits(), UnitModel::Unit::Imperial);
    view->GetGameObject()->SetActive(true);
    // One click must switch once. Had enabling the view again added a second listener beside the
    // first, the unit would flip twice and end on Imperial.
    button->onClick().Invoke();
    EXPECT_EQ(units.CurrentUnits(), UnitModel::Unit::Metric);
    EXPECT_EQ(unitLabel->GetText(), "C");
    EXPECT_EQ(valueLabel->GetText(), "-18");
}

TEST_F(TemperaturePanelTest, StabilisingPulsesTheVisualBackToOneAndADisposedModelStopsFollowing) {
    Make();
    View();
    model->UpdateTemperature(-18.0f);
    EXPECT_EQ(visual->GetLocalScale(), glm::vec3(1.0f));
    // The event sets the enlarged scale at once, before any frame; the frames then shrink it.
    // After 0.3 s it lies between the two ends, and after 0.8 s it is exactly 1 again.
    model->OnTemperatureStabilize.Raise();
    EXPECT_FLOAT_EQ(visual->GetLocalScale().x, TemperatureView::PulseScale);
    host.StepFrames(3, 0.1f);
    EXPECT_GT(visual->GetLocalScale().x, 1.0f);
    EXPECT_LT(visual->GetLocalScale().x, TemperatureView::PulseScale);
    host.StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(visual->GetLocalScale().x, 1.0f);

    viewModel->Dispose();
    // Disposing twice must be harmless, as the second call finds everything already released.
    viewModel->Dispose();
    // The next three lines touch each source the panel listened to. A subscription left behind
    // would show as "+10" or "+50", as the letter F, or as an enlarged visual.
    model->UpdateTemperature(10.0f);
    model->OnTemperatureStabilize.Raise();
    units.SetUnits(UnitModel::Unit::Imperial);
    EXPECT_EQ(valueLabel->GetText(), "-18");
    EXPECT_EQ(unitLabel->GetText(), "C");
    EXPECT_FLOAT_EQ(visual->GetLocalScale().x, 1.0f);
}

TEST_F(TemperaturePanelTest, TheFrostFollowsTheColdVisualFadeAfterEveryFrame) {
    Make();
    Engine::GameObject* overlay = Engine::GameObject::Create("Frost");
    auto* group = overlay->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.3f);
    auto* frost = overlay->AddComponent<TemperatureFreezingView>();
    frost->SetGroup(group);
    // A frame runs before Init on purpose: without a view model the component must leave the
    // authored alpha alone.
    host.StepFrames(1);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.3f);  // no view model yet
    frost->Init(viewModel);
    struct Row {
        float celsius;
        float alpha;
    };
    // The fade runs from 0 down to -10 degrees, so -4 gives 0.4; 5 is held at 0 and -30 at 1. Each
    // row needs one frame, because the component copies the value while frames run.
    for (const Row& row : {Row{5.0f, 0.0f}, Row{-4.0f, 0.4f}, Row{-10.0f, 1.0f}, Row{-30.0f, 1.0f}}) {
        model->UpdateTemperature(row.celsius);
        host.StepFrames(1);
        EXPECT_FLOAT_EQ(group->GetAlpha(), row.alpha) << row.celsius;
    }
    // A released HUD disposes the view model; the frost no longer reads the model it may outlive.
    viewModel->Dispose();
    model->UpdateTemperature(5.0f);
    host.StepFrames(1);
    // The 1 is left from the -30 row; reading the model at 5 degrees would have given 0.
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
}

TEST_F(TemperaturePanelTest, TheShippedHudWindowShowsTheThermometerAndHandsTheFrostTheSameModel) {
    Make();
    // The templates have to be written before LoadTemplate below can find the window.
    HudTests::WriteHudWindowTemplates(host);
    Engine::Runtime& runtime = host.GetRuntime();
    runtime.SetActiveScene(&runtime.CreateScene("Hud"));
    auto* window =
        runtime.Instantiate(runtime.LoadTemplate("GameplayWindow"))->GetComponent<Tundralis::UI::GameplayWindow>();
    ASSERT_NE(window, nullptr);
    // These three models are all the lookup holds, and the HUD view model built from it must still
    // offer a temperature view model.
    Tests::ModelsByType models;
    models.Add(*model);
    models.Add(*settingsModel);
    models.Add(units);
    // Set before the HUD view model exists, so the "-4" below comes from the value found on
    // binding, not from a later change.
    model->UpdateTemperature(-4.0f);
    auto hud = std::make_shared<Tundralis::UI::GameplayWindowViewModel>(models);
    ASSERT_NE(hud->TemperatureViewModel(), nullptr);
    window->Init(hud);

    Engine::Transform& root = window->GetGameObject()->GetTransform();
    // The paths follow the object names in the window template. Find gives null for a path that
    // does not exist, and the ASSERT below stops the test before such a pointer is used.
    Engine::Transform* value = root.Find("Panels/TemperatureView/Visual/Value");
    Engine::Transform* unit = root.Find("Panels/TemperatureView/Visual/UnitButton/Unit");
    Engine::Transform* frost = root.Find("TemperatureFreezingView");
    ASSERT_TRUE(value != nullptr && unit != nullptr && frost != nullptr);
    EXPECT_EQ(value->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "-4");
    EXPECT_EQ(unit->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "C");
    // The labels are right as soon as Init returns, but the frost takes its alpha during a frame:
    // -4 of -10 degrees is 0.4.
    host.StepFrames(1);
    EXPECT_FLOAT_EQ(frost->GetGameObject()->GetComponent<Engine::CanvasGroup>()->GetAlpha(), 0.4f);

    // Disposing the HUD view model has to dispose the temperature view model inside it as well;
    // otherwise the label would change to "+6".
    hud->Dispose();
    model->UpdateTemperature(6.0f);
    EXPECT_EQ(value->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "-4");  // disposed with the HUD
}

}  // namespace TemperaturePanelTestsLocal
