#pragma once

#include "crafting/radio/IRadioWindows.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {

// The radio's windows through the UI facade: the go window on the spot's UI
// owner, the radio panel in the overlaying layer. Nothing once the facade is
// gone or torn down.
class RadioWindows final : public IRadioWindows {
public:
    explicit RadioWindows(Brask::UICore::UIModel& ui);

    void ShowGoWindow(RadioSpot& spot, IRadioModel& model) override;
    void HideGoWindow(RadioSpot& spot) override;
    void ShowRadioPanel(IRadioModel& model, const RadioData* data) override;
    void HideRadioPanel() override;

private:
    Brask::UICore::UIModel* Live() const;

    Engine::Ref<Brask::UICore::UIModel> _ui;
};

}  // namespace Tundralis
