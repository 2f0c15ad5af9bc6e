/*
 * Saves, damages and reloads the preferences file to check what PlayerPrefs keeps, drops and logs.
 * Entries live in static memory; Save hands them to a shared writer thread and Reload reads the
 * file again, which stands in for a restart. Tests that look at the file itself after a Save
 * therefore wait for the writer first. Damage is handled in steps: a bad entry is dropped alone, a
 * broken document is read entry by entry, and a file that yields nothing is set aside. The last
 * suite compares the written bytes with those of the JSON library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/PlayerPrefs.h"
#include "tests/support/ScopedDataFolder.h"

namespace PlayerPrefsTestsLocal {

using Engine::File;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PlayerPrefs;

// The data folder member is built before SetUp runs, so Reload reads the new empty folder and
// drops the entries an earlier test left in memory.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Reload(); }
    std::filesystem::path PrefsFile() const { return _data.Path() / "playerprefs.json"; }
    Tests::ScopedDataFolder _data;
};

TEST_F(PlayerPrefsTest, SavedEntriesSurviveARestartOfTheHost) {
    PlayerPrefs::SetString("pellumo_deviceId", "device-\xE2\x9D\x84-42");
    // Stored on purpose: an entry with an empty text must stay distinct from a missing one, as the
    // HasKey and default checks below show.
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("level", -7);
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("volume", 0.1f);
    // Subtracting 0.00000005 lands on the float just below 0.8f, since floats there are about
    // 0.00000006 apart. Written with too few digits it would read back as 0.8f.
    PlayerPrefs::SetFloat("odd", 0.8f - 0.00000005f);
    // JSON has no number for NaN; it can be kept because floats are stored as texts in the file.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    // The bytes go to the writer thread; its temporary file is gone once it is idle.
    Engine::FileWriter::Shared().WaitIdle();
    EXPECT_FALSE(File::Exists(PrefsFile().string() + ".tmp"));

    // Drops the entries in memory, so the checks below see only what came from the file.
    PlayerPrefs::Reload();

    EXPECT_EQ(PlayerPrefs::GetString("pellumo_deviceId"), "device-\xE2\x9D\x84-42");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("odd"), 0.8f - 0.00000005f);
    // NaN is not equal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnRestartAndDeletionsNeedASaveToo) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetInt("removed", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("unsaved", 3);
    PlayerPrefs::DeleteKey("removed");
    // Throws away both pending changes, the new entry and the deletion, so "removed" has its saved
    // value 2 again.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("removed"), 2);

    PlayerPrefs::DeleteKey("removed");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("removed"));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);

    // DeleteAll also works on memory first and reaches the file only through the Save that
    // follows.
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
}

TEST_F(PlayerPrefsTest, AnEntryReadAsAnotherKindAnswersTheDefaultAndSettingReplacesTheKind) {
    // The text looks like a number but is not converted: GetInt and GetFloat answer their
    // defaults.
    PlayerPrefs::SetString("key", "5");
    EXPECT_EQ(PlayerPrefs::GetInt("key", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("key", 1.5f), 1.5f);
    PlayerPrefs::SetInt("key", 5);
    // A key holds one entry of one kind, so the text is gone once an int was set.
    EXPECT_EQ(PlayerPrefs::GetString("key", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("key", 9), 5);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
}

TEST_F(PlayerPrefsTest, AFileTruncatedBeforeItsFirstEntryIsKeptAsideLoggedAndTheGameGoesOn) {
    PlayerPrefs::SetString("sniperMinigameReviewRequested", "True");
    PlayerPrefs::SetInt("pellumo_level", 12);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The test is about to read and replace the file itself, so the writer must have finished with
    // it.
    Engine::FileWriter::Shared().WaitIdle();
    std::string full = File::ReadAllText(PrefsFile());
    // Inside the first entry: nothing can be read.
    std::string truncated = full.substr(0, full.find("12"));
    // The entries are written in key order, so the level comes first although it was set second.
    // The text ends right before its 12, which leaves no complete entry to recover.
    File::WriteAllText(PrefsFile(), truncated);

    // Made before Reload, so that it catches what Reload logs.
    LogCapture log;
    PlayerPrefs::Reload();

    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    // The parser counts bytes from 1 and fails on reaching the end of the text, hence the size
    // plus one.
    EXPECT_EQ(log.Messages(LogLevel::Error)[0],
              "PlayerPrefs: playerprefs.json is unreadable (JSON syntax error at byte " +
                  std::to_string(truncated.size() + 1) + "); kept as playerprefs.json.corrupt, starting empty");
    EXPECT_EQ(File::ReadAllText(PrefsFile().string() + ".corrupt"), truncated);
    // The unreadable file was moved and not copied, so the next Save starts a new one.
    EXPECT_FALSE(File::Exists(PrefsFile()));
    EXPECT_FALSE(PlayerPrefs::HasKey("pellumo_level"));

    PlayerPrefs::SetInt("pellumo_level", 13);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("pellumo_level"), 13);
    // Still the one message from before: the newly saved file was read without complaint.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(PlayerPrefsTest, AWellFormedFileOfTheWrongShapeIsUnreadableToo) {
    // The texts are valid JSON, so the reason names the missing structure and not a syntax error.
    // An "entries" that is an array counts as no entries object, just like a missing one.
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[]", "the document is not an object"},
        {"{}", "no entries object"},
        {R"({"entries":[]})", "no entries object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        File::WriteAllText(PrefsFile(), c.text);
        LogCapture log;
        PlayerPrefs::Reload();
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("PlayerPrefs: playerprefs.json is unreadable (") +
                                                      c.reason + "); kept as playerprefs.json.corrupt, starting empty"))
            << (log.Entries().empty() ? "" : log.Entries()[0].message);
        // Each round replaces the file the round before had set aside under the same name.
        EXPECT_EQ(File::ReadAllText(PrefsFile().string() + ".corrupt"), c.text);
    }
}

TEST_F(PlayerPrefsTest, ABadEntryIsDroppedAndLoggedByKeyAndTheOthersAreKept) {
    struct Case {
        const char* name;
        // Two of the int cases differ in size: 5000000000 fits 64 bits but not an int, while
        // 18446744073709551615 is 2^64 - 1 and fits only an unsigned 64-bit number. Both must be
        // reported as out of range and not wrapped.
        const char* entry;  // the value of the entry "bad"
        const char* reason;
    } cases[] = {
        {"an int that is a text", R"({"type":"int","value":"abc"})", "the value is not an integer"},
        {"an int beyond its range", R"({"type":"int","value":5000000000})", "the value is out of range"},
        {"an int beyond any range", R"({"type":"int","value":18446744073709551615})", "the value is out of range"},
        {"a float that is no number", R"({"type":"float","value":"fast"})", "the value is not a number"},
        {"a text that is a number", R"({"type":"string","value":5})", "the value is not a text"},
        {"an unknown type", R"({"type":"date","value":"2020"})", "unknown type date"},
        {"no type", R"({"value":"1"})", "no type"},
        {"no value", R"({"type":"int"})", "no value"},
        {"not an object", R"(7)", "not an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad entry stands between two good ones, so the one after it shows that reading goes
        // on.
        const std::string text = std::string(R"({"entries":{"pellumo_startCount":{"type":"int","value":4},"bad":)") +
                                 c.entry + R"(,"pellumo_playTime":{"type":"float","value":"12.5"}}})";
        File::WriteAllText(PrefsFile(), text);
        LogCapture log;
        PlayerPrefs::Reload();
        // Comparing the whole list also proves that nothing else was logged as an error.
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  std::vector<std::string>{std::string("PlayerPrefs: dropped entry bad of playerprefs.json (") +
                                           c.reason + ")"});
        EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
        EXPECT_EQ(PlayerPrefs::GetInt("pellumo_startCount"), 4);
        EXPECT_EQ(PlayerPrefs::GetFloat("pellumo_playTime"), 12.5f);
        // The document as a whole could be parsed, so it stays in place and no copy is made.
        EXPECT_EQ(File::ReadAllText(PrefsFile()), text) << "the file is not set aside";
        EXPECT_FALSE(File::Exists(PrefsFile().string() + ".corrupt"));
    }
}

// A file the JSON library cannot read as a whole is read entry by entry:
// only what cannot be read is lost, each logged by its key, and the damaged
// file is copied aside.
TEST_F(PlayerPrefsTest, ADamagedFileIsReadEntryByEntryKeepingWhatCanBeRead) {
    struct Case {
        const char* name;
        std::string text;
        // Keys that must survive, both right after the damaged file is read and after the next
        // save.
        std::vector<std::string> kept;
        std::vector<std::string> logged;  // after the line that says the file is damaged
    };
    // The three good entries are written without outer braces, so the cases can join them with
    // broken pieces into one document.
    const std::string id = R"("pellumo_deviceId":{"type":"string","value":"dev-1"})";
    const std::string count = R"("pellumo_startCount":{"type":"int","value":4})";
    const std::string volume = R"("SoundVolume":{"type":"float","value":"0.5"})";
    // Byte positions in the messages count from the start of the entry's own value: in
    // {"type":"string","value":"a\qb"} the q is byte 29. The cut case keeps 20 characters of the
    // volume entry and ends inside its word "type"; that unfinished entry gets no line of its own.
    // The number 1e400 is valid JSON text but too large for a double.
    const std::vector<Case> cases = {
        {"a number beyond any range", "{\"entries\":{" + id + R"(,"pellumo_playTime":{"type":"float","value":1e400},)" + count + "}}",
         {"pellumo_deviceId", "pellumo_startCount"},
         {"PlayerPrefs: dropped entry pellumo_playTime of playerprefs.json (JSON number overflow parsing '1e400')"}},
        {"cut inside the third entry", "{\"entries\":{" + id + "," + count + "," + volume.substr(0, 20),
         {"pellumo_deviceId", "pellumo_startCount"}, {}},
        {"a broken escape in one text", "{\"entries\":{" + id + R"(,"name":{"type":"string","value":"a\qb"},)" + volume + "}}",
         {"pellumo_deviceId", "SoundVolume"},
         {"PlayerPrefs: dropped entry name of playerprefs.json (JSON syntax error at byte 29)"}},
        {"bytes after the document", "{\"entries\":{" + id + "," + count + "}}\ngarbage",
         {"pellumo_deviceId", "pellumo_startCount"}, {}},
        {"a bad entry beside a broken one", "{\"entries\":{" + id + R"(,"n":{"type":"int","value":"x"},"m":{"type":"int","value":-})" + "," + count + "}}",
         {"pellumo_deviceId", "pellumo_startCount"},
         {"PlayerPrefs: dropped entry n of playerprefs.json (the value is not an integer)",
          "PlayerPrefs: dropped entry m of playerprefs.json (JSON syntax error at byte 24)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        File::WriteAllText(PrefsFile(), c.text);
        LogCapture log;
        PlayerPrefs::Reload();
        const std::vector<std::string> errors = log.Messages(LogLevel::Error);
        // One line for the damaged file plus one per dropped entry. The assertion also guards the
        // front() call below against an empty list.
        ASSERT_EQ(errors.size(), c.logged.size() + 1) << (errors.empty() ? "" : errors[0]);
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for a prefix. The parser's own wording after it is left open.
        EXPECT_EQ(errors.front().rfind("PlayerPrefs: playerprefs.json is damaged (JSON ", 0), 0u) << errors.front();
        EXPECT_NE(errors.front().find("); read entry by entry, a copy kept as playerprefs.json.corrupt"),
                  std::string::npos)
            << errors.front();
        // The order counts too: dropped entries are logged as they stand in the file, n before m.
        EXPECT_EQ(std::vector<std::string>(errors.begin() + 1, errors.end()), c.logged);
        for (const std::string& key : c.kept) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetString("pellumo_deviceId"), "dev-1");
        // The copy holds the damaged text as it was found, including the parts that could not be
        // read.
        EXPECT_EQ(File::ReadAllText(PrefsFile().string() + ".corrupt"), c.text);

        // What was kept is what the next save writes and the next start reads.
        PlayerPrefs::SetInt("touched", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        // A second capture for the second Reload, so the errors counted above do not mix with it.
        LogCapture quiet;
        PlayerPrefs::Reload();
        EXPECT_EQ(quiet.Count(LogLevel::Error), 0u);
        for (const std::string& key : c.kept) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        // Otherwise the next case could find this copy and take it for its own.
        File::Delete(PrefsFile().string() + ".corrupt");
    }
}

TEST_F(PlayerPrefsTest, NoFileMeansNoEntriesAndNoMessage) {
    LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    // A first start is normal, so nothing is logged at any level.
    EXPECT_TRUE(log.Entries().empty());
    // Saving without changes succeeds and, as the next check shows, does not create a file.
    EXPECT_TRUE(PlayerPrefs::Save()) << "nothing to write";
    EXPECT_FALSE(File::Exists(PrefsFile()));
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderReadsThatFoldersFile) {
    PlayerPrefs::SetInt("here", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    {
        // Points the data path at another folder until the end of this block. PlayerPrefs is not
        // told to reload; it notices the change on its next use.
        Tests::ScopedDataFolder other;
        EXPECT_FALSE(PlayerPrefs::HasKey("here"));
        PlayerPrefs::SetInt("there", 2);
        ASSERT_TRUE(PlayerPrefs::Save());
    }
    // Back in the first folder its own file is read again, and the entry of the other folder has
    // not come along.
    EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("there"));
}

TEST_F(PlayerPrefsTest, AFailedSaveIsLoggedAndKeepsTheChangesToSave) {
    // An ordinary file is used as the data folder, so no file can be created beneath it and the
    // save has to fail.
    auto blocked = _data.Path() / "not-a-folder";
    File::WriteAllText(blocked, "x");
    Engine::Application::SetPersistentDataPath(blocked);
    PlayerPrefs::SetInt("a", 1);
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    // The changes stay marked as unsaved, so a later Save can try again.
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "PlayerPrefs: failed to save: "));
    // The data path is shared by the whole process, so it is pointed back at the fixture's folder
    // before the test ends.
    Engine::Application::SetPersistentDataPath(_data.Path());
}

// The file is written without a JSON tree; it must be the bytes the JSON
// library writes for the same document, escapes and broken UTF-8 included.
struct PrefsTextCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must be
    // unique in the list.
    const char* name;
    std::string key;
    std::string value;
};

// Runs the same test once for each text case, every time with a new data folder.
class PlayerPrefsFileText : public ::testing::TestWithParam<PrefsTextCase> {
protected:
    void SetUp() override { PlayerPrefs::Reload(); }
    Tests::ScopedDataFolder _data;
};

TEST_P(PlayerPrefsFileText, TheFileIsTheJsonLibrarysDocumentAndReadsBack) {
    const PrefsTextCase& c = GetParam();
    PlayerPrefs::SetString(c.key, c.value);
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    PlayerPrefs::SetInt("count", -2147483647 - 1);
    PlayerPrefs::SetFloat("volume", 0.8f - 0.00000005f);
    ASSERT_TRUE(PlayerPrefs::Save());
    // The file is compared byte for byte below, so the writer must be done with it.
    Engine::FileWriter::Shared().WaitIdle();

    nlohmann::json entries = nlohmann::json::object();
    entries[c.key] = {{"type", "string"}, {"value", c.value}};
    entries["count"] = {{"type", "int"}, {"value", -2147483647 - 1}};
    // A float is expected as a JSON text in the library's invariant format, not as a JSON number.
    entries["volume"] = {{"type", "float"}, {"value", Engine::Invariant::ToString(0.8f - 0.00000005f)}};
    const nlohmann::json document = {{"entries", entries}};
    // An indent of -1 gives one compact line, and false leaves non-ASCII characters unescaped. The
    // replace handler puts the replacement character where UTF-8 is broken; the default one would
    // throw on those cases.
    const std::string expected = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    EXPECT_EQ(File::ReadAllText(_data.Path() / "playerprefs.json"), expected);

    PlayerPrefs::Reload();
    // The keys are taken from the parsed document and not from the case, because a key with broken
    // bytes is stored in its replaced form and can only be found under that.
    const nlohmann::json written = nlohmann::json::parse(expected);
    for (const auto& entry : written["entries"].items())
        EXPECT_TRUE(PlayerPrefs::HasKey(entry.key())) << entry.key();
    EXPECT_EQ(PlayerPrefs::GetInt("count"), -2147483647 - 1);
}

// Keys and values both carry special characters, as both go through the escaping. The control
// character text is given its length of 7 explicitly. The lambda at the end turns the case name
// into the test name, so a failure shows which text caused it.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlayerPrefsFileText,
    ::testing::Values(PrefsTextCase{"Plain", "pellumo_deviceId", "device-42"},
                      PrefsTextCase{"Empty", "", ""},
                      PrefsTextCase{"QuotesAndBackslashes", "a\"b\\c", "\"\\/"},
                      PrefsTextCase{"ControlCharacters", "tab\tkey", std::string("\b\f\n\r\x01\x1f\x7f", 7)},
                      PrefsTextCase{"NonAscii", "caf\xC3\xA9", "\xE2\x9D\x84 \xF0\x9F\x98\x80"},
                      PrefsTextCase{"LoneBytes", "\xFF key", "\x80\xC0\xC1\xF5"},
                      PrefsTextCase{"CutSequences", "k\xE2\x82", "\xE2\x82x \xF0\x9F\x98 \xC3"},
                      PrefsTextCase{"OverlongAndSurrogates", "k", "\xE0\x80\xAF \xED\xA0\x80 \xF4\x90\x80\x80"}),
    [](const ::testing::TestParamInfo<PrefsTextCase>& info) { return std::string(info.param.name); });

}  // namespace PlayerPrefsTestsLocal
