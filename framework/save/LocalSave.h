#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/ILocalSave.h"
#include "framework/save/SerializableData.h"

namespace Brask {

// A store that keeps each data group in a file of its own,
// <persistent data folder>/Save/<group name>.txt, one JSON line each. The
// game saves through LocalSaveCombined; this one serves tools and tests that
// want a group's file alone. A group file is replaced through "<name>.tmp"
// (flushed, then renamed over it), so a write cut short never leaves a group
// half written; on construction a leftover ".tmp" stands in for a missing or
// unreadable group file.
class LocalSave final : public ILocalSave {
public:
    static constexpr std::string_view TmpFileSuffix = ".tmp";

    // Creates the save folder when missing (throws Engine::IOException when
    // it cannot) and reads every group's file; an unreadable one is logged
    // and its group starts empty.
    LocalSave();

    void SetString(DataGroupKey dataGroupKey, const std::string& key, const std::string& value) override;
    std::string GetString(DataGroupKey dataGroupKey, const std::string& key,
                          const std::string& defaultValue) const override;
    // Writes every changed group, in group order, and marks it unchanged;
    // throws Engine::IOException when a file cannot be written (that group
    // stays changed, so the next write retries it).
    void WriteOnDisk() override;
    // Writes the group's file whether changed or not; its changed flag stays.
    void WriteOnDisk(DataGroupKey dataGroupKey) override;
    // Forgets every value in memory and marks every group changed; the files
    // keep the values until the next write.
    void DeleteAll() override;

    // The file of a group; empty for a number no group has.
    std::filesystem::path GetGroupPath(DataGroupKey dataGroupKey) const;
    bool IsDirty(DataGroupKey dataGroupKey) const;

private:
    // The slot of a group in the three lists, or -1 for a number no group has.
    static int SlotOf(DataGroupKey dataGroupKey);
    static bool TryReadGroupFile(const std::filesystem::path& path, SerializableData& data);
    void WriteGroup(std::size_t slot);

    std::vector<SerializableData> _dataByGroup;
    std::vector<std::filesystem::path> _dataPathsByGroup;
    std::vector<bool> _groupsDirtiness;
};

}  // namespace Brask
