/*
 * Keeps each group's values in memory and moves them to and from one file per group. Three
 * parallel lists hold the values, the paths and the changed flags, and a group's slot indexes all
 * of them. Construction fills the lists and reads the files; after that, reads and stores touch
 * memory only, and the disk is reached when a write is asked for. Loading and writing share the
 * ".tmp" name, which is how an interrupted write is found again.
 */
#include "framework/save/LocalSave.h"

#include <exception>
#include <iterator>

#include "framework/EnumTraits.h"
#include "framework/save/DataGroupKey.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"

namespace Brask {

namespace {
const std::string kLocalSaveLogPrefix = "[LocalSave] ";
constexpr std::string_view kGroupFileExtension = ".txt";
}  // namespace

LocalSave::LocalSave() {
    const auto directory = Engine::Application::PersistentDataPath() / "Save";
    if (!Engine::Directory::Exists(directory)) Engine::Directory::CreateDirectory(directory);
    const std::size_t count = std::size(EnumTraits<DataGroupKey>::Members);
    _dataByGroup.resize(count);
    _dataPathsByGroup.reserve(count);
    _groupsDirtiness.assign(count, false);
    // Slots follow the order of Members, so the lists filled here must keep the order SlotOf
    // counts in.
    for (std::size_t slot = 0; slot < count; ++slot) {
        const auto& member = EnumTraits<DataGroupKey>::Members[slot];
        _dataPathsByGroup.push_back(directory / (std::string(member.name) + std::string(kGroupFileExtension)));
        const auto& path = _dataPathsByGroup.back();
        if (TryReadGroupFile(path, _dataByGroup[slot])) continue;
        auto tmp = path;
        tmp += TmpFileSuffix;
        // The group's last write was cut short before its rename.
        if (TryReadGroupFile(tmp, _dataByGroup[slot]))
            Engine::Log::Error(kLocalSaveLogPrefix + "Group file " + path.filename().string() +
                               " unreadable, recovered from interrupted write (.tmp)");
    }
}

// The slot is the position in Members, not the enum's number: a group listed third has slot 2
// whatever its value. The search is linear.
int LocalSave::SlotOf(DataGroupKey dataGroupKey) {
    int slot = 0;
    for (const auto& member : EnumTraits<DataGroupKey>::Members) {
        if (member.value == dataGroupKey) return slot;
        ++slot;
    }
    return -1;
}

bool LocalSave::TryReadGroupFile(const std::filesystem::path& path, SerializableData& data) {
    std::string text;
    if (!Engine::File::Exists(path) || !Engine::File::TryReadAllText(path, text)) return false;
    // Only the first line is parsed, which drops the newline WriteGroup adds and anything after
    // it.
    const auto lineEnd = text.find_first_of("\r\n");
    if (lineEnd != std::string::npos) text.resize(lineEnd);
    std::string failure;
    const auto result = data.ReadJson(text, failure);
    if (result == SerializableData::ReadResult::Document) return true;
    if (result == SerializableData::ReadResult::Failed)
        Engine::Log::Error(kLocalSaveLogPrefix + "Failed to read save file " + path.filename().string() + ": " +
                           failure);
    // Whatever a refused read left behind is dropped, so the ".tmp" attempt or an empty group
    // starts without leftovers.
    data.Dict.clear();
    return false;
}

void LocalSave::SetString(DataGroupKey dataGroupKey, const std::string& key, const std::string& value) {
    const int slot = SlotOf(dataGroupKey);
    if (slot < 0) {
        Engine::Log::Error(kLocalSaveLogPrefix + "No data group " + std::to_string(static_cast<int>(dataGroupKey)) +
                           " for key " + key);
        return;
    }
    _dataByGroup[static_cast<std::size_t>(slot)].Dict[key] = value;
    // Set even when the value equals the stored one, so storing it again still causes a write.
    _groupsDirtiness[static_cast<std::size_t>(slot)] = true;
}

std::string LocalSave::GetString(DataGroupKey dataGroupKey, const std::string& key,
                                 const std::string& defaultValue) const {
    const int slot = SlotOf(dataGroupKey);
    if (slot < 0) return defaultValue;
    const auto& dict = _dataByGroup[static_cast<std::size_t>(slot)].Dict;
    const auto it = dict.find(key);
    // A stored empty text is returned as it is; the default stands for a missing key or, above, an
    // unknown group, neither of which is logged.
    return it == dict.end() ? defaultValue : it->second;
}

void LocalSave::WriteGroup(std::size_t slot) {
    const auto& path = _dataPathsByGroup[slot];
    auto tmp = path;
    tmp += TmpFileSuffix;
    // The full text must be in the ".tmp" before the move: if this write throws, the group's file
    // has not been touched.
    Engine::File::WriteAllTextDurable(tmp, _dataByGroup[slot].ToJson() + "\n");
    Engine::File::Move(tmp, path, true);
}

void LocalSave::WriteOnDisk() {
    for (std::size_t slot = 0; slot < _dataByGroup.size(); ++slot) {
        if (!_groupsDirtiness[slot]) continue;
        WriteGroup(slot);
        // Cleared only after the write returned. When one throws, the groups before it are already
        // done and those after it stay flagged.
        _groupsDirtiness[slot] = false;
    }
}

void LocalSave::WriteOnDisk(DataGroupKey dataGroupKey) {
    const int slot = SlotOf(dataGroupKey);
    if (slot >= 0) WriteGroup(static_cast<std::size_t>(slot));
}

void LocalSave::DeleteAll() {
    for (auto& data : _dataByGroup) data.Dict.clear();
    // Every group changed: the next write empties the files of groups that
    // get no new values, instead of bringing the forgotten ones back.
    _groupsDirtiness.assign(_groupsDirtiness.size(), true);
}

std::filesystem::path LocalSave::GetGroupPath(DataGroupKey dataGroupKey) const {
    const int slot = SlotOf(dataGroupKey);
    return slot < 0 ? std::filesystem::path() : _dataPathsByGroup[static_cast<std::size_t>(slot)];
}

bool LocalSave::IsDirty(DataGroupKey dataGroupKey) const {
    const int slot = SlotOf(dataGroupKey);
    return slot >= 0 && _groupsDirtiness[static_cast<std::size_t>(slot)];
}

}  // namespace Brask
