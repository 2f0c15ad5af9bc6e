/*
 * Fills and reads one group's bag of saved values and records which of them changed. A write goes
 * through Locate to a slot number, compares the held value first, and only on a difference takes a
 * private body through Own and lists the slot as changed. The typed getters share one path that
 * parses the held value and falls back to the caller's default. The cursor, index and slot order
 * are shortcuts over the map, so they must stay in step with it. BeginGathering resets the cursor
 * and the count of additions before a round of writes.
 */
#include "framework/save/ModelDataUpdates.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/FieldJson.h"
#include "framework/save/SavedText.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"

namespace Brask {

namespace {

// One overload for each type Get is used with; the text appears only in log lines about a default.
// A new kind of getter needs an overload here too.
std::string DefaultText(bool value) { return SavedText::FromBool(value); }
std::string DefaultText(std::int32_t value) { return std::to_string(value); }
std::string DefaultText(std::int64_t value) { return std::to_string(value); }
std::string DefaultText(float value) { return SavedText::FromFloat(value); }

template <typename T>
constexpr std::string_view KindName() {
    // The last branch takes every type not named before it, so a new kind needs its own branch or
    // its log line will say "a float".
    if constexpr (std::is_same_v<T, bool>) return "a flag";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "an int";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "a long";
    else return "a float";
}

}  // namespace

ModelDataUpdates::ModelDataUpdates(Brask::DataGroupKey group, std::string_view versionText)
    : ModelDataUpdates(group, ParseVersion(group, versionText)) {}

ModelDataUpdates::ModelDataUpdates(Brask::DataGroupKey group, Version version)
    : _body(EmptyBody()), _dataGroupKey(group), _dataVersionKey(GetDataVersionSaveKey(group)), _dataVersion(version) {}

std::string ModelDataUpdates::GetDataVersionSaveKey(Brask::DataGroupKey group) {
    return DataKeysHelper::DataVersionKey(group);
}

// On failure a fresh Version is returned rather than the local one, so whatever TryParse may have
// written to it does not get out.
Version ModelDataUpdates::ParseVersion(Brask::DataGroupKey group, std::string_view text) {
    Version version;
    if (Version::TryParse(text, version)) return version;
    BraskLogger::LogError(TextFormat::Format("Failed to parse data version {0} for {1}.", text, ToString(group)));
    return Version();
}

// The static pointer holds a reference of its own, so a bag on this body sees a use count of at
// least 2. Own() therefore copies before the first write, and Clear() swaps the body instead of
// emptying it in place.
const std::shared_ptr<ModelDataUpdates::Body>& ModelDataUpdates::EmptyBody() {
    // Outlives every bag that shares it: each holds its own reference.
    static const std::shared_ptr<Body> empty = std::make_shared<Body>();
    return empty;
}

// The change list, cursor and count are left to their member defaults, so the copy starts as all
// changed with an empty list, whatever state the source was in.
ModelDataUpdates::ModelDataUpdates(const ModelDataUpdates& other)
    : _body(other._body),
      _dataGroupKey(other._dataGroupKey),
      _dataVersionKey(other._dataVersionKey),
      _dataVersion(other._dataVersion) {}

ModelDataUpdates& ModelDataUpdates::operator=(const ModelDataUpdates& other) {
    if (this == &other) return *this;
    _body = other._body;
    _dataGroupKey = other._dataGroupKey;
    _dataVersionKey = other._dataVersionKey;
    _dataVersion = other._dataVersion;
    // The old cursor and listed places are slot numbers of the body just let go, so they mean
    // nothing for the new one.
    _cursor = 0;
    MarkAllChanged();
    _versionChanged = true;
    _touched = 0;
    return *this;
}

// The source gets the empty body rather than a null pointer, because the methods use _body without
// a check. The change state moves along with the values: a bag with two listed changes arrives
// with the same two, while a copy would count as all changed.
ModelDataUpdates::ModelDataUpdates(ModelDataUpdates&& other) noexcept
    : _body(std::exchange(other._body, EmptyBody())),
      _cursor(std::exchange(other._cursor, 0)),
      _changed(std::move(other._changed)),
      _changedCount(std::exchange(other._changedCount, 0)),
      _touched(std::exchange(other._touched, 0)),
      _allChanged(other._allChanged),
      _versionChanged(other._versionChanged),
      _dataGroupKey(other._dataGroupKey),
      _dataVersionKey(std::move(other._dataVersionKey)),
      _dataVersion(other._dataVersion) {
    other._changed.clear();
    other.MarkAllChanged();
}

ModelDataUpdates& ModelDataUpdates::operator=(ModelDataUpdates&& other) noexcept {
    // Without this check a self-move would run the clean-up of `other` below on this very bag and
    // lose its change list.
    if (this == &other) return *this;
    _body = std::exchange(other._body, EmptyBody());
    _cursor = std::exchange(other._cursor, 0);
    _changed = std::move(other._changed);
    _changedCount = std::exchange(other._changedCount, 0);
    _touched = std::exchange(other._touched, 0);
    _allChanged = other._allChanged;
    _versionChanged = other._versionChanged;
    _dataGroupKey = other._dataGroupKey;
    _dataVersionKey = std::move(other._dataVersionKey);
    _dataVersion = other._dataVersion;
    other._changed.clear();
    other.MarkAllChanged();
    return *this;
}

// The reporting list and the index are not carried over: the copy builds its index at its first
// miss and may report an unreadable key again.
void ModelDataUpdates::Unshare() {
    // The copy sizes its map's index once instead of regrowing it; the hints
    // name the same store entries, so they come along.
    auto copy = std::make_shared<Body>();
    copy->dict.reserve(_body->dict.size());
    for (const auto& [key, value] : _body->dict) copy->dict.insert(key, value);
    // Slots hold iterators and key pointers into their own map, so they are made anew for the
    // copy. Filling the map in the old one's order puts each key at its old slot number, which the
    // hint copy below and the slot numbers held by callers depend on.
    RebuildOrder(*copy);
    const std::vector<Slot>& from = _body->order;
    for (std::size_t slot = 0; slot < from.size(); ++slot) copy->order[slot].hint = from[slot].hint;
    _body = std::move(copy);
}

// A slot is listed once per change, not once per entry, so it can appear twice. With 3 entries
// held, three changes are listed and a fourth, even to the same entry, finds the count at 3 and
// turns the whole bag to all changed.
void ModelDataUpdates::ListChange(std::size_t at) {
    if (_changedCount >= _body->dict.size()) {
        MarkAllChanged();
        return;
    }
    // The vector's size is its room and _changedCount the used part, so it grows by resize: 0 to
    // 16, then 32, then 64. TakeChanges resets only the count, and the room is used again.
    if (_changedCount == _changed.size()) _changed.resize(std::max<std::size_t>(16, 2 * _changed.size()));
    _changed[_changedCount++] = at;
}

void ModelDataUpdates::Reserve(std::size_t count) {
    // The capacity of `order` stands for all three containers. Returning here also keeps a bag
    // that needs no more room on its shared body, since Own() below would copy it.
    if (count <= _body->order.capacity()) return;
    Body& body = Own();
    body.dict.reserve(count);
    body.order.reserve(count);
    body.indexOf.Reserve(count);
}

void ModelDataUpdates::RebuildOrder(Body& body) {
    body.order.clear();
    // The index is built on the first key not found at the cursor: a bag
    // read in order never needs it. It is whole when it holds every slot
    // (keys are unique).
    body.indexOf.Clear();
    body.order.reserve(body.dict.size());
    for (auto it = body.dict.begin(); it != body.dict.end(); ++it)
        body.order.push_back(Slot{it, it->first.data(), it->first.size(), {}});
}

// A hit in the index moves the cursor too, so a gathering that skips a key falls back into step.
// With A, B, C, D held and B expected, C misses the cursor, is found at slot 2 and sets the cursor
// to 3; D then matches without hashing. `hash` is written only when the cursor misses.
std::size_t ModelDataUpdates::Locate(const std::string& key, std::size_t& hash) {
    const std::size_t at = AtCursor(key);
    if (at != NotHeld) return at;
    // The index is a cache of the shared values, so it is built in place.
    Body& body = *_body;
    // Equal sizes are enough to tell a whole index, because keys are added one by one but removed
    // only all together, by Clear(), which empties the index as well.
    if (body.indexOf.Size() != body.order.size()) {
        body.indexOf.Clear();
        body.indexOf.Reserve(body.order.size());
        for (std::size_t slot = 0; slot < body.order.size(); ++slot)
            body.indexOf.Insert(KeyHash(std::string_view(body.order[slot].key, body.order[slot].size)), slot);
    }
    const std::vector<Slot>& order = body.order;
    hash = KeyHash(key);
    // Different keys can share a hash, so a candidate counts only when its length and bytes match.
    const std::size_t* found = body.indexOf.Find(hash, [&order, &key](std::size_t slot) {
        return order[slot].size == key.size() && SameBytes(order[slot].key, key.data(), key.size());
    });
    if (found == nullptr) return NotHeld;
    Passed(*found);
    return *found;
}

// The key must be absent, as Store has just found through Locate. The new slot goes to the end of
// `order`, and Own() may replace the body, so references into the old one must not be used
// afterwards.
std::size_t ModelDataUpdates::Append(const std::string& key, std::size_t hash) {
    // When this copies a shared body, the index that Locate has just built stays with the old one.
    Body& body = Own();
    // The key is hashed once: its lookup's hash files it in the map too.
    if (hash == 0) hash = KeyHash(key);
    // Only the map is given 1 in place of a hash of 0; the index keeps the plain hash, since
    // Locate searches it with that.
    auto inserted = body.dict.insert_hashed(key, DataValue(), hash == 0 ? 1 : hash).first;
    const std::size_t at = body.order.size();
    body.order.push_back(Slot{inserted, inserted->first.data(), inserted->first.size(), {}});
    // Kept whole only when it was (else the next miss builds it).
    if (body.indexOf.Size() == at) body.indexOf.Insert(hash, at);
    return at;
}

template <typename Same, typename Assign>
bool ModelDataUpdates::Store(const std::string& key, const Same& same, const Assign& assign) {
    // Counted before the outcome is known, because EndGathering compares this with the number of
    // entries and an unchanged value counts as re-added too.
    ++_touched;
    std::size_t hash = 0;
    const std::size_t at = Locate(key, hash);
    if (at == NotHeld) {
        // The cursor stays: the keys after a new one still follow the held order.
        const std::size_t added = Append(key, hash);
        assign(_body->order[added].entry->second);
        // The key is already in the map here, so the limit in ListChange includes it. Its hint is
        // new and needs no ValueChanged call.
        if (!_allChanged) ListChange(added);
        return true;
    }
    // Compared on the shared body, before Own(), so re-adding equal values never costs a copy of
    // them.
    if (same(_body->order[at].entry->second)) return false;
    // `at` was found in the body before a possible copy and is still right after it, because a
    // copy keeps slot numbers. The false below means the key was already held, not that nothing
    // changed.
    assign(Own().order[at].entry->second);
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
            // A held value that is not a text counts as different even if it would print the same,
            // so the entry then becomes a text.
            const std::string* heldText = held.AsText();
            return heldText != nullptr && *heldText == text;
        },
        [text](DataValue& slot) { slot.SetText(text); });
}

