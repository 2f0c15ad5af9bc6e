#include "spine/saving/LocalSaver.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/save/DataKeysHelper.h"
#include "framework/save/SimpleDataKeyStorage.h"
#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"

namespace Tundralis {

LocalSaver::LocalSaver() : _localSave(std::make_unique<Brask::LocalSaveCombined>()) {}

void LocalSaver::Add(Brask::ModelDataUpdates& bag, std::span<const std::string> keys) const {
    for (const std::string& key : keys) {
        std::string value = _localSave->GetString(bag.DataGroupKey(), key, std::string());
        // Absent and empty values are not delivered: the model keeps its default.
        if (!value.empty()) bag.Add(key, Brask::DataValue(std::move(value)));
    }
}

Brask::ModelDataUpdates LocalSaver::Load(Brask::DataGroupKey group, std::span<const std::string> keys) const {
    return Load(group, keys, {});
}

Brask::ModelDataUpdates LocalSaver::Load(Brask::DataGroupKey group, std::span<const std::string> keys,
                                         std::span<const std::string> moreKeys) const {
    const std::string versionText =
        _localSave->GetString(group, Brask::ModelDataUpdates::GetDataVersionSaveKey(group),
                              std::string(Brask::ModelDataUpdates::EmptyVersion));
    Brask::ModelDataUpdates bag(group, versionText);
    Add(bag, keys);
    Add(bag, moreKeys);
    return bag;
}

void LocalSaver::StoreValue(Brask::DataGroupKey group, const std::string& key, const Brask::DataValue& value) {
    if (value.IsMissing()) {
        Engine::Log::Error("Update " + key + " you are trying to save is deprecated or corrupted");
        return;
    }
    if (const std::string* text = value.AsText()) {
        _localSave->SetString(group, key, *text);
        return;
    }
    // Numbers and flags become text in one reused buffer.
    _text.clear();
    value.AppendText(_text);
    _localSave->SetNumberText(key, _text);
}

void LocalSaver::Save(const Brask::IModelDataUpdates& values, bool writeOnDisk) {
    const Brask::DataGroupKey group = values.DataGroupKey();
    for (const auto& [key, value] : values.GetPairs()) StoreValue(group, key, value);
    _localSave->SetString(group, values.DataVersionKey(), values.DataVersion().ToString());
    if (writeOnDisk) _localSave->WriteOnDisk(group);
}

void LocalSaver::StoreSlot(Brask::ModelDataUpdates& bag, std::size_t slot) {
    // A value the store provably still holds needs neither its text nor a compare.
    if (_localSave->HoldsHinted(bag.HintAt(slot))) return;
    const auto& [key, value] = bag.EntryAt(slot);
    if (value.IsMissing()) {
        Engine::Log::Error("Update " + key + " you are trying to save is deprecated or corrupted");
        return;
    }
    if (const std::string* text = value.AsText()) {
        _localSave->SetString(key, *text, bag.HintAt(slot));
        return;
    }
    // Written on the stack and compared there: the store copies it only when it changed.
    char text[Brask::DataValue::MaxNumberText];
    const char* const end = value.PutNumberText(text);
    _localSave->SetNumberText(key, std::string_view(text, static_cast<std::size_t>(end - text)), bag.HintAt(slot));
}

namespace {
// The bag's and the store's entries lie anywhere and were last read long
// before (every bag is gathered before any is stored): both are fetched a
// few values ahead, the entries first, then (once they have come in) the
// texts they point to. A hint may be stale: a prefetch of it reads nothing.
constexpr std::size_t LocalSaverEntriesAhead = 12;
constexpr std::size_t LocalSaverTextsAhead = 6;
void LocalSaverFetchEntries(Brask::ModelDataUpdates& bag, std::size_t slot) {
    const auto& entry = bag.EntryAt(slot);
    __builtin_prefetch(&entry);
    // A value's kind is kept after its bytes and often lies on the next line:
    // both ends of it are fetched.
    __builtin_prefetch(&entry.second);
    __builtin_prefetch(reinterpret_cast<const char*>(&entry.second) + sizeof entry.second - 1);
    const void* held = bag.HintAt(slot).entry;
    if (held == nullptr) return;
    __builtin_prefetch(held);
    // A store entry spans two cache lines: its value is in the second. The
    // address is only computed (a stale hint's entry may be gone).
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(held) + 64));
}
void LocalSaverFetchTexts(const Brask::LocalSaveCombined& store, Brask::ModelDataUpdates& bag, std::size_t slot) {
    if (const std::string* text = bag.EntryAt(slot).second.AsText()) __builtin_prefetch(text->data());
    store.PrefetchHinted(bag.HintAt(slot));
}
}  // namespace

