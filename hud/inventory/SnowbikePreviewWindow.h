#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "hud/inventory/ISnowbikePreviewWindowViewModel.h"
#include "hud/inventory/SnowbikePreviewView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::UI {

// A full-screen preview of one snowbike skin. The back and background
// buttons close it once: they stop listening at the first tap, so a second
// tap while it hides cannot release the shared preview rig twice.
class SnowbikePreviewWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(SnowbikePreviewWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    virtual void Init(std::shared_ptr<ISnowbikePreviewWindowViewModel> viewModel);
    ISnowbikePreviewWindowViewModel* PreviewWindowViewModel() const { return _viewModel.get(); }
    SnowbikePreviewView* PreviewView() const { return _previewView.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Adds the buttons' listeners; subclasses adding buttons call this one.
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();

    template <typename TWindow>
    void Listen(Brask::UICore::UIButton* button, void (TWindow::*handler)()) {
        Brask::UICore::UIButtonEvent::Action action(static_cast<TWindow*>(this), handler);
        _bound.emplace_back(button, std::move(action));
    }

private:
    void OnBackButtonClicked();

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _bgBackButton;
    Engine::Ref<SnowbikePreviewView> _previewView;
    std::shared_ptr<ISnowbikePreviewWindowViewModel> _viewModel;
    std::vector<Brask::UICore::ButtonClickListening> _bound;
};

}  // namespace Tundralis::UI
