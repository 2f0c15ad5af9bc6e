#pragma once

#include <string>
#include <vector>

#include "items/rewards/CountRange.h"
#include "scavenges/IScavengeSetting.h"
#include "scavenges/IScavengeSettingHandler.h"

namespace Tundralis {

// A random number of enemies of one kind spawned when the scavenge starts.
class EnemyCountScavengeSetting : public IScavengeSetting {
public:
    static constexpr const char* Handler = "Tundralis.EnemyCountScavengeSettingHandler";

    std::string HandlerType() const override { return Handler; }
    void ReadFields(const Engine::FieldReader& fields) override;

    const std::string& EnemyType() const { return _enemyType; }
    const std::string& EnemySubType() const { return _enemySubType; }
    const std::vector<std::string>& SpawnParams() const { return _spawnParams; }
    const Tundralis::CountRange& CountRange() const { return _countRange; }

    void Configure(std::string type, std::string subType, Tundralis::CountRange range);

private:
    std::string _enemyType;
    std::string _enemySubType;
    std::vector<std::string> _spawnParams;
    Tundralis::CountRange _countRange;
};

// Draws the count (both bounds included) and spawns that many through the spawn model.
class EnemyCountScavengeSettingHandler : public IScavengeSettingHandler {
public:
    void Init(const IScavengeSetting& setting, IModelsHolder& modelsHolder) override;
};

}  // namespace Tundralis
