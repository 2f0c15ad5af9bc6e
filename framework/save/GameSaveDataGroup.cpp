/*
 * Keeps a group's version in step with its text: the text is made from the version on
 * construction, the version from the text after a read.
 */
#include "framework/save/GameSaveDataGroup.h"

#include <utility>

namespace Brask {

GameSaveDataGroup::GameSaveDataGroup(Brask::DataGroupKey group, Version version, std::vector<DataKeyValuePair> data)
    : _dataGroup(static_cast<std::int32_t>(group)), _dataVersion(version.ToString()), _data(std::move(data)),
      _version(version) {}

void GameSaveDataGroup::OnAfterDeserialize() {
    Version parsed;
    _version = Version::TryParse(_dataVersion, parsed) ? parsed : Version();
}

}  // namespace Brask
