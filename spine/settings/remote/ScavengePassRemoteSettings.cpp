/*
 * Builds the scavenge pass section by parsing its two JSON keys in the constructor, each named by
 * a pointer to its configuration field.
 */
#include "spine/settings/remote/ScavengePassRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

ScavengePassRemoteSettings::ScavengePassRemoteSettings()
    : _scavengePasses(RemoteConfigSource::ParseJsonKey(&Config::scavengePasses)),
      _resourcesPool(RemoteConfigSource::ParseJsonKey(&Config::battlePassResourcesPool)) {}

}  // namespace Tundralis
