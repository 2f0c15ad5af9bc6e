#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/input/Touches.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/InstallUiEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"
#include "tests/support/TouchSteps.h"

namespace PointerEventsTestsLocal {

using namespace Engine::EventSystems;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Notes "<object>.<event>" for every pointer event it gets.
class Recorder : public Engine::Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerEnter(Engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Note("click"); }
    void OnInitializePotentialDrag(Engine::PointerEventData&) override { Note("potentialDrag"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(Engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Note("endDrag"); }

private:
    void Note(const char* event) { Journal().push_back(GetGameObject()->GetName() + "." + event); }
};

// Only takes clicks.
class ClickOnly : public Engine::Component, public IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData&) override { Journal().push_back(GetGameObject()->GetName() + ".click"); }
};

// The host's older argument-less tap interface.
class OlderTapHandler : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick() override { Journal().push_back(GetGameObject()->GetName() + ".olderTap"); }
};

const glm::vec2 Centre(540.0f, 960.0f);  // of the default screen

class PointerEvents : public ::testing::Test {
protected:
    PointerEvents() {
        Engine::Screen::Reset();
        Journal().clear();
        Engine::InstallUiEvents(host.GetRuntime());
        host.GetRuntime().SetActiveScene(&host.GetRuntime().CreateScene("UI"));
    }
    ~PointerEvents() override {
        Engine::Touches::Reset();
        for (const auto& entry : host.GetLog().Entries()) ADD_FAILURE() << entry.message;
    }

    Engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
        return object;
    }

    // A 200 x 200 raycast target centred `offset` from its parent's centre.
    template <typename Handler = Recorder>
    Engine::GameObject* MakeElement(const std::string& name, Engine::GameObject* parent, glm::vec2 offset = {},
                                    bool withHandler = true) {
        Engine::GameObject* object = Engine::GameObject::Create(name, &parent->GetTransform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(glm::vec2(200.0f));
        rect->SetAnchoredPosition(offset);
        object->AddComponent<Engine::Image>();
        if (withHandler) object->AddComponent<Handler>();
        return object;
    }

    void Press(glm::vec2 at) { Tests::PressAt(host, at); }
    void MoveTo(glm::vec2 at) { Tests::MoveTouchTo(host, at); }
    void Release() { Tests::ReleaseTouch(host); }

    Tests::TestHost host;
};

TEST_F(PointerEvents, APressAndLiftOverAnElementEndsInAClick) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeElement("A", canvas);
    MakeElement("Far", canvas, glm::vec2(400.0f, 0.0f));

    Press(Centre);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.enter", "A.down", "A.potentialDrag"}));
    Release();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.enter", "A.down", "A.potentialDrag", "A.up", "A.click",
                                                   "A.exit"}));
}

