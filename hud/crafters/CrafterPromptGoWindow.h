#pragma once

#include <memory>

#include "hud/crafters/ICrafterPromptGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// A crafter's small prompt over the NPC: portrait, verb title, the bubble
// (when the template has one) and the interact button.
class CrafterPromptGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(CrafterPromptGoWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    // Variants bind their own parts after this one.
    virtual void Init(std::shared_ptr<ICrafterPromptGoWindowViewModel> viewModel);
    ICrafterPromptGoWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<ICrafterPromptGoWindowViewModel> _viewModel;

private:
    void HandleInteractClick();

    Engine::Ref<Brask::UICore::UIButton> _interactButton;
    Engine::Ref<Engine::Image> _crafterImage;
    Engine::Ref<Engine::RectTransform> _exclamationBubble;
    Engine::Ref<Engine::Text> _title;
};

}  // namespace Tundralis::UI
