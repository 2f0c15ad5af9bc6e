/*
 * Computes and shows the flamethrower's feedback: a view model for fuel and health, the bar that
 * displays it, and an animated damage number. The bar's Init binds the view model's reactive
 * values to its widgets. After that a health change moves the primary filler at once and starts a
 * delay, and Update then drains the secondary filler towards it. The damage number takes its
 * content from Init and moves its own transform while it fades. Widget references may be null, and
 * the step that needs one is then skipped.
 */
#include <algorithm>
#include <cstdint>

#include "framework/TextFormat.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/character/IHealth.h"
#include "player/gathering/ITwoFillersSlider.h"
#include "player/gathering/InflammableDamageView.h"
#include "player/gathering/InflammableHealthProgressBarView.h"
#include "player/gathering/InflammableHealthProgressBarViewModel.h"

namespace Tundralis::Gameplay {

// ---- view model ---------------------------------------------------------------

InflammableHealthProgressBarViewModel::InflammableHealthProgressBarViewModel(InventoryModel& inventory,
                                                                             IHealth& health, ItemId fuelItemId,
                                                                             std::string fuelIcon)
    : _inventoryModel(inventory), _health(health), _fuelItemId(fuelItemId), _itemSprite(std::move(fuelIcon)) {
    // The values are filled in before anyone can bind, so a view reads real numbers and not the
    // members' defaults.
    UpdateProgress();
    UpdateColor();
    _healthChanged = Engine::Subscription(_health.HealthChanged(), [this](float) { UpdateProgress(); });
    _itemChanged = Engine::Subscription(_inventoryModel.ItemChanged, [this](ItemId id, int, const std::string&) {
        // The event carries the id of the item that changed, and other items have no bearing on
        // the colour.
        if (id == _fuelItemId) UpdateColor();
    });
    UpdateProgress();
}

InflammableHealthProgressBarViewModel::~InflammableHealthProgressBarViewModel() = default;

// Drops both handlers, which capture this object. The reactive values keep their last contents.
void InflammableHealthProgressBarViewModel::Dispose() {
    _healthChanged.Reset();
    _itemChanged.Reset();
}

void InflammableHealthProgressBarViewModel::UpdateProgress() {
    const float max = _health.Max();
    // A maximum of zero or less gives 0 and avoids the division. With 30 of 120 health left the
    // bar gets 0.25.
    _healthProgress.SetValue(max > 0.0f ? _health.Current() / max : 0.0f);
    // The fuel number changes only with the health; a fuel purchase alone only recolours.
    _countText.SetValue(Brask::TextFormat::Format("{0}/{1}", _inventoryModel.GetAmount(_fuelItemId), _health.Current()));
}

void InflammableHealthProgressBarViewModel::UpdateColor() {
    _countTextColor.SetValue(_inventoryModel.GetAmount(_fuelItemId) >= 1 ? EnoughColor() : NotEnoughColor());
}

// ---- damage number ------------------------------------------------------------

void InflammableDamageView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_root", _root);
    fields.Reference("_canvasGroup", _canvasGroup);
    fields.Reference("_damageLabel", _damageLabel);
    fields.Reference("_itemImage", _itemImage);
}

void InflammableDamageView::SetViews(Engine::RectTransform* root, Engine::CanvasGroup* group, Engine::Text* label,
                                     Engine::Image* image) {
    _root = root;
    _canvasGroup = group;
    _damageLabel = label;
    _itemImage = image;
}

void InflammableDamageView::Init(float damage, bool isCrit, const std::string& itemIcon) {
    if (Engine::Text* label = _damageLabel.Get()) {
        // The cast cuts towards zero: 12.9 shows as "-12", and damage of 0.4 shows as "-0".
        label->SetText(Brask::TextFormat::Format("-{0}", static_cast<std::int64_t>(damage)));
        // Size and colour are set in both cases, so a label that last showed a crit goes back to
        // the normal look.
        label->SetFontSize(isCrit ? CritFontSize : DefaultFontSize);
        label->SetColor(isCrit ? CritColor() : DefaultColor());
    }
    if (Engine::Image* image = _itemImage.Get()) image->SetSprite(itemIcon);
}

void InflammableDamageView::ShowAnimation() {
    Engine::RectTransform* root = _root.Get();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (root != nullptr) root->SetAnchoredPosition({0.0f, 40.0f});
    if (group != nullptr) group->SetAlpha(0.0f);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (group != nullptr) sequence.Join(Engine::PropertyTweens::Alpha(*group, 1.0f, 0.7f));
    // Read after the anchored position is set, so that if `_root` is this same transform the rise
    // of 120 starts from the reset place.
    const glm::vec3 local = GetTransform()->GetLocalPosition();
    sequence.Join(Engine::TransformTweens::LocalMove(*GetTransform(), local + glm::vec3(0, 120, 0), 0.7f)
                      .SetEase(Engine::Ease::InOutCubic));
    sequence.SetTarget(this);
}

