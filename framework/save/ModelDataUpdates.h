#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/DataValue.h"
#include "framework/save/IModelDataUpdates.h"
#include "framework/save/SavedEntryHint.h"
#include "platform/core/FlatIndex.h"

namespace Brask {

// One data group's values with its version: what a model hands to the save
// and gets back from it. A value type; copies are independent.
//
// Copies share the values until one of them changes a value (copy on write):
// a save snapshot copies every model's bag, and only the few that change
// again before the snapshot goes pay for a copy of their values.
//
// It also knows what changed since the saver last took the changes: a new key,
// a value that differs from the one held, a new version. A copy counts as all
// changed.
class ModelDataUpdates final : public IModelDataUpdates {
public:
    static constexpr std::string_view EmptyVersion = "0.0";

    ModelDataUpdates() : ModelDataUpdates(Brask::DataGroupKey::None, Version()) {}
    // A text that is not a version gives 0.0 (reported to the framework log).
    ModelDataUpdates(Brask::DataGroupKey group, std::string_view versionText);
    ModelDataUpdates(Brask::DataGroupKey group, Version version);
    ModelDataUpdates(const ModelDataUpdates& other);
    ModelDataUpdates& operator=(const ModelDataUpdates& other);
    // The moved-from bag is left empty.
    ModelDataUpdates(ModelDataUpdates&& other) noexcept;
    ModelDataUpdates& operator=(ModelDataUpdates&& other) noexcept;

    // "DataVersion_" + the group's name (its number for one that is no member).
    static std::string GetDataVersionSaveKey(Brask::DataGroupKey group);
    static Version ParseVersion(Brask::DataGroupKey group, std::string_view text);

    const Version& DataVersion() const override { return _dataVersion; }
    void SetDataVersion(Version version) {
        if (!(version == _dataVersion)) _versionChanged = true;
        _dataVersion = version;
    }
    const std::string& DataVersionKey() const override { return _dataVersionKey; }
    Brask::DataGroupKey DataGroupKey() const override { return _dataGroupKey; }

    // Adds the pair, or replaces the value of a present key in its place.
    // Answers whether the key is new.
    bool Add(const std::string& key, DataValue&& value);
    bool Add(const std::string& key, const DataValue& value);
    bool Add(SimpleDataKey key, DataValue&& value);
    bool Add(SimpleDataKey key, const DataValue& value);
    // The same for a text the caller keeps: an equal held text is no change
    // and nothing is copied.
    bool AddText(const std::string& key, std::string_view text) {
        const std::size_t at = AtCursor(key);
        if (at == NotHeld) return AddTextElsewhere(key, text);
        ++_touched;
        const DataValue& held = _body->order[at].entry->second;
        const std::string* heldText = held.AsText();
        if (heldText != nullptr && *heldText == text) return false;
        Own().order[at].entry->second.SetText(text);
        NoteChanged(at);
        return false;
    }
    // The same for a flag or number, with no DataValue made for it: a
    // gathering re-adds thousands, so the held key where the gathering stands
    // is checked here and only a miss or a change goes further.
    template <typename T>
        requires DataValue::IsHeldType<T>
    bool AddHeld(const std::string& key, T value) {
        const std::size_t at = AtCursor(key);
        if (at == NotHeld) return Add(key, DataValue(value));
        ++_touched;
        if (_body->order[at].entry->second.Equals(value)) return false;
        Own().order[at].entry->second.Set(value);
        NoteChanged(at);
        return false;
    }
    // Makes room for `count` values, so a bag that will hold them does not
    // grow while they come in (a model that knows its keys when loaded).
    void Reserve(std::size_t count);
    // Empties the values; everything counts as changed.
    void Clear() {
        // A shared body stays with its other holders.
        if (_body.use_count() == 1) {
            _body->dict.clear();
            _body->order.clear();
            _body->indexOf.Clear();
        } else {
            _body = EmptyBody();
        }
        _cursor = 0;
        MarkAllChanged();
    }

    // A gathering re-adds every value: one that equals the held value is no
    // change. EndGathering answers false when the gathering did not re-add
    // exactly the held keys (one left out or added twice): the caller then
    // clears and gathers afresh. It counts additions, so a key added twice in
    // a gathering that leaves another out goes unnoticed: the left-out value
    // then stays in the bag, as it stays in the store.
    // A gathering that re-adds the keys in the bag's order finds each one
    // without hashing, reading the held keys from one array.
    void BeginGathering() {
        _touched = 0;
        _cursor = 0;
    }
    bool EndGathering() const { return _touched == _body->dict.size(); }
    // Counts a held key as re-added with its value unchanged; false when absent.
    bool Touch(const std::string& key) {
        const std::size_t at = Locate(key);
        if (at == NotHeld) return false;
        ++_touched;
        return true;
    }

