#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellumo::PellumoSpace {

// The SDK's legacy settings file ("PellumoSettings.json"), read once to move
// its values into the preferences; never written.
struct PellumoSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    float offlineTime = 0.0f;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;
    bool noads = false;

    // Members by name; an absent or null member keeps its default. None for
    // a text that holds no record (blank or null); throws std::runtime_error
    // for one that is not a record or holds a member of the wrong type.
    static std::optional<PellumoSavedSettings> Read(std::string_view text);
};

}  // namespace Pellumo::PellumoSpace
