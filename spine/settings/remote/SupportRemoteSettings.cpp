/*
 * Copies the community button and rate-us settings out of the live configuration at construction,
 * so later configuration changes do not reach this section.
 */
#include "spine/settings/remote/SupportRemoteSettings.h"

#include <optional>

#include "platform/core/Log.h"
#include "spine/helpers/TryParse.h"
#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

SupportRemoteSettings::SupportRemoteSettings() {
    const Brask::RemoteGameConfig& config = RemoteConfigSource::Live();
    _discordButtonState = Brask::RemoteGameConfig::IsSwitchOn(config.discordButtonState);
    _discordChannel = config.discordChannel;
    std::optional<std::vector<int>> tasks;
    // Text that parses but leaves the optional unset counts as a failure too.
    if (!TryParse::Json(config.tasksToShowRateUs, tasks) || !tasks) {
        Engine::Log::Warning("tasksToShowRateUs: \"" + config.tasksToShowRateUs +
                             "\" is no JSON list of whole numbers; the built-in default is used.");
        TryParse::Json(RemoteConfigSource::BuiltInDefaults().tasksToShowRateUs, tasks);
    }
    // Empty if the built-in default gave no list either.
    _tasksToShowRateUs = tasks ? *tasks : std::vector<int>();
}

}  // namespace Tundralis
