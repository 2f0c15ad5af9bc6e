#pragma once

#include <string>

#include "crafting/idleloot/LootDeliveryGenerationSerializable.h"
#include "crafting/idleloot/LootDeliveryGenerationsSerializable.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The loot-delivery model's saved group: every source's record under one key.
class LootDeliveryGeneratorModelData final : public ModelDataBase {
public:
    using GenerationsTable = Engine::OrderedMap<SerializableGuid, LootDeliveryGenerationSerializable>;

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::LootDeliveryModel; }

    GenerationsTable& Generations() { return _generations; }
    const GenerationsTable& Generations() const { return _generations; }

    // The saved text of the table (LootDeliveryGenerationsSerializable).
    std::string ToJson() const;
    // Clears the table and reads the text: an unreadable text is logged naming
    // the key; unreadable entries are logged and skipped, empty source ids
    // skipped, and a later record of a source replaces an earlier one.
    void ReadJson(const std::string& text);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    // The table's records copied into `saved`, then its text appended to `out`.
    void AppendJson(LootDeliveryGenerationsSerializable& saved, std::string& out) const;

    GenerationsTable _generations;
    // The saved form, kept so an unchanged table costs no allocation.
    LootDeliveryGenerationsSerializable _saved;
    // The text a save writes, kept so an unchanged one costs no allocation.
    std::string _savedText;
};

}  // namespace Tundralis
