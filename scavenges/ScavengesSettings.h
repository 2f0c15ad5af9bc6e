#pragma once

#include <unordered_map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "scavenges/ScavengeSettings.h"

namespace Tundralis {

// The designer data of every scavenge, one entry per type in display order.
class ScavengesSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ScavengesSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // The type's entry; null when the type has none.
    const ScavengeSettings* Get(ScavengeType type) const;
    const std::vector<ScavengeSettings>& Scavenges() const { return _scavenges; }

    // Rebuilds the lookup; a type listed twice keeps its first entry and logs
    // "Duplicate scene '<type>'".
    void RebuildLookup();
    // For settings made in code.
    void SetScavenges(std::vector<ScavengeSettings> scavenges);

private:
    std::vector<ScavengeSettings> _scavenges;
    std::unordered_map<ScavengeType, const ScavengeSettings*> _scavengesDict;
};

}  // namespace Tundralis
