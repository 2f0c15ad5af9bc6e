#pragma once

#include <string_view>

namespace Tundralis::Debug {

// The temperature override of the developer window.
class IDebugTemperatureViewModel {
public:
    virtual ~IDebugTemperatureViewModel() = default;
    // True when the text was a number and the temperature was forced to it.
    virtual bool HandleSetTemperatureButtonClick(std::string_view text) = 0;
};

}  // namespace Tundralis::Debug
