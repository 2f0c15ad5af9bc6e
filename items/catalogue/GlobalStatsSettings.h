#pragma once

#include <string>
#include <vector>

#include "items/inventory/GlobalStat.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// The labels and icon of one global stat.
struct GlobalStatSettings {
    GlobalStat StatType = GlobalStat::None;
    std::string FullLabel;
    std::string LongLabel;
    std::string ShortLabel;
    std::string Icon;
};

// The labels of the global stats; the first entry of a stat wins.
class GlobalStatsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(GlobalStatsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;
    const GlobalStatSettings* Get(GlobalStat stat) const;

private:
    std::vector<GlobalStatSettings> _globalStats;
    Engine::OrderedMap<GlobalStat, const GlobalStatSettings*> _statsDict;
};

}  // namespace Tundralis
