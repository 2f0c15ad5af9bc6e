#pragma once

#include <string>
#include <vector>

namespace Pellumo::PellumoSpace {

// Section game_settings of the configuration document (the keys the SDK reads).
struct PellumoGameSettings {
    std::string social_id;
    std::string attribution_id;
    std::vector<std::string> attribution_level_end_tokens;
    int analytics_level_end = -1;
    int notification_level_show = 0;
    std::string live_version;
    std::string nimbrel_schema;
    std::string nimbrel_host;
    std::string nimbrel_port;
    std::string nimbrel_key;
    std::string deeplink_scheme;
};

}  // namespace Pellumo::PellumoSpace
