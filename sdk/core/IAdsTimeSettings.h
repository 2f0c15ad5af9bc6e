#pragma once

#include <optional>

namespace Pellumo::PellumoSpace {

// The advert timings a tier may override; an empty value leaves the
// configuration's own.
struct IAdsTimeSettings {
    std::optional<int> after_first_start;
    std::optional<int> after_start;
    std::optional<int> after_rewarded;
    std::optional<int> between_interstitial;
};

}  // namespace Pellumo::PellumoSpace
