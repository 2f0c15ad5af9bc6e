#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/EntryIndex.h"
#include "framework/save/FieldJson.h"
#include "framework/save/ILocalSave.h"
#include "framework/save/SavedEntryHint.h"
#include "framework/save/SerializableData.h"
#include "framework/save/SerializedPairsCache.h"
#include "framework/save/ShortBytes.h"

namespace Brask {

// The game's local save: every value in one map, persisted as
// <persistent data folder>/Save/CombinedSave.txt. A write goes (on the file
// writer's thread) to ".tmp" (flushed to the disk), the old file is kept
// as ".bak" (a second name of it), then ".tmp" replaces the main file; the
// backup before is kept as ".spare", which the next write goes over. On
// construction an unreadable main file is copied to ".corrupt" and the save
// is restored from ".tmp", else ".bak", else it starts empty; each step
// logs its "[LocalSaveCombined] ..." error.
// The group argument of every operation is ignored.
class LocalSaveCombined final : public ILocalSave {
public:
    static constexpr std::string_view TmpFileSuffix = ".tmp";
    static constexpr std::string_view BakFileSuffix = ".bak";
    static constexpr std::string_view CorruptFileSuffix = ".corrupt";
    static constexpr std::string_view SaveDirectoryName = "Save";
    static constexpr std::string_view SaveFileName = "CombinedSave.txt";

    // Creates the save folder when missing (throws Engine::IOException when
    // it cannot) and loads the file with recovery.
    LocalSaveCombined();
    // A write still to be handed over goes to the file writer first.
    ~LocalSaveCombined() override;
    LocalSaveCombined(const LocalSaveCombined&) = delete;
    LocalSaveCombined& operator=(const LocalSaveCombined&) = delete;

    // A value that is not valid UTF-8 (or a key that is not) is refused and
    // logged with the key only: values may be account tokens.
    void SetString(DataGroupKey dataGroupKey, const std::string& key, const std::string& value) override;
    // The same for a value stored again and again: `hint` remembers its
    // entry, so the next time needs no lookup (a stale hint is looked up).
    void SetString(const std::string& key, const std::string& value, SavedEntryHint& hint);
    // The same for a number's or flag's invariant text, ASCII by making:
    // stored without the UTF-8 check.
    void SetNumberText(const std::string& key, const std::string& text);
    // The text is copied only when it differs from the stored one.
    void SetNumberText(const std::string& key, std::string_view text, SavedEntryHint& hint);
    std::string GetString(DataGroupKey dataGroupKey, const std::string& key,
                          const std::string& defaultValue) const override;
    // Whether the value last stored (or found equal) through `hint` is still
    // the stored one: nothing changed its entry since, by any way in. A saver
    // holding the same value may then skip storing it.
    bool HoldsHinted(const SavedEntryHint& hint) const {
        return hint.stamp != 0 && hint.generation == _generation && hint.number < _stamps.size() &&
               _stamps[hint.number] == hint.stamp;
    }
    // Fetches the hinted entry's value bytes into the cache, for a saver
    // about to store it again; a stale hint fetches nothing.
    void PrefetchHinted(const SavedEntryHint& hint) const {
        if (hint.entry == nullptr || hint.generation != _generation) return;
        __builtin_prefetch(static_cast<const SerializedPairsCache::Dict::value_type*>(hint.entry)->second.data());
    }
    // Hands the whole document to the engine's file writer and returns: the
    // frame never waits for the disk. The writer goes through ".tmp" (flushed),
    // keeps the old file as ".bak" (a failed backup is logged and the write goes
    // on) and renames; a folder in the way is moved aside as ".corrupt". A
    // failed write is logged by the writer; the next write retries.
    void WriteOnDisk() override;
    void WriteOnDisk(DataGroupKey dataGroupKey) override;
    // The same document handed over a little later: at FlushPendingWrite (the
    // saving coordinator's next frame), or before anything else changes or
    // writes this store, before it goes and before another store opens. The
    // writes reach the writer in the same order with the same bytes; a frame
    // that stored hundreds of new values leaves their first serialising to
    // the next one.
    void WriteOnDiskSoon();
    // Hands a waiting document over, after storing the changes still to come.
    void FlushPendingWrite() {
        if (_writePending || _changes != nullptr) HandPending();
    }
    bool HasPendingWrite() const { return _writePending; }
    // Whether the file writer holds a write of this store not finished yet.
    bool IsWriting() const;
    // Why the last finished write of the save file failed, or empty when it
    // succeeded.
    std::string LastWriteFailure() const;
    // Values that come to the store a little later: a periodic save-all
    // gathers on one frame and stores on the next. `store(context)` stores
    // them (it may ask for WriteOnDiskSoon); it runs at StorePendingChanges,
    // or before anything reads, changes, writes, empties or replaces this
    // store and before another store opens, so every reader and every
    // document sees them where they would have been. The owner stores them
    // before the store goes (its end drops them).
    using PendingChanges = void (*)(void* context);
    void StoreChangesSoon(PendingChanges store, void* context);
    void StorePendingChanges() const {
        if (_changes != nullptr) RunPendingChanges();
    }
    bool HasPendingChanges() const { return _changes != nullptr; }
    // Writes and waits for the disk; throws Engine::IOException when the
    // write failed (the files then hold the previous save).
    void WriteOnDiskAndWait();
    // Forgets every value in memory; the file keeps them until the next write.
    void DeleteAll() override;
    // Room for `entries` values in the map, its entry numbers and the
    // document's pieces: a save that brings that many new keys does not grow them.
    void Reserve(std::size_t entries);

