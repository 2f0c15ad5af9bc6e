#pragma once

#include <string>
#include <vector>

#include "framework/SerializableGuid.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

namespace Tasks {
class TaskSettings;
}

// Every expedition of the game in designer order, each with a loadable
// reference to its settings asset, and the story task that opens them.
class ExpeditionsCollection : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ExpeditionsCollection, ScriptableObject)

    // A loadable reference to one ExpeditionSettings asset.
    struct SettingsReference {
        Engine::AssetReference reference;
        std::string assetName;
    };
    struct ExpeditionData {
        SerializableGuid _id;
        SettingsReference ExpeditionSettingsReference;
    };

    static inline const char* const DuplicateIdMessage = "[Expedition] expedition id {0} is listed twice; the first entry is used";

    // `_expeditionActivateTaskSettings` (task asset), `_expeditions`: [{"_id",
    // "ExpeditionSettingsReference" (a GUID or address text), "assetName"}].
    // Of two entries with one id the later is dropped with a warning.
    void ReadFields(Engine::FieldReader& fields) override;
    void SetExpeditions(std::vector<ExpeditionData> expeditions);

    int ExpeditionsCount() const { return static_cast<int>(_expeditions.size()); }
    const Tasks::TaskSettings* ExpeditionActivateTaskSettings() const { return _expeditionActivateTaskSettings; }
    const std::vector<ExpeditionData>& Expeditions() const { return _expeditions; }
    std::vector<SerializableGuid> ExpeditionsIds() const;

    // The reference of the first entry with that id; false and null when none.
    bool TryGetExpeditionRefById(const SerializableGuid& id, const SettingsReference*& reference) const;
    // The index of the first entry with that id; 0 when none.
    int TryGetExpeditionIndex(const SerializableGuid& id) const;

private:
    Tasks::TaskSettings* _expeditionActivateTaskSettings = nullptr;
    std::vector<ExpeditionData> _expeditions;
};

}  // namespace Tundralis::Gameplay
