#pragma once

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

namespace Tundralis {

class ISkipTimeWindowViewModel;
class SkipTimeView;

// The one window every timer kind is skipped from: progress, time left and the offer.
class SkipTimeWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(SkipTimeWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // The window owns the view model and disposes it when it is released.
    void Init(std::shared_ptr<ISkipTimeWindowViewModel> viewModel);
    void SetViews(Brask::UICore::UIButton* closeButton, Engine::Image* progressImage, Engine::Text* timeLeftLabel,
                  SkipTimeView* skipTimeView);
    void HandleCloseButtonClick();
    ISkipTimeWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::Text> _timeLeftLabel;
    Engine::Ref<SkipTimeView> _skipTimeView;
    std::shared_ptr<ISkipTimeWindowViewModel> _viewModel;
};

}  // namespace Tundralis
