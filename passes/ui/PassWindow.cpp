#include "passes/ui/PassWindow.h"

#include <string>
#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

namespace {

void PassWindowText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

void PassWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_title", _title);
    fields.Reference("_timeLeft", _timeLeft);
    fields.Reference("_tokens", _tokens);
    fields.Reference("_stages", _stages);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_buyButton", _buyButton);
    fields.Reference("_price", _price);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_backgroundButton", _backgroundButton);
    if (fields.Has("_characterView")) fields.Reference("_characterView", _characterView);
    fields.Reference("_rewardsTarget", _rewardsTarget);
}

Engine::RectTransform* PassWindow::GetDestination(ItemId) {
    if (Engine::RectTransform* target = _rewardsTarget.Get()) return target;
    return GetGameObject()->GetComponent<Engine::RectTransform>();
}

void PassWindow::Init(std::shared_ptr<IBattlePassWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(&_viewModel->TitleText(), this, [this](const std::string& text) { PassWindowText(_title.Get(), text); });
    Subscribe(&_viewModel->TimeLeftText(), this,
              [this](const std::string& text) { PassWindowText(_timeLeft.Get(), text); });
    Subscribe(&_viewModel->TokensText(), this,
              [this](const std::string& text) { PassWindowText(_tokens.Get(), text); });
    Subscribe(&_viewModel->StagesText(), this,
              [this](const std::string& text) { PassWindowText(_stages.Get(), text); });
    Subscribe(&_viewModel->IsClaimAvailable(), this, [this](const bool& available) {
        if (auto* button = _claimButton.Get()) button->GetGameObject()->SetActive(available);
    });
    Subscribe(&_viewModel->IsBuyAvailable(), this, [this](const bool& available) {
        if (auto* button = _buyButton.Get()) button->GetGameObject()->SetActive(available);
    });
    Subscribe(&_viewModel->PriceText(), this, [this](const std::string& text) { PassWindowText(_price.Get(), text); });
    if (CharacterView* preview = _characterView.Get())
        if (std::shared_ptr<ICharacterViewModel> character = _viewModel->PreviewCharacter())
            preview->Init(std::move(character), *this);
}

void PassWindow::Bind(Brask::UICore::UIButton* button, void (IBattlePassWindowViewModel::*handler)()) {
    if (button == nullptr) return;
    Brask::UICore::UIButtonEvent::Action action([this, handler] {
        if (_viewModel != nullptr) (_viewModel.get()->*handler)();
    });
    button->onClick().AddListener(action);
    _bound.emplace_back(Engine::Ref<Brask::UICore::UIButton>(button), std::move(action));
}

void PassWindow::Unbind() {
    for (auto& [button, action] : _bound)
        if (Brask::UICore::UIButton* live = button.Get()) live->onClick().RemoveListener(action);
    _bound.clear();
}

void PassWindow::OnEnable() {
    Window::OnEnable();
    Unbind();
    Bind(_claimButton.Get(), &IBattlePassWindowViewModel::Claim);
    Bind(_buyButton.Get(), &IBattlePassWindowViewModel::Buy);
    Bind(_closeButton.Get(), &IBattlePassWindowViewModel::Close);
    Bind(_backgroundButton.Get(), &IBattlePassWindowViewModel::Close);
}

void PassWindow::OnDisable() {
    Unbind();
    Window::OnDisable();
}

}  // namespace Tundralis::UI
