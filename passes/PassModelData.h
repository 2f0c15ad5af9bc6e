#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/save/DataGroupKey.h"
#include "framework/save/SimpleDataKey.h"
#include "passes/BattlePass.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// A pass model's saved data: the running pass under one key and, for the
// battle pass, the GUIDs of the passes that ended under another.
class PassModelData final : public ModelDataBase {
public:
    // Without a completed key no list is kept.
    PassModelData(Brask::DataGroupKey group, Brask::SimpleDataKey currentKey,
                  std::optional<Brask::SimpleDataKey> completedKey = std::nullopt);

    Brask::DataGroupKey DataGroupKey() const override { return _group; }

    std::optional<BattlePass>& Current() { return _current; }
    const std::optional<BattlePass>& Current() const { return _current; }
    std::vector<std::string>& Completed() { return _completed; }
    const std::vector<std::string>& Completed() const { return _completed; }

    // The JSON list of the completed GUIDs, as saved.
    std::string CompletedJson() const;

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    Brask::DataGroupKey _group;
    Brask::SimpleDataKey _currentKey;
    std::optional<Brask::SimpleDataKey> _completedKey;
    std::optional<BattlePass> _current;
    std::vector<std::string> _completed;
};

}  // namespace Tundralis
