#pragma once

#include <optional>
#include <string_view>

#include "hud/dev/IDebugTemperatureViewModel.h"

namespace Tundralis::Gameplay {
class TemperatureModel;
}

namespace Tundralis::Debug {

// Forces the player's body temperature to a typed number of degrees Celsius.
// A text that is no finite number (empty, "abc", "12abc", "nan") changes
// nothing and answers false.
class DebugTemperatureViewModel final : public IDebugTemperatureViewModel {
public:
    explicit DebugTemperatureViewModel(Gameplay::TemperatureModel& temperatureModel)
        : _temperatureModel(temperatureModel) {}

    bool HandleSetTemperatureButtonClick(std::string_view text) override;

    // The invariant decimal number the whole text (blanks around it allowed) is.
    static std::optional<float> ParseTemperature(std::string_view text);

private:
    Gameplay::TemperatureModel& _temperatureModel;
};

}  // namespace Tundralis::Debug