void InflammableDamageView::HideAnimation(std::function<void()> onComplete) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (group != nullptr) sequence.Join(Engine::PropertyTweens::Alpha(*group, 0.0f, 0.5f));
    // The target is relative to the present position: after a completed show, the view ends 120 +
    // 140 = 260 units above where the show began.
    const glm::vec3 local = GetTransform()->GetLocalPosition();
    sequence.Join(Engine::TransformTweens::LocalMove(*GetTransform(), local + glm::vec3(0, 140, 0), 0.5f)
                      .SetEase(Engine::Ease::InOutCubic));
    // The move is in the sequence even without a canvas group, so completion is still reported
    // after the half second. An empty callback is allowed.
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    sequence.SetTarget(this);
}

// ---- fuel and health bar -------------------------------------------------------

void InflammableHealthProgressBarView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_countText", _countText);
    fields.Reference("_itemImage", _itemImage);
    fields.Reference("_canvasGroup", _canvasGroup);
    fields.Reference("_slider", _slider);
    // The fallback equals the member's initial value; keep the two in step.
    _secondaryBarUpdateDelay = fields.Float("_secondaryBarUpdateDelay", 0.1f);
}

void InflammableHealthProgressBarView::SetViews(Engine::Text* count, Engine::Image* image, Engine::CanvasGroup* group,
                                                Engine::Component* slider) {
    _countText = count;
    _itemImage = image;
    _canvasGroup = group;
    _slider = slider;
}

void InflammableHealthProgressBarView::Init(std::shared_ptr<IInflammableHealthProgressBarViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // A null view model ends the setup here, with the widgets left as they were.
    if (_viewModel == nullptr) return;
    if (auto* slider = dynamic_cast<UI::ITwoFillersSlider*>(_slider.Get())) {
        // Both fillers start at the current health, so damage dealt before the bar appeared leaves
        // no trailing part.
        slider->SetValue(_viewModel->HealthProgress()->Value());
        slider->SetSecondaryValue(_viewModel->HealthProgress()->Value());
    }
    // The fillers already hold the current value, so only later changes should reach UpdateHealth
    // and start its delay. The text and colour have had no such setup and use the plain Subscribe.
    SubscribeWithoutImmediateCall(_viewModel->HealthProgress(), this,
                                  [this](const float& progress) { UpdateHealth(progress); });
    Subscribe(_viewModel->CountText(), this, [this](const std::string& text) {
        if (Engine::Text* label = _countText.Get()) label->SetText(text);
    });
    Subscribe(_viewModel->CountTextColor(), this, [this](const Engine::Color& color) {
        if (Engine::Text* label = _countText.Get()) label->SetColor(color);
    });
    if (Engine::Image* image = _itemImage.Get()) image->SetSprite(_viewModel->ItemSprite());
}

void InflammableHealthProgressBarView::UpdateHealth(float progress) {
    auto* slider = dynamic_cast<UI::ITwoFillersSlider*>(_slider.Get());
    if (slider == nullptr) return;
    // The secondary filler must take the old primary value before the primary changes, or there
    // would be nothing left to trail. Going from 0.8 to 0.5, it stays at 0.8 for the delay and
    // then needs 0.6 seconds to come down at 0.5 per second.
    slider->SetSecondaryValue(slider->Value());
    slider->SetValue(progress);
    // Each change moves this time on, so quick hits in a row keep postponing the drain.
    _nextSecondaryValueUpdateTime = Engine::Time::ScaledTime() + _secondaryBarUpdateDelay;
}

void InflammableHealthProgressBarView::Update() {
    auto* slider = dynamic_cast<UI::ITwoFillersSlider*>(_slider.Get());
    if (slider == nullptr || Engine::Time::ScaledTime() < _nextSecondaryValueUpdateTime) return;
    // When health rises, the secondary filler holds the lower old value and has nothing to drain.
    if (slider->SecondaryValue() <= slider->Value()) return;
    // The max stops the drain at the primary value. With the fillers at 0.50 and 0.52, a frame of
    // 0.1 seconds would step to 0.47, but the result is 0.50.
    slider->SetSecondaryValue(
        std::max(slider->Value(), slider->SecondaryValue() - SecondaryBarSpeed * Engine::Time::DeltaTime()));
}

void InflammableHealthProgressBarView::ShowAnimation() {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) return;
    group->SetAlpha(0.0f);
    Engine::PropertyTweens::Alpha(*group, 1.0f, 0.1f);
}

void InflammableHealthProgressBarView::HideAnimation(std::function<void()> onComplete) {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // With nothing to fade, completion is reported at once, so a caller that waits for it can go
    // on.
    if (group == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    group->SetAlpha(1.0f);
    Engine::PropertyTweens::Alpha(*group, 0.0f, 0.2f).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

}  // namespace Tundralis::Gameplay
