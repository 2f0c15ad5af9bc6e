/*
 * Exercises a paginator that shows a longer run of pages through three page objects, keeping the
 * current page in the middle one. The fixture writes page and dot templates as JSON, wires a
 * scroll view, two buttons and a dots holder into the paginator, and records each PageShown event
 * as a page number with the slot of its page object. A test calls Init, steps a frame for it to
 * take effect, then pages by call or tap and compares the record, the lit dot, the buttons and the
 * scroll position.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ClassBase.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "tests/ui_framework/widgets_Fixture.h"
#include "ui_framework/widgets/Paginator.h"

namespace PaginatorTestsLocal {

using namespace WidgetTests;
using Brask::UICore::Paginator;
using Brask::UICore::PaginatorPageBase;
using Brask::UICore::UIButton;

// Remembers the last page number shown on it, written by the fixture's PageShown handler; -1 means
// none yet.
class CardPage : public PaginatorPageBase {
public:
    ENGINE_CLASS(CardPage, PaginatorPageBase)
    int shown = -1;
};
// Differs from CardPage in type alone, so a second Init can show that page objects of another type
// are replaced.
class OtherPage : public PaginatorPageBase {
public:
    ENGINE_CLASS(OtherPage, PaginatorPageBase)
};

class Pages : public WidgetWorld {
protected:
    Pages() {
        auto& types = Engine::TypeRegistry::Global();
        // The names have to match the $type strings in the templates below, and the types have to
        // be registered before those templates are loaded.
        types.Register<CardPage>("WidgetTests.CardPage");
        types.Register<OtherPage>("WidgetTests.OtherPage");
        // Each page is 300 x 200, the size of the view, so one page fills it.
        for (const char* type : {"CardPage", "OtherPage"})
            host.WriteContent(std::string("templates/") + type + ".json",
                              std::string(R"({"name": "Page", "components": [
                {"$type": "Engine.RectTransform", "fields": {"sizeDelta": [300, 200]}},
                {"$type": "WidgetTests.)") + type + R"(", "fields": {"_root": "."}}]})");
        // The dot's two state fields name its children; LitDot later looks up the child called On
        // to see whether the dot is lit.
        host.WriteContent("templates/Dot.json", R"({"name": "Dot", "components": [
            {"$type": "Engine.RectTransform"},
            {"$type": "Brask.UICore.PaginatorDot", "fields": {"_toggledState": "On", "_untoggledState": "Off"}}],
          "children": [{"name": "On", "components": [{"$type": "Engine.RectTransform"}]},
                       {"name": "Off", "components": [{"$type": "Engine.RectTransform"}]}]})");

        Engine::GameObject* view = MakeInactive("View", canvas, glm::vec2(300.0f, 200.0f));
        scroll = view->AddComponent<Engine::ScrollRect>();
        // Without inertia the view does not coast on, so the position checks see what the
        // paginator set.
        scroll->SetInertia(false);
        Engine::GameObject* content = MakeInactive("Content", view, glm::vec2(0.0f));
        scroll->SetContent(content->GetComponent<Engine::RectTransform>());
        auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
        content->SetActive(true);
        view->SetActive(true);
        // The 200 wide buttons sit 300 to either side of the centre, spanning 200 to 400, clear of
        // the view, which ends at 150.
        next = MakeWidget<UIButton>("Next", canvas, {}, glm::vec2(300.0f, 0.0f));
        previous = MakeWidget<UIButton>("Previous", canvas, {}, glm::vec2(-300.0f, 0.0f));
        Engine::GameObject* dots = MakeInactive("Dots", canvas);
        dots->SetActive(true);

        Engine::GameObject* object = MakeInactive("Paginator", canvas);
        paginator = object->AddComponent<Paginator>();
        Paginator::Setup setup;
        setup.scrollRect = scroll;
        setup.contentSizeFitter = fitter;
        setup.nextButton = next;
        setup.previousButton = previous;
        setup.dotTemplate = &host.GetRuntime().LoadTemplate("Dot");
        setup.dotsHolder = dots->GetComponent<Engine::RectTransform>();
        // The object is still inactive here, so the paginator has its whole set-up before it
        // wakes.
        paginator->Configure(setup);
        object->SetActive(true);
        // Subscribed before any Init, so no page event is missed. The slot is looked up during the
        // event: the record tells where the page object was at that moment, not where it ends up.
        paginator->PageShown.Subscribe([this](int index, PaginatorPageBase* page) {
            if (auto* card = dynamic_cast<CardPage*>(page)) card->shown = index;
            shown.emplace_back(index, Slot(page));
        });
        host.StepFrames(2);  // the content set-up
    }

    // 0, 1, 2: where the page is in the paginator's list now.
    int Slot(const PaginatorPageBase* page) const {
        const auto& pages = paginator->PhysicalPages();
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i].Get() == page) return int(i);
        return -1;
    }

    // Init by itself shows nothing yet; the frame stepped here brings up the initial page, so
    // tests using this helper start from a shown page.
    void Init(int initial, int count) {
        paginator->Init<CardPage>(initial, count, host.GetRuntime().LoadTemplate("CardPage"));
        host.StepFrames(1);
    }

    // Gives the index of the one lit dot, -1 when none is lit and -2 when several are. Once at -2
    // it stays there, so a match with a real index also proves that no other dot is lit.
    int LitDot() const {
        int lit = -1;
        for (size_t i = 0; i < paginator->Dots().size(); ++i)
            if (paginator->Dots()[i]->GetGameObject()->GetTransform().Find("On")->GetGameObject()->IsActiveSelf())
                lit = lit == -1 ? int(i) : -2;
        return lit;
    }

    bool Visible(const UIButton* button) const { return button->GetGameObject()->IsActiveSelf(); }

    Engine::ScrollRect* scroll = nullptr;
    UIButton* next = nullptr;
    UIButton* previous = nullptr;
    Paginator* paginator = nullptr;
    std::vector<std::pair<int, int>> shown;  // (page, slot)
};

TEST_F(Pages, InitShowsTheInitialPageAtOnceOnTheNextFrame) {
    paginator->Init<CardPage>(2, 5, host.GetRuntime().LoadTemplate("CardPage"));
    EXPECT_TRUE(shown.empty());
    host.StepFrames(1);
    // Only the current page is announced, in the middle slot; its neighbours raise no event.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(paginator->PhysicalPages().size(), 3u);
    EXPECT_EQ(paginator->Dots().size(), 5u);
    EXPECT_EQ(LitDot(), 2);
    EXPECT_TRUE(Visible(next));
    EXPECT_TRUE(Visible(previous));
    // With three pages of equal width side by side, 0.5 brings the middle one into view.
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(Pages, ShowPageClampsToThePages) {
    Init(0, 4);
    struct Case {
        int asked;
        int shownPage;
        bool nextVisible;
        bool previousVisible;
    };
    // Of four pages, 10 is cut to 3 and -3 to 0, and an end page hides the button that would lead
    // past it. No frame is stepped before the checks, so a call with true has to take effect at
    // once.
    for (const Case& c : {Case{10, 3, false, true}, Case{-3, 0, true, false}, Case{1, 1, true, true}}) {
        SCOPED_TRACE(c.asked);
        paginator->ShowPage(c.asked, true);
        EXPECT_EQ(paginator->CurrentPage(), c.shownPage);
        EXPECT_EQ(shown.back(), std::make_pair(c.shownPage, 1));
        EXPECT_EQ(Visible(next), c.nextVisible);
        EXPECT_EQ(Visible(previous), c.previousVisible);
        EXPECT_EQ(LitDot(), c.shownPage);
    }
    paginator->ShowPage(3, true);
    shown.clear();
    paginator->ShowNextPage();  // on the last page: nothing moves
    // Gives a slide time to run if one had started; the same wait covers a full slide back in the
    // test on quick taps.
    Wait(0.3f);
    EXPECT_EQ(paginator->CurrentPage(), 3);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{}));
}

TEST_F(Pages, QuickTapsOnNextChainOneSlidePerPage) {
    Init(0, 5);
    shown.clear();
    // The taps are three frames apart, closer than the slides they ask for. DesiredPage runs ahead
    // to 3 while the view is still moving, and the slides then follow one by one.
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_TRUE(Engine::EventSystem::Tap(*next->GetGameObject()));
        host.StepFrames(3);
    }
    EXPECT_EQ(paginator->DesiredPage(), 3);
    EXPECT_GT(scroll->GetHorizontalNormalizedPosition(), 0.5f);  // sliding towards the next page
    Wait(0.8f);
    // Each slide fills the incoming page (the last slot), then the middle one.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 2}, {1, 1}, {2, 2}, {2, 1}, {3, 2}, {3, 1}}));
    EXPECT_EQ(paginator->CurrentPage(), 3);
    EXPECT_EQ(LitDot(), 3);
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 0.5f, 1e-4f);
    // The middle page object shows the current page and is the middle child of the content.
    auto* middle = dynamic_cast<CardPage*>(paginator->PhysicalPages()[1].Get());
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->shown, 3);
    EXPECT_EQ(middle->GetGameObject()->GetTransform().GetSiblingIndex(), 1);

    shown.clear();
    paginator->ShowPreviousPage();
    Wait(0.3f);
    // Going back mirrors going forward: the incoming page is filled in slot 0 instead of slot 2,
    // then shown again in the middle.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 0}, {2, 1}}));
    EXPECT_EQ(paginator->PhysicalPages()[1]->GetGameObject()->GetTransform().GetSiblingIndex(), 1);
}

TEST_F(Pages, ASecondInitKeepsWhatStillFits) {
    Init(0, 3);
    // Both lists are copied, so they still hold the old entries when a later Init changes the
    // paginator's own.
    const auto pages = paginator->PhysicalPages();
    const auto dots = paginator->Dots();
    Init(1, 3);
    EXPECT_EQ(paginator->PhysicalPages(), pages);
    EXPECT_EQ(paginator->Dots(), dots);

    // Another page type forces new page objects, and a fourth page needs a fourth dot.
    paginator->Init<OtherPage>(0, 4, host.GetRuntime().LoadTemplate("OtherPage"));
    host.StepFrames(1);
    ASSERT_EQ(paginator->PhysicalPages().size(), 3u);
    for (const auto& page : paginator->PhysicalPages()) EXPECT_NE(dynamic_cast<OtherPage*>(page.Get()), nullptr);
    EXPECT_EQ(paginator->Dots().size(), 4u);
    // The copied handles outlast the pages they refer to, so they can be asked whether the old
    // pages were destroyed.
    for (const auto& old : pages) EXPECT_FALSE(old.IsAlive());
}

}  // namespace PaginatorTestsLocal
