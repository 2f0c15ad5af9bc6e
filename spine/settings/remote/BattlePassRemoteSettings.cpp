/*
 * Both documents are parsed from their configuration keys in the constructor, so a later change to
 * either key needs a newly built section.
 */
#include "spine/settings/remote/BattlePassRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

BattlePassRemoteSettings::BattlePassRemoteSettings()
    : _battlePasses(RemoteConfigSource::ParseJsonKey(&Config::battlePasses)),
      _resourcesPool(RemoteConfigSource::ParseJsonKey(&Config::battlePassResourcesPool)) {}

}  // namespace Tundralis