    // The entries in the map's order, by place: the saver's way through them.
    std::size_t SlotCount() const { return _body->order.size(); }
    const Pairs::value_type& EntryAt(std::size_t slot) const { return *_body->order[slot].entry; }
    // Where the store keeps the entry's value; the store fills it. Copies
    // sharing the values share the hints: they name the same entries, and a
    // hint is only the store's shortcut (a stale one is looked up).
    SavedEntryHint& HintAt(std::size_t slot) { return _body->order[slot].hint; }
    const SavedEntryHint& HintAt(std::size_t slot) const { return _body->order[slot].hint; }

    // The places of the changed entries since the last TakeChanges (every
    // place when AllChanged).
    bool AllChanged() const { return _allChanged; }
    std::span<const std::size_t> Changed() const { return {_changed.data(), _changedCount}; }
    bool VersionChanged() const { return _allChanged || _versionChanged; }
    void MarkAllChanged() {
        _allChanged = true;
        _changedCount = 0;
    }
    // The saver has stored the changes.
    void TakeChanges() {
        _allChanged = false;
        _versionChanged = false;
        _changedCount = 0;
    }
    std::size_t Count() const { return _body->dict.size(); }
    bool ContainsKey(const std::string& key) const { return _body->dict.contains(key); }
    // Whether another copy holds the same values (none was changed since).
    bool SharesValuesWith(const ModelDataUpdates& other) const { return _body == other._body; }

    // Reports every key without a value to the framework log; changes nothing.
    void VerifyDataUpdates() const;

    bool GetBool(const std::string& key, bool defaultValue, bool logErrorIfDefaultUsed = true) const override;
    bool GetBool(SimpleDataKey key, bool defaultValue, bool logErrorIfDefaultUsed = true) const override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue,
                        bool logErrorIfDefaultUsed = true) const override;
    std::int32_t GetInt(SimpleDataKey key, std::int32_t defaultValue, bool logErrorIfDefaultUsed = true) const override;
    std::int32_t GetCount(const std::string& key, std::int32_t defaultValue) const override;
    std::int32_t GetCount(SimpleDataKey key, std::int32_t defaultValue) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue,
                         bool logErrorIfDefaultUsed = true) const override;
    std::int64_t GetLong(SimpleDataKey key, std::int64_t defaultValue, bool logErrorIfDefaultUsed = true) const override;
    float GetFloat(const std::string& key, float defaultValue, bool logErrorIfDefaultUsed = true) const override;
    float GetFloat(SimpleDataKey key, float defaultValue, bool logErrorIfDefaultUsed = true) const override;
    // The stored text itself (an empty one included).
    std::string GetString(const std::string& key, const std::string& defaultValue,
                          bool logErrorIfDefaultUsed = true) const override;
    std::string GetString(SimpleDataKey key, const std::string& defaultValue,
                          bool logErrorIfDefaultUsed = true) const override;

    const Pairs& GetPairs() const override { return _body->dict; }
    Pairs::const_iterator begin() const { return _body->dict.begin(); }
    Pairs::const_iterator end() const { return _body->dict.end(); }

