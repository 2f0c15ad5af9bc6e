#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>

#include "framework/save/DataByGroups.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/IModelDataUpdates.h"
#include "framework/save/LocalSaveCombined.h"
#include "framework/save/ModelDataUpdates.h"
#include "spine/saving/SavingModelData.h"

namespace Tundralis {

// Moves values between bags of one data group and the local save store.
class LocalSaver {
public:
    // Opens the store under the current persistent data folder.
    LocalSaver();

    // A bag with the stored version (0.0 when absent) and, in key order, every
    // stored value that is present and not empty.
    Brask::ModelDataUpdates Load(Brask::DataGroupKey group, std::span<const std::string> keys) const;
    Brask::ModelDataUpdates Load(Brask::DataGroupKey group, std::span<const std::string> keys,
                                 std::span<const std::string> moreKeys) const;
    // Stores every present value and the version; a missing value is reported
    // and skipped. With writeOnDisk the whole file is written (throws on failure).
    void Save(const Brask::IModelDataUpdates& values, bool writeOnDisk);
    // Stores what changed in the bag since its changes were last taken (every
    // value when all changed), then takes them. No file write.
    void SaveChanges(Brask::ModelDataUpdates& bag);
    // Every bag in map order, then one file write; the first failure is raised.
    void SaveAll(const Brask::DataByGroups::Map& map) { SaveAllInternal(map); }
    void SaveAllInternal(const Brask::DataByGroups::Map& map);
    // Replaces the whole store with the snapshot's groups and writes the file
    // once. On failure the store's previous values come back in memory (the
    // file keeps the previous save) and the failure is raised.
    void ReplaceAll(const Brask::DataByGroups::Map& map);
    // Empties the store in memory (the file keeps its content until the next
    // write) and deletes every player-preferences entry.
    void DeleteSave();
    void WriteOnDisk();
    // The same write handed over at the store's next change, write or flush.
    void WriteOnDiskSoon() { _localSave->WriteOnDiskSoon(); }
    // Set when the store was emptied or replaced: every bag is then stored
    // whole at the next save-all. Taking it clears it.
    bool TakeStoreEverything() { return std::exchange(_storeEverything, false); }
    // One bag per data group, read back from the store: simple keys, then the
    // group's registered composite keys.
    Brask::DataByGroups ExtractSave(const SavingModelData::KeysByGroup& compositeKeysByGroup) const;
    // Empties `to`, copies every pair of `from` into it in order, writes `to`.
    static void Transfer(Brask::LocalSaveCombined& from, Brask::ILocalSave& to);

    Brask::LocalSaveCombined& Store() { return *_localSave; }
    const Brask::LocalSaveCombined& Store() const { return *_localSave; }

private:
    void Add(Brask::ModelDataUpdates& bag, std::span<const std::string> keys) const;
    void StoreValue(Brask::DataGroupKey group, const std::string& key, const Brask::DataValue& value);
    void StoreSlot(Brask::ModelDataUpdates& bag, std::size_t slot);

    std::unique_ptr<Brask::LocalSaveCombined> _localSave;
    std::string _text;  // a number's or flag's text on its way to the store
    bool _storeEverything = false;
};

}  // namespace Tundralis
