#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/save/DataGroupKey.h"
#include "framework/save/GameSaveDataGroup.h"
#include "framework/save/ISaveableDataSource.h"
#include "framework/save/ModelDataUpdates.h"
#include "platform/core/OrderedMap.h"

namespace Brask {

// The whole save at one moment, by data group: the cloud-save payload and the
// built-in save snapshots. JSON form:
// {"_dataGroups":[{"_dataGroup":N,"_dataVersion":"..","_data":[{"_k":..,"_v":..}]}]},
// compact, every value as its invariant text, groups and pairs in the map's
// (insertion) order. Reading accepts any order.
class DataByGroups {
public:
    using Map = Engine::OrderedMap<Brask::DataGroupKey, ModelDataUpdates>;

    DataByGroups() = default;
    explicit DataByGroups(Map map) : _dataByGroup(std::move(map)) {}

    // From the models of a game state, in their order: models that save
    // nothing are skipped and the save coordinator's data is gathered last
    // (its composite-key lists need every other model's keys registered
    // first). Throws std::invalid_argument when a group occurs twice.
    static DataByGroups FromModels(std::span<ISaveableDataSource* const> models);

    const Map& DataByGroup() const { return _dataByGroup; }
    Map& DataByGroup() { return _dataByGroup; }
    void SetDataByGroup(Map map) { _dataByGroup = std::move(map); }

    // Throws std::invalid_argument when the group is already present.
    void AddData(Brask::DataGroupKey group, ModelDataUpdates updates);
    // Nothing happens when the group is absent.
    void RemoveData(Brask::DataGroupKey group);

    // The JSON writer's and reader's notifications. After reading, a group
    // that occurs twice throws std::invalid_argument.
    void OnBeforeSerialize();
    void OnAfterDeserialize();
    const std::vector<GameSaveDataGroup>& SerializedGroups() const { return _dataGroups; }

    std::string ToJson();
    // Throws std::runtime_error (or std::invalid_argument for a repeated
    // group) on anything that is not a snapshot.
    static DataByGroups FromJson(std::string_view json);
    // The same without throwing; `failure` gets the reason.
    static bool TryFromJson(std::string_view json, DataByGroups& result, std::string* failure = nullptr);

private:
    std::vector<GameSaveDataGroup> _dataGroups;
    Map _dataByGroup;
};

}  // namespace Brask
