/*
 * Drives touches, taps and rays through the event system and checks which UI object answers and in
 * what order. Tests build canvases and 200 x 200 images in the fixture's runtime; small handler
 * components write their calls into one shared journal, which is compared with the expected
 * sequence. Other tests ask RaycastTop directly and change a target between two rays, to show that
 * kept results are refreshed. The journal, the screen and the touches are global state, so the
 * fixture resets them around each test.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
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
#include "platform/ui/PointerTargets.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderMode.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"
#include "tests/support/TouchSteps.h"

namespace PointerEventsTestsLocal {

using namespace Engine::EventSystems;

// One list for the whole process, created on first use. It outlives a test, so the fixture empties
// it, as do tests that check several rounds.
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
    // Only the object's name tells entries apart, so objects in one test need different names
    // where it matters who was called.
    void Note(const char* event) { Journal().push_back(GetGameObject()->GetName() + "." + event); }
};

// Only takes clicks.
class ClickOnly : public Engine::Component, public IPointerClickHandler {
public:
    // Lacks the other interfaces, so enter, down and drag leave no entries and a test sees clicks
    // alone.
    void OnPointerClick(Engine::PointerEventData&) override { Journal().push_back(GetGameObject()->GetName() + ".click"); }
};

// The host's older argument-less tap interface.
class OlderTapHandler : public Engine::Component, public Engine::IPointerClickHandler {
public:
    // Writes its own word, so a test can tell this route from a click that carries event data. The
    // base is spelled with Engine:: because the using directive above brings in another interface
    // of the same name.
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
        // Ends a touch that a test left pressed, so it cannot reach the next one.
        Engine::Touches::Reset();
        // Fails the test for any log entry, whatever its level. This body runs before the members
        // are destroyed, so the host and its log still exist here.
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
        // Anchors and pivot stay at the centre, so offset (300, 0) covers x from 200 to 400 right
        // of the parent's centre.
        rect->SetAnchoredPosition(offset);
        // The image is what a ray can hit; without a handler the element still stops the ray, and
        // events go to a parent that has one.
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
    // The lift sends up and click first; exit comes last, because a lifted finger is over nothing.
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
        // A point 20 to the right lies in both elements: First covers -100 to 100 and Second -50
        // to 150, so order alone decides.
        EXPECT_TRUE(Engine::EventSystem::TapAt(Centre + glm::vec2(20.0f, 0.0f)));
        EXPECT_EQ(Journal(), std::vector<std::string>{std::string(c.expected) + ".click"});
        Engine::Destroy(first);
        // With one canvas both pointers are equal, and it must be destroyed just once. The frame
        // after it clears the way for the next case.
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
    // While it is off, its order of 9 has no effect and InNested counts among Low's own elements.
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
    // The steps build on one another: each starts from the state the one before it left, so a step
    // cannot be moved or dropped without checking the answers that follow.
    const Step steps[] = {
        {"nested element's image off", [&] { inNested->GetComponent<Engine::Image>()->SetEnabled(false); }, "Above"},
        {"its image back", [&] { inNested->GetComponent<Engine::Image>()->SetEnabled(true); }, "InNested"},
        {"nested object inactive", [&] { nested->SetActive(false); }, "Above"},
        {"Above no raycast target", [&] { above->GetComponent<Engine::Image>()->SetRaycastTarget(false); }, "Below"},
        {"Above a target again", [&] { above->GetComponent<Engine::Image>()->SetRaycastTarget(true); }, "Above"},
        {"Below moved to the higher canvas (inactive)", [&] {
             below->GetTransform().SetParent(&high->GetTransform());
             // Zero puts it at High's centre, under the ray, whatever the move did to its
             // position. High is inactive, so Above answers for now.
             below->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({});
         }, "Above"},
        {"the higher canvas active", [&] { high->SetActive(true); }, "Below"},
        {"the higher canvas disabled", [&] { high->GetComponent<Engine::Canvas>()->SetEnabled(false); }, "Above"},
        {"nested back, above High's order", [&] {
             // Three canvases now compete: Low with 0, High with 5 and the nested one with 9,
             // which wins while it overrides sorting. The next step takes that away, so InNested
             // falls back to Low's 0 and Below on High wins.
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

// The ray keeps each target's box and cells, and its answer at the last point,
// until something that places the target changes: each case casts a ray
// before the change (so what is kept is warm) and one after.
TEST_F(PointerEvents, KeptBoxesFollowEveryChangeThatPlacesATarget) {
    // One case's set of objects, built anew for each case so that no change carries over. Target,
    // Child, Bare and Corner have images; the other rectangles only place them.
    struct Scene {
        Engine::GameObject* canvas;
        Engine::GameObject* target;  // 200 x 200 at the centre
        Engine::GameObject* parent;  // 200 x 200 above the centre, no image
        Engine::GameObject* child;   // stretched over the parent
        Engine::GameObject* aside;   // a rectangle 300 to the right, no image
        Engine::GameObject* bare;    // a rectangle under no canvas, with an element
        Engine::GameObject* corner;  // 200 x 200 in the upper right corner
        Engine::Image* Image() const { return target->GetComponent<Engine::Image>(); }
        Engine::RectTransform* Rect() const { return target->GetComponent<Engine::RectTransform>(); }
    };
    struct Case {
        const char* name;
        glm::vec2 at;  // from the centre
        std::function<void(Scene&)> change;
        const char* before;
        const char* after;
        // Puts the scene in the opposite state for cases that switch something on; it stays null
        // where the usual scene will do.
        std::function<void(Scene&)> prepare = nullptr;  // before the first ray
    };
    // Aside stands at right and Parent at up, so a ray can be aimed at either or at up + right.
    // Some lambdas hold a reference to right, which has to outlive the table.
    const glm::vec2 right(300.0f, 0.0f);
    const glm::vec2 up(0.0f, 400.0f);
    // Points are chosen so that the change decides the answer. Resizing Target to 400 takes its
    // right edge from 100 to 200, past the ray at 150. Turned by 45 degrees, Target reaches 141.4
    // along each axis, so its box holds (90, 90), but its edge runs where x + y = 141.4 and 180
    // lies beyond. With the screen at 1400 x 1600, Corner's centre goes from (980, 1820) to (1300,
    // 1500), which is Centre plus (760, 540). Scale 2 doubles Target's half width to 200 around
    // the screen's centre.
    const Case cases[] = {
        {"moved away", {}, [](Scene& s) { s.Rect()->SetAnchoredPosition({400.0f, 0.0f}); }, "Target", "none"},
        {"moved onto the point (another cell)", right, [&](Scene& s) { s.Rect()->SetAnchoredPosition(right); }, "none",
         "Target"},
        {"resized around its pivot", {150.0f, 0.0f}, [](Scene& s) { s.Rect()->SetSizeDelta(glm::vec2(400.0f)); },
         "none", "Target"},
        {"the parent resized under a stretched child", up + glm::vec2(150.0f, 0.0f),
         [](Scene& s) { s.parent->GetComponent<Engine::RectTransform>()->SetSizeDelta(glm::vec2(400.0f)); }, "none",
         "Child"},
        {"the parent moved", up + right, [&](Scene& s) { s.parent->GetTransform().Translate(glm::vec3(right, 0.0f)); },
         "none", "Child"},
        {"turned: its box still holds the point, its corners do not", {90.0f, 90.0f},
         [](Scene& s) { s.target->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f}); }, "Target", "none"},
        {"its image disabled", {}, [](Scene& s) { s.Image()->SetEnabled(false); }, "Target", "none"},
        {"its object inactive", {}, [](Scene& s) { s.target->SetActive(false); }, "Target", "none"},
        {"its image enabled", {}, [](Scene& s) { s.Image()->SetEnabled(true); }, "none", "Target",
         [](Scene& s) { s.Image()->SetEnabled(false); }},
        {"a raycast target again", {}, [](Scene& s) { s.Image()->SetRaycastTarget(true); }, "none", "Target",
         [](Scene& s) { s.Image()->SetRaycastTarget(false); }},
        {"no raycast target any more", {}, [](Scene& s) { s.Image()->SetRaycastTarget(false); }, "Target", "none"},
        {"destroyed", {}, [](Scene& s) { Engine::Destroy(s.target); }, "Target", "none"},
        {"its rectangle destroyed", {}, [](Scene& s) { Engine::Destroy(s.Rect()); }, "Target", "none"},
        {"moved while its canvas was off", right,
         [&](Scene& s) {
             auto* canvas = s.canvas->GetComponent<Engine::Canvas>();
             canvas->SetEnabled(false);
             s.Rect()->SetAnchoredPosition(right);
             // This ray runs while the canvas is off. It must neither hit nor cause the move to be
             // forgotten: once the canvas is back, Target has to be found at its new place.
             EXPECT_EQ(Engine::EventSystem::RaycastTop(Centre + right), nullptr);
             canvas->SetEnabled(true);
         },
         "none", "Target"},
        {"its group lets rays through",
         {},
         [](Scene& s) { s.target->AddComponent<Engine::CanvasGroup>()->SetBlocksRaycasts(false); },
         "Target",
         "none"},
        {"the screen resized under an element anchored to its corner", {760.0f, 540.0f},
         [](Scene&) { Engine::Screen::SetResolution(1400, 1600); }, "none", "Corner"},
        {"the canvas scaled", {150.0f, 0.0f},
         [](Scene& s) { s.canvas->GetComponent<Engine::Canvas>()->SetScaleFactor(2.0f); }, "none", "Target"},
        {"moved under another rectangle", right,
         [](Scene& s) {
             // With false the anchored position is carried over and not the world place; set to
             // zero, it puts Target at Aside's centre, 300 to the right.
             s.target->GetTransform().SetParent(&s.aside->GetTransform(), false);
             s.Rect()->SetAnchoredPosition({});
         },
         "none", "Target"},
        {"its parent moved under another rectangle", up + right,
         [](Scene& s) { s.parent->GetTransform().SetParent(&s.aside->GetTransform(), false); }, "none", "Child"},
        {"an element under none moved under the canvas", {},
         [](Scene& s) { s.bare->GetTransform().SetParent(&s.canvas->GetTransform(), false); }, "Target", "Bare"},
        {"a canvas added above an element under none", {},
         [](Scene& s) { s.bare->AddComponent<Engine::Canvas>()->SetSortingOrder(1); }, "Target", "Bare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.canvas = MakeCanvas("Canvas", 0);
        scene.target = MakeElement<ClickOnly>("Target", scene.canvas);
        scene.parent = Engine::GameObject::Create("Parent", &scene.canvas->GetTransform());
        auto* parentRect = scene.parent->AddComponent<Engine::RectTransform>();
        parentRect->SetSizeDelta(glm::vec2(200.0f));
        parentRect->SetAnchoredPosition(up);
        scene.child = MakeElement<ClickOnly>("Child", scene.parent);
        auto* stretched = scene.child->GetComponent<Engine::RectTransform>();
        // Anchors at the parent's corners and a zero size delta make Child exactly as large as
        // Parent, 200 x 200, and let it grow with it.
        stretched->SetAnchorMin({0.0f, 0.0f});
        stretched->SetAnchorMax({1.0f, 1.0f});
        stretched->SetSizeDelta({});
        scene.aside = Engine::GameObject::Create("Aside", &scene.canvas->GetTransform());
        scene.aside->AddComponent<Engine::RectTransform>()->SetAnchoredPosition(right);
        // A root of its own beside the canvas: its element is no target until a case moves it
        // under the canvas or adds one to it. In both, Bare ends up above Target, as the later one
        // in the hierarchy or through order 1.
        scene.bare = Engine::GameObject::Create("NoCanvas");
        scene.bare->AddComponent<Engine::RectTransform>();
        MakeElement<ClickOnly>("Bare", scene.bare);
        scene.corner = MakeElement<ClickOnly>("Corner", scene.canvas);
        auto* corner = scene.corner->GetComponent<Engine::RectTransform>();
        // Pinned to the upper right corner with its centre 100 in from both edges, so its place
        // follows the screen's size: (980, 1820) at 1080 x 1920.
        corner->SetAnchorMin({1.0f, 1.0f});
        corner->SetAnchorMax({1.0f, 1.0f});
        corner->SetAnchoredPosition({-100.0f, -100.0f});
        if (c.prepare) c.prepare(scene);
        host.StepFrames(1);
        auto top = [&] {
            Engine::GameObject* hit = Engine::EventSystem::RaycastTop(Centre + c.at);
            return hit != nullptr ? hit->GetName() : std::string("none");
        };
        // This ray fills what is kept; without it the second one would work everything out afresh
        // and prove nothing about refreshing.
        EXPECT_EQ(top(), c.before);
        c.change(scene);
        host.StepFrames(1);
        EXPECT_EQ(top(), c.after);
        Engine::Destroy(scene.canvas);
        Engine::Destroy(scene.bare);
        host.StepFrames(1);
        // One case changes the resolution, and the next needs Centre to be the middle of the
        // screen again.
        Engine::Screen::Reset();
    }
}

// The answer kept with a target is the one at its point: a turned square's box
// holds both points, its corners only the first.
TEST_F(PointerEvents, AKeptAnswerIsOnlyForItsPoint) {
    Engine::GameObject* square = MakeElement<ClickOnly>("Square", MakeCanvas("Canvas", 0));
    // Half the side is 100. The second point below lies 127.3 from the centre, along a line that
    // meets the turned side at right angles, so it misses.
    square->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    host.StepFrames(1);
    // Both points are asked about twice in turn, so an answer kept without regard to its point
    // would come back for the wrong one.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Engine::EventSystem::RaycastTop(Centre), square);
        EXPECT_EQ(Engine::EventSystem::RaycastTop(Centre + glm::vec2(90.0f, 90.0f)), nullptr);
    }
}

// A canvas seen through a camera: its targets move on the screen with the
// camera, so they are tested by every ray, not kept by box.
TEST_F(PointerEvents, ACameraCanvasFollowsItsCamera) {
    Engine::GameObject* eye = Engine::GameObject::Create("Eye");
    eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // Orthographic size is half the visible height: 960 units for half of 1920 pixels.
    camera->SetOrthographicSize(960.0f);  // a world unit a pixel
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    canvas->GetComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    Engine::GameObject* element = MakeElement<ClickOnly>("Element", canvas);
    host.StepFrames(1);
    EXPECT_EQ(Engine::EventSystem::RaycastTop(Centre), element);
    // The canvas stays where it is in the world while the camera goes 500 to the right, so the
    // element appears 500 to the left, well clear of the centre with its half width of 100.
    eye->GetTransform().Translate({500.0f, 0.0f, 0.0f});
    host.StepFrames(1);
    EXPECT_EQ(Engine::EventSystem::RaycastTop(Centre), nullptr);
    EXPECT_EQ(Engine::EventSystem::RaycastTop(Centre - glm::vec2(500.0f, 0.0f)), element);
}

// A finger held still while the element under it moves away and back: exit
// and enter, as the element leaves and comes back under it.
TEST_F(PointerEvents, AHeldFingerSeesTheElementMoveAwayAndBack) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    Engine::GameObject* element = MakeElement("A", canvas);
    auto* rect = element->GetComponent<Engine::RectTransform>();
    Press(Centre);
    // 500 up puts its lower edge 400 above the finger. No touch moves, so exit has to come from
    // the frames that follow.
    rect->SetAnchoredPosition({0.0f, 500.0f});
    host.StepFrames(2);
    rect->SetAnchoredPosition({});
    host.StepFrames(2);
    Release();
    // Coming back brings no second down, and the lift still clicks, since the finger is again over
    // the element it pressed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.enter", "A.down", "A.potentialDrag", "A.exit", "A.enter",
                                                   "A.up", "A.click", "A.exit"}));
}

// An unchanged UI is looked at once: later rays look again only at what moved.
TEST_F(PointerEvents, RaysLookAgainOnlyAtTargetsThatChanged) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    std::vector<Engine::GameObject*> elements;
    for (int i = 0; i < 40; ++i)
        elements.push_back(MakeElement<ClickOnly>("E" + std::to_string(i), canvas,
                                                  glm::vec2(float(i % 5) * 200.0f - 400.0f, float(i / 5) * 220.0f - 800.0f)));
    const size_t joined = Engine::PointerTargets::JoinedCount();
    ASSERT_GE(joined, 40u);
    host.StepFrames(1);
    (void)Engine::EventSystem::RaycastTop(Centre);
    EXPECT_EQ(Engine::PointerTargets::WaitingCount(), 0u);
    elements[7]->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({10.0f, 10.0f});
    elements[8]->GetComponent<Engine::RectTransform>()->SetSizeDelta(glm::vec2(50.0f));
    EXPECT_EQ(Engine::PointerTargets::WaitingCount(), 2u);
    (void)Engine::EventSystem::RaycastTop(Centre);
    EXPECT_EQ(Engine::PointerTargets::WaitingCount(), 0u);
    // Objects moved between parents away from the targets (a footprint back
    // to its pool) leave the targets' boxes as they were.
    Engine::GameObject* pool = Engine::GameObject::Create("Pool");
    Engine::GameObject* footprint = Engine::GameObject::Create("Footprint");
    const std::uint64_t looks = Engine::PointerTargets::LookCount();
    footprint->GetTransform().SetParent(&pool->GetTransform(), false);
    (void)Engine::EventSystem::RaycastTop(Centre);
    EXPECT_EQ(Engine::PointerTargets::LookCount(), looks);
    elements[9]->GetComponent<Engine::Image>()->SetEnabled(false);
    // Switching the image off takes the target out at once, with no frame or ray between.
    EXPECT_EQ(Engine::PointerTargets::JoinedCount(), joined - 1);
}

// A runtime's rays see its own elements only, not those of one it stands in for.
TEST_F(PointerEvents, ARayInAnotherRuntimeSeesOnlyItsOwnElements) {
    MakeElement<ClickOnly>("Outer", MakeCanvas("Canvas", 0));
    ASSERT_NE(Engine::EventSystem::RaycastTop(Centre), nullptr);
    {
        // Objects and rays use this host's runtime until the block ends, also those made by the
        // fixture's helpers, which name no host.
        Tests::TestHost inner;
        inner.GetRuntime().SetActiveScene(&inner.GetRuntime().CreateScene("Inner"));
        EXPECT_EQ(Engine::EventSystem::RaycastTop(Centre), nullptr);
        MakeElement<ClickOnly>("Inside", MakeCanvas("Canvas", 0));
        inner.StepFrames(1);
        Engine::GameObject* hit = Engine::EventSystem::RaycastTop(Centre);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->GetName(), "Inside");
    }
    // With the inner host gone, the outer runtime and its element answer again, without a frame
    // step.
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
    // 30 from the press is past the threshold, so this one move gives both beginDrag and drag.
    MoveTo(Centre + glm::vec2(30.0f, 0.0f));
    Release();
    // The drag does not cancel the click: 30 is within A's half width of 100, so the lift is over
    // the pressed element. Click falls between up and endDrag.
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
    // Neither gets a click: A was pressed but not lifted on, B the other way round.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(PointerEvents, ANonInteractableGroupTakesNoPressAndStopsTheRay) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeElement("Below", canvas);
    Engine::GameObject* panel = MakeElement("Panel", canvas, {}, false);
    // The group covers Panel and its child Button, but not Below, which is a sibling lying under
    // them.
    panel->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
    Engine::GameObject* button = MakeElement("Button", panel);

    Press(Centre);
    Release();
    // Down, up, click and drag are refused; only hover may be noted.
    for (const std::string& line : Journal()) EXPECT_TRUE(line.ends_with("enter") || line.ends_with("exit")) << line;
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Below.enter"), 0);

    Journal().clear();
    // Tap aims at the object without a ray and obeys the group as well; false means nothing took
    // the tap.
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
    // A tap aimed straight at Overlay is refused too, so the setting counts without a ray as well.
    EXPECT_FALSE(Engine::EventSystem::Tap(*overlay));
}

TEST_F(PointerEvents, ATapByPathGoesUpToTheHandlerAndReachesOlderTapHandlers) {
    Engine::GameObject* canvas = MakeCanvas("Canvas", 0);
    Engine::GameObject* button = MakeElement("Button", canvas);
    Engine::GameObject* label = MakeElement("Label", button, {}, false);
    // Label has no Recorder, so pointer events climb to Button, while this handler is called on
    // Label itself.
    label->AddComponent<OlderTapHandler>();

    Engine::GameObject* found = host.GetRuntime().FindByPath("Canvas/Button/Label");
    ASSERT_EQ(found, label);
    EXPECT_TRUE(Engine::EventSystem::Tap(*found));
    // The full event sequence runs on Button, and the older interface is called after it.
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
    // Without inertia the content stays where the finger left it, so the last checks get fixed
    // numbers.
    scroll->SetInertia(false);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Clamped);

    struct Case {
        float normalised;
        float contentX;  // anchored x of the content's centre
    };
    // Content is 600 wide in a view of 200, which leaves 400 to scroll. At 0 the left edges meet,
    // 200 - 300 = -100; each half step moves the content 200 to the left.
    for (const Case& c : {Case{0.0f, 200.0f}, Case{0.5f, 0.0f}, Case{1.0f, -200.0f}}) {
        scroll->SetHorizontalNormalizedPosition(c.normalised);
        EXPECT_NEAR(content->GetAnchoredPosition().x, c.contentX, 1e-3f);
        EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), c.normalised, 1e-5f);
    }

    scroll->SetHorizontalNormalizedPosition(0.5f);
    Press(Centre);
    MoveTo(Centre + glm::vec2(-20.0f, 0.0f));  // drag starts here
    // The content moves by the finger's way since the drag began: -120 - (-20) = -100.
    MoveTo(Centre + glm::vec2(-120.0f, 0.0f));
    EXPECT_NEAR(content->GetAnchoredPosition().x, -100.0f, 1e-3f);
    // The way is now -380, but the content stops at -200, where the right edges meet. The finger
    // is well outside the view and still drags it.
    MoveTo(Centre + glm::vec2(-400.0f, 0.0f));  // clamped at the right end
    EXPECT_NEAR(content->GetAnchoredPosition().x, -200.0f, 1e-3f);
    Release();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 1.0f, 1e-5f);
}

}  // namespace PointerEventsTestsLocal
