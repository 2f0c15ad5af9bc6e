#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "expeditions/hub/ExpeditionCargo.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis::Gameplay {

class ExpeditionsCollection;

// The reserved resources of every expedition (group ExpeditionsCargoModel),
// one value per expedition under "SingleExpeditionCargo_" + its id.
class ExpeditionsCargoModelData : public ModelDataBase {
public:
    using Cargos = Engine::OrderedMap<SerializableGuid, ExpeditionCargo>;

    static inline const char* const KeyPrefix = "SingleExpeditionCargo_";
    static inline const char* const NoCargoMessage = "Should not happen";
    static inline const char* const UnreadableMessage = "[Cargo event] the saved cargo under {0} cannot be read: {1}";

    explicit ExpeditionsCargoModelData(const ExpeditionsCollection* collection = nullptr) : _collection(collection) {}

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::ExpeditionsCargoModel; }

    Cargos& ExpeditionsCargoDatas() { return _expeditionsCargoDatas; }
    const Cargos& ExpeditionsCargoDatas() const { return _expeditionsCargoDatas; }
    // The key of one expedition's value: the prefix and the lower-case hyphenated GUID.
    static std::string KeyOf(const SerializableGuid& expeditionId);

    void AddReservedResourceToData(const SerializableGuid& expedition, const SerializableGuid& segment, ItemId item,
                                   std::int32_t n);
    void RemoveReservedResourceData(const SerializableGuid& expedition, const SerializableGuid& segment, ItemId item,
                                    std::int32_t n);
    void AddUsedResourceToData(const SerializableGuid& expedition, const SerializableGuid& segment, ItemId item,
                               std::int32_t n);
    std::int32_t GetCountOfReservedDataForExpedition(const SerializableGuid& expedition,
                                                     const SerializableGuid& segment, ItemId item) const;
    std::vector<CargoData>* GetExpeditionCargo(const SerializableGuid& expedition, const SerializableGuid& segment);
    ExpeditionCargo* GetCargo(const SerializableGuid& expedition);
    void RemoveAllReservedData(const SerializableGuid& expedition, const SerializableGuid& segment);

    // Saved values kept as they were read: unreadable ones and those of
    // expeditions the collection no longer lists.
    const Engine::OrderedMap<std::string, std::string>& KeptTexts() const { return _keptTexts; }

protected:
    void ProvideUpdates() override;
    // Reads the collection's expeditions in its order. A value that cannot be
    // read logs an error naming its key and stays in the save unchanged.
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    const ExpeditionsCollection* _collection;
    Cargos _expeditionsCargoDatas;
    Engine::OrderedMap<std::string, std::string> _keptTexts;
};

}  // namespace Tundralis::Gameplay
