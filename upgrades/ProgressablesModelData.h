#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"
#include "tasks/kinds/ProgressableId.h"
#include "upgrades/ProgressablesProgressSerializable.h"
#include "upgrades/UpgradingProgressableSerializable.h"
#include "upgrades/UpgradingProgressablesSerializable.h"

namespace Tundralis {

// The progressables' saved group: the levels of those upgraded at least once
// (a missing id is level 1) and the running or unclaimed upgrades.
class ProgressablesModelData final : public ModelDataBase {
public:
    using LevelTable = Engine::OrderedMap<ProgressableId, int>;
    using UpgradeTable = Engine::OrderedMap<ProgressableId, UpgradingProgressableSerializable>;

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::ProgressablesModel; }

    LevelTable& Levels() { return _progressablesLevels; }
    const LevelTable& Levels() const { return _progressablesLevels; }
    UpgradeTable& Upgrades() { return _upgradingProgressables; }
    const UpgradeTable& Upgrades() const { return _upgradingProgressables; }

    // The saved texts: ProgressablesProgressSerializable and UpgradingProgressablesSerializable.
    std::string ProgressJson() const;
    std::string UpgradesJson() const;
    // The tables as their saved records, written into `saved` (its storage reused).
    void ToSerializable(ProgressablesProgressSerializable& saved) const;
    void ToSerializable(UpgradingProgressablesSerializable& saved) const;
    // Each replaces its table; a text that does not parse empties it (logged
    // naming the key); bad entries and repeated ids (after the first) are skipped.
    void ReadProgress(const std::string& text);
    void ReadUpgrades(const std::string& text);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    LevelTable _progressablesLevels;
    UpgradeTable _upgradingProgressables;
    // The records and texts a save writes, kept so unchanged ones cost no allocation.
    ProgressablesProgressSerializable _savedProgress;
    UpgradingProgressablesSerializable _savedUpgrades;
    std::string _progressText;
    std::string _upgradesText;
};

}  // namespace Tundralis
