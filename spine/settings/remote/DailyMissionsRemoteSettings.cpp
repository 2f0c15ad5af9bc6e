/*
 * Keeps a document parsed once from the live daily missions text, with the built-in default
 * standing behind it.
 */
#include "spine/settings/remote/DailyMissionsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

DailyMissionsRemoteSettings::DailyMissionsRemoteSettings()
    : _dailyMissions(RemoteConfigSource::ParseJsonKey(&Config::dailyMissions)) {}

}  // namespace Tundralis
