/*
 * Parses the tool upgrade times once, at construction, so later changes to the live text do not
 * alter this document.
 */
#include "spine/settings/remote/GatheringToolsRemoteSettings.h"

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

namespace {

using Config = Brask::RemoteGameConfig;

}  // namespace

GatheringToolsRemoteSettings::GatheringToolsRemoteSettings()
    : _gatheringToolUpgradeTimes(RemoteConfigSource::ParseJsonKey(&Config::gatheringToolUpgradeTimes)) {}

}  // namespace Tundralis
