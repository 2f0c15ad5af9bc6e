/*
 * Slides through many pages with three page objects, kept in the order previous, current, next.
 * Start prepares the scroll content for the chosen direction, while Init makes the pages and dots
 * and asks for the first page one frame later. ShowPage records the wanted index; TrySwitch then
 * moves the current index towards it one slide at a time, and FinishSwitch rotates the page
 * objects and calls TrySwitch again until the two indices agree. At rest the view stands at
 * normalised position 0.5, on the middle page, and a slide runs from there to 1 or 0.
 */
#include "ui_framework/widgets/Paginator.h"

#include <algorithm>
#include <string>

#include "framework/reload/RoutineStarter.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Brask::UICore {

// A missing _direction or _ease keeps the value already held, so the member defaults apply; an
// unknown name is reported through Fail.
void Paginator::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_scrollRect", _scrollRect);
    fields.Reference("_contentSizeFitter", _contentSizeFitter);
    if (fields.Has("_direction")) {
        const std::string name = fields.String("_direction");
        if (name == "Horizontal") _direction = Direction::Horizontal;
        else if (name == "Vertical") _direction = Direction::Vertical;
        else fields.Fail("_direction", "unknown direction '" + name + "'");
    }
    fields.Reference("_nextButton", _nextButton);
    fields.Reference("_previousButton", _previousButton);
    if (fields.Has("_ease")) {
        const std::string name = fields.String("_ease");
        if (!Engine::TryParseEase(name, _ease)) fields.Fail("_ease", "unknown ease '" + name + "'");
    }
    // Held as a bare pointer, unlike the references around it, so the template must outlive this
    // paginator.
    _dotTemplate = fields.TemplateRef("_dotTemplate");
    fields.Reference("_dotsHolder", _dotsHolder);
}

// Replaces every setting, including those left at their Setup defaults. Call it before OnEnable
// and Start: OnEnable hooks the buttons held at that moment, and Start lays out the content for
// the direction held then.
void Paginator::Configure(const Setup& setup) {
    _scrollRect = setup.scrollRect;
    _contentSizeFitter = setup.contentSizeFitter;
    _direction = setup.direction;
    _nextButton = setup.nextButton;
    _previousButton = setup.previousButton;
    _ease = setup.ease;
    _dotTemplate = setup.dotTemplate;
    _dotsHolder = setup.dotsHolder;
}

void Paginator::Start() { Engine::StartRoutine(*this, SetUpContent(this)); }

// Runs in two steps with a frame between them: first the anchors, pivot and layout group are set,
// then the content's offset across the scroll direction is cleared.
Engine::Routine Paginator::SetUpContent(Paginator* paginator) {
    paginator->ConfigureContent();
    co_yield nullptr;
    Engine::ScrollRect* scrollRect = paginator->_scrollRect.Get();
    Engine::RectTransform* content = scrollRect != nullptr ? scrollRect->GetContent() : nullptr;
    if (content == nullptr) co_return;
    glm::vec2 position = content->GetAnchoredPosition();
    // Index 1 is y and index 0 is x, so a horizontal paginator resets y and a vertical one resets
    // x. The offset along the scroll direction is left alone because it decides which page is in
    // view.
    position[paginator->_direction == Direction::Horizontal ? 1 : 0] = 0.0f;
    content->SetAnchoredPosition(position);
}

