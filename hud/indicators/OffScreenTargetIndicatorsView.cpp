/*
 * Keeps two pools of marker views in step with the view model's two lists. Init binds the view
 * model and subscribes to both lists and the visibility flag; a list change then runs Redraw on
 * the matching pool, which binds view i to item i. The template and holder must be set before a
 * redraw can make views.
 */
#include "hud/indicators/OffScreenTargetIndicatorsView.h"

#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/indicators/OffScreenTargetIndicatorView.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Tundralis::UI {

void OffScreenTargetIndicatorsView::ReadFields(Engine::FieldReader& fields) {
    _indicatorViewPrototype = fields.TemplateRef("_indicatorViewPrototype");
    fields.Reference("_holder", _holder);
}

void OffScreenTargetIndicatorsView::SetViews(const Engine::Template* indicatorViewPrototype,
                                             Engine::RectTransform* holder) {
    _indicatorViewPrototype = indicatorViewPrototype;
    _holder = holder;
}

void OffScreenTargetIndicatorsView::Init(std::shared_ptr<IOffScreenTargetIndicatorsViewModel> viewModel,
                                         Brask::Reactive::IReactivePropertyObserver& observer) {
    // The parameter is given up here, so the code below reads the member instead.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Set before the subscriptions, because Redraw dereferences it without a check.
    _observer = &observer;
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->GlobalOffscreenTargetIndicatorViewModels(), this,
                       [this](const List& list) { Redraw(list, _globalViews); });
    observer.Subscribe(_viewModel->DistanceBasedOffscreenTargetIndicatorViewModels(), this,
                       [this](const List& list) { Redraw(list, _distanceBasedViews); });
    // Switching the holder hides or shows both lists at once and leaves each marker's own active
    // state alone.
    observer.Subscribe(_viewModel->IsVisible(), this, [this](bool visible) {
        if (Engine::RectTransform* holder = _holder.Get()) holder->GetGameObject()->SetActive(visible);
    });
}

void OffScreenTargetIndicatorsView::Redraw(const List& list, std::vector<Engine::Ref<OffScreenTargetIndicatorView>>& views) {
    const size_t count = size_t(list.Count());
    Engine::RectTransform* holder = _holder.Get();
    // With 2 views and 5 items, 3 more are made. If that stops early, the items past the pool's
    // end stay undrawn until a later redraw tries again.
    while (views.size() < count) {
        if (_indicatorViewPrototype == nullptr || holder == nullptr) break;
        Engine::GameObject* made = Engine::Instantiate(*_indicatorViewPrototype, holder->GetTransform());
        auto* view = made != nullptr ? made->GetComponent<OffScreenTargetIndicatorView>() : nullptr;
        if (view == nullptr) {
            Engine::Log::Error("OffScreenTargetIndicatorsView: the indicator template has no OffScreenTargetIndicatorView");
            // A copy without the component is destroyed so it does not linger under the holder.
            // The loop then stops, since the same template would fail the same way again.
            if (made != nullptr) Engine::Destroy(made);
            break;
        }
        views.emplace_back(view);
    }
    for (size_t i = 0; i < views.size(); ++i) {
        OffScreenTargetIndicatorView* view = views[i].Get();
        if (view == nullptr) continue;
        if (i >= count) {
            view->GetGameObject()->SetActive(false);
            continue;
        }
        const auto& item = list[int(i)];
        // Views are rebound on each redraw because items shift: after the first of three is
        // removed, view 0 shows the former second item and view 2 is hidden.
        view->Init(item, *_observer);
        view->GetGameObject()->SetActive(item->IsVisible()->Value());
        view->GetGameObject()->SetName("IndicatorView_" + item->TargetSprite()->Value());
    }
}

}  // namespace Tundralis::UI