TEST_F(PointerEvents, TheTopmostTargetTakesThePress) {
    struct Case {
        const char* name;
        int lowerOrder;   // sorting order of the canvas made first
        int upperOrder;   // of the canvas made second
        bool sameCanvas;  // both elements on the first canvas, second made later
        const char* expected;
    };
    const Case cases[] = {
        {"higher sorting order wins", 5, 0, false, "First"},
        {"equal order: the later canvas", 0, 0, false, "Second"},
        {"same canvas: the later sibling", 0, 0, true, "Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        Engine::GameObject* first = MakeCanvas("C1", c.lowerOrder);
        Engine::GameObject* second = c.sameCanvas ? first : MakeCanvas("C2", c.upperOrder);
        MakeElement<ClickOnly>("First", first);
        MakeElement<ClickOnly>("Second", second, glm::vec2(50.0f, 0.0f));
        EXPECT_TRUE(Engine::EventSystem::TapAt(Centre + glm::vec2(20.0f, 0.0f)));
        EXPECT_EQ(Journal(), std::vector<std::string>{std::string(c.expected) + ".click"});
        Engine::Destroy(first);
        if (second != first) Engine::Destroy(second);
        host.StepFrames(1);
    }
}

// The ray's candidates follow every change that decides them: enabling and
// disabling, activation, the raycast flag, a move to another canvas, a nested
// canvas's sorting, the root canvas itself.
TEST_F(PointerEvents, TheRayFollowsChangesToItsTargets) {
    Engine::GameObject* low = MakeCanvas("Low", 0);
    Engine::GameObject* high = MakeCanvas("High", 5);
    Engine::GameObject* below = MakeElement<ClickOnly>("Below", low);
    Engine::GameObject* above = MakeElement<ClickOnly>("Above", low);
    Engine::GameObject* nested = Engine::GameObject::Create("Nested", &low->GetTransform());
    nested->AddComponent<Engine::RectTransform>();
    auto* nestedCanvas = nested->AddComponent<Engine::Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(9);
    nestedCanvas->SetEnabled(false);
    Engine::GameObject* inNested = MakeElement<ClickOnly>("InNested", nested);
    Engine::GameObject* elsewhere = Engine::GameObject::Create("NoCanvas");
    elsewhere->AddComponent<Engine::RectTransform>();
    Engine::GameObject* orphan = MakeElement<ClickOnly>("Orphan", elsewhere);
    high->SetActive(false);
    host.StepFrames(1);

    auto top = [&] {
        Engine::GameObject* hit = Engine::EventSystem::RaycastTop(Centre);
        return hit != nullptr ? hit->GetName() : std::string("none");
    };
    // Hierarchy order: the nested canvas came after Above, so its element is drawn above.
    EXPECT_EQ(top(), "InNested");
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    const Step steps[] = {
        {"nested element's image off", [&] { inNested->GetComponent<Engine::Image>()->SetEnabled(false); }, "Above"},
        {"its image back", [&] { inNested->GetComponent<Engine::Image>()->SetEnabled(true); }, "InNested"},
        {"nested object inactive", [&] { nested->SetActive(false); }, "Above"},
        {"Above no raycast target", [&] { above->GetComponent<Engine::Image>()->SetRaycastTarget(false); }, "Below"},
        {"Above a target again", [&] { above->GetComponent<Engine::Image>()->SetRaycastTarget(true); }, "Above"},
        {"Below moved to the higher canvas (inactive)", [&] {
             below->GetTransform().SetParent(&high->GetTransform());
             below->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({});
         }, "Above"},
        {"the higher canvas active", [&] { high->SetActive(true); }, "Below"},
        {"the higher canvas disabled", [&] { high->GetComponent<Engine::Canvas>()->SetEnabled(false); }, "Above"},
        {"nested back, above High's order", [&] {
             high->GetComponent<Engine::Canvas>()->SetEnabled(true);
             nested->SetActive(true);
             nestedCanvas->SetEnabled(true);
         }, "InNested"},
        {"nested stops overriding", [&] { nestedCanvas->SetOverrideSorting(false); }, "Below"},
        {"Below destroyed", [&] { Engine::Destroy(below); }, "InNested"},
        {"the low canvas moved under the canvas-less root", [&] {
             Engine::Destroy(high);
             low->GetTransform().SetParent(&elsewhere->GetTransform());
         }, "InNested"},
        {"the orphan given a canvas above the low one", [&] {
             orphan->AddComponent<Engine::Canvas>()->SetSortingOrder(3);
         }, "Orphan"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        host.StepFrames(1);
        EXPECT_EQ(top(), step.expected);
    }
}

// A runtime's rays see its own elements only, not those of one it stands in for.
TEST_F(PointerEvents, ARayInAnotherRuntimeSeesOnlyItsOwnElements) {
    MakeElement<ClickOnly>("Outer", MakeCanvas("Canvas", 0));
    ASSERT_NE(Engine::EventSystem::RaycastTop(Centre), nullptr);
    {
        Tests::TestHost inner;
        inner.GetRuntime().SetActiveScene(&inner.GetRuntime().CreateScene("Inner"));
        EXPECT_EQ(Engine::EventSystem::RaycastTop(Centre), nullptr);
        MakeElement<ClickOnly>("Inside", MakeCanvas("Canvas", 0));
        inner.StepFrames(1);
        Engine::GameObject* hit = Engine::EventSystem::RaycastTop(Centre);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->GetName(), "Inside");
    }
    Engine::GameObject* hit = Engine::EventSystem::RaycastTop(Centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->GetName(), "Outer");
}

TEST_F(PointerEvents, ADragPastTheThresholdRunsTheDragEvents) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeElement("A", canvas);

    Press(Centre);
    MoveTo(Centre + glm::vec2(5.0f, 0.0f));  // under the 10 px threshold
    EXPECT_EQ(Journal().back(), "A.potentialDrag");
    MoveTo(Centre + glm::vec2(30.0f, 0.0f));
    Release();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.enter", "A.down", "A.potentialDrag", "A.beginDrag", "A.drag",
                                                   "A.up", "A.click", "A.endDrag", "A.exit"}));
}