bool ModelDataUpdates::Add(const std::string& key, DataValue&& value) { return Put(key, std::move(value)); }
bool ModelDataUpdates::Add(const std::string& key, const DataValue& value) { return Put(key, value); }

// The key is turned into its text first, so a value added this way and one added under that same
// text share one entry.
bool ModelDataUpdates::Add(SimpleDataKey key, DataValue&& value) {
    return Put(DataKeysHelper::SimpleKeyToString(key), std::move(value));
}
bool ModelDataUpdates::Add(SimpleDataKey key, const DataValue& value) {
    return Put(DataKeysHelper::SimpleKeyToString(key), value);
}

void ModelDataUpdates::VerifyDataUpdates() const {
    for (const auto& [key, value] : _body->dict)
        if (value.IsMissing())
            BraskLogger::LogError("Update " + key + " you are trying to verify is deprecated or corrupted");
}

// A held value that is not a text is parsed from its ToText form, which lets a getter read a value
// added as another type when the text fits. `value` is returned only after a successful parse.
template <typename T, typename Parse>
T ModelDataUpdates::Get(const std::string& key, T defaultValue, bool logErrorIfDefaultUsed, Parse parse,
                        std::string_view kind) const {
    auto it = _body->dict.find(key);
    if (it != _body->dict.end()) {
        T value{};
        const std::string* text = it->second.AsText();
        if (text ? parse(*text, value) : parse(it->second.ToText(), value)) return value;
        // A value is there but damaged: the default holds, but not without a word.
        if (text != nullptr) ReportUnreadable(key, *text, kind, DefaultText(defaultValue));
    }
    // Reached both for an absent key and for a held value that did not parse. An unreadable text
    // can thus give two lines: the warning once, and this error at each read that asks for it.
    if (logErrorIfDefaultUsed)
        BraskLogger::LogError("Failed to retrieve value for " + key + " from dictionary. " +
                              TextFormat::Format("Default value {0} is used", DefaultText(defaultValue)));
    return defaultValue;
}