// Pins the content to the edge where the pages begin (left or top), stretches it across the other
// axis and lets the fitter size it along the scroll direction. An existing layout group is reused,
// and one is added only when the object has none of the needed kind.
void Paginator::ConfigureContent() {
    Engine::ScrollRect* scrollRect = _scrollRect.Get();
    Engine::RectTransform* content = scrollRect != nullptr ? scrollRect->GetContent() : nullptr;
    if (content == nullptr) {
        Engine::Log::Error("Paginator has no scroll view content to hold its pages", this);
        return;
    }
    using Fit = Engine::ContentSizeFitter::FitMode;
    const bool horizontal = _direction == Direction::Horizontal;
    Engine::GameObject& contentObject = *content->GetGameObject();
    Engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (horizontal) {
        content->SetAnchorMin(glm::vec2(0.0f, 0.0f));
        content->SetAnchorMax(glm::vec2(0.0f, 1.0f));
        content->SetPivot(glm::vec2(0.0f, 0.5f));
        scrollRect->SetHorizontal(true);
        scrollRect->SetVertical(false);
        if (Engine::ContentSizeFitter* fitter = _contentSizeFitter.Get()) {
            fitter->SetHorizontalFit(Fit::PreferredSize);
            fitter->SetVerticalFit(Fit::MinSize);
        }
        group = contentObject.GetComponent<Engine::HorizontalLayoutGroup>();
        if (group == nullptr) group = contentObject.AddComponent<Engine::HorizontalLayoutGroup>();
        Engine::RectOffset padding = group->GetPadding();
        // Padding along the scroll direction would break the 0, 0.5 and 1 positions. With pages
        // and viewport 300 wide and spacing 10, the content is 920 and the scroll range 620, so
        // 0.5 gives 310, exactly where the second page starts. Padding of 20 on both sides would
        // make position 1 stop 20 past the start of the third page.
        padding.left = padding.right = 0;
        group->SetPadding(padding);
    } else {
        content->SetAnchorMin(glm::vec2(0.0f, 1.0f));
        content->SetAnchorMax(glm::vec2(1.0f, 1.0f));
        content->SetPivot(glm::vec2(0.5f, 1.0f));
        scrollRect->SetHorizontal(false);
        scrollRect->SetVertical(true);
        if (Engine::ContentSizeFitter* fitter = _contentSizeFitter.Get()) {
            fitter->SetHorizontalFit(Fit::MinSize);
            fitter->SetVerticalFit(Fit::PreferredSize);
        }
        group = contentObject.GetComponent<Engine::VerticalLayoutGroup>();
        if (group == nullptr) group = contentObject.AddComponent<Engine::VerticalLayoutGroup>();
        Engine::RectOffset padding = group->GetPadding();
        padding.top = padding.bottom = 0;
        group->SetPadding(padding);
    }
    // With control, expansion and scaling off, the group only places the pages; they keep the size
    // they were given by their template.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildScaleWidth(false);
    group->SetChildScaleHeight(false);
}

void Paginator::OnEnable() {
    if (UIButton* next = _nextButton.Get()) next->onClick().AddListener(UIButtonEvent::Action(this, &Paginator::ShowNextPage));
    if (UIButton* previous = _previousButton.Get())
        previous->onClick().AddListener(UIButtonEvent::Action(this, &Paginator::ShowPreviousPage));
}

// Each removal names the same object and method as the matching call in OnEnable, so change the
// two methods together.
void Paginator::OnDisable() {
    if (UIButton* next = _nextButton.Get())
        next->onClick().RemoveListener(UIButtonEvent::Action(this, &Paginator::ShowNextPage));
    if (UIButton* previous = _previousButton.Get())
        previous->onClick().RemoveListener(UIButtonEvent::Action(this, &Paginator::ShowPreviousPage));
}

void Paginator::OnDestroy() {
    // The switch tweens write through this paginator.
    _showNextAnimation.Kill();
    _showPreviousAnimation.Kill();
}

void Paginator::SetParentScrollRect(Engine::ScrollRect* scrollRect) {
    if (UIButton* next = _nextButton.Get()) next->SetParentScrollRect(scrollRect);
    if (UIButton* previous = _previousButton.Get()) previous->SetParentScrollRect(scrollRect);
}

