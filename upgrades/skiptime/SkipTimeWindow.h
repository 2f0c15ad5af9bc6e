#pragma once

#include <functional>
#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {
class ResourcesPanelView;
}

namespace Tundralis {

class ISkipTimeWindowViewModel;
class SkipTimeView;

// The one window every timer kind is skipped from: progress, time left, the
// offer and the currency panel.
class SkipTimeWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(SkipTimeWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // The window owns the view model and disposes it when it is released.
    void Init(std::shared_ptr<ISkipTimeWindowViewModel> viewModel);
    void SetViews(Brask::UICore::UIButton* closeButton, Engine::Image* progressImage, Engine::Text* timeLeftLabel,
                  SkipTimeView* skipTimeView, UI::ResourcesPanelView* resourcesPanelView = nullptr);
    void HandleCloseButtonClick();
    ISkipTimeWindowViewModel* ViewModel() const { return _viewModel.get(); }
    // Runs the hide at once when the window is on the stack, else once its
    // show completes: a view model may hide while its window is being made.
    void Close(std::function<void()> hide);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowingCompleted() override;
    void OnHidingStarted() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Text> _timeLeftLabel;
    Engine::Ref<SkipTimeView> _skipTimeView;
    Engine::Ref<UI::ResourcesPanelView> _resourcesPanelView;
    std::shared_ptr<ISkipTimeWindowViewModel> _viewModel;
    std::function<void()> _pendingHide;
    bool _shown = false;
};

}  // namespace Tundralis
