/*
 * View models that stand between the two radio windows and the radio model.
 */
#pragma once

#include <utility>

#include "crafting/radio/IRadioGoWindowViewModel.h"
#include "crafting/radio/IRadioWindowViewModel.h"

namespace Tundralis {

class IRadioModel;

class RadioGoWindowViewModel final : public IRadioGoWindowViewModel {
public:
    explicit RadioGoWindowViewModel(IRadioModel& radioModel) : _radioModel(radioModel) {}
    void HandleUseRadioButtonClick() override;

private:
    // Held by reference, not owned: the model must outlive the view model.
    IRadioModel& _radioModel;
};

class RadioWindowViewModel final : public IRadioWindowViewModel {
public:
    RadioWindowViewModel(IRadioModel& radioModel, const Tundralis::RadioData* radioData)
        : _radioModel(radioModel), _radioData(radioData) {}

    void HandleBackButtonClick(bool radioPlayed) override;
    const Tundralis::RadioData* RadioData() const override { return _radioData; }
    Tundralis::RadioState RadioState() const override;
    std::pair<int, int> GetRadioProgress() const override;

private:
    IRadioModel& _radioModel;
    // Not owned and may be null, which RadioState reports as Finished; otherwise the message must
    // outlive this view model.
    const Tundralis::RadioData* _radioData;
};

}  // namespace Tundralis
