#pragma once

namespace Tundralis {

// The radio's world window: its one button.
class IRadioGoWindowViewModel {
public:
    virtual ~IRadioGoWindowViewModel() = default;
    virtual void HandleUseRadioButtonClick() = 0;
};

}  // namespace Tundralis
