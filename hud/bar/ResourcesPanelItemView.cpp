/*
 * Binds one slot's widgets to an item view model. Init subscribes to the model's properties
 * through the observer, so later changes reach the canvas, label, effect and timer without further
 * calls from outside. It also settles once per binding whether the slot takes taps. Taps run from
 * the button through OnClicked to the model's HandleClick, and the button listener lives only
 * while the component is enabled. Each widget reference is checked before use, so a slot may lack
 * some of them.
 */
#include "hud/bar/ResourcesPanelItemView.h"

#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/bar/ResourcesPanelItemViewModel.h"
#include "hud/strips/RegenerationTimerViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void ResourcesPanelItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_button", _button);
    fields.Reference("_regenerationTimer", _regenerationTimer);
    fields.Reference("_effect", _effect);
    fields.Reference("_icon", _icon);
    fields.Reference("_amountLabel", _amountLabel);
    fields.Reference("_layoutElement", _layoutElement);
    fields.Reference("_canvas", _canvas);
    fields.Reference("_backgroundImage", _backgroundImage);
    fields.Reference("_graphicRaycaster", _graphicRaycaster);
    fields.Reference("_getMoreIcon", _getMoreIcon);
}

void ResourcesPanelItemView::SetViews(const Views& views) {
    _button = views.button;
    _regenerationTimer = views.regenerationTimer;
    _effect = views.effect;
    _icon = views.icon;
    _amountLabel = views.amountLabel;
    _layoutElement = views.layoutElement;
    _canvas = views.canvas;
    _backgroundImage = views.backgroundImage;
    _graphicRaycaster = views.graphicRaycaster;
    _getMoreIcon = views.getMoreIcon;
}

// Gives the rect of the whole slot, not that of the _icon image.
Engine::RectTransform* ResourcesPanelItemView::IconRect() const {
    return GetGameObject()->GetComponent<Engine::RectTransform>();
}

void ResourcesPanelItemView::Init(std::shared_ptr<IResourcesPanelItemViewModel> viewModel,
                                  Brask::Reactive::IReactivePropertyObserver& observer, bool isInteractable) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The parameter has been moved from by now, so this check and the reads below go through the
    // member.
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->IsVisible(), this, [this](bool visible) {
        // Hiding turns off drawing and takes the slot out of the layout, but the game object stays
        // active and its subscriptions keep working.
        if (Engine::Canvas* canvas = _canvas.Get()) canvas->SetEnabled(visible);
        if (Engine::LayoutElement* layout = _layoutElement.Get()) layout->SetIgnoreLayout(!visible);
    });
    observer.Subscribe(_viewModel->Amount(), this, [this](const std::string& amount) {
        if (Engine::Text* label = _amountLabel.Get()) label->SetText(amount);
    });
    observer.Subscribe(_viewModel->IsCurrencyItem(), this, [this](bool currency) { _isCurrency = currency; });
    // Binding alone must not play the flash, so the current value is not delivered here. The drop
    // back to false that ends each pulse is ignored.
    observer.SubscribeWithoutImmediateCall(_viewModel->IsItemGained(), this, [this](bool gained) {
        if (!gained) return;
        if (ResourcePanelItemEffect* effect = _effect.Get()) effect->Play();
    });

    // This relies on the IsCurrencyItem subscription above having already delivered its value. A
    // currency slot takes taps even when the caller passes false, as ResourcesPanelView::Draw
    // does.
    _isInteractable = _isCurrency || isInteractable;
    if (Engine::Image* background = _backgroundImage.Get()) background->SetRaycastTarget(_isInteractable);
    if (Engine::GraphicRaycaster* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(_isInteractable);
    if (Brask::UICore::UIButton* button = _button.Get()) button->SetEnabled(_isInteractable);
    if (ResourcePanelItemEffect* effect = _effect.Get()) effect->Init(_viewModel->EffectColor());

    RegenerationTimerView* timerView = _regenerationTimer.Get();
    // The timer needs both a model and a view to show it. If either is absent, the slot takes the
    // height without a timer.
    if (const auto timer = _viewModel->RegenerationTimer(); timer != nullptr && timerView != nullptr) {
        timerView->Init(timer, observer);
        observer.Subscribe(timer->IsTimerActive(), this, [this](bool active) { SetTimerVisible(active); });
    } else {
        SetTimerVisible(false);
    }
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon());
}

// Keeps the slot's width and switches its height between 104 with the timer and 70 without it.
void ResourcesPanelItemView::SetTimerVisible(bool visible) {
    if (RegenerationTimerView* timer = _regenerationTimer.Get()) timer->GetGameObject()->SetActive(visible);
    if (Engine::RectTransform* rect = GetGameObject()->GetComponent<Engine::RectTransform>()) {
        glm::vec2 size = rect->GetSizeDelta();
        size.y = visible ? HeightWithTimer : HeightWithoutTimer;
        rect->SetSizeDelta(size);
    }
    const bool hasTimer = _viewModel != nullptr && _viewModel->RegenerationTimer() != nullptr;
    // The get-more icon follows the timer only for items that have one; for others its state is
    // left untouched.
    if (Engine::GameObject* getMore = _getMoreIcon.Get(); getMore != nullptr && hasTimer) getMore->SetActive(visible);
}

void ResourcesPanelItemView::OnClicked() {
    if (_isInteractable && _viewModel != nullptr) _viewModel->HandleClick();
}

void ResourcesPanelItemView::OnEnable() {
    // OnDisable must pass the same object and method pair, or the listener would outlive the
    // enabled period.
    if (Brask::UICore::UIButton* button = _button.Get())
        button->onClick().AddListener({this, &ResourcesPanelItemView::OnClicked});
}

void ResourcesPanelItemView::OnDisable() {
    if (Brask::UICore::UIButton* button = _button.Get())
        button->onClick().RemoveListener({this, &ResourcesPanelItemView::OnClicked});
}

}  // namespace Tundralis::UI
