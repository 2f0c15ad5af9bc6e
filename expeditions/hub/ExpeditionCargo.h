#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "expeditions/hub/CargoData.h"
#include "framework/IJsonSerializable.h"
#include "framework/JsonSerializerSettings.h"
#include "framework/SerializableGuid.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis::Gameplay {

// The cargo of one expedition, per segment one entry per item, and which
// segments have their remainder in the inventory now (a run was going on).
class ExpeditionCargo : public Brask::IJsonSerializable {
public:
    using SegmentsCargo = Engine::OrderedMap<SerializableGuid, std::vector<CargoData>>;

    SegmentsCargo ExpeditionSegmentsCargo;
    std::vector<SerializableGuid> SegmentsInInventory;

    // With an entry: Reserved = max(0, Reserved + n). A list without one gets
    // (item, n, 0) only for n >= 1; no list: a new list of (item, n, 0).
    void TryAddReservedAmount(const SerializableGuid& segment, ItemId item, std::int32_t n);
    // With an entry: Used = max(0, Used + n); otherwise nothing.
    void TryAddUsedAmount(const SerializableGuid& segment, ItemId item, std::int32_t n);
    std::int32_t TryGetReservedAmount(const SerializableGuid& segment, ItemId item) const;
    std::vector<CargoData>* TryGetSegmentCargo(const SerializableGuid& segment);
    const std::vector<CargoData>* TryGetSegmentCargo(const SerializableGuid& segment) const;
    void ClearData(const SerializableGuid& segment);

    bool IsInInventory(const SerializableGuid& segment) const;
    void SetInInventory(const SerializableGuid& segment, bool inInventory);

    void WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const override;
    void ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) override;

    // The settings of the saved text, new on each call: indented by two, GUID
    // keys as quoted JSON text, nulls left out, type names only where needed.
    static Brask::JsonSerializerSettings GetJsonCargoDataSerializerSettings();
    // The saved text, written with those settings.
    std::string ToJson() const;
    // Throws Brask::JsonSerializationError (or a GUID format error) on a text not of that form.
    static ExpeditionCargo FromJson(const std::string& text);
};

}  // namespace Tundralis::Gameplay
