/*
 * Parses the sniperMiniGameRewards key once at construction into the document that the section
 * returns from General().
 */
#include "spine/settings/remote/SniperMiniGameRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

SniperMiniGameRemoteSettings::SniperMiniGameRemoteSettings()
    : _general(RemoteConfigSource::ParseJsonKey(&Config::sniperMiniGameRewards)) {}

}  // namespace Tundralis