    const SerializableData& RawData() const {
        StorePendingChanges();
        return _data;
    }
    // Which state of the map its entries belong to: while it stays the same,
    // every entry stays where it is and the map only grows at its end.
    std::uint64_t Generation() const {
        StorePendingChanges();
        return _generation;
    }
    // Replaces every value in memory (the file keeps them until the next write).
    void ReplaceData(Engine::OrderedMap<std::string, std::string> dict);

    const std::filesystem::path& GetSavePath() const { return _saveFilePath; }
    std::filesystem::path GetSaveDirectory() const { return _saveFilePath.parent_path(); }

private:
    void HandPendingWrite();
    // The changes to come, then the waiting document.
    void HandPending();
    // Takes the changes to come and stores them (through their owner, which
    // reaches this store as its own).
    void RunPendingChanges() const;
    void Unlist() const;
    // Every store with a write or changes still to come (frame thread only).
    static std::vector<LocalSaveCombined*>& PendingStores();
    bool LoadFromDisk();
    static bool TryReadSaveFile(const std::filesystem::path& path, SerializableData& data);
    void PreserveCorruptFile();
    std::filesystem::path WithSuffix(std::string_view suffix) const;

    // The map changed other than by SetString: nothing known is kept, and
    // every hint given out goes stale.
    void Forget();
    // Stores the value; its entry, or null when refused (logged).
    SerializedPairsCache::Dict::value_type* Put(const std::string& key, std::string_view value,
                                                bool checkValue = true);
    // Inline: a save-all stores each changed value through it, and its
    // usual path (a hinted entry of this generation, nothing waiting) is a
    // compare and a copy, cheaper than the call's saved registers.
    void SetHinted(const std::string& key, std::string_view value, SavedEntryHint& hint, bool checkValue);
    // SetHinted's rare paths, out of line: something waiting is handed over
    // first, an entry not hinted yet is looked up.
    [[gnu::noinline]] void SetHintedElsewhere(const std::string& key, std::string_view value, SavedEntryHint& hint,
                                              bool checkValue);
    // A value refused for broken UTF-8: logged, the store keeps the old one.
    [[gnu::noinline]] static void RefuseHinted(const std::string& key, SavedEntryHint& hint);
    // The entry's number for change stamps, given on first asking.
    std::uint32_t NumberOf(const SerializedPairsCache::Dict::value_type& entry);
    // An entry's value changed: a hint's stamp of it goes stale.
    void Restamp(const SerializedPairsCache::Dict::value_type& entry);

    SerializableData _data;
    // The document's text of the last write, so the next one serialises only
    // what changed.
    SerializedPairsCache _pieces;
    // Where the next key set is expected: writers store a group's keys in
    // the store's order, and a match skips the hashing.
    SerializedPairsCache::Dict::iterator _next;
    bool _nextValid = false;
    // Which state of the map hints belong to: unique over every store of the process.
    std::uint64_t _generation = 0;
    // Per numbered entry the stamp of its last change (numbers are handed
    // out to hinted entries); stamps never repeat within a generation.
    EntryIndex _numbers;
    std::vector<std::uint64_t> _stamps;
    std::uint64_t _lastStamp = 0;
    std::filesystem::path _saveFilePath;
    std::size_t _target = 0;  // the file writer's id of the save file
    bool _writePending = false;
    // Changes still to come and their owner (see StoreChangesSoon); taken
    // when they run, so a const reader can let them in.
    mutable PendingChanges _changes = nullptr;
    mutable void* _changesContext = nullptr;
};

[[gnu::always_inline]] inline void LocalSaveCombined::SetHinted(const std::string& key, std::string_view value,
                                                                SavedEntryHint& hint, bool checkValue) {
    if (_writePending || _changes != nullptr || hint.entry == nullptr || hint.generation != _generation) {
        SetHintedElsewhere(key, value, hint, checkValue);
        return;
    }
    // Entries stay where they are until the map is emptied or replaced, which
    // moves the generation on: the hinted entry is this key's.
    std::string& held = static_cast<SerializedPairsCache::Dict::value_type*>(hint.entry)->second;
    const bool sameSize = held.size() == value.size();
    if (sameSize && ShortBytes::Equal(held.data(), value.data(), value.size())) {
        hint.stamp = _stamps[hint.number];
        return;
    }
    if (checkValue && !FieldJson::IsValidUtf8(value)) {
        RefuseHinted(key, hint);
        return;
    }
    // A changed number or record mostly keeps its length: then it is one
    // copy (the value never lies inside the stored text).
    if (sameSize) ShortBytes::Copy(held.data(), value.data(), value.size());
    else held.assign(value.data(), value.size());
    _pieces.Changed(*static_cast<SerializedPairsCache::Dict::value_type*>(hint.entry), hint.pair, hint.pieceEpoch);
    hint.stamp = _stamps[hint.number] = ++_lastStamp;
}

inline void LocalSaveCombined::SetNumberText(const std::string& key, std::string_view text, SavedEntryHint& hint) {
    SetHinted(key, text, hint, false);
}

inline void LocalSaveCombined::SetString(const std::string& key, const std::string& value, SavedEntryHint& hint) {
    SetHinted(key, value, hint, true);
}

}  // namespace Brask
