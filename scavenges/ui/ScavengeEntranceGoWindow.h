/*
 * Declares a world window that shares ownership of its view model and ties its button listening to
 * being enabled. Init may come before or after enabling, since clicks check for a view model.
 */
#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scavenges/ui/IScavengeEntranceGoWindowViewModel.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis {

// The small prompt over a hub entrance: picture, title and the enter button.
class ScavengeEntranceGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(ScavengeEntranceGoWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IScavengeEntranceGoWindowViewModel> viewModel);
    // Null until Init is given a view model; the pointer stays owned by the window.
    IScavengeEntranceGoWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void OnEnterClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _enterButton;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _title;
    std::shared_ptr<IScavengeEntranceGoWindowViewModel> _viewModel;
    // Listens to _enterButton between OnEnable and OnDisable, calling OnEnterClicked on this
    // window.
    Brask::UICore::ButtonClickListening _enter;
};

}  // namespace Tundralis
