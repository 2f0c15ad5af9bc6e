#include "framework/save/LocalSaveCombined.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "framework/save/FieldJson.h"
#include "framework/save/ShortBytes.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/IOException.h"

namespace Brask {

namespace {
const std::string kLogPrefix = "[LocalSaveCombined] ";

// The stored text becomes `value` (which never lies inside it): a changed
// number or record mostly keeps its length, and then it is one copy.
[[gnu::always_inline]] inline void Overwrite(std::string& held, std::string_view value) {
    if (held.size() != value.size()) {
        held.assign(value.data(), value.size());
        return;
    }
    ShortBytes::Copy(held.data(), value.data(), value.size());
}

}  // namespace

LocalSaveCombined::LocalSaveCombined() {
    auto directory = Engine::Application::PersistentDataPath() / SaveDirectoryName;
    if (!Engine::Directory::Exists(directory)) Engine::Directory::CreateDirectory(directory);
    _saveFilePath = directory / SaveFileName;
    auto& writer = Engine::FileWriter::Shared();
    _target = writer.Register(_saveFilePath, {.keepBackup = true, .logPrefix = kLogPrefix});
    // A write still on its way belongs to the save this store reads.
    // Each one leaves the list as it hands its write over.
    while (!PendingStores().empty()) PendingStores().front()->HandPending();
    writer.WaitIdle();
    if (!LoadFromDisk()) _data = SerializableData();
    Forget();
}

LocalSaveCombined::~LocalSaveCombined() {
    // Only a store with a write or changes waiting is listed (and the list is
    // left alone otherwise: a store ending with the process may outlive it).
    // Changes still to come are its owner's, which may be half gone by now.
    if (_changes != nullptr) {
        _changes = nullptr;
        if (!_writePending) Unlist();
    }
    if (!_writePending) return;
    try {
        HandPendingWrite();
    } catch (const std::exception& error) {
        Engine::Log::Error(kLogPrefix + "Failed to hand over the last write: " + error.what());
    }
}

std::vector<LocalSaveCombined*>& LocalSaveCombined::PendingStores() {
    static std::vector<LocalSaveCombined*> pending;
    return pending;
}

void LocalSaveCombined::WriteOnDiskSoon() {
    if (_writePending) return;
    if (_changes == nullptr) PendingStores().push_back(this);
    _writePending = true;
}

void LocalSaveCombined::StoreChangesSoon(PendingChanges store, void* context) {
    // Earlier changes come first, where they would have been.
    StorePendingChanges();
    if (!_writePending) PendingStores().push_back(this);
    _changes = store;
    _changesContext = context;
}

void LocalSaveCombined::RunPendingChanges() const {
    const PendingChanges store = std::exchange(_changes, nullptr);
    void* const context = std::exchange(_changesContext, nullptr);
    if (!_writePending) Unlist();
    // Through the owner: it stores into this store, which it owns as non-const.
    store(context);
}

void LocalSaveCombined::Unlist() const {
    auto& pending = PendingStores();
    pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
}

void LocalSaveCombined::HandPending() {
    StorePendingChanges();
    if (_writePending) HandPendingWrite();
}

void LocalSaveCombined::HandPendingWrite() {
    // Off the list first: a failed write is not tried again from it.
    _writePending = false;
    if (_changes == nullptr) Unlist();
    WriteOnDisk();
}

void LocalSaveCombined::Forget() {
    // One counter for all stores: a hint of a store that is gone never
    // matches the one that took its place.
    static std::atomic<std::uint64_t> generations{0};
    _generation = ++generations;
    _pieces.Reset();
    _nextValid = false;
    // Sized for every entry once: the first save-all numbers them all.
    _numbers.Clear();
    _numbers.Reserve(_data.Dict.size());
    _stamps.clear();
    _stamps.reserve(_data.Dict.size());
}

std::uint32_t LocalSaveCombined::NumberOf(const SerializedPairsCache::Dict::value_type& entry) {
    std::uint32_t number = 0;
    if (_numbers.Find(&entry, number)) return number;
    number = static_cast<std::uint32_t>(_stamps.size());
    _numbers.Insert(&entry, number);
    _stamps.push_back(++_lastStamp);
    return number;
}

void LocalSaveCombined::Restamp(const SerializedPairsCache::Dict::value_type& entry) {
    std::uint32_t number = 0;
    if (_numbers.Find(&entry, number)) _stamps[number] = ++_lastStamp;
}

void LocalSaveCombined::ReplaceData(Engine::OrderedMap<std::string, std::string> dict) {
    FlushPendingWrite();
    _data.Dict = std::move(dict);
    Forget();
}

std::filesystem::path LocalSaveCombined::WithSuffix(std::string_view suffix) const {
    auto path = _saveFilePath;
    path += suffix;
    return path;
}

bool LocalSaveCombined::TryReadSaveFile(const std::filesystem::path& path, SerializableData& data) {
    if (!Engine::File::Exists(path)) return false;
    std::string failure;
    try {
        auto result = data.ReadJson(Engine::File::ReadAllText(path), failure);
        if (result == SerializableData::ReadResult::Document) return true;
        if (result == SerializableData::ReadResult::NoDocument) return false;
    } catch (const std::exception& error) {
        data.Dict.clear();
        failure = error.what();
    }
    Engine::Log::Error(kLogPrefix + "Failed to read save file " + path.filename().string() + ": " + failure);
    return false;
}

void LocalSaveCombined::PreserveCorruptFile() {
    try {
        Engine::File::Copy(_saveFilePath, WithSuffix(CorruptFileSuffix), true);
    } catch (const std::exception& error) {
        Engine::Log::Error(kLogPrefix + "Failed to preserve corrupt save: " + error.what());
    }
}

bool LocalSaveCombined::LoadFromDisk() {
    if (TryReadSaveFile(_saveFilePath, _data)) return true;

    bool mainExists = Engine::File::Exists(_saveFilePath);
    auto tmpPath = WithSuffix(TmpFileSuffix);
    auto bakPath = WithSuffix(BakFileSuffix);
    if (mainExists)
        PreserveCorruptFile();
    else if (!Engine::File::Exists(tmpPath) && !Engine::File::Exists(bakPath))
        return false;  // first start

    if (TryReadSaveFile(tmpPath, _data)) {
        Engine::Log::Error(kLogPrefix + "Main save unreadable, recovered from interrupted write (.tmp)");
        return true;
    }
    if (TryReadSaveFile(bakPath, _data)) {
        Engine::Log::Error(kLogPrefix + "Main save unreadable, recovered from backup (.bak)");
        return true;
    }
    Engine::Log::Error(kLogPrefix + "Save unreadable and no recoverable backup, starting with empty data");
    return false;
}

SerializedPairsCache::Dict::value_type* LocalSaveCombined::Put(const std::string& key, std::string_view value,
                                                               bool checkValue) {
    FlushPendingWrite();
    try {
        auto& dict = _data.Dict;
        // A key where the last one was found needs no hashing; one that is
        // new is hashed once for the lookup and the filing.
        auto it = dict.end();
        if (_nextValid && _next != dict.end() && _next->first == key) it = _next;
        std::size_t hash = 0;
        if (it == dict.end()) {
            hash = SerializedPairsCache::Dict::HashOf(key);
            it = dict.find_hashed(key, hash);
        }
        // A held key was checked when it came in (or read from a document).
        if (it == dict.end() && !FieldJson::IsValidUtf8(key)) throw std::invalid_argument("Key is not valid UTF-8");
        if (checkValue && !FieldJson::IsValidUtf8(value)) throw std::invalid_argument("Value is not valid UTF-8");
        if (it == dict.end()) {
            _nextValid = false;
            return &*dict.try_emplace_hashed(key, hash, value).first;
        }
        _next = std::next(it);
        _nextValid = true;
        if (it->second != value) {
            Overwrite(it->second, value);
            _pieces.Changed(*it);
            Restamp(*it);
        }
        return &*it;
    } catch (const std::exception& error) {
        // Never the value: it may be an account token.
        Engine::Log::Error(kLogPrefix + error.what() + " with key " + FieldJson::Sanitized(key));
        return nullptr;
    }
}

void LocalSaveCombined::SetString(DataGroupKey, const std::string& key, const std::string& value) { Put(key, value); }

void LocalSaveCombined::SetNumberText(const std::string& key, const std::string& text) { Put(key, text, false); }

void LocalSaveCombined::SetHintedElsewhere(const std::string& key, std::string_view value, SavedEntryHint& hint,
                                           bool checkValue) {
    FlushPendingWrite();
    if (hint.entry != nullptr && hint.generation == _generation) {
        SetHinted(key, value, hint, checkValue);
        return;
    }
    auto* entry = Put(key, value, checkValue);
    hint.entry = entry;
    hint.generation = _generation;
    hint.stamp = 0;
    if (entry != nullptr) {
        hint.number = NumberOf(*entry);
        hint.stamp = _stamps[hint.number];
    }
}

void LocalSaveCombined::RefuseHinted(const std::string& key, SavedEntryHint& hint) {
    Engine::Log::Error(kLogPrefix + "Value is not valid UTF-8 with key " + FieldJson::Sanitized(key));
    hint.stamp = 0;
}

std::string LocalSaveCombined::GetString(DataGroupKey, const std::string& key, const std::string& defaultValue) const {
    StorePendingChanges();
    try {
        auto it = _data.Dict.find(key);
        return it == _data.Dict.end() ? defaultValue : it->second;
    } catch (const std::exception& error) {
        Engine::Log::Error(kLogPrefix + error.what());
        return defaultValue;
    }
}

void LocalSaveCombined::WriteOnDisk() {
    // The earlier document first, as it would have gone.
    FlushPendingWrite();
    // The pieces go to the writer as they are: a 1.5 MB document is not
    // joined on the frame.
    auto& writer = Engine::FileWriter::Shared();
    Engine::WriteParts parts = writer.TakeParts();
    _pieces.AppendParts(_data.Dict, parts);
    writer.Write(_target, std::move(parts));
}

void LocalSaveCombined::WriteOnDiskAndWait() {
    WriteOnDisk();
    auto& writer = Engine::FileWriter::Shared();
    writer.WaitIdle();
    if (writer.HasFailed(_target))
        throw Engine::IOException("Cannot write", _saveFilePath, "the write failed (see the log)");
}

void LocalSaveCombined::WriteOnDisk(DataGroupKey) { WriteOnDisk(); }

bool LocalSaveCombined::IsWriting() const { return Engine::FileWriter::Shared().IsPending(_target); }

std::string LocalSaveCombined::LastWriteFailure() const { return Engine::FileWriter::Shared().FailureOf(_target); }

void LocalSaveCombined::Reserve(std::size_t entries) {
    _data.Dict.reserve(entries);
    _numbers.Reserve(entries);
    _stamps.reserve(entries);
    _pieces.Reserve(entries);
}

void LocalSaveCombined::DeleteAll() {
    FlushPendingWrite();
    _data.Dict.clear();
    Forget();
}

}  // namespace Brask
