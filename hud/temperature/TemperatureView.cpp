/*
 * Connects the thermometer's widgets to a view model. Init subscribes a handler for each value,
 * then places the zero marker and resets the visual's scale. From then on value changes reach the
 * labels, images and bar through those handlers, and the stabilize event starts a pulse. Clicks go
 * the other way, from the button to the view model. Widgets are expected to be assigned before
 * Init, as the marker and the scale are handled just once there.
 */
#include "hud/temperature/TemperatureView.h"

#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/temperature/ITemperatureViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

void TemperatureView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_labelTemperatureValue", _labelTemperatureValue);
    fields.Reference("_labelTemperatureUnit", _labelTemperatureUnit);
    fields.References("_primaryColoredImages", _primaryColoredImages);
    fields.References("_secondaryColoredImages", _secondaryColoredImages);
    fields.Reference("_filler", _filler);
    // The present value is passed in as the fallback.
    _maxFillHeight = fields.Float("_maxFillHeight", _maxFillHeight);
    fields.Reference("_0DegreePosition", _0DegreePosition);
    fields.Reference("_changeUnitsButton", _changeUnitsButton);
    fields.Reference("_visual", _visual);
}

void TemperatureView::SetParts(const Parts& parts) {
    _labelTemperatureValue = parts.labelTemperatureValue;
    _labelTemperatureUnit = parts.labelTemperatureUnit;
    _primaryColoredImages.assign(parts.primaryColoredImages.begin(), parts.primaryColoredImages.end());
    _secondaryColoredImages.assign(parts.secondaryColoredImages.begin(), parts.secondaryColoredImages.end());
    _filler = parts.filler;
    _maxFillHeight = parts.maxFillHeight;
    _0DegreePosition = parts.zeroDegreePosition;
    _changeUnitsButton = parts.changeUnitsButton;
    // A running view moves its listener to the new button.
    if (IsActiveAndEnabled()) OnEnable();
    _visual = parts.visual;
}

// Can be called again to swap view models; null leaves the view without one.
void TemperatureView::Init(std::shared_ptr<ITemperatureViewModel> viewModel,
                           Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Dropped before the null check, so Init with null also ends the pulses from the previous view
    // model.
    _pulse = Engine::Subscription();
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->TemperatureValue(), this, [this](const std::string& text) {
        if (Engine::Text* label = _labelTemperatureValue.Get()) label->SetText(text);
    });
    observer.Subscribe(&_viewModel->PrimaryColor(), this, [this](const Engine::Color& color) {
        // The list is walked at the time of the change, so images assigned later by SetParts take
        // the next colour.
        for (const auto& image : _primaryColoredImages)
            if (Engine::Image* live = image.Get()) live->SetColor(color);
    });
    observer.Subscribe(&_viewModel->SecondaryColor(), this, [this](const Engine::Color& color) {
        for (const auto& image : _secondaryColoredImages)
            if (Engine::Image* live = image.Get()) live->SetColor(color);
    });
    observer.Subscribe(&_viewModel->FillRatio(), this, [this](float ratio) { ApplyFill(ratio); });
    observer.Subscribe(&_viewModel->TemperatureSymbol(), this, [this](const std::string& symbol) {
        if (Engine::Text* label = _labelTemperatureUnit.Get()) label->SetText(symbol);
    });
    _pulse = Engine::Subscription(_viewModel->OnTemperatureStabilize, [this] { Pulse(); });
    PlaceZeroMarker();
    if (Engine::Transform* visual = _visual.Get()) {
        // A scale tween left from an earlier pulse would overwrite the reset below.
        Engine::Tweens::Kill(visual);
        visual->SetLocalScale(glm::vec3(1.0f));
    }
}

void TemperatureView::ApplyFill(float ratio) {
    Engine::RectTransform* filler = _filler.Get();
    if (filler == nullptr) return;
    // The width is written back from the current rect and the height is scaled: with a maximum of
    // 200, a ratio of 0.25 gives 50.
    filler->SetSizeDelta({filler->GetRect().width, _maxFillHeight * ratio});
}

// Reads _viewModel unchecked, so it must run after Init's null test.
void TemperatureView::PlaceZeroMarker() {
    Engine::RectTransform* marker = _0DegreePosition.Get();
    if (marker == nullptr) return;
    Engine::RectTransform* parent = marker->GetParentRectTransform();
    if (parent == nullptr) {
        // Without a parent there is no height to measure against, so the marker is hidden.
        marker->GetGameObject()->SetActive(false);
        return;
    }
    const float height = parent->GetRect().height;
    // x stays as laid out. With a parent 200 high and 0 degrees at 0.4 of the range, y becomes 80.
    marker->SetAnchoredPosition({marker->GetAnchoredPosition().x, _viewModel->Get0DegreeNormalizedPosition() * height});
}

void TemperatureView::Pulse() {
    Engine::Transform* visual = _visual.Get();
    if (visual == nullptr) return;
    // A pulse that arrives during another restarts from the full scale instead of running beside
    // it.
    Engine::Tweens::Kill(visual);
    visual->SetLocalScale(glm::vec3(PulseScale));
    Engine::TransformTweens::Scale(*visual, 1.0f, PulseDuration).SetEase(Engine::Ease::OutSine);
}

void TemperatureView::OnChangeUnitsButtonClick() {
    // The button is live from OnEnable, which can come before Init.
    if (_viewModel != nullptr) _viewModel->HandleChangeUnitsButtonClick();
}

void TemperatureView::OnEnable() {
    _changeUnitsClick.Listen(_changeUnitsButton.Get(), {this, &TemperatureView::OnChangeUnitsButtonClick});
}

void TemperatureView::OnDisable() { _changeUnitsClick.Stop(); }

void TemperatureView::OnDestroy() {
    // The subscription's callback captures this, so it must not outlast the component.
    _pulse = Engine::Subscription();
    if (Engine::Transform* visual = _visual.Get()) Engine::Tweens::Kill(visual);
}

}  // namespace Tundralis::UI
