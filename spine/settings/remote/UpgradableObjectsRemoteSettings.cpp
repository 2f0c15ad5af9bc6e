/*
 * Parses the resourcePacksByUpgradableObject key at construction and keeps the result as the
 * section's only document.
 */
#include "spine/settings/remote/UpgradableObjectsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

UpgradableObjectsRemoteSettings::UpgradableObjectsRemoteSettings()
    : _resourcePacksByObjectId(RemoteConfigSource::ParseJsonKey(&Config::resourcePacksByUpgradableObject)) {}

}  // namespace Tundralis
