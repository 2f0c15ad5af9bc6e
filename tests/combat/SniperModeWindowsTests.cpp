/*
 * Tests the two window views against fake view models: property changes must reach the widgets,
 * and button clicks must reach the view model. SniperWindowViewTest::Make builds a sniper window
 * in code, hands it its parts and binds it; a test then sets properties on the fake, steps the
 * host where a fade is involved, and reads the widgets back. Input travels the other way and ends
 * up as strings in the fake's call log. The parts must be set while the root object is inactive,
 * and the created notification comes before Init.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/sniper/SniperComponentAccessor.h"
#include "combat/sniper/windows/SniperModeGoWindow.h"
#include "combat/sniper/windows/SniperModeWindow.h"
#include "combat/sniper/windows/SniperTaskView.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tasks/view_models/ITaskViewModel.h"
#include "tests/support/TestHost.h"
#include "ui_framework/widgets/UIButton.h"

namespace CombatTests {
namespace SniperModeWindowsTestsLocal {

using namespace Tundralis::UI;
using Tundralis::Gameplay::SniperComponentAccessor;
// The fake's fade time of 0.2 s is 12 of these steps.
constexpr float Frame = 1.0f / 60.0f;

// Begins with no rifle worn, so a test sees the window's refusal state first and then switches it
// by setting the property.
class FakeGoViewModel : public ISniperModeGoWindowViewModel {
public:
    Brask::Reactive::IReactiveProperty<bool>& IsSniperEquipped() override { return equipped; }
    void HandleSniperModeStartButtonClick() override { ++starts; }
    void Dispose() override {}
    Brask::Reactive::ReactiveProperty<bool> equipped;
    int starts = 0;
};

// Holds plain properties that a test sets directly, with none of the real view model's rules
// between them: scoped, for example, can change without cancel following. Handlers append to one
// list, so tests can check the order of calls as well as their number.
class FakeWindowViewModel : public ISniperModeWindowViewModel {
public:
    // Together with the linear ease this makes the alpha proportional to time, so halfway through,
    // at 0.1 s, both overlays should stand at 0.5.
    float ScopeFadeTime() const override { return 0.2f; }
    Engine::Ease ScopeFadeEase() const override { return Engine::Ease::Linear; }
    Tundralis::Gameplay::ISniperComponentAccessor* SniperComponentAccessor() const override { return accessor; }
    DefenseObjectViewModel* GetDefenseObjectViewModel() const override { return nullptr; }
    Property<bool>& IsScoped() override { return scoped; }
    Property<bool>& IsCancelButtonVisible() override { return cancel; }
    Property<bool>& IsTaskViewVisible() override { return task; }
    Property<bool>& AreElementsVisible() override { return elements; }
    Property<bool>& IsDefenseObjectViewVisible() override { return defense; }
    Property<float>& ReloadProgress() override { return reload; }
    Property<glm::vec2>& ScopeEdgeOffset() override { return edge; }
    Property<std::shared_ptr<ITaskViewModel>>& TaskViewModel() override { return taskViewModel; }
    void HandleScopeTriggerPointerDown() override { calls.push_back("down"); }
    void HandleScopeTriggerPointerUp() override { calls.push_back("up"); }
    void HandleTouchStateChanged(bool isActive) override { calls.push_back(isActive ? "touch" : "lift"); }
    // Logs the direction with its sign, so a turn to the left reads "edge -1".
    void HandleAdditionalHorizontalInput(int direction) override { calls.push_back("edge " + std::to_string(direction)); }
    void HandleCancelZoomButtonClick() override { calls.push_back("cancel"); }
    void HandleExitButtonClick() override { calls.push_back("exit"); }
    void Dispose() override {}

    // Not owned: the fixture keeps the accessor alive and sets this pointer before the window is
    // bound.
    Tundralis::Gameplay::ISniperComponentAccessor* accessor = nullptr;
    Brask::Reactive::ReactiveProperty<bool> scoped, cancel, task, elements, defense;
    // Starts full, the state of a rifle that is not reloading.
    Brask::Reactive::ReactiveProperty<float> reload{1.0f};
    Brask::Reactive::ReactiveProperty<glm::vec2> edge;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ITaskViewModel>> taskViewModel;
    std::vector<std::string> calls;
};

// Creates a named child under the parent and returns its new component. The rect transform is
// added before the requested component, so a UI widget finds it in place. The pointer is not an
// owning one, and the fixture does not delete the objects.
template <typename T>
T* Part(Engine::GameObject* parent, const char* name) {
    auto* object = Engine::GameObject::Create(name, &parent->GetTransform());
    object->AddComponent<Engine::RectTransform>();
    return object->AddComponent<T>();
}

// A sniper window assembled in code: both overlays, the bars, the buttons,
// four part slots, and a rifle that has pictures for `parts` of them.
class SniperWindowViewTest : public ::testing::Test {
protected:
    // The order matters. The root stays inactive until SetParts has run, so the window does not
    // become active without its widgets. The accessor is stored in the fake before Init, where the
    // window binds to it.
    void Make(const std::vector<Tundralis::SniperSwappableComponentSettings>& parts) {
        rifle.SetSwappableComponents(parts);
        accessor = std::make_unique<SniperComponentAccessor>(nullptr, rifle, nullptr);
        viewModel = std::make_shared<FakeWindowViewModel>();
        viewModel->accessor = accessor.get();
        root = Engine::GameObject::Create("SniperModeWindow");
        root->SetActive(false);
        root->AddComponent<Engine::RectTransform>();
        SniperModeWindow::Parts p;
        elements = Part<Engine::RectTransform>(root, "Elements");
        p.elements = elements;
        normal = Part<Engine::CanvasGroup>(elements->GetGameObject(), "Normal");
        scopedGroup = Part<Engine::CanvasGroup>(elements->GetGameObject(), "Scoped");
        // Starts in the unscoped state, transparent and inactive, so the first scope-in has a full
        // fade from 0 to 1 to make.
        scopedGroup->SetAlpha(0.0f);
        scopedGroup->GetGameObject()->SetActive(false);
        p.normalStateGroup = normal;
        p.scopedStateGroup = scopedGroup;
        reload = Part<Engine::Image>(elements->GetGameObject(), "Reload");
        p.reloadProgressBar = reload;
        edge = Part<Engine::RectTransform>(scopedGroup->GetGameObject(), "Edge");
        p.scopeEdge = edge;
        cancel = Part<Brask::UICore::UIButton>(elements->GetGameObject(), "Cancel");
        exit = Part<Brask::UICore::UIButton>(elements->GetGameObject(), "Exit");
        p.cancelZoomButton = cancel;
        p.exitButton = exit;
        // Fixes the slot order as reticle, bullet, top, bottom. The shown flags of PartsCase are
        // matched to slots by this index, so a change here has to be repeated there.
        for (auto id : {SniperSwappableComponentId::Reticle, SniperSwappableComponentId::Bullet,
                        SniperSwappableComponentId::TopAttachment, SniperSwappableComponentId::BottomAttachment}) {
            slots.push_back(Part<Engine::Image>(elements->GetGameObject(), "Slot"));
            p.swappableComponentSlots.emplace_back(id, slots.back());
        }
        window = root->AddComponent<SniperModeWindow>();
        window->SetParts(p);
        root->SetActive(true);
        window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        // Subscribed before Init, because binding itself already raises a zoom-out and the first
        // test expects to find it in the list.
        window->OnScopeZoomIn().Subscribe([this] { zooms.push_back("in"); });
        window->OnScopeZoomOut().Subscribe([this] { zooms.push_back("out"); });
        window->Init(viewModel);
    }

    Tests::TestHost host;
    Tundralis::SniperRifleSettings rifle;
    std::unique_ptr<SniperComponentAccessor> accessor;
    std::shared_ptr<FakeWindowViewModel> viewModel;
    Engine::GameObject* root = nullptr;
    Engine::RectTransform* elements = nullptr;
    Engine::CanvasGroup* normal = nullptr;
    Engine::CanvasGroup* scopedGroup = nullptr;
    Engine::Image* reload = nullptr;
    Engine::RectTransform* edge = nullptr;
    Brask::UICore::UIButton* cancel = nullptr;
    Brask::UICore::UIButton* exit = nullptr;
    std::vector<Engine::Image*> slots;
    SniperModeWindow* window = nullptr;
    std::vector<std::string> zooms;
};

// Binding must apply the current values straight away: elements and cancel button start hidden,
// and the unscoped overlay is announced once. Later changes show in the widgets without a frame
// step, so none of these bindings is animated.
TEST_F(SniperWindowViewTest, TheBindingsApplyAtOnceAndFollowTheViewModel) {
    Make({});
    EXPECT_FALSE(elements->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(cancel->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(zooms, std::vector<std::string>{"out"});  // the unscoped overlay on binding
    viewModel->elements.SetValue(true);
    EXPECT_TRUE(elements->GetGameObject()->IsActiveSelf());
    viewModel->reload.SetValue(0.25f);
    EXPECT_FLOAT_EQ(reload->GetFillAmount(), 0.25f);
    viewModel->edge.SetValue({-40.0f, 12.0f});
    EXPECT_EQ(edge->GetAnchoredPosition(), glm::vec2(-40.0f, 12.0f));
    viewModel->cancel.SetValue(true);
    EXPECT_TRUE(cancel->GetGameObject()->IsActiveSelf());
}

TEST_F(SniperWindowViewTest, ScopingCrossFadesTheOverlaysOverTheFadeTime) {
    Make({});
    viewModel->elements.SetValue(true);
    viewModel->scoped.SetValue(true);
    EXPECT_EQ(zooms, (std::vector<std::string>{"out", "in"}));
    // The incoming overlay is activated before any frame has passed, because a fade on an inactive
    // object could not be seen. The outgoing one is switched off when its fade has ended.
    EXPECT_TRUE(scopedGroup->GetGameObject()->IsActiveSelf());
    host.StepFrames(6, Frame);  // half of 0.2 s
    // One frame changes the alpha by 1/12, about 0.083, which is more than the tolerance. A fade
    // that starts a frame early or late would therefore fail here.
    EXPECT_NEAR(scopedGroup->GetAlpha(), 0.5f, 0.05f);
    EXPECT_NEAR(normal->GetAlpha(), 0.5f, 0.05f);
    // 14 frames in all are 0.23 s, past the end of the 0.2 s fade.
    host.StepFrames(8, Frame);
    EXPECT_FLOAT_EQ(scopedGroup->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(normal->GetAlpha(), 0.0f);
    EXPECT_FALSE(normal->GetGameObject()->IsActiveSelf());
    // Back before the fade ends: the new fade takes over from where the old one was.
    viewModel->scoped.SetValue(false);
    // 3 frames are 0.05 s, a quarter of the way back. If the interrupted fade kept running, it
    // could end later and switch the wrong overlay off, which the final checks would catch.
    host.StepFrames(3, Frame);
    viewModel->scoped.SetValue(true);
    host.StepFrames(14, Frame);
    EXPECT_FLOAT_EQ(scopedGroup->GetAlpha(), 1.0f);
    EXPECT_FALSE(normal->GetGameObject()->IsActiveSelf());
}

// One rifle and the outcome expected of it. The shown list needs four entries, in the order in
// which Make creates the slots.
struct PartsCase {
    std::string name;
    std::vector<Tundralis::SniperSwappableComponentSettings> parts;
    std::vector<bool> shown;
};

class SniperWindowPartsTest : public SniperWindowViewTest, public ::testing::WithParamInterface<PartsCase> {};

// A slot without a part is hidden by disabling its image, while its game object is left as it is.
// The picture is checked only for shown slots.
TEST_P(SniperWindowPartsTest, EachSlotShowsTheRiflesPartOrIsHidden) {
    Make(GetParam().parts);
    // Stops the test on a wrong count, since the loop uses the slot index to read the shown list.
    ASSERT_EQ(slots.size(), 4u);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->IsEnabled(), GetParam().shown[i]) << i;
        if (GetParam().shown[i]) {
            EXPECT_FALSE(slots[i]->GetSprite().empty()) << i;
        }
    }
}

// Parts must be matched to slots by id, not by position: in the second case the bottom attachment
// is second in the rifle's list yet belongs in the fourth slot. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rifles, SniperWindowPartsTest,
    ::testing::Values(PartsCase{"AllFour",
                                {{SniperSwappableComponentId::Reticle, "R"}, {SniperSwappableComponentId::Bullet, "B"},
                                 {SniperSwappableComponentId::TopAttachment, "T"},
                                 {SniperSwappableComponentId::BottomAttachment, "D"}},
                                {true, true, true, true}},
                      PartsCase{"NoBulletTheRestStillShow",
                                {{SniperSwappableComponentId::Reticle, "R"},
                                 {SniperSwappableComponentId::BottomAttachment, "D"}},
                                {true, false, false, true}},
                      PartsCase{"None", {}, {false, false, false, false}}),
    [](const ::testing::TestParamInfo<PartsCase>& info) { return info.param.name; });

// The clicks are raised directly on the buttons' events, so they arrive even though the elements
// are still hidden here. What stops the third click is the disabled window, and the log stays at
// two entries.
TEST_F(SniperWindowViewTest, TheButtonsReachTheViewModelOnlyWhileTheWindowIsEnabled) {
    Make({});
    exit->onClick().Invoke();
    cancel->onClick().Invoke();
    window->SetEnabled(false);
    exit->onClick().Invoke();
    EXPECT_EQ(viewModel->calls, (std::vector<std::string>{"exit", "cancel"}));
}

// ---- go window ------------------------------------------------------------------------

TEST(SniperGoWindowTest, TheButtonAndTextFollowWhetherASniperRifleIsWorn) {
    Tests::TestHost host;
    auto* root = Engine::GameObject::Create("SniperModeGoWindow");
    // Kept inactive until SetParts has supplied the widgets, as for the sniper window.
    root->SetActive(false);
    root->AddComponent<Engine::RectTransform>();
    auto* description = Part<Engine::Text>(root, "Description");
    auto* button = Part<Brask::UICore::UIButton>(root, "Button");
    // Placed on the button's own object, so the picture that changes is the button's background.
    auto* background = button->GetGameObject()->AddComponent<Engine::Image>();
    auto* window = root->AddComponent<SniperModeGoWindow>();
    window->SetParts(description, button, background, "UI/On", "UI/Off");
    root->SetActive(true);
    window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
    auto viewModel = std::make_shared<FakeGoViewModel>();
    // Init must apply the current value at once: the text, picture and disabled button are checked
    // before the property has changed.
    window->Init(viewModel);
    EXPECT_EQ(description->GetText(), "equip sniper rifle");
    EXPECT_EQ(background->GetSprite(), "UI/Off");
    EXPECT_FALSE(button->IsEnabled());
    viewModel->equipped.SetValue(true);
    EXPECT_EQ(description->GetText(), "activate sniper mode?");
    EXPECT_EQ(background->GetSprite(), "UI/On");
    EXPECT_TRUE(button->IsEnabled());
    // Clicked after the rifle is worn, when the button is enabled; the counter shows that one
    // click gives one start.
    button->onClick().Invoke();
    EXPECT_EQ(viewModel->starts, 1);
}

}  // namespace SniperModeWindowsTestsLocal
}  // namespace CombatTests
