/*
 * Keeps the reserved and used amounts of each segment's cargo and converts them to saved text and
 * back. The amount methods get a segment's list from TryGetSegmentCargo and work on the first
 * entry with the given item. Which segments are in the inventory is held in a separate list that
 * the amount methods do not touch. ToJson and FromJson take their settings from the same function,
 * so a text is read with the converters it was written with.
 */
#include "expeditions/hub/ExpeditionCargo.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/JsonSerializer.h"
#include "framework/SerializationConfig.h"

namespace Tundralis::Gameplay {

namespace {

using GuidKeyConverter = SerializationConfig::SerializableGuidKeyConverter;
using SegmentsConverter = SerializationConfig::DictionaryConverter<SerializableGuid, std::vector<CargoData>, GuidKeyConverter>;

std::int32_t NotNegative(std::int32_t value) { return value < 0 ? 0 : value; }

}  // namespace

void CargoData::WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer&) const {
    writer["ItemId"] = static_cast<std::int32_t>(ItemId);
    writer["ReservedAmount"] = ReservedAmount;
    writer["UsedAmount"] = UsedAmount;
}

void CargoData::ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer&) {
    if (!reader.is_object()) throw Brask::JsonSerializationError("A cargo entry must be an object");
    // A missing key gives 0 here and for both amounts. The number is cast without a check against
    // the known items.
    ItemId = static_cast<Tundralis::ItemId>(reader.value("ItemId", std::int32_t{0}));
    ReservedAmount = NotNegative(reader.value("ReservedAmount", std::int32_t{0}));
    UsedAmount = NotNegative(reader.value("UsedAmount", std::int32_t{0}));
}

void ExpeditionCargo::TryAddReservedAmount(const SerializableGuid& segment, ItemId item, std::int32_t n) {
    std::vector<CargoData>* list = TryGetSegmentCargo(segment);
    if (list == nullptr) {
        // The index operator creates the segment's list, which the lookup above does not do.
        ExpeditionSegmentsCargo[segment].emplace_back(item, n);
        return;
    }
    for (CargoData& entry : *list)
        if (entry.ItemId == item) {
            // An entry that falls to 0 stays in the list: 3 reserved with n = -5 gives max(0, -2)
            // = 0. A later add finds the same entry, with its UsedAmount kept.
            entry.ReservedAmount = std::max(0, entry.ReservedAmount + n);
            return;
        }
    if (n >= 1) list->emplace_back(item, n);
}

void ExpeditionCargo::TryAddUsedAmount(const SerializableGuid& segment, ItemId item, std::int32_t n) {
    std::vector<CargoData>* list = TryGetSegmentCargo(segment);
    if (list == nullptr) return;
    for (CargoData& entry : *list)
        if (entry.ItemId == item) {
            // The sum is not capped by the reserved amount: with 4 reserved and 3 used, n = 2
            // gives 5 used, and Remainder then returns 0 rather than -1.
            entry.UsedAmount = std::max(0, entry.UsedAmount + n);
            return;
        }
}

// The result 0 has three meanings a caller cannot tell apart: the segment has no list, the list
// has no such item, or the entry's reserved amount is 0.
std::int32_t ExpeditionCargo::TryGetReservedAmount(const SerializableGuid& segment, ItemId item) const {
    const std::vector<CargoData>* list = TryGetSegmentCargo(segment);
    if (list == nullptr) return 0;
    for (const CargoData& entry : *list)
        if (entry.ItemId == item) return entry.ReservedAmount;
    return 0;
}

// Points at the list stored in the map, so changes through it change the cargo, and it must not be
// used after ClearData of that segment. Null means that there is no list; a list without entries
// still comes back as a pointer.
std::vector<CargoData>* ExpeditionCargo::TryGetSegmentCargo(const SerializableGuid& segment) {
    auto found = ExpeditionSegmentsCargo.find(segment);
    return found != ExpeditionSegmentsCargo.end() ? &found->second : nullptr;
}

const std::vector<CargoData>* ExpeditionCargo::TryGetSegmentCargo(const SerializableGuid& segment) const {
    auto found = ExpeditionSegmentsCargo.find(segment);
    return found != ExpeditionSegmentsCargo.end() ? &found->second : nullptr;
}

// Removes the amounts only. A mark in SegmentsInInventory stays until SetInInventory is called
// with false.
void ExpeditionCargo::ClearData(const SerializableGuid& segment) { ExpeditionSegmentsCargo.erase(segment); }

bool ExpeditionCargo::IsInInventory(const SerializableGuid& segment) const {
    return std::find(SegmentsInInventory.begin(), SegmentsInInventory.end(), segment) != SegmentsInInventory.end();
}

// Calls that change nothing are harmless: repeated calls with true add one mark, so a single call
// with false takes it away again.
void ExpeditionCargo::SetInInventory(const SerializableGuid& segment, bool inInventory) {
    auto found = std::find(SegmentsInInventory.begin(), SegmentsInInventory.end(), segment);
    if (inInventory && found == SegmentsInInventory.end()) SegmentsInInventory.push_back(segment);
    if (!inInventory && found != SegmentsInInventory.end()) SegmentsInInventory.erase(found);
}

void ExpeditionCargo::WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const {
    serializer.Write(writer["ExpeditionSegmentsCargo"], ExpeditionSegmentsCargo);
    // Written only while a run holds the cargo, so a resting record keeps its plain form.
    if (!SegmentsInInventory.empty()) serializer.Write(writer["SegmentsInInventory"], SegmentsInInventory);
}

void ExpeditionCargo::ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) {
    if (!reader.is_object()) throw Brask::JsonSerializationError("The expedition cargo must be an object");
    // Both members are emptied before reading. WriteJson leaves out SegmentsInInventory when it is
    // empty, so a text without that key has to end in an empty list and not in the marks this
    // object held before.
    ExpeditionSegmentsCargo.clear();
    SegmentsInInventory.clear();
    serializer.ReadMember(reader, "ExpeditionSegmentsCargo", ExpeditionSegmentsCargo);
    serializer.ReadMember(reader, "SegmentsInInventory", SegmentsInInventory);
}

Brask::JsonSerializerSettings ExpeditionCargo::GetJsonCargoDataSerializerSettings() {
    Brask::JsonSerializerSettings settings = SerializationConfig::BaseJsonSerializerSettings();
    settings.NullValueHandling = Brask::NullValueHandling::Ignore;
    settings.Formatting = Brask::Formatting::Indented;
    settings.Converters.push_back(std::make_shared<GuidKeyConverter>());
    settings.Converters.push_back(std::make_shared<SegmentsConverter>());
    return settings;
}

std::string ExpeditionCargo::ToJson() const {
    return Brask::JsonSerializer(GetJsonCargoDataSerializerSettings()).Serialize(*this);
}

// The cargo is filled as a local, so a text that fails to parse throws before the caller receives
// a partly read one.
ExpeditionCargo ExpeditionCargo::FromJson(const std::string& text) {
    ExpeditionCargo cargo;
    Brask::JsonSerializer(GetJsonCargoDataSerializerSettings()).Deserialize(text, cargo);
    return cargo;
}

}  // namespace Tundralis::Gameplay
