#pragma once

#include <string>

namespace Tundralis {

// The upgradable base objects of the scenes; the values are scene data.
enum class UpgradableObjectId : int {
    None = 0,
};

// "None" for 0, the number otherwise.
inline std::string UpgradableObjectIdText(UpgradableObjectId id) {
    return id == UpgradableObjectId::None ? std::string("None") : std::to_string(static_cast<int>(id));
}

}  // namespace Tundralis
