/*
 * Plays a toast for text published by its view model: the text is written and placed, the
 * inherited timeline runs, and its end is reported back to the view model.
 */
#include "hud/toast/FloatingTextPanel.h"

#include <utility>

#include "hud/toast/IFloatingTextPanelViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

void FloatingTextPanel::Init(std::shared_ptr<IFloatingTextPanelViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->UpdatedTextInformation(), this, [this](const std::string& text) { StartToast(text); });
}

void FloatingTextPanel::StartToast(const std::string& text) {
    if (Engine::Text* label = Label()) {
        label->SetText(text);
        if (auto* labelRect = label->GetGameObject()->GetComponent<Engine::RectTransform>())
            _viewModel->SetTextPosition(*labelRect);
    }
    // Runs even without a label, so the completion still arrives and the panel gets hidden.
    PlayToast(_viewModel->ShouldUseUnscaledTime());
}

void FloatingTextPanel::OnToastCompleted() {
    if (_viewModel != nullptr) _viewModel->CompleteAnimation(*this);
}

}  // namespace Tundralis::UI