TEST_F(PointerEvents, ALiftOverAnotherElementIsNoClick) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeElement<ClickOnly>("A", canvas);
    MakeElement<ClickOnly>("B", canvas, glm::vec2(300.0f, 0.0f));

    Press(Centre);
    MoveTo(Centre + glm::vec2(300.0f, 0.0f));
    Release();
    EXPECT_TRUE(Journal().empty());
}

TEST_F(PointerEvents, ANonInteractableGroupTakesNoPressAndStopsTheRay) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeElement("Below", canvas);
    Engine::GameObject* panel = MakeElement("Panel", canvas, {}, false);
    panel->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
    Engine::GameObject* button = MakeElement("Button", panel);

    Press(Centre);
    Release();
    for (const std::string& line : Journal()) EXPECT_TRUE(line.ends_with("enter") || line.ends_with("exit")) << line;
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Below.enter"), 0);

    Journal().clear();
    EXPECT_FALSE(Engine::EventSystem::Tap(*button));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(PointerEvents, AGroupThatLetsRaysThroughShowsWhatIsBelow) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeElement<ClickOnly>("Below", canvas);
    Engine::GameObject* overlay = MakeElement<ClickOnly>("Overlay", canvas);
    overlay->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false);

    EXPECT_TRUE(Engine::EventSystem::TapAt(Centre));
    EXPECT_EQ(Journal(), std::vector<std::string>{"Below.click"});
    EXPECT_FALSE(Engine::EventSystem::Tap(*overlay));
}

TEST_F(PointerEvents, ATapByPathGoesUpToTheHandlerAndReachesOlderTapHandlers) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    Engine::GameObject* button = MakeElement("Button", canvas);
    Engine::GameObject* label = MakeElement("Label", button, {}, false);
    label->AddComponent<OlderTapHandler>();

    Engine::GameObject* found = host.GetRuntime().FindByPath("Canvas/Button/Label");
    ASSERT_EQ(found, label);
    EXPECT_TRUE(Engine::EventSystem::Tap(*found));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Button.enter", "Button.down", "Button.potentialDrag", "Button.up",
                                                   "Button.click", "Button.exit", "Label.olderTap"}));
}

TEST_F(PointerEvents, AScrollViewFollowsTheFingerAndReportsItsNormalisedPosition) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    Engine::GameObject* view = MakeElement("View", canvas, {}, false);  // 200 x 200 around the centre
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    Engine::GameObject* contentObject = Engine::GameObject::Create("Content", &view->GetTransform());
    auto* content = contentObject->AddComponent<Engine::RectTransform>();
    content->SetSizeDelta(glm::vec2(600.0f, 200.0f));
    scroll->SetContent(content);
    scroll->SetVertical(false);
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);

    struct Case {
        float normalised;
        float contentX;  // anchored x of the content's centre
    };
    for (const Case& c : {Case{0.0f, 200.0f}, Case{0.5f, 0.0f}, Case{1.0f, -200.0f}}) {
        scroll->SetHorizontalNormalizedPosition(c.normalised);
        EXPECT_NEAR(content->GetAnchoredPosition().x, c.contentX, 1e-3f);
        EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), c.normalised, 1e-5f);
    }

    scroll->SetHorizontalNormalizedPosition(0.5f);
    Press(Centre);
    MoveTo(Centre + glm::vec2(-20.0f, 0.0f));  // drag starts here
    MoveTo(Centre + glm::vec2(-120.0f, 0.0f));
    EXPECT_NEAR(content->GetAnchoredPosition().x, -100.0f, 1e-3f);
    MoveTo(Centre + glm::vec2(-400.0f, 0.0f));  // clamped at the right end
    EXPECT_NEAR(content->GetAnchoredPosition().x, -200.0f, 1e-3f);
    Release();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 1.0f, 1e-5f);
}

}  // namespace PointerEventsTestsLocal