void LocalSaver::SaveChanges(Brask::ModelDataUpdates& bag) {
    // Each entry keeps where the store holds its value: a steady save-all
    // neither hashes keys nor walks the store.
    if (bag.AllChanged()) {
        const std::size_t count = bag.SlotCount();
        for (std::size_t slot = 0; slot < count; ++slot) {
            if (slot + LocalSaverEntriesAhead < count) LocalSaverFetchEntries(bag, slot + LocalSaverEntriesAhead);
            if (slot + LocalSaverTextsAhead < count) LocalSaverFetchTexts(*_localSave, bag, slot + LocalSaverTextsAhead);
            StoreSlot(bag, slot);
        }
    } else {
        const auto& changed = bag.Changed();
        const std::size_t count = changed.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + LocalSaverEntriesAhead < count) LocalSaverFetchEntries(bag, changed[i + LocalSaverEntriesAhead]);
            if (i + LocalSaverTextsAhead < count) LocalSaverFetchTexts(*_localSave, bag, changed[i + LocalSaverTextsAhead]);
            StoreSlot(bag, changed[i]);
        }
    }
    if (bag.VersionChanged())
        _localSave->SetString(bag.DataGroupKey(), bag.DataVersionKey(), bag.DataVersion().ToString());
    bag.TakeChanges();
}

void LocalSaver::SaveAllInternal(const Brask::DataByGroups::Map& map) {
    for (const auto& [group, bag] : map) Save(bag, false);
    _localSave->WriteOnDisk();
}

void LocalSaver::ReplaceAll(const Brask::DataByGroups::Map& map) {
    auto previous = _localSave->RawData().Dict;
    try {
        _localSave->DeleteAll();
        for (const auto& [group, bag] : map) Save(bag, false);
        // The game reloads from it at once: it must be on the disk.
        _localSave->WriteOnDiskAndWait();
        _storeEverything = true;
    } catch (...) {
        // The file still holds the previous save; the memory gets it back too.
        _localSave->ReplaceData(std::move(previous));
        throw;
    }
}

void LocalSaver::DeleteSave() {
    _localSave->DeleteAll();
    _storeEverything = true;
    Engine::PlayerPrefs::DeleteAll();
}

void LocalSaver::WriteOnDisk() { _localSave->WriteOnDisk(); }

Brask::DataByGroups LocalSaver::ExtractSave(const SavingModelData::KeysByGroup& compositeKeysByGroup) const {
    Brask::DataByGroups snapshot;
    for (Brask::DataGroupKey group : Brask::DataKeysHelper::AllDataGroupKeys()) {
        const auto& simpleKeys = Brask::SimpleDataKeyStorage::GetSimpleKeysOfGroup(group);
        auto composite = compositeKeysByGroup.find(group);
        std::span<const std::string> compositeKeys;
        if (composite != compositeKeysByGroup.end()) compositeKeys = composite->second.Keys();
        snapshot.AddData(group, Load(group, simpleKeys, compositeKeys));
    }
    return snapshot;
}

void LocalSaver::Transfer(Brask::LocalSaveCombined& from, Brask::ILocalSave& to) {
    to.DeleteAll();
    for (const auto& [key, value] : from.RawData().Dict) to.SetString(Brask::DataGroupKey::None, key, value);
    to.WriteOnDisk();
}

}  // namespace Tundralis
