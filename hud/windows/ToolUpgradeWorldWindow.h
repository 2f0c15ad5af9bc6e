#pragma once

#include <memory>

#include "hud/windows/CraftWorldWindowBase.h"

namespace Tundralis::UI {

class ToolUpgradeAvailableView;

// A tool workbench's window: the station window with the upgrade offer panel
// (shown while no craft runs) and the skip button of a running craft.
class ToolUpgradeWorldWindow : public CraftWorldWindowBase {
public:
    ENGINE_CLASS(ToolUpgradeWorldWindow, CraftWorldWindowBase)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICraftWorldWindowViewModel> viewModel) override;
    void OnSkipTimeButtonClick();
    void SetOfferParts(ToolUpgradeAvailableView* offer, Brask::UICore::UIButton* skip);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    // Read by the derived windows under their own field names.
    Engine::Ref<ToolUpgradeAvailableView> _toolUpgradeAvailableView;
    Engine::Ref<Brask::UICore::UIButton> _skipTimeButton;

private:
    void ShowOffer(bool visible);
};

}  // namespace Tundralis::UI
