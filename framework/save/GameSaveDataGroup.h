#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/save/DataGroupKey.h"
#include "framework/save/DataKeyValuePair.h"
#include "framework/save/Version.h"

namespace Brask {

// One group of a save snapshot as written:
// {"_dataGroup":N,"_dataVersion":"..","_data":[{"_k":..,"_v":..}]}.
class GameSaveDataGroup {
public:
    GameSaveDataGroup() = default;
    GameSaveDataGroup(Brask::DataGroupKey group, Version version, std::vector<DataKeyValuePair> data);

    Brask::DataGroupKey DataGroup() const { return static_cast<Brask::DataGroupKey>(_dataGroup); }
    const std::vector<DataKeyValuePair>& Data() const { return _data; }
    // The parsed version (not written; _dataVersion is its text).
    const Version& DataVersion() const { return _version; }
    void SetDataVersion(Version version) { _version = version; }
    const std::string& DataVersionText() const { return _dataVersion; }

    // The JSON writer's and reader's notifications.
    void OnBeforeSerialize() { _dataVersion = _version.ToString(); }
    // A text that is not a version gives 0.0.
    void OnAfterDeserialize();

private:
    friend class DataByGroups;  // reads and writes the serialised fields

    std::int32_t _dataGroup = 0;
    std::string _dataVersion;
    std::vector<DataKeyValuePair> _data;
    Version _version;
};

}  // namespace Brask
