#pragma once

#include <memory>

#include "hud/windows/CraftWorldWindowBase.h"

namespace Tundralis::UI {

class CraftAvailableView;

// An ordinary workshop's window: the station window with the offer panel
// (shown while no craft runs) and the stop button of a running craft.
class CraftWorldWindow : public CraftWorldWindowBase {
public:
    ENGINE_CLASS(CraftWorldWindow, CraftWorldWindowBase)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICraftWorldWindowViewModel> viewModel) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowOffer(bool visible);
    void HandleStopClick();

    Engine::Ref<CraftAvailableView> _craftAvailableView;
    Engine::Ref<Brask::UICore::UIButton> _stopCraftButton;
};

}  // namespace Tundralis::UI
