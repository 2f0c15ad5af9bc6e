#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The battle passes in the order they run, each named by its GUID (the skin
// sets name the pass that awards them by it).
class BattlePassesLocalSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(BattlePassesLocalSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Tundralis.BattlePassesLocalSettings";

    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<std::string>& BattlePasses() const { return _battlePasses; }
    void SetBattlePasses(std::vector<std::string> guids) { _battlePasses = std::move(guids); }
    // The pass's ordinal number in the list, from 1; 0 for a GUID the list lacks.
    int GetNumber(const std::string& guid) const;

private:
    std::vector<std::string> _battlePasses;
};

}  // namespace Tundralis
