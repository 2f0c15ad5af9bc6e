/*
 * Binds one line's widgets to a view model and redraws them on the model's refresh event or after
 * an add click. Binding and enabling may come in either order: Init and OnEnable both listen for
 * attention and try the appear animation, and the later of the two finds what it needs. Disabling
 * ends the attention and click listening and the running animation, while the refresh subscription
 * lasts until the next Init. Both animations run through one sequence, so starting one stops the
 * other.
 */
#include "expeditions/ui/ExpeditionRequirementItemView.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::Gameplay {

void ExpeditionRequirementItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_nameText", _nameText);
    fields.Reference("_requirementInfoText", _requirementInfoText);
    _textRedColor = fields.ColorValue("_textRedColor", _textRedColor);
    _textGreenColor = fields.ColorValue("_textGreenColor", _textGreenColor);
    fields.Reference("_itemImage", _itemImage);
    fields.Reference("_addButton", _addButton);
    fields.Reference("_addButtonImage", _addButtonImage);
    _addButtonActiveSprite = fields.String("_addButtonActiveSprite");
    _addButtonInactiveSprite = fields.String("_addButtonInactiveSprite");
    fields.Reference("_searchButton", _searchButton);
    fields.Reference("_checkmark", _checkmark);
    fields.Reference("_findIcon", _findIcon);
    fields.Reference("_animationContent", _animationContent);
    _animationDelay = fields.Float("_animationDelay", _animationDelay);
    _animationDuration = fields.Float("_animationDuration", _animationDuration);
    // The ease is stored as a number and cast without a range check, so renumbering the enum would
    // change the meaning of saved data.
    _animationEase = static_cast<Engine::Ease>(fields.Int("_animationEase", static_cast<int>(_animationEase)));
    _attentionAnimationDuration = fields.Float("_attentionAnimationDuration", _attentionAnimationDuration);
    _attentionAnimationEase =
        static_cast<Engine::Ease>(fields.Int("_attentionAnimationEase", static_cast<int>(_attentionAnimationEase)));
}

void ExpeditionRequirementItemView::Init(std::shared_ptr<IExpeditionRequirementItemViewModel> viewModel,
                                         std::function<void()> onRequirementUpdated) {
    GetGameObject()->SetActive(true);
    _viewModel = std::move(viewModel);
    _onRequirementUpdated = std::move(onRequirementUpdated);
    // Dropped before the null check, so binding null also stops redraws from the earlier model;
    // the texts and icons then stay as last drawn.
    _refresh.Reset();
    if (_viewModel == nullptr) return;
    if (Engine::Text* name = _nameText.Get()) name->SetText(_viewModel->RequirementName());
    if (Engine::Image* image = _itemImage.Get()) image->SetSprite(_viewModel->RequirementIcon());
    Redraw();
    _refresh = Engine::Subscription(_viewModel->OnForceRefreshView, [this] { Redraw(); });
    // A view made for this line was enabled before it had one to listen to;
    // the line is seen now.
    if (IsActiveAndEnabled()) {
        ListenForAttention();
        PlayAppearAnimation();
    }
}

void ExpeditionRequirementItemView::ListenForAttention() {
    // Reset comes first so that no earlier model's event stays connected when there is no model
    // now.
    _attention.Reset();
    if (_viewModel != nullptr)
        _attention = Engine::Subscription(_viewModel->OnAttentionAnimation, [this] { PlayAttentionAnimation(); });
}

// With ExpeditionRequirementViewModelBase, a true answer from IsAnimationActive also records the
// animation as played. Ask it last, and only when the animation is about to start; a second call
// from OnEnable or Init then gets false and does not restart it.
void ExpeditionRequirementItemView::PlayAppearAnimation() {
    // The met test comes first, so a met line keeps its one animation.
    if (_viewModel == nullptr || _viewModel->IsRequirementMet() || !_viewModel->IsAnimationActive()) return;
    // The sibling index starts at zero, so the first line waits one delay and the third waits
    // three: 0.05 and 0.15 seconds with the default delay.
    const float place = static_cast<float>(GetTransform()->GetSiblingIndex() + 1);
    Scale(_animationDelay * place, _animationDuration, _animationEase);
}