void Paginator::Init(std::type_index pageType, int initialPageIndex, int virtualPagesCount,
                     const Engine::Template& pageTemplate) {
    Engine::ScrollRect* scrollRect = _scrollRect.Get();
    Engine::RectTransform* content = scrollRect != nullptr ? scrollRect->GetContent() : nullptr;
    // Pages are reused only when the type matches and all three were made. A different template
    // with the same page type therefore keeps the existing page objects, while an earlier Init
    // that made fewer than three is tried again.
    if (!_pageTemplateType || *_pageTemplateType != pageType ||
        _physicalPages.size() != static_cast<size_t>(PhysicalPagesCount)) {
        for (const auto& page : _physicalPages)
            if (PaginatorPageBase* old = page.Get()) Engine::Destroy(old->GetGameObject());
        _physicalPages.clear();
        if (content != nullptr) {
            for (int i = 0; i < PhysicalPagesCount; ++i) {
                Engine::GameObject* copy = Engine::Instantiate(pageTemplate, &content->GetGameObject()->GetTransform());
                PaginatorPageBase* page = copy != nullptr ? copy->GetComponent<PaginatorPageBase>() : nullptr;
                if (page == nullptr) {
                    Engine::Log::Error("Paginator page template '" + pageTemplate.GetName() +
                                           "' has no PaginatorPageBase component",
                                       this);
                    // A copy without the page component is destroyed, so that it takes no place in
                    // the layout. The list then stays short, and Page() returns null for the
                    // missing positions.
                    if (copy != nullptr) Engine::Destroy(copy);
                    continue;
                }
                _physicalPages.emplace_back(page);
            }
        }
    }
    _pageTemplateType = pageType;
    // Compares with the count from the previous Init, so _virtualPagesCount must be updated after
    // this block. The first Init with 0 pages matches the initial 0 and makes no dots.
    if (virtualPagesCount != _virtualPagesCount && _dotTemplate != nullptr && _dotsHolder.Get() != nullptr) {
        for (const auto& dot : _dots)
            if (PaginatorDot* old = dot.Get()) Engine::Destroy(old->GetGameObject());
        _dots.clear();
        for (int i = 0; i < virtualPagesCount; ++i) {
            Engine::GameObject* copy = Engine::Instantiate(*_dotTemplate, &_dotsHolder->GetGameObject()->GetTransform());
            if (PaginatorDot* dot = copy != nullptr ? copy->GetComponent<PaginatorDot>() : nullptr)
                _dots.emplace_back(dot);
        }
    }
    _virtualPagesCount = virtualPagesCount;
    // The pages must be laid out before a normalised position can select the middle one.
    RebuildContentLayout();
    ShopPageNextFrame(initialPageIndex, true);
}

void Paginator::ShopPageNextFrame(int pageIndex, bool instantly) {
    // The routine gets a Ref and not a plain pointer because the paginator may be destroyed during
    // the wait; it is checked again before ShowPage is called.
    RoutineStarter::StartRoutine(ShowPageNextFrame(Engine::Ref<Paginator>(this), pageIndex, instantly));
}

Engine::Routine Paginator::ShowPageNextFrame(Engine::Ref<Paginator> paginator, int pageIndex, bool instantly) {
    co_yield nullptr;
    if (Paginator* target = paginator.Get(); target != nullptr && paginator.IsUsable())
        target->ShowPage(pageIndex, instantly);
}

// At rest 0 is the previous page, 1 the current and 2 the next. Returns null when the page was
// never made or its object is gone, so PageShown listeners can receive a null page.
PaginatorPageBase* Paginator::Page(size_t index) const {
    return index < _physicalPages.size() ? _physicalPages[index].Get() : nullptr;
}

// An instant call fills the middle page object and jumps to it. An animated call only stores the
// target and lets TrySwitch walk there: from page 0 to page 3 it makes three slides, 0 to 1, 1 to
// 2 and 2 to 3.
void Paginator::ShowPage(int pageIndex, bool instantly) {
    if (pageIndex < 0) pageIndex = 0;
    else if (pageIndex > _virtualPagesCount - 1) pageIndex = _virtualPagesCount - 1;
    // Next and previous clicks count from this index and not from the current one, so two quick
    // clicks on next ask for two pages.
    _desiredVirtualPageIndex = pageIndex;
    if (instantly) {
        // An empty paginator has no page to fill.
        if (pageIndex >= 0) PageShown.Raise(pageIndex, Page(1));
        // Set after the event, so a listener that reads CurrentPage() during an instant switch
        // still sees the old index. In an animated switch the index changes before the event.
        _currentVirtualPageIndex = _desiredVirtualPageIndex;
        SetDefaultNormalizedPosition();
        UpdateDots();
    } else {
        TrySwitch();
    }
    UpdateButtons();
}

// Does nothing while a slide is playing. The request is not lost, because the desired index is
// already stored and FinishSwitch calls this again.
void Paginator::TrySwitch() {
    if ((_showNextAnimation.IsActive() && _showNextAnimation.IsPlaying()) ||
        (_showPreviousAnimation.IsActive() && _showPreviousAnimation.IsPlaying()))
        return;
    if (_desiredVirtualPageIndex < _currentVirtualPageIndex) SwitchToPreviousPage();
    else if (_desiredVirtualPageIndex > _currentVirtualPageIndex) SwitchToNextPage();
}

