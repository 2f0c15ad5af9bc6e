/*
 * Passes the radio windows' clicks and queries on to the radio model, keeping no state of its own
 * beyond the message shown.
 */
#include "crafting/radio/RadioViewModels.h"

#include "crafting/radio/IRadioModel.h"
#include "crafting/radio/RadioData.h"

namespace Tundralis {

void RadioGoWindowViewModel::HandleUseRadioButtonClick() { _radioModel.ShowRadioWindow(); }

void RadioWindowViewModel::HandleBackButtonClick(bool radioPlayed) { _radioModel.HideRadioWindow(radioPlayed); }

RadioState RadioWindowViewModel::RadioState() const {
    // With no message there is no task to ask about, so the panel gets its progress view.
    if (_radioData == nullptr) return RadioState::Finished;
    return _radioModel.GetRadioState(_radioModel.RadioTaskId(*_radioData));
}

std::pair<int, int> RadioWindowViewModel::GetRadioProgress() const { return _radioModel.GetRadioProgress(); }

}  // namespace Tundralis