void ExpeditionRequirementItemView::PlayAttentionAnimation() { Scale(0.0f, _attentionAnimationDuration, _attentionAnimationEase); }

void ExpeditionRequirementItemView::Scale(float delay, float duration, Engine::Ease ease) {
    // The old sequence is stopped before the scale is touched, otherwise two tweens could write to
    // the same transform.
    _sequence.Kill();
    Engine::Transform* content = _animationContent.Get();
    if (content == nullptr) return;
    // Set at once and not by the tween, so the content stays hidden during the delay too.
    content->SetLocalScale(glm::vec3(0.0f));
    _sequence = Engine::Tweens::NewSequence();
    if (delay > 0.0f) _sequence.AppendInterval(delay);
    _sequence.Append(Engine::TransformTweens::Scale(*content, 1.0f, duration).SetEase(ease));
}

void ExpeditionRequirementItemView::Redraw() {
    if (_viewModel == nullptr) return;
    const bool met = _viewModel->IsRequirementMet();
    if (Engine::Text* info = _requirementInfoText.Get()) {
        info->SetText(_viewModel->RequirementDescription());
        // Met wins over the other states: a resource line at 5/5 is white, at 3/5 it is green
        // while the inventory holds more of the item and red when it holds none.
        info->SetColor(met ? Engine::Color::White() : _viewModel->IsUpdatable() ? _textGreenColor : _textRedColor);
    }
    // This picks the sprite alone and does not disable the button: a click on the inactive sprite
    // still reaches the model, where a resource line can offer to get more.
    if (Engine::Image* image = _addButtonImage.Get())
        image->SetSprite(_viewModel->CanBeAdded() ? _addButtonActiveSprite : _addButtonInactiveSprite);
    if (Engine::GameObject* checkmark = _checkmark.Get()) checkmark->SetActive(met);
    if (Engine::GameObject* find = _findIcon.Get()) find->SetActive(!met);
    if (ExpeditionRequirementButton* search = _searchButton.Get()) search->SetInteractable(!met);
    if (Brask::UICore::UIButton* add = _addButton.Get()) add->GetGameObject()->SetActive(!met && _viewModel->IsAddable());
}

void ExpeditionRequirementItemView::OnSearchClicked() {
    if (_viewModel != nullptr) _viewModel->HandleSearchButtonClick();
}

void ExpeditionRequirementItemView::OnAddClicked() {
    if (_viewModel == nullptr) return;
    // The view passes itself as the destination, so a flight can ask GetDestination for the place
    // where its icons land.
    _viewModel->HandleActionButtonClick(this);
    // Redrawn whether or not the model raised its refresh event during the click, and before the
    // callback, so that the callback finds the line up to date.
    Redraw();
    if (_onRequirementUpdated) _onRequirementUpdated();
}

// The id is ignored because the line shows a single item; without an item image the result is
// null.
Engine::RectTransform* ExpeditionRequirementItemView::GetDestination(ItemId) {
    Engine::Image* image = _itemImage.Get();
    return image != nullptr ? image->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

void ExpeditionRequirementItemView::OnEnable() {
    ListenForAttention();
    PlayAppearAnimation();
    _search.Listen(_searchButton.Get(), {this, &ExpeditionRequirementItemView::OnSearchClicked});
    _add.Listen(_addButton.Get(), {this, &ExpeditionRequirementItemView::OnAddClicked});
}

void ExpeditionRequirementItemView::OnDestroy() {
    _sequence.Kill();
    Component::OnDestroy();
}

// The refresh subscription is left running, so a disabled line keeps its texts current and
// OnEnable needs no redraw.
void ExpeditionRequirementItemView::OnDisable() {
    _attention.Reset();
    _sequence.Kill();
    _search.Stop();
    _add.Stop();
}

}  // namespace Tundralis::Gameplay
