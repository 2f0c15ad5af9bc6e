#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "scavenges/huntress/IHuntressScavengeWindowViewModel.h"
#include "ui_framework/entity/Window.h"

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {

class HuntressIdleLootWindowItemView;
class HuntressScavengeWindowInProgressView;
class HuntressScavengeWindowRequirementsView;

// What the player sees at the huntress: her loot-hunt entry on top and either
// the requirements (before a hunt) or the running hunt; the close button
// listens while the window is enabled.
class HuntressScavengeWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(HuntressScavengeWindow, Window)
    // `_scavengeItemView`, `_requirementsView`, `_inProgressView`, `_closeButton`.
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IHuntressScavengeWindowViewModel> viewModel);
    IHuntressScavengeWindowViewModel* ViewModel() const { return _viewModel.get(); }
    HuntressIdleLootWindowItemView* ScavengeItemView() const { return _scavengeItemView.Get(); }
    HuntressScavengeWindowRequirementsView* RequirementsView() const { return _requirementsView.Get(); }
    HuntressScavengeWindowInProgressView* InProgressView() const { return _inProgressView.Get(); }

    void HandleCloseButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<HuntressIdleLootWindowItemView> _scavengeItemView;
    Engine::Ref<HuntressScavengeWindowRequirementsView> _requirementsView;
    Engine::Ref<HuntressScavengeWindowInProgressView> _inProgressView;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    std::shared_ptr<IHuntressScavengeWindowViewModel> _viewModel;
};

}  // namespace Tundralis
