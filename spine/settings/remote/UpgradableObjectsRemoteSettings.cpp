#include "spine/settings/remote/UpgradableObjectsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

RemoteJsonDocument JsonKey(const std::string Config::*key) { return RemoteConfigSource::ParseJsonKey(key); }

}  // namespace

UpgradableObjectsRemoteSettings::UpgradableObjectsRemoteSettings()
    : _resourcePacksByObjectId(JsonKey(&Config::resourcePacksByUpgradableObject)) {}

}  // namespace Tundralis
