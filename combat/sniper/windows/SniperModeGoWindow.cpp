/*
 * Mirrors one boolean from the view model on a small window: the button's enabled state, its
 * background sprite and the text change together in RefreshWindow. The widgets come either from
 * serialized fields or from SetParts, and Init then binds the view model whose property drives the
 * refresh. Clicks travel the other way, through a listener that is held between OnEnable and
 * OnDisable.
 */
#include "combat/sniper/windows/SniperModeGoWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void SniperModeGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_description", _description);
    fields.Reference("_startSniperModeButton", _startSniperModeButton);
    fields.Reference("_buttonBg", _buttonBg);
    _enabledButtonSprite = fields.String("_enabledButtonSprite");
    _disabledButtonSprite = fields.String("_disabledButtonSprite");
}

void SniperModeGoWindow::SetParts(Engine::Text* description, Brask::UICore::UIButton* startButton,
                                  Engine::Image* buttonBg, std::string enabledSprite, std::string disabledSprite) {
    _description = description;
    _startSniperModeButton = startButton;
    _buttonBg = buttonBg;
    _enabledButtonSprite = std::move(enabledSprite);
    _disabledButtonSprite = std::move(disabledSprite);
}

void SniperModeGoWindow::Init(std::shared_ptr<ISniperModeGoWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The member is tested because the parameter has been moved from. With no view model nothing
    // is subscribed, and OnStartClick ignores clicks.
    if (_viewModel == nullptr) return;
    Subscribe(&_viewModel->IsSniperEquipped(), this, [this](const bool& equipped) { RefreshWindow(equipped); });
}

void SniperModeGoWindow::RefreshWindow(bool equipped) {
    // Each widget is looked up and tested by itself, so a template that lacks one still gets the
    // others updated.
    if (Brask::UICore::UIButton* button = _startSniperModeButton.Get()) button->SetEnabled(equipped);
    if (Engine::Image* background = _buttonBg.Get())
        background->SetSprite(equipped ? _enabledButtonSprite : _disabledButtonSprite);
    if (Engine::Text* description = _description.Get()) description->SetText(equipped ? EquippedText : NotEquippedText);
}

void SniperModeGoWindow::OnStartClick() {
    if (_viewModel != nullptr) _viewModel->HandleSniperModeStartButtonClick();
}

void SniperModeGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    if (Brask::UICore::UIButton* button = _startSniperModeButton.Get())
        button->onClick().AddListener({this, &SniperModeGoWindow::OnStartClick});
}

void SniperModeGoWindow::OnDisable() {
    // Must name the same object and method pair that OnEnable added, or the listener would stay
    // and a later enable would add it again.
    if (Brask::UICore::UIButton* button = _startSniperModeButton.Get())
        button->onClick().RemoveListener({this, &SniperModeGoWindow::OnStartClick});
    WorldWindow::OnDisable();
}

}  // namespace Tundralis::UI
