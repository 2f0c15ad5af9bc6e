#pragma once

#include <string>
#include <utility>
#include <vector>

#include "items/ItemId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// One scavenge pass: its GUID and the snowbike skin its main reward gives.
struct ScavengePassEntry {
    std::string id;
    ItemId snowbikeSkin = ItemId::Undefined;
};

// The scavenge passes in the order they run.
class ScavengePassLocalSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ScavengePassLocalSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Tundralis.ScavengePassLocalSettings";

    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<ScavengePassEntry>& ScavengePasses() const { return _scavengePasses; }
    void SetScavengePasses(std::vector<ScavengePassEntry> passes) { _scavengePasses = std::move(passes); }
    // Null for a GUID the list lacks.
    const ScavengePassEntry* Get(const std::string& guid) const;
    // From 1; 0 for a GUID the list lacks.
    int GetNumber(const std::string& guid) const;

private:
    std::vector<ScavengePassEntry> _scavengePasses;
};

}  // namespace Tundralis
