#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"

namespace Tundralis {

// A countdown text of whole seconds rounded up ("5m 0s"), rebuilt only when the second changes.
class IdleLootCountdownText {
public:
    // True when the text changed.
    bool Update(double seconds) {
        const double whole = std::ceil(seconds);
        const std::int64_t value = whole > 0.0 ? (whole < 9.2e18 ? static_cast<std::int64_t>(whole) : INT64_MAX) : 0;
        if (value == _seconds && !_text.empty()) return false;
        _seconds = value;
        _text = Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(value)));
        return true;
    }
    const std::string& Text() const { return _text; }

private:
    std::int64_t _seconds = -1;
    std::string _text;
};

}  // namespace Tundralis
