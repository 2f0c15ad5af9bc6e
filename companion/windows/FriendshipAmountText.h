#pragma once

#include <string>

namespace Tundralis {

// The points a petting gives, with the heart sprite, as the dog's windows label them.
struct FriendshipAmountText {
    static std::string Points(int points) { return "+" + std::to_string(points) + " <sprite=\"heart\" index=0>"; }
};

}  // namespace Tundralis