// Moves the index first and fills the page waiting at position 2, so its content is ready before
// it slides into view. The buttons follow at once, but the dots change only in FinishSwitch.
void Paginator::SwitchToNextPage() {
    ++_currentVirtualPageIndex;
    PageShown.Raise(_currentVirtualPageIndex, Page(2));
    // The tween reads its start value from here, so this must be back at the middle before the
    // tween is made.
    _switchValue = 0.5f;
    // The callbacks hold a plain `this`, which is why the tween is kept in a member that OnDestroy
    // can kill.
    _showNextAnimation = Engine::Tweens::To([this] { return _switchValue; },
                                            [this](float value) {
                                                _switchValue = value;
                                                SetNormalizedPosition(value);
                                            },
                                            1.0f, SwitchAnimationDuration)
                             .SetEase(_ease)
                             .SetTarget(this)
                             .OnComplete([this] { FinishSwitch(true); });
    UpdateButtons();
}

// The mirror of SwitchToNextPage: it fills position 0 and slides from 0.5 down to 0.
void Paginator::SwitchToPreviousPage() {
    --_currentVirtualPageIndex;
    PageShown.Raise(_currentVirtualPageIndex, Page(0));
    _switchValue = 0.5f;
    _showPreviousAnimation = Engine::Tweens::To([this] { return _switchValue; },
                                                [this](float value) {
                                                    _switchValue = value;
                                                    SetNormalizedPosition(value);
                                                },
                                                0.0f, SwitchAnimationDuration)
                                 .SetEase(_ease)
                                 .SetTarget(this)
                                 .OnComplete([this] { FinishSwitch(false); });
    UpdateButtons();
}

// Turns the page just reached into the middle one without a visible jump. The order matters:
// siblings are moved, the layout is rebuilt, and only then is the position reset; before the
// rebuild, 0.5 would still show the page that was left.
void Paginator::FinishSwitch(bool toNext) {
    if (!_physicalPages.empty()) {
        if (toNext) {
            // Pages A B C with C in view become B C A: C is now the middle page, and A is free to
            // be the next one.
            std::rotate(_physicalPages.begin(), _physicalPages.begin() + 1, _physicalPages.end());
            if (PaginatorPageBase* moved = _physicalPages.back().Get()) moved->GetGameObject()->GetTransform().SetAsLastSibling();
        } else {
            // Reverse iterators rotate the other way: A B C with A in view becomes C A B.
            std::rotate(_physicalPages.rbegin(), _physicalPages.rbegin() + 1, _physicalPages.rend());
            if (PaginatorPageBase* moved = _physicalPages.front().Get())
                moved->GetGameObject()->GetTransform().SetAsFirstSibling();
        }
    }
    RebuildContentLayout();
    SetDefaultNormalizedPosition();
    // The same page object was already filled with this index when the slide began, so listeners
    // are called twice per slide and must accept the repeat.
    PageShown.Raise(_currentVirtualPageIndex, Page(1));
    UpdateDots();
    // Continues towards the desired page, or turns back if the target changed during the slide.
    TrySwitch();
}

void Paginator::RebuildContentLayout() {
    // The engine does not report sibling changes: lay the pages out again now.
    Engine::ScrollRect* scrollRect = _scrollRect.Get();
    if (Engine::RectTransform* content = scrollRect != nullptr ? scrollRect->GetContent() : nullptr)
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// Only the scroll direction gets the value; the other axis is set to 0.
void Paginator::SetNormalizedPosition(float value) {
    Engine::ScrollRect* scrollRect = _scrollRect.Get();
    if (scrollRect == nullptr) return;
    scrollRect->SetNormalizedPosition(_direction == Direction::Horizontal ? glm::vec2(value, 0.0f)
                                                                          : glm::vec2(0.0f, value));
}

// Hides a button at the end of the range by deactivating its object. This follows the current
// index, so during a run of slides next stays visible until the last page is reached.
void Paginator::UpdateButtons() {
    if (UIButton* next = _nextButton.Get()) next->GetGameObject()->SetActive(HasNextPage());
    if (UIButton* previous = _previousButton.Get()) previous->GetGameObject()->SetActive(HasPreviousPage());
}

// Visits every dot, so the old one is switched off in the same pass.
void Paginator::UpdateDots() {
    for (size_t i = 0; i < _dots.size(); ++i)
        if (PaginatorDot* dot = _dots[i].Get()) dot->Toggle(static_cast<int>(i) == _currentVirtualPageIndex);
}

}  // namespace Brask::UICore
