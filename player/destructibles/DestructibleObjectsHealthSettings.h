#pragma once

#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "player/destructibles/LevelHealthPair.h"

namespace Tundralis::Gameplay {

// Hit points of destructibles by level.
class DestructibleObjectsHealthSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(DestructibleObjectsHealthSettings, ScriptableObject)
    // -1 when the level is not listed.
    float GetHpForLevel(int level) const {
        auto found = _hpByLevelDict.find(level);
        return found == _hpByLevelDict.end() ? -1.0f : found->second;
    }
    void SetHealth(int level, float health) { _hpByLevelDict[level] = health; }
    // The rows as authored.
    const std::vector<LevelHealthPair>& HpByLevel() const { return _hpByLevel; }

    // `_hpByLevel`: [{"_level": 0, "_health": 100}]; a level listed twice keeps its first entry.
    void ReadFields(Engine::FieldReader& fields) override {
        _hpByLevel.clear();
        _hpByLevelDict.clear();
        const size_t count = fields.ArraySize("_hpByLevel");
        for (size_t i = 0; i < count; ++i) {
            const Engine::FieldReader row = fields.Element("_hpByLevel", i);
            LevelHealthPair& pair = _hpByLevel.emplace_back();
            pair._level = row.Int("_level");
            pair._health = row.Float("_health");
            _hpByLevelDict.emplace(pair.Level(), pair.Health());
        }
    }

private:
    std::vector<LevelHealthPair> _hpByLevel;
    std::unordered_map<int, float> _hpByLevelDict;
};

}  // namespace Tundralis::Gameplay
