#pragma once

namespace Tundralis {

class IRadioModel;
class RadioData;
class RadioSpot;

// How the radio model opens and closes its windows: the go window over the
// spot and the radio panel above the window stack.
class IRadioWindows {
public:
    virtual ~IRadioWindows() = default;

    virtual void ShowGoWindow(RadioSpot& spot, IRadioModel& model) = 0;
    virtual void HideGoWindow(RadioSpot& spot) = 0;
    // `data` may be null: the panel then shows that no message waits.
    virtual void ShowRadioPanel(IRadioModel& model, const RadioData* data) = 0;
    virtual void HideRadioPanel() = 0;
};

}  // namespace Tundralis
