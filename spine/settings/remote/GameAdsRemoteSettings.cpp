/*
 * Reads the promoted games and the task list at construction. The task list is parsed strictly:
 * the live text is used whole or not at all, and the built-in text replaces it on failure.
 */
#include "spine/settings/remote/GameAdsRemoteSettings.h"

#include <string>

#include "platform/core/Invariant.h"
#include "platform/core/Log.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

GameAdsRemoteSettings::GameAdsRemoteSettings()
    : _gameAdConfigs(RemoteConfigSource::ParseJsonKey(&Config::gameAdsConfig)) {
    const std::string& text = RemoteConfigSource::Live().showGameAdTasks;
    if (TryParseTaskList(text, _showGameAdTasks)) return;
    // One bad number must not take the whole remote settings down.
    Engine::Log::Error("showGameAdTasks: " + text + " is no list of whole numbers.");
    if (!TryParseTaskList(RemoteConfigSource::BuiltInDefaults().showGameAdTasks, _showGameAdTasks))
        _showGameAdTasks.clear();
}

// Fills tasks only when every part is valid; on failure it is left empty. "3, 7" gives 3 and 7,
// while "3,,7" and "3," fail on their empty part.
bool GameAdsRemoteSettings::TryParseTaskList(std::string_view text, std::vector<int>& tasks) {
    tasks.clear();
    if (text.empty()) return true;
    std::vector<int> parsed;
    while (true) {
        const size_t comma = text.find(',');
        int number = 0;
        const std::string_view part = Engine::Invariant::Trim(text.substr(0, comma));
        // Rejects fraction and exponent forms such as "1.0" or "1e3" before the number parser sees
        // them.
        if (part.empty() || part.find_first_of(".eE") != std::string_view::npos ||
            !Engine::Invariant::TryParse(part, number))
            return false;
        parsed.push_back(number);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    tasks = std::move(parsed);
    return true;
}

}  // namespace Tundralis