private:
    // `kind` names what `parse` takes, for the line a damaged value gets.
    template <typename T, typename Parse>
    T Get(const std::string& key, T defaultValue, bool logErrorIfDefaultUsed, Parse parse,
          std::string_view kind) const;

    template <typename V>
    bool Put(const std::string& key, V&& value);
    // Re-adds or adds the key: `same` tells an unchanged held value, `assign` sets a new one.
    template <typename Same, typename Assign>
    bool Store(const std::string& key, const Same& same, const Assign& assign);

    // The held entries in the map's order with where each key's bytes are,
    // so a gathering in that order compares keys from one array and never
    // walks the map's nodes; a key's bytes stay where the node put them.
    struct Slot {
        Pairs::iterator entry;
        const char* key = nullptr;
        std::size_t size = 0;
        SavedEntryHint hint;
    };
    // The values, shared by copies until one changes them.
    struct Body {
        Pairs dict;
        std::vector<Slot> order;
        // Slot numbers by key, built when first needed; it names keys of
        // `dict`, so it goes with it.
        Engine::FlatIndex<std::size_t> indexOf;
        // Keys whose saved text a reader could not take, said once a load.
        std::vector<std::string> reported;
    };
    // Logs once per key that its saved text cannot be read as `kind`.
    void ReportUnreadable(const std::string& key, const std::string& saved, std::string_view kind,
                          const std::string& fallback) const;
    // The one empty body every new or emptied bag starts from: making a bag
    // allocates nothing until it holds a value. Never changed (always shared).
    static const std::shared_ptr<Body>& EmptyBody();
    // The body for a change: a shared one is copied first (slots keep their
    // places, so a slot number stays valid across it).
    Body& Own() {
        if (_body.use_count() != 1) Unshare();
        return *_body;
    }
    void Unshare();
    static constexpr std::size_t NotHeld = static_cast<std::size_t>(-1);
    // AddText of a key not where the gathering stands.
    bool AddTextElsewhere(const std::string& key, std::string_view text);
    // Keys are a few dozen bytes: word compares beat a call into the library.
    static bool SameBytes(const char* a, const char* b, std::size_t size) {
        if (size >= 8) {
            std::size_t at = 0;
            for (; at + 8 <= size; at += 8)
                if (Word(a + at) != Word(b + at)) return false;
            // The last word overlaps the one before: those bytes are equal already.
            return at == size || Word(a + size - 8) == Word(b + size - 8);
        }
        for (std::size_t at = 0; at < size; ++at)
            if (a[at] != b[at]) return false;
        return true;
    }
    static std::size_t KeyHash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    static std::uint64_t Word(const char* bytes) {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    // The slot at the gathering's cursor when it holds the key (the cursor
    // then moves past it), else NotHeld.
    std::size_t AtCursor(const std::string& key) {
        const std::size_t at = _cursor;
        const std::vector<Slot>& order = _body->order;
        if (at >= order.size()) return NotHeld;
        const Slot& slot = order[at];
        if (slot.size != key.size() || !SameBytes(slot.key, key.data(), key.size())) return NotHeld;
        Passed(at);
        return at;
    }
    // The cursor moves past the slot. The slots are read in order, the nodes
    // and key bytes they point to are not: fetch those a few keys ahead so
    // the walk does not wait on each.
    void Passed(std::size_t at) {
        _cursor = at + 1;
        constexpr std::size_t Ahead = 16;
        const std::vector<Slot>& order = _body->order;
        if (at + Ahead < order.size()) {
            const Slot& later = order[at + Ahead];
            __builtin_prefetch(later.key);
            // The value's kind lies after its bytes, often on the next line.
            const DataValue& value = later.entry->second;
            __builtin_prefetch(&value);
            __builtin_prefetch(reinterpret_cast<const char*>(&value) + sizeof value - 1);
        }
        // A held text's bytes lie elsewhere again: fetched once its entry has come in.
        constexpr std::size_t TextAhead = 8;
        if (at + TextAhead < order.size())
            if (const std::string* text = order[at + TextAhead].entry->second.AsText()) __builtin_prefetch(text->data());
    }
    // A held entry's value changed. Inline while the list has room, which a
    // steady gathering's list has (taking the changes keeps the room).
    void NoteChanged(std::size_t at) {
        _body->order[at].hint.ValueChanged();
        if (_allChanged) return;
        if (_changedCount < _changed.size() && _changedCount < _body->dict.size()) {
            _changed[_changedCount++] = at;
            return;
        }
        ListChange(at);
    }
    // The list grown, or given up once longer than the map: changes that pile
    // up untaken make all changed.
    void ListChange(std::size_t at);
    // The key's slot, trying the gathering's cursor first, and the cursor
    // moved past it; NotHeld when absent.
    // `hash` gets the key's hash when the index was asked (else 0), so a
    // key found absent is hashed once for the lookup and the filing.
    std::size_t Locate(const std::string& key, std::size_t& hash);
    std::size_t Locate(const std::string& key) {
        std::size_t hash = 0;
        return Locate(key, hash);
    }
    std::size_t Append(const std::string& key, std::size_t hash);
    static void RebuildOrder(Body& body);

    std::shared_ptr<Body> _body;
    std::size_t _cursor = 0;  // the slot the gathering's next key is expected in
    // The changed places are its first _changedCount; the rest is room.
    std::vector<std::size_t> _changed;
    std::size_t _changedCount = 0;
    std::size_t _touched = 0;
    bool _allChanged = true;
    bool _versionChanged = true;
    Brask::DataGroupKey _dataGroupKey;
    std::string _dataVersionKey;
    Version _dataVersion;
};

}  // namespace Brask
