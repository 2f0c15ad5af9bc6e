#pragma once

#include <vector>

#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// Cross-promotion of the maker's other games. The task list and the promoted
// games are read once, when the section is built; the coming-soon switch at
// each call.
class GameAdsRemoteSettings {
public:
    GameAdsRemoteSettings();

    // "showGameAdTasks": comma-separated whole numbers.
    const std::vector<int>& ShowGameAdTasks() const { return _showGameAdTasks; }
    // "gameAdsConfig"
    const RemoteJsonDocument& GameAdConfigs() const { return _gameAdConfigs; }
    bool IsGameAdsInComingSoonEnabled() const {
        return Brask::RemoteGameConfig::IsSwitchOn(RemoteConfigSource::Live().gameAdsInComingSoonEnabled);
    }

    // The whole numbers of a comma-separated text (blanks around each ignored;
    // an empty text gives none); false when a part is no whole number.
    static bool TryParseTaskList(std::string_view text, std::vector<int>& tasks);

private:
    std::vector<int> _showGameAdTasks;
    RemoteJsonDocument _gameAdConfigs;
};

}  // namespace Tundralis
