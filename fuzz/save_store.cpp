// The save store's load with its recovery. The input is the main file, the
// ".tmp" and the ".bak" separated by NUL bytes; a part that is exactly "/"
// puts a folder in that file's place, a missing part leaves no file. The
// store must load the first of them that reads as a save (or nothing), keep
// an unreadable main file as ".corrupt", and write back a file that a
// restarted store reads the same.
#include <optional>

#include "framework/save/LocalSaveCombined.h"
#include "framework/save/SerializableData.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/SameEntries.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"

namespace {

using Brask::LocalSaveCombined;
using Brask::SerializableData;

std::filesystem::path SaveFile(std::string_view suffix = {}) {
    auto path = Fuzz::DataFolder() / LocalSaveCombined::SaveDirectoryName / LocalSaveCombined::SaveFileName;
    path += suffix;
    return path;
}

bool IsFolderMark(std::string_view part) { return part == "/"; }

// What a part reads as on its own, if it is a save at all.
std::optional<SerializableData> ReadPart(std::optional<std::string_view> part) {
    if (!part || IsFolderMark(*part)) return std::nullopt;
    std::string_view text = *part;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // the file reader skips a byte-order mark
    SerializableData data;
    std::string failure;
    if (data.ReadJson(text, failure) != SerializableData::ReadResult::Document) return std::nullopt;
    return data;
}

}  // namespace

FUZZ_TARGET(data, size) {
    const auto parts = Fuzz::SplitAtNul(Fuzz::Text(data, size), 3);
    const std::string_view suffixes[] = {"", LocalSaveCombined::TmpFileSuffix, LocalSaveCombined::BakFileSuffix};
    std::optional<std::string_view> files[3];
    for (std::size_t i = 0; i < parts.size(); ++i) files[i] = parts[i];

    Fuzz::ClearDataFolder();
    std::filesystem::create_directories(SaveFile().parent_path());
    for (int i = 0; i < 3; ++i) {
        if (!files[i]) continue;
        if (IsFolderMark(*files[i])) std::filesystem::create_directories(SaveFile(suffixes[i]) / "inside");
        else Fuzz::WriteFile(SaveFile(suffixes[i]), *files[i]);
    }

    std::optional<SerializableData> expected;
    for (int i = 0; i < 3 && !expected; ++i) expected = ReadPart(files[i]);

    std::string written;
    {
        LocalSaveCombined store;
        Fuzz::Check(Fuzz::SameEntries(store.RawData().Dict, expected ? expected->Dict : SerializableData().Dict),
                    "the store did not load the first readable of main, .tmp and .bak");
        const bool mainUnreadable = files[0] && !IsFolderMark(*files[0]) && !ReadPart(files[0]) &&
                                    files[0]->find_first_not_of(" \t\r\n") != std::string_view::npos;
        if (mainUnreadable) {
            std::string kept;
            Fuzz::Check(Engine::File::TryReadAllText(SaveFile(LocalSaveCombined::CorruptFileSuffix), kept),
                        "an unreadable main save was not kept as .corrupt");
        }
        store.SetString(Brask::DataGroupKey::None, "fuzz", "value");
        // Folders in the way are moved aside and a failed backup step is only logged: the write succeeds.
        store.WriteOnDiskAndWait();
        written = store.RawData().ToJson();
    }
    LocalSaveCombined restarted;
    Fuzz::Check(restarted.RawData().ToJson() == written, "a restarted store reads a different save", written);
    return 0;
}
