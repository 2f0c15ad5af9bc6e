#pragma once

#include <string>

#include "crafting/idleloot/IdleLootGeneratorsGroupSerializable.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The idle-loot model's saved group: every unlocked group's record under one key.
class IdleLootModelData final : public ModelDataBase {
public:
    using GroupsTable = Engine::OrderedMap<IdleLootGeneratorGroupId, IdleLootGeneratorsGroupSerializable>;

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::IdleLootModel; }

    GroupsTable& GeneratorGroups() { return _generatorGroups; }
    const GroupsTable& GeneratorGroups() const { return _generatorGroups; }

    // {"_generatorGroups":[{"_id":0,"_doneTime":...,"_isClaimed":false},...]}
    std::string ToJson() const;
    // The same text appended to `out`.
    void AppendJson(std::string& out) const;
    // Clears the table and reads the text: an unreadable text is logged naming
    // the key; unreadable entries and unknown ids are logged and skipped; a
    // repeated id keeps its first record.
    void ReadJson(const std::string& text);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    GroupsTable _generatorGroups;
    // The text a save writes, kept so an unchanged one costs no allocation.
    std::string _savedText;
};

}  // namespace Tundralis
