#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/save/LocalSaveCombined.h"
#include "platform/core/Log.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "tests/support/ScopedDataFolder.h"

namespace TruncationTestsLocal {

using Brask::DataGroupKey;
using Brask::LocalSaveCombined;
using Engine::File;
using Engine::LogCapture;
using Engine::LogLevel;
using Pairs = std::vector<std::pair<std::string, std::string>>;

const std::string kFailedPrefix = "[LocalSaveCombined] Failed to read save file ";
const std::string kFromBak = "[LocalSaveCombined] Main save unreadable, recovered from backup (.bak)";
const std::string kEmpty = "[LocalSaveCombined] Save unreadable and no recoverable backup, starting with empty data";

Pairs PairsOf(const LocalSaveCombined& save) {
    Pairs pairs;
    for (const auto& [key, value] : save.RawData().Dict) pairs.emplace_back(key, value);
    return pairs;
}

// The text the store writes for these pairs, made by the store itself.
std::string SaveText(const Pairs& pairs) {
    Tests::ScopedDataFolder data;
    LocalSaveCombined save;
    for (const auto& [key, value] : pairs) save.SetString(DataGroupKey::None, key, value);
    save.WriteOnDisk();
    Engine::FileWriter::Shared().WaitIdle();
    return File::ReadAllText(save.GetSavePath());
}

struct Layout {
    const char* name;
    const char* damaged;  // suffix of the file cut short
    bool withBackup;
};

// A crash or a bad disk can cut a file short anywhere: the store must then
// come up with the last complete save or empty, say which, and never crash.
TEST(LocalSaveCombinedFaults, AFileCutAtEveryLengthLoadsTheLastGoodSaveOrStartsEmpty) {
    const Pairs previous = {{"IsSoundEnabled", "True"}};
    const Pairs latest = {{"IsSoundEnabled", "False"}, {"Units", "1"}, {"CurrentTaskGuid", "7f\xC3\xB8\\\"x"}};
    const std::string backup = SaveText(previous);
    const std::string full = SaveText(latest);

    const Layout layouts[] = {
        {"main cut, backup present", "", true},
        {"main cut, no backup", "", false},
        {"first write interrupted: only a cut .tmp", ".tmp", false},
        {"main gone, cut .tmp, backup present", ".tmp", true},
    };
    for (const auto& layout : layouts) {
        for (size_t length = 0; length <= full.size(); ++length) {
            SCOPED_TRACE(std::string(layout.name) + ", length " + std::to_string(length));
            Tests::ScopedDataFolder data;
            auto folder = data.Path() / "Save";
            Engine::Directory::CreateDirectory(folder);
            auto damaged = folder / (std::string("CombinedSave.txt") + layout.damaged);
            const std::string cut = full.substr(0, length);
            File::WriteAllText(damaged, cut);
            if (layout.withBackup) File::WriteAllText(folder / "CombinedSave.txt.bak", backup);

            LogCapture log;
            LocalSaveCombined save;
            auto errors = log.Messages(LogLevel::Error);

            if (length == full.size()) {
                EXPECT_EQ(PairsOf(save), latest);
                continue;
            }
            // An empty file is no document (nothing to report); any other cut
            // is a read failure naming the file.
            size_t next = 0;
            if (length > 0) {
                ASSERT_GE(errors.size(), 1u);
                EXPECT_EQ(errors[0].rfind(kFailedPrefix + damaged.filename().string() + ": ", 0), 0u) << errors[0];
                next = 1;
            }
            ASSERT_EQ(errors.size(), next + 1);
            if (layout.withBackup) {
                EXPECT_EQ(errors[next], kFromBak);
                EXPECT_EQ(PairsOf(save), previous);
            } else {
                EXPECT_EQ(errors[next], kEmpty);
                EXPECT_TRUE(save.RawData().Dict.empty());
            }
            if (*layout.damaged == '\0') {
                std::string kept;
                ASSERT_TRUE(File::TryReadAllText(folder / "CombinedSave.txt.corrupt", kept));
                EXPECT_EQ(kept, cut);
            }
            // The store is usable: the next write makes a good main file.
            save.SetString(DataGroupKey::UnitModel, "Units", "2");
            save.WriteOnDisk();
            LogCapture quiet;
            LocalSaveCombined reloaded;
            EXPECT_EQ(reloaded.GetString(DataGroupKey::UnitModel, "Units", ""), "2");
            EXPECT_TRUE(quiet.Entries().empty());
        }
    }
}

}  // namespace TruncationTestsLocal
