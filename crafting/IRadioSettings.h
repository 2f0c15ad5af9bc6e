#pragma once

#include <string>

namespace Tundralis {

// The RadioSettings entry of the local settings collection.
class IRadioSettings {
public:
    virtual ~IRadioSettings() = default;

    // The GUID text of the scene's radio spot.
    virtual const std::string& RadioSpotGuid() const = 0;
};

}  // namespace Tundralis
