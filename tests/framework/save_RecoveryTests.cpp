/*
 * Runs LocalSaveCombined against real files in a temporary data folder and checks what a start and
 * a write leave in memory, on disk and in the log. The store loads in its constructor, trying the
 * main file, then .tmp, then .bak, and copies an unreadable main file to .corrupt. Writes go
 * through the shared Engine::FileWriter in the background, so a test has to wait for that writer
 * before it looks at files or at messages logged by a write. In the tests the folder is prepared
 * first and, where load messages matter, the log capture starts before the store is constructed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/save/LocalSaveCombined.h"
#include "platform/core/Log.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/IOException.h"
#include "tests/support/ScopedDataFolder.h"

namespace RecoveryTestsLocal {

using Brask::DataGroupKey;
using Brask::LocalSaveCombined;
using Engine::File;
using Engine::LogCapture;
using Engine::LogLevel;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Text = std::optional<std::string>;

// The reason follows the prefix directly, so an expected line is built as prefix + reason. For
// JSON syntax errors the reason ends in a byte position counted from 1.
const std::string kMainFailed = "[LocalSaveCombined] Failed to read save file CombinedSave.txt: ";
const std::string kTmpFailed = "[LocalSaveCombined] Failed to read save file CombinedSave.txt.tmp: ";
const std::string kBakFailed = "[LocalSaveCombined] Failed to read save file CombinedSave.txt.bak: ";
const std::string kFromTmp = "[LocalSaveCombined] Main save unreadable, recovered from interrupted write (.tmp)";
const std::string kFromBak = "[LocalSaveCombined] Main save unreadable, recovered from backup (.bak)";
const std::string kEmpty = "[LocalSaveCombined] Save unreadable and no recoverable backup, starting with empty data";

// kSaveA and kSaveB share no key, so the loaded pairs alone tell which of two files was chosen.
const std::string kSaveA = R"({"_serializedData":[{"_k":"IsSoundEnabled","_v":"True"}]})";
const std::string kSaveB = R"({"_serializedData":[{"_k":"Units","_v":"1"},{"_k":"AuthToken","_v":"t"}]})";

// The files of the save folder; nullopt is "no such file".
struct SaveFiles {
    // A field left out of an initialiser stays nullopt, while "" means a file of length zero. The
    // two differ in effect: an empty main file gets an empty .corrupt copy, a missing one gets
    // none.
    Text main = std::nullopt;
    Text tmp = std::nullopt;
    Text bak = std::nullopt;
    Text corrupt = std::nullopt;
};

// One row of the recovery table: the files are laid out, the store is constructed on them, `act`
// runs, and then map, log and files are compared.
struct RecoveryCase {
    const char* name;
    SaveFiles before;
    std::function<void(LocalSaveCombined&)> act;  // after construction
    Pairs expectedPairs;                           // the map after `act`
    // Covers construction and `act` together, because one capture spans both.
    std::vector<std::string> expectedErrors;       // every error line, in order
    // The state after the writer has gone idle. A field left out demands that the file does not
    // exist.
    SaveFiles after;
};

// Copies in the iteration order of Dict, so comparing two results also checks the order of the
// keys, which is the order they are written in.
Pairs PairsOf(const LocalSaveCombined& save) {
    Pairs pairs;
    for (const auto& [key, value] : save.RawData().Dict) pairs.emplace_back(key, value);
    return pairs;
}

// Owns the temporary data folder for one test and addresses the save files by suffix, "" being the
// main file. LocalSaveCombined is given no path, so this object has to exist before the store is
// constructed and has to outlive it.
class SaveFolder {
public:
    std::filesystem::path Path(const char* suffix) const {
        return _data.Path() / "Save" / (std::string("CombinedSave.txt") + suffix);
    }
    // Writes nothing for nullopt, but does create a file of length zero for an empty text.
    void Put(const char* suffix, const Text& text) const {
        if (text) File::WriteAllText(Path(suffix), *text);
    }
    // What the disk holds once the file writer is done.
    Text Get(const char* suffix) const {
        // WriteOnDisk returns before the bytes are on disk. Without this wait the read could still
        // see the previous content or no file at all.
        Engine::FileWriter::Shared().WaitIdle();
        std::string text;
        return File::TryReadAllText(Path(suffix), text) ? Text(text) : std::nullopt;
    }
    // The folder must be created here because the files go in before any store exists. Tests that
    // need no initial files can skip this call, as the store makes the folder itself.
    void Prepare(const SaveFiles& files) const {
        Engine::Directory::CreateDirectory(_data.Path() / "Save");
        Put("", files.main);
        Put(".tmp", files.tmp);
        Put(".bak", files.bak);
        Put(".corrupt", files.corrupt);
    }
    // Checks all four names, including those that must be absent, so a stray .tmp or .corrupt file
    // fails a case that does not list it.
    void Expect(const SaveFiles& files) const {
        EXPECT_EQ(Get(""), files.main) << "main";
        EXPECT_EQ(Get(".tmp"), files.tmp) << ".tmp";
        EXPECT_EQ(Get(".bak"), files.bak) << ".bak";
        EXPECT_EQ(Get(".corrupt"), files.corrupt) << ".corrupt";
    }

private:
    Tests::ScopedDataFolder _data;
};

// The `act` of cases that only load. With it, `after` shows what construction alone does to the
// folder: main, .tmp and .bak stay as they were, and only .corrupt may appear.
void Nothing(LocalSaveCombined&) {}

TEST(LocalSaveCombinedRecovery, EveryStartAndWriteCaseLeavesTheRightMapFilesAndLogLines) {
    // Is 29 bytes long, so the parser reports byte 30, the position just past the end.
    const std::string truncated = R"({"_serializedData":[{"_k":"A")";
    // Fails at byte 2: after the "n" only the literal null could follow, and "o" does not fit it.
    const std::string notJson = "not json";
    // Valid JSON of the wrong shape, so the reason names the member and gives no byte position.
    const std::string notAList = R"({"_serializedData":5})";
    // Key A comes first with "1" and again with "3". The load keeps "1" at the first place, and
    // the next write drops the second entry.
    const std::string duplicated =
        R"({"_serializedData":[{"_k":"A","_v":"1"},{"_k":"B","_v":"2"},{"_k":"A","_v":"3"}]})";

    // Each row reads: name, files before, action, pairs, error lines, files after. A missing or
    // empty file is passed over without a read error, so the row with an empty main file logs only
    // the .tmp failure and the recovery. A recovery leaves the main file as it is until the next
    // write. In the last row that write moves the broken text into .bak, where the good save had
    // been, while the main file receives the recovered pairs.
    const RecoveryCase cases[] = {
        {"no files: a first start", {}, Nothing, {}, {}, {}},
        {"only .tmp: an interrupted first write", {.tmp = kSaveA}, Nothing, {{"IsSoundEnabled", "True"}},
         {kFromTmp}, {.tmp = kSaveA}},
        {"missing main, .tmp and .bak: .tmp wins", {.tmp = kSaveA, .bak = kSaveB}, Nothing,
         {{"IsSoundEnabled", "True"}}, {kFromTmp}, {.tmp = kSaveA, .bak = kSaveB}},
        {"broken main with .bak", {.main = truncated, .bak = kSaveB}, Nothing, {{"Units", "1"}, {"AuthToken", "t"}},
         {kMainFailed + "JSON syntax error at byte 30", kFromBak},
         {.main = truncated, .bak = kSaveB, .corrupt = truncated}},
        {"empty main with a broken .tmp and a good .bak", {.main = "", .tmp = notJson, .bak = kSaveA}, Nothing,
         {{"IsSoundEnabled", "True"}}, {kTmpFailed + "JSON syntax error at byte 2", kFromBak},
         {.main = "", .tmp = notJson, .bak = kSaveA, .corrupt = ""}},
        {"all three broken", {.main = truncated, .tmp = notJson, .bak = notAList}, Nothing, {},
         {kMainFailed + "JSON syntax error at byte 30", kTmpFailed + "JSON syntax error at byte 2",
          kBakFailed + "_serializedData is not a list", kEmpty},
         {.main = truncated, .tmp = notJson, .bak = notAList, .corrupt = truncated}},
        {"a broken main replaces an older .corrupt copy", {.main = notJson, .corrupt = "older"}, Nothing, {},
         {kMainFailed + "JSON syntax error at byte 2", kEmpty}, {.main = notJson, .corrupt = notJson}},
        {"duplicate keys: the first wins and is written once", {.main = duplicated},
         [](LocalSaveCombined& save) { save.WriteOnDisk(); }, {{"A", "1"}, {"B", "2"}}, {},
         {.main = R"({"_serializedData":[{"_k":"A","_v":"1"},{"_k":"B","_v":"2"}]})", .bak = duplicated}},
        {"loaded keys keep their place, new ones go behind", {.main = kSaveB},
         [](LocalSaveCombined& save) {
             // "New" is set first but ends up last, because the loaded keys already hold their
             // places.
             save.SetString(DataGroupKey::StoreModel, "New", "n");
             // Overwriting a key keeps its position, so "Units" stays in front of "AuthToken" with
             // its new value "2".
             save.SetString(DataGroupKey::CloudSaveModel, "Units", "2");
             // The group does not narrow what is written: the file receives the whole map,
             // including the keys set under other groups.
             save.WriteOnDisk(DataGroupKey::UnitModel);
         },
         {{"Units", "2"}, {"AuthToken", "t"}, {"New", "n"}}, {},
         {.main = R"({"_serializedData":[{"_k":"Units","_v":"2"},{"_k":"AuthToken","_v":"t"},{"_k":"New","_v":"n"}]})",
          .bak = kSaveB}},
        {"two writes in a row: .bak holds the first", {},
         [](LocalSaveCombined& save) {
             // The folder starts without a main file, so the first write has nothing to back up
             // and logs no error about it.
             save.SetString(DataGroupKey::UnitModel, "Units", "1");
             save.WriteOnDisk();
             Engine::FileWriter::Shared().WaitIdle();  // else the second write supersedes the first
             save.SetString(DataGroupKey::UnitModel, "Units", "2");
             // This write turns the first file, with "1", into .bak before "2" becomes the main
             // file.
             save.WriteOnDisk();
         },
         {{"Units", "2"}}, {},
         {.main = R"({"_serializedData":[{"_k":"Units","_v":"2"}]})",
          .bak = R"({"_serializedData":[{"_k":"Units","_v":"1"}]})"}},
        {"DeleteAll then write", {.main = kSaveA},
         [](LocalSaveCombined& save) {
             save.DeleteAll();
             // The default differs from the stored "True", so getting it back proves that the key
             // is gone from memory.
             EXPECT_EQ(save.GetString(DataGroupKey::AudioModel, "IsSoundEnabled", "default"), "default");
             std::string before;
             // Lets any write already queued finish first, so that one started by DeleteAll would
             // show up in the comparison below.
             Engine::FileWriter::Shared().WaitIdle();
             // A failing ASSERT returns from this lambda only. The checks in the loop after `act`
             // still run.
             ASSERT_TRUE(File::TryReadAllText(save.GetSavePath(), before));
             EXPECT_EQ(before, kSaveA) << "the file keeps its content until the next write";
             save.WriteOnDisk();
         },
         {}, {}, {.main = R"({"_serializedData":[]})", .bak = kSaveA}},
        {"a recovered save reaches the main file at the next write", {.main = notJson, .bak = kSaveA},
         [](LocalSaveCombined& save) { save.WriteOnDisk(); }, {{"IsSoundEnabled", "True"}},
         {kMainFailed + "JSON syntax error at byte 2", kFromBak},
         {.main = kSaveA, .bak = notJson, .corrupt = notJson}},
    };

    // Every case gets its own folder, capture and store. The declaration order matters: files
    // before the store, since it reads them in its constructor, and the capture before the store,
    // since load errors are logged there. Destruction runs in reverse, so the store goes before
    // its folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        folder.Prepare(c.before);
        LogCapture log;
        LocalSaveCombined save;
        c.act(save);
        EXPECT_EQ(PairsOf(save), c.expectedPairs);
        EXPECT_EQ(log.Messages(LogLevel::Error), c.expectedErrors);
        // Compares the entries of all levels with the number of expected errors, so an extra
        // warning or info line fails the case too.
        EXPECT_EQ(log.Entries().size(), c.expectedErrors.size()) << "no other log lines";
        folder.Expect(c.after);
    }
}

// Values are read back under a different group than the one they were set under, which shows that
// the key alone identifies an entry.
TEST(LocalSaveCombinedStore, TheGroupIsIgnoredAndAByteOrderMarkIsSkipped) {
    SaveFolder folder;
    // These three bytes are the UTF-8 byte order mark. A JSON text may not start with them by the
    // grammar, yet the load has to give the same pairs as kSaveA alone.
    folder.Prepare({.main = "\xEF\xBB\xBF" + kSaveA});
    LocalSaveCombined save;
    EXPECT_EQ(save.GetString(DataGroupKey::DebugModel, "IsSoundEnabled", "no"), "True");
    save.SetString(DataGroupKey::InventoryModel, "EquippedItems", "[1,2]");
    EXPECT_EQ(save.GetString(DataGroupKey::None, "EquippedItems", ""), "[1,2]");
    EXPECT_EQ(save.GetSavePath().filename(), "CombinedSave.txt");
    EXPECT_EQ(save.GetSaveDirectory().filename(), "Save");
}

// Checks the exact bytes written and then the reload, so a wrong escape cannot be hidden by a
// reader that makes the matching mistake.
TEST(LocalSaveCombinedStore, TextsNeedingEscapesAndNonAsciiRoundTripThroughTheFile) {
    SaveFolder folder;
    // The pairs cover quotes, backslashes, control characters, JSON inside a value, UTF-8
    // sequences of two, three and four bytes, and a pair whose key and value are both empty.
    const Pairs pairs = {{"quote\"back\\slash", "line\nbreak\ttab\x01"},
                         {"DailyDealRandomEquipmentJson", R"({"id":"a/b","n":[1,2]})"},
                         {"snow", "sn\xC3\xB8 \xE2\x9D\x84 \xF0\x9F\x90\xBA"},
                         {"", ""}};
    {
        // The writing store is gone at the end of this block, so the reload below can take its
        // data only from the file.
        LocalSaveCombined save;
        for (const auto& [key, value] : pairs) save.SetString(DataGroupKey::None, key, value);
        save.WriteOnDisk();
    }
    EXPECT_EQ(*folder.Get(""),
              R"({"_serializedData":[{"_k":"quote\"back\\slash","_v":"line\nbreak\ttab\u0001"},)"
              R"({"_k":"DailyDealRandomEquipmentJson","_v":"{\"id\":\"a/b\",\"n\":[1,2]}"},)"
              "{\"_k\":\"snow\",\"_v\":\"sn\xC3\xB8 \xE2\x9D\x84 \xF0\x9F\x90\xBA\"},"
              R"({"_k":"","_v":""}]})");
    LogCapture log;
    LocalSaveCombined reloaded;
    EXPECT_EQ(PairsOf(reloaded), pairs);
    EXPECT_TRUE(log.Entries().empty());
}

// Feeds the loader texts that the store itself would not write. Member order, white space and
// unknown members do not matter; wrong types and broken syntax reject the whole document.
TEST(LocalSaveCombinedStore, DocumentsInOtherJsonFormsReadTheSameOrFailWithTheirReason) {
    struct Case {
        const char* name;
        std::string text;
        Pairs expected;
        std::string failure;  // empty when the document reads
    } cases[] = {
        {"spaced out, unknown members and empty texts",
         "{ \"version\" : [1, {\"x\": null}],\n \"_serializedData\" : [ {\"_v\": \"1\", \"_k\": \"A\", \"n\": {}},"
         " {\"_k\": \"B\", \"_v\": \"\"}, {\"_v\": \"c\", \"_k\": \"\"} ] }\n",
         {{"A", "1"}, {"B", ""}, {"", "c"}}, ""},
        {"escapes", R"({"_serializedData":[{"_k":"\u0041\/","_v":"\ud83d\udc3a\u00f8\"\\\b\f\n\r\t"}]})",
         {{"A/", "\xF0\x9F\x90\xBA\xC3\xB8\"\\\b\f\n\r\t"}}, ""},
        {"a lone surrogate", R"({"_serializedData":[{"_k":"\ud800","_v":""}]})", {}, "JSON syntax error at byte 34"},
        {"a raw control character", "{\"_serializedData\":[{\"_k\":\"a\x01\",\"_v\":\"\"}]}", {},
         "JSON syntax error at byte 29"},
        {"invalid UTF-8", "{\"_serializedData\":[{\"_k\":\"a\xFF\",\"_v\":\"\"}]}", {}, "JSON syntax error at byte 29"},
        {"trailing text", R"({"_serializedData":[]} x)", {}, "JSON syntax error at byte 24"},
        {"a list of texts", R"({"_serializedData":["a"]})", {}, "pair 0 is not an object"},
        {"a number as value", R"({"_serializedData":[{"_k":"a","_v":1}]})", {}, "pair 0: _v is not a text"},
        {"an object as key", R"({"_serializedData":[{"_k":{},"_v":"1"}]})", {}, "pair 0: _k is not a text"},
        {"not an object", R"("text")", {}, "the document is not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        folder.Prepare({.main = c.text});
        LogCapture log;
        LocalSaveCombined save;
        EXPECT_EQ(PairsOf(save), c.expected);
        // A rejected document leads to two lines, since the folder holds no .tmp or .bak: the
        // reason for the main file, then the start with empty data.
        if (c.failure.empty()) {
            EXPECT_TRUE(log.Entries().empty());
        } else {
            EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{kMainFailed + c.failure, kEmpty}));
        }
    }
}

// JSON that is no save must not pass for an empty one: a first save would then
// overwrite the good backup.
TEST(LocalSaveCombinedStore, JsonThatIsNoSaveIsUnreadableAndRecoveredLikeAnyDamagedFile) {
    struct Case {
        const char* name;
        std::string text;
        // Pairs are counted from 0, so "pair 1" is the second. The key is checked before the
        // value, which is why a pair with neither reports the missing _k.
        std::string reason;
    } cases[] = {
        {"an empty object", "{}", "the document has no _serializedData list"},
        {"another object", R"({"other":1})", "the document has no _serializedData list"},
        {"a null list", R"({"_serializedData":null})", "_serializedData is not a list"},
        {"an object for the list", R"({"_serializedData":{}})", "_serializedData is not a list"},
        {"a text for the list", R"({"_serializedData":"[]"})", "_serializedData is not a list"},
        {"a pair without its value", R"({"_serializedData":[{"_k":"A","_v":"1"},{"_k":"B"}]})", "pair 1 has no _v"},
        {"a pair without its key", R"({"_serializedData":[{"_v":"1"}]})", "pair 0 has no _k"},
        {"an empty pair", R"({"_serializedData":[{}]})", "pair 0 has no _k"},
        {"a null value", R"({"_serializedData":[{"_k":"A","_v":null}]})", "pair 0: _v is not a text"},
        {"a null key", R"({"_serializedData":[{"_k":null,"_v":"1"}]})", "pair 0: _k is not a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        // The backup holds a key that no damaged text contains. In "a pair without its value" the
        // first pair, A, is intact, yet it must not be loaded: one bad pair makes the whole file
        // unreadable.
        folder.Prepare({.main = c.text, .bak = kSaveA});
        LogCapture log;
        LocalSaveCombined save;
        EXPECT_EQ(PairsOf(save), (Pairs{{"IsSoundEnabled", "True"}}));
        EXPECT_EQ(log.Messages(LogLevel::Error), (std::vector<std::string>{kMainFailed + c.reason, kFromBak}));
        // The rejected text is kept twice, in place and as .corrupt, and the backup is not touched
        // by the load.
        folder.Expect({.main = c.text, .bak = kSaveA, .corrupt = c.text});
    }
}

TEST(LocalSaveCombinedStore, NoSaveInTheMainFileIsRecoveredFromTmpAndAnEmptyListIsAnEmptySave) {
    {
        SaveFolder folder;
        // Both fallbacks are readable here, so getting the pairs of kSaveB shows that .tmp is
        // preferred to .bak.
        folder.Prepare({.main = "{}", .tmp = kSaveB, .bak = kSaveA});
        LogCapture log;
        LocalSaveCombined save;
        EXPECT_EQ(PairsOf(save), (Pairs{{"Units", "1"}, {"AuthToken", "t"}}));
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  (std::vector<std::string>{kMainFailed + "the document has no _serializedData list", kFromTmp}));
    }
    SaveFolder folder;
    // An empty list is a complete save. The backup must not be used although it holds more, or
    // entries removed by DeleteAll would come back at the next start.
    folder.Prepare({.main = R"({"_serializedData":[]})", .bak = kSaveA});
    LogCapture log;
    LocalSaveCombined save;
    EXPECT_TRUE(PairsOf(save).empty());
    EXPECT_TRUE(log.Entries().empty());
    folder.Expect({.main = R"({"_serializedData":[]})", .bak = kSaveA});
}

// A folder can occupy any of the three names used by a write. In each case the data must still
// reach the main file, and what the folder held must not be lost.
TEST(LocalSaveCombinedStore, FoldersInTheWayOfTheSaveFilesCostNoSave) {
    // Ends just before the path, which differs from run to run, so the messages are compared by
    // their beginning.
    const std::string backupFailed = "[LocalSaveCombined] Failed to back up CombinedSave.txt: Cannot copy to '";
    struct Case {
        const char* name;
        const char* folderSuffix;               // the name taken by a folder
        // A blocked backup is reported by both writes because that folder stays in place. A folder
        // at .tmp or at the main name is moved aside by the first write, so the second has nothing
        // to report.
        std::vector<std::string> errorsStartWith;  // per write, in order
        bool movedAside;
    } cases[] = {
        {"the backup is a folder", ".bak", {backupFailed, backupFailed}, false},
        {"the temporary file is a folder", ".tmp",
         {"[LocalSaveCombined] A folder was in the way of CombinedSave.txt.tmp, moved aside as CombinedSave.txt.tmp.corrupt"},
         true},
        {"the main file is a folder", "",
         {"[LocalSaveCombined] A folder was in the way of CombinedSave.txt, moved aside as CombinedSave.txt.corrupt"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        folder.Prepare({});
        // Constructed before any folder is in the way, so the load finds an empty save folder and
        // only the writes meet the obstacle.
        LocalSaveCombined save;
        if (std::string(c.folderSuffix) == "") Engine::Directory::CreateDirectory(folder.Path(""));
        if (std::string(c.folderSuffix) != "") {
            // Without a main file the first write below would have nothing to back up, and the
            // .bak case would log one error where two are expected.
            save.WriteOnDisk();  // a main file to back up
            Engine::FileWriter::Shared().WaitIdle();
        }
        Engine::Directory::CreateDirectory(folder.Path(c.folderSuffix));
        // Makes the folder non-empty and gives the last check something to find after the move.
        File::WriteAllText(folder.Path(c.folderSuffix) / "inside", "kept");
        LogCapture log;
        save.SetString(DataGroupKey::UnitModel, "Units", "1");
        EXPECT_NO_THROW(save.WriteOnDisk());
        // Keeps the second write from superseding the first. Otherwise the .bak case could log a
        // single failure.
        Engine::FileWriter::Shared().WaitIdle();
        save.SetString(DataGroupKey::UnitModel, "Units", "2");
        EXPECT_NO_THROW(save.WriteOnDisk());
        // Get also waits for the writer, so the messages of both writes are complete when they are
        // read below.
        EXPECT_EQ(folder.Get(""), Text(R"({"_serializedData":[{"_k":"Units","_v":"2"}]})"));
        const auto errors = log.Messages(LogLevel::Error);
        // Has to be an ASSERT: the loop below uses the same index for both lists.
        ASSERT_EQ(errors.size(), c.errorsStartWith.size()) << "moved aside once, a failed backup at each write";
        for (size_t i = 0; i < errors.size(); ++i) EXPECT_TRUE(errors[i].starts_with(c.errorsStartWith[i])) << errors[i];
        if (c.movedAside) {
            auto aside = folder.Path(c.folderSuffix);
            // `+=` extends the file name itself, giving "CombinedSave.txt.tmp.corrupt", where `/`
            // would name an entry inside the folder.
            aside += ".corrupt";
            EXPECT_EQ(File::ReadAllText(aside / "inside"), "kept") << "what was in the folder is kept";
        }
    }
}

// Values may be secrets such as a login token, so a refused text is reported by its key alone and
// leaves the map unchanged.
TEST(LocalSaveCombinedStore, AFailedSetStringLogsTheKeyButNeverTheValue) {
    SaveFolder folder;
    LocalSaveCombined save;
    save.SetString(DataGroupKey::CloudSaveModel, "AuthToken", "good-token");
    LogCapture log;

    // The byte 0xFF does not occur in valid UTF-8, so the value is refused and "good-token" stays.
    save.SetString(DataGroupKey::CloudSaveModel, "AuthToken", "secret-token\xFF");
    // 0xC3 opens a two-byte sequence that is not completed. In the log the bad byte is replaced by
    // U+FFFD, the bytes EF BF BD, so the message itself is valid UTF-8.
    save.SetString(DataGroupKey::CloudSaveModel, "Bad\xC3", "secret-value");

    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"[LocalSaveCombined] Value is not valid UTF-8 with key AuthToken",
                                        "[LocalSaveCombined] Key is not valid UTF-8 with key Bad\xEF\xBF\xBD"}));
    // Both refused values contain "secret", so this one search covers them in the entries of every
    // level.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("secret"), std::string::npos);
    EXPECT_EQ(save.GetString(DataGroupKey::CloudSaveModel, "AuthToken", ""), "good-token");
    // The refused key has not added an entry, not even an empty one.
    EXPECT_EQ(save.RawData().Dict.size(), 1u);
    save.WriteOnDisk();  // the refused values never make the file unwritable
    EXPECT_EQ(*folder.Get(""), R"({"_serializedData":[{"_k":"AuthToken","_v":"good-token"}]})");
}

TEST(LocalSaveCombinedStore, AFailedWriteIsLoggedKeepsTheLastSaveAndTheNextWriteRetries) {
    SaveFolder folder;
    folder.Prepare({.main = kSaveA});
    LocalSaveCombined save;
    save.SetString(DataGroupKey::UnitModel, "Units", "1");
    // A folder where the temporary file must go, which cannot be moved aside
    // either, makes the first step fail.
    Engine::Directory::CreateDirectory(folder.Path(".tmp"));
    // The inner folder keeps .tmp.corrupt from being empty. A POSIX rename can replace an empty
    // folder but not one with content.
    Engine::Directory::CreateDirectory(folder.Path(".tmp.corrupt") / "full");
    LogCapture log;

    EXPECT_NO_THROW(save.WriteOnDisk()) << "the frame only hands the bytes over";
    // Waits for the failed write and shows that the main file still has its old bytes. The two log
    // checks below rely on this wait.
    EXPECT_EQ(folder.Get(""), Text(kSaveA));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[LocalSaveCombined] Failed to move the folder CombinedSave.txt.tmp aside"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "[LocalSaveCombined] Failed to write CombinedSave.txt: Cannot write"));
    // The waiting form reports the same failure to its caller as an exception, where WriteOnDisk
    // only logs it.
    EXPECT_THROW(save.WriteOnDiskAndWait(), Engine::IOException);

    // Frees just the name to move to. The folder at .tmp is still there, and the next write has to
    // move it aside by itself.
    std::filesystem::remove_all(folder.Path(".tmp.corrupt"));
    save.WriteOnDisk();
    // Both the loaded pair and the one set before the failed writes arrive, so a failed write
    // loses nothing from memory.
    EXPECT_EQ(folder.Get(""), Text(R"({"_serializedData":[{"_k":"IsSoundEnabled","_v":"True"},{"_k":"Units","_v":"1"}]})"));
}

TEST(LocalSaveCombinedStore, AnUnusableSaveFolderFailsConstruction) {
    Tests::ScopedDataFolder data;
    // Uses ScopedDataFolder directly because SaveFolder::Prepare would create the folder whose
    // name has to be taken by a file.
    File::WriteAllText(data.Path() / "Save", "a file where the folder should be");
    EXPECT_THROW(LocalSaveCombined(), std::runtime_error);
}

}  // namespace RecoveryTestsLocal
