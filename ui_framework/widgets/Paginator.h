#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui_framework/widgets/PaginatorDot.h"
#include "ui_framework/widgets/PaginatorPageBase.h"
#include "ui_framework/widgets/UIButton.h"

namespace Brask::UICore {

// Shows any number of pages one at a time in a scroll view, with next and
// previous buttons, a row of dots and a slide between neighbours, while it
// owns three page objects (previous, current, next) and reuses the one that
// leaves the view. It raises PageShown(index, page) whenever a page object
// must show page `index`; the owner fills it.
class Paginator : public Engine::Component {
public:
    ENGINE_CLASS(Paginator, Component)
    enum class Direction : int { Horizontal = 0, Vertical = 1 };
    static constexpr int PhysicalPagesCount = 3;
    static constexpr float SwitchAnimationDuration = 0.25f;

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Event<int, PaginatorPageBase*> PageShown;

    // Sets up the pages (kept while the page type stays) and the dots (kept
    // while the count stays) and shows the initial page at once, next frame.
    template <typename T>
    void Init(int initialPageIndex, int virtualPagesCount, const Engine::Template& pageTemplate) {
        static_assert(std::is_base_of_v<PaginatorPageBase, T>, "pages are PaginatorPageBase components");
        Init(std::type_index(typeid(T)), initialPageIndex, virtualPagesCount, pageTemplate);
    }

    // The index is clamped to the pages; an animated switch runs one page at a time.
    void ShowPage(int pageIndex, bool instantly);
    void ShopPageNextFrame(int pageIndex, bool instantly);
    void ShowNextPage() { ShowPage(_desiredVirtualPageIndex + 1, false); }
    void ShowPreviousPage() { ShowPage(_desiredVirtualPageIndex - 1, false); }
    bool HasNextPage() const { return _currentVirtualPageIndex < _virtualPagesCount - 1; }
    bool HasPreviousPage() const { return _currentVirtualPageIndex > 0; }
    // Both buttons pass their drags to an outer scroll view.
    void SetParentScrollRect(Engine::ScrollRect* scrollRect);

    int CurrentPage() const { return _currentVirtualPageIndex; }
    int DesiredPage() const { return _desiredVirtualPageIndex; }
    int PageCount() const { return _virtualPagesCount; }
    // In order: previous, current, next.
    const std::vector<Engine::Ref<PaginatorPageBase>>& PhysicalPages() const { return _physicalPages; }
    const std::vector<Engine::Ref<PaginatorDot>>& Dots() const { return _dots; }

    // What scenes author, for paginators built in code before they start.
    struct Setup {
        Engine::ScrollRect* scrollRect = nullptr;
        Engine::ContentSizeFitter* contentSizeFitter = nullptr;
        Direction direction = Direction::Horizontal;
        UIButton* nextButton = nullptr;
        UIButton* previousButton = nullptr;
        Engine::Ease ease = Engine::Ease::InQuint;
        const Engine::Template* dotTemplate = nullptr;
        Engine::RectTransform* dotsHolder = nullptr;
    };
    void Configure(const Setup& setup);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init(std::type_index pageType, int initialPageIndex, int virtualPagesCount,
              const Engine::Template& pageTemplate);
    static Engine::Routine SetUpContent(Paginator* paginator);
    static Engine::Routine ShowPageNextFrame(Engine::Ref<Paginator> paginator, int pageIndex, bool instantly);
    void ConfigureContent();
    void TrySwitch();
    void SwitchToNextPage();
    void SwitchToPreviousPage();
    void FinishSwitch(bool toNext);
    void SetNormalizedPosition(float value);
    void SetDefaultNormalizedPosition() { SetNormalizedPosition(0.5f); }
    void UpdateButtons();
    void UpdateDots();
    void RebuildContentLayout();
    PaginatorPageBase* Page(size_t index) const;

    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::ContentSizeFitter> _contentSizeFitter;
    Direction _direction = Direction::Horizontal;
    Engine::Ref<UIButton> _nextButton;
    Engine::Ref<UIButton> _previousButton;
    Engine::Ease _ease = Engine::Ease::InQuint;
    const Engine::Template* _dotTemplate = nullptr;
    Engine::Ref<Engine::RectTransform> _dotsHolder;
    std::vector<Engine::Ref<PaginatorPageBase>> _physicalPages;
    std::vector<Engine::Ref<PaginatorDot>> _dots;
    int _virtualPagesCount = 0;
    int _currentVirtualPageIndex = 0;
    int _desiredVirtualPageIndex = 0;
    std::optional<std::type_index> _pageTemplateType;
    Engine::Tween _showPreviousAnimation;
    Engine::Tween _showNextAnimation;
    float _switchValue = 0.5f;  // the tweened normalised position
};

}  // namespace Brask::UICore
