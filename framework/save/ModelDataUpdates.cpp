#include "framework/save/ModelDataUpdates.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/SavedText.h"

namespace Brask {

namespace {

std::string DefaultText(bool value) { return SavedText::FromBool(value); }
std::string DefaultText(std::int32_t value) { return std::to_string(value); }
std::string DefaultText(std::int64_t value) { return std::to_string(value); }
std::string DefaultText(float value) { return SavedText::FromFloat(value); }

}  // namespace

ModelDataUpdates::ModelDataUpdates(Brask::DataGroupKey group, std::string_view versionText)
    : ModelDataUpdates(group, ParseVersion(group, versionText)) {}

ModelDataUpdates::ModelDataUpdates(Brask::DataGroupKey group, Version version)
    : _dataGroupKey(group), _dataVersionKey(GetDataVersionSaveKey(group)), _dataVersion(version) {}

std::string ModelDataUpdates::GetDataVersionSaveKey(Brask::DataGroupKey group) {
    return DataKeysHelper::DataVersionKey(group);
}

Version ModelDataUpdates::ParseVersion(Brask::DataGroupKey group, std::string_view text) {
    Version version;
    if (Version::TryParse(text, version)) return version;
    BraskLogger::LogError(TextFormat::Format("Failed to parse data version {0} for {1}.", text, ToString(group)));
    return Version();
}

namespace {

// A copy sizes the map's index once instead of regrowing it.
template <typename Pairs>
void CopyPairs(const Pairs& from, Pairs& to) {
    to.clear();
    to.reserve(from.size());
    for (const auto& [key, value] : from) to.insert(key, value);
}

}  // namespace

ModelDataUpdates::ModelDataUpdates(const ModelDataUpdates& other)
    : _dataGroupKey(other._dataGroupKey), _dataVersionKey(other._dataVersionKey), _dataVersion(other._dataVersion) {
    CopyPairs(other._dict, _dict);
    RebuildOrder();
}

ModelDataUpdates& ModelDataUpdates::operator=(const ModelDataUpdates& other) {
    if (this == &other) return *this;
    CopyPairs(other._dict, _dict);
    _dataGroupKey = other._dataGroupKey;
    _dataVersionKey = other._dataVersionKey;
    _dataVersion = other._dataVersion;
    RebuildOrder();
    MarkAllChanged();
    _versionChanged = true;
    _touched = 0;
    return *this;
}

void ModelDataUpdates::RebuildOrder() {
    _order.clear();
    // The index is built on the first key not found at the cursor: a copy
    // (a snapshot's bag) is read in order and never needs it. It is whole
    // when it holds every slot (keys are unique).
    _indexOf.clear();
    _cursor = 0;
    _order.reserve(_dict.size());
    for (auto it = _dict.begin(); it != _dict.end(); ++it) _order.push_back(Slot{it, it->first.data(), it->first.size(), {}});
}

std::size_t ModelDataUpdates::Locate(const std::string& key) {
    const std::size_t at = AtCursor(key);
    if (at != NotHeld) return at;
    if (_indexOf.size() != _order.size()) {
        _indexOf.clear();
        _indexOf.reserve(_order.size());
        for (std::size_t slot = 0; slot < _order.size(); ++slot)
            _indexOf.emplace(std::string_view(_order[slot].key, _order[slot].size), slot);
    }
    auto found = _indexOf.find(std::string_view(key));
    if (found == _indexOf.end()) return NotHeld;
    Passed(found->second);
    return found->second;
}

std::size_t ModelDataUpdates::Append(const std::string& key) {
    auto inserted = _dict.insert(key, DataValue()).first;
    const std::size_t at = _order.size();
    _order.push_back(Slot{inserted, inserted->first.data(), inserted->first.size(), {}});
    // Kept whole only when it was (else the next miss builds it).
    if (_indexOf.size() == at) _indexOf.emplace(std::string_view(inserted->first), at);
    return at;
}

template <typename Same, typename Assign>
bool ModelDataUpdates::Store(const std::string& key, const Same& same, const Assign& assign) {
    ++_touched;
    const std::size_t at = Locate(key);
    if (at == NotHeld) {
        // The cursor stays: the keys after a new one still follow the held order.
        const std::size_t added = Append(key);
        assign(_order[added].entry->second);
        if (!_allChanged) _changed.push_back(added);
        return true;
    }
    auto it = _order[at].entry;
    if (same(it->second)) return false;
    assign(it->second);
    NoteChanged(at);
    return false;
}

template <typename V>
bool ModelDataUpdates::Put(const std::string& key, V&& value) {
    // A held value equal to the new one is neither copied nor moved.
    return Store(
        key, [&value](const DataValue& held) { return held == value; },
        [&value](DataValue& slot) { slot = std::forward<V>(value); });
}

bool ModelDataUpdates::AddTextElsewhere(const std::string& key, std::string_view text) {
    return Store(
        key,
        [text](const DataValue& held) {
            const std::string* heldText = held.AsText();
            return heldText != nullptr && *heldText == text;
        },
        [text](DataValue& slot) { slot.SetText(text); });
}

bool ModelDataUpdates::Add(const std::string& key, DataValue&& value) { return Put(key, std::move(value)); }
bool ModelDataUpdates::Add(const std::string& key, const DataValue& value) { return Put(key, value); }

bool ModelDataUpdates::Add(SimpleDataKey key, DataValue&& value) {
    return Put(DataKeysHelper::SimpleKeyToString(key), std::move(value));
}
bool ModelDataUpdates::Add(SimpleDataKey key, const DataValue& value) {
    return Put(DataKeysHelper::SimpleKeyToString(key), value);
}

void ModelDataUpdates::VerifyDataUpdates() const {
    for (const auto& [key, value] : _dict)
        if (value.IsMissing())
            BraskLogger::LogError("Update " + key + " you are trying to verify is deprecated or corrupted");
}

template <typename T, typename Parse>
T ModelDataUpdates::Get(const std::string& key, T defaultValue, bool logErrorIfDefaultUsed, Parse parse) const {
    auto it = _dict.find(key);
    if (it != _dict.end()) {
        T value{};
        const std::string* text = it->second.AsText();
        if (text ? parse(*text, value) : parse(it->second.ToText(), value)) return value;
    }
    if (logErrorIfDefaultUsed)
        BraskLogger::LogError("Failed to retrieve value for " + key + " from dictionary. " +
                              TextFormat::Format("Default value {0} is used", DefaultText(defaultValue)));
    return defaultValue;
}

bool ModelDataUpdates::GetBool(const std::string& key, bool defaultValue, bool logErrorIfDefaultUsed) const {
    return Get(key, defaultValue, logErrorIfDefaultUsed, SavedText::TryParseBool);
}
bool ModelDataUpdates::GetBool(SimpleDataKey key, bool defaultValue, bool logErrorIfDefaultUsed) const {
    return GetBool(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

std::int32_t ModelDataUpdates::GetInt(const std::string& key, std::int32_t defaultValue,
                                      bool logErrorIfDefaultUsed) const {
    return Get(key, defaultValue, logErrorIfDefaultUsed, SavedText::TryParseInt);
}
std::int32_t ModelDataUpdates::GetInt(SimpleDataKey key, std::int32_t defaultValue, bool logErrorIfDefaultUsed) const {
    return GetInt(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

std::int64_t ModelDataUpdates::GetLong(const std::string& key, std::int64_t defaultValue,
                                       bool logErrorIfDefaultUsed) const {
    return Get(key, defaultValue, logErrorIfDefaultUsed, SavedText::TryParseLong);
}
std::int64_t ModelDataUpdates::GetLong(SimpleDataKey key, std::int64_t defaultValue, bool logErrorIfDefaultUsed) const {
    return GetLong(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

float ModelDataUpdates::GetFloat(const std::string& key, float defaultValue, bool logErrorIfDefaultUsed) const {
    return Get(key, defaultValue, logErrorIfDefaultUsed, SavedText::TryParseFloat);
}
float ModelDataUpdates::GetFloat(SimpleDataKey key, float defaultValue, bool logErrorIfDefaultUsed) const {
    return GetFloat(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

std::string ModelDataUpdates::GetString(const std::string& key, const std::string& defaultValue,
                                        bool logErrorIfDefaultUsed) const {
    auto it = _dict.find(key);
    if (it != _dict.end()) {
        const std::string* text = it->second.AsText();
        return text ? *text : it->second.ToText();
    }
    if (logErrorIfDefaultUsed)
        BraskLogger::LogError("Failed to retrieve value for " + key + " from dictionary. Default value " +
                              defaultValue + " is used");
    return defaultValue;
}
std::string ModelDataUpdates::GetString(SimpleDataKey key, const std::string& defaultValue,
                                        bool logErrorIfDefaultUsed) const {
    return GetString(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

}  // namespace Brask
