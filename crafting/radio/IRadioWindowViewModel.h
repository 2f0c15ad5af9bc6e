#pragma once

#include <utility>

#include "crafting/RadioState.h"

namespace Tundralis {

class RadioData;

// The radio panel's view of one message.
class IRadioWindowViewModel {
public:
    virtual ~IRadioWindowViewModel() = default;
    // True when the message was played in this panel.
    virtual void HandleBackButtonClick(bool radioPlayed) = 0;
    // Null when no message waits.
    virtual const Tundralis::RadioData* RadioData() const = 0;
    // Finished when there is no message.
    virtual Tundralis::RadioState RadioState() const = 0;
    // (current, total) tasks between radio messages.
    virtual std::pair<int, int> GetRadioProgress() const = 0;
};

}  // namespace Tundralis
