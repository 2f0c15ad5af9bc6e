#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// The attribution tracker's token for reaching the end of a level.
struct AttributionLevelEndTokens {
    int endLevel = 0;
    std::string endToken;
};

}  // namespace Pellumo::PellumoSpace
