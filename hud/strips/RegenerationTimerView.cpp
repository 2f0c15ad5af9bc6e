/*
 * Shows a refill countdown by copying view model values into optional image and text widgets. Init
 * registers the model with the observer and then subscribes; the countdown text and the active
 * state stay live, while the icon and the added amount are written once.
 */
#include "hud/strips/RegenerationTimerView.h"

#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/strips/RegenerationTimerViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

void RegenerationTimerView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_additionText", _additionText);
    fields.Reference("_timerText", _timerText);
    fields.Reference("_fullObj", _fullObj);
}

void RegenerationTimerView::SetViews(Engine::Image* icon, Engine::Text* additionText, Engine::Text* timerText,
                                     Engine::GameObject* fullObj) {
    _icon = icon;
    _additionText = additionText;
    _timerText = timerText;
    _fullObj = fullObj;
}

void RegenerationTimerView::Init(std::shared_ptr<IRegenerationTimerViewModel> viewModel,
                                 Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Without a model nothing is bound, and the badge keeps its authored look.
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->TimeLeft(), this, [this](const std::string& text) {
        if (Engine::Text* label = _timerText.Get()) label->SetText(text);
    });
    observer.Subscribe(_viewModel->IsTimerActive(), this, [this](bool active) {
        GetGameObject()->SetActive(active);
        // The mark is the badge's exact opposite: active true shows the badge and hides the mark,
        // false does the reverse. It must not sit beneath this object, or it would be hidden
        // together with it.
        if (Engine::GameObject* full = _fullObj.Get()) full->SetActive(!active);
    });
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon());
    if (Engine::Text* addition = _additionText.Get()) addition->SetText(_viewModel->ToAddText());
}

}  // namespace Tundralis::UI
