/*
 * Parses the live daily deals text once, at construction, falling back to the built-in text when
 * the live one gives no document.
 */
#include "spine/settings/remote/DailyDealsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

DailyDealsRemoteSettings::DailyDealsRemoteSettings()
    : _dailyDeals(RemoteConfigSource::ParseJsonKey(&Config::DailyDeals)) {}

}  // namespace Tundralis