void ModelDataUpdates::ReportUnreadable(const std::string& key, const std::string& saved, std::string_view kind,
                                        const std::string& fallback) const {
    // The list lives in the body, so copies that share values share it and one copy's report
    // silences the others. Get comes here only for a key it found, so the shared empty body never
    // gets an entry. The check is by key alone: a later read as another kind stays silent as well.
    std::vector<std::string>& reported = _body->reported;
    if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
    reported.push_back(key);
    std::string quoted;
    // Only a prefix of the saved text is quoted, so a long damaged value does not flood the log.
    FieldJson::AppendString(quoted, Engine::UntrustedJson::Prefix(saved, Engine::UntrustedJson::QuoteBytes));
    Engine::Log::Warning("Saved value of " + FieldJson::Sanitized(key) + " cannot be read as " + std::string(kind) +
                         ": " + quoted + "; the default " + fallback + " is used");
}

bool ModelDataUpdates::GetBool(const std::string& key, bool defaultValue, bool logErrorIfDefaultUsed) const {
    return Get(key, defaultValue, logErrorIfDefaultUsed, SavedText::TryParseBool, KindName<bool>());
}
bool ModelDataUpdates::GetBool(SimpleDataKey key, bool defaultValue, bool logErrorIfDefaultUsed) const {
    return GetBool(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

std::int32_t ModelDataUpdates::GetInt(const std::string& key, std::int32_t defaultValue,
                                      bool logErrorIfDefaultUsed) const {
    return Get(key, defaultValue, logErrorIfDefaultUsed, SavedText::TryParseInt, KindName<std::int32_t>());
}
std::int32_t ModelDataUpdates::GetInt(SimpleDataKey key, std::int32_t defaultValue, bool logErrorIfDefaultUsed) const {
    return GetInt(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

std::int32_t ModelDataUpdates::GetCount(const std::string& key, std::int32_t defaultValue) const {
    // A negative number parses but is refused, so a saved "-3" is reported as unreadable and gives
    // the default. The default itself is not checked, and an absent key is not logged.
    const auto fromZero = [](const std::string& text, std::int32_t& value) {
        return SavedText::TryParseInt(text, value) && value >= 0;
    };
    return Get(key, defaultValue, false, fromZero, "a whole number from 0 on");
}
std::int32_t ModelDataUpdates::GetCount(SimpleDataKey key, std::int32_t defaultValue) const {
    return GetCount(DataKeysHelper::SimpleKeyToString(key), defaultValue);
}

std::int64_t ModelDataUpdates::GetLong(const std::string& key, std::int64_t defaultValue,
                                       bool logErrorIfDefaultUsed) const {
    return Get(key, defaultValue, logErrorIfDefaultUsed, SavedText::TryParseLong, KindName<std::int64_t>());
}
std::int64_t ModelDataUpdates::GetLong(SimpleDataKey key, std::int64_t defaultValue, bool logErrorIfDefaultUsed) const {
    return GetLong(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

float ModelDataUpdates::GetFloat(const std::string& key, float defaultValue, bool logErrorIfDefaultUsed) const {
    return Get(key, defaultValue, logErrorIfDefaultUsed, SavedText::TryParseFloat, KindName<float>());
}
float ModelDataUpdates::GetFloat(SimpleDataKey key, float defaultValue, bool logErrorIfDefaultUsed) const {
    return GetFloat(DataKeysHelper::SimpleKeyToString(key), defaultValue, logErrorIfDefaultUsed);
}

// Nothing is parsed here, so a held key always gives its own text and the default serves only an
// absent one.
std::string ModelDataUpdates::GetString(const std::string& key, const std::string& defaultValue,
                                        bool logErrorIfDefaultUsed) const {
    auto it = _body->dict.find(key);
    if (it != _body->dict.end()) {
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
