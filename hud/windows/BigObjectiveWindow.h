#pragma once

#include <memory>

#include "hud/windows/IBigObjectiveWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// What a big objective needs: an icon, a title and a description over it.
class BigObjectiveWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(BigObjectiveWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBigObjectiveWindowViewModel> viewModel);
    IBigObjectiveWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void SetParts(Engine::Text* description, Engine::Text* title, Engine::Image* icon) {
        _taskDescriptionLabel = description;
        _tasktitleLabel = title;
        _taskIcon = icon;
    }

protected:
    // The view model stops following the story once the window has hidden.
    void OnHidingCompleted() override;

private:
    Engine::Ref<Engine::Text> _taskDescriptionLabel;
    Engine::Ref<Engine::Text> _tasktitleLabel;
    Engine::Ref<Engine::Image> _taskIcon;
    std::shared_ptr<IBigObjectiveWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
