#pragma once

#include <memory>

#include "hud/windows/ToolUpgradeAvailableView.h"

namespace Tundralis {

// The thermo-suit station's offer panel: the tool offer's icon, level text and
// rows, and the craft button's label from the offer.
class ThermoSuitUpgradeAvailableView : public UI::ToolUpgradeAvailableView {
public:
    ENGINE_CLASS(ThermoSuitUpgradeAvailableView, ToolUpgradeAvailableView)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<UI::IToolUpgradeAvailableViewModel> viewModel,
              Brask::Reactive::IReactivePropertyObserver& observer) override;
    void SetButtonLabel(Engine::Text* label) { _buttonLabel = label; }

private:
    Engine::Ref<Engine::Text> _buttonLabel;
};

}  // namespace Tundralis
