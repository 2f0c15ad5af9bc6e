/*
 * Runs CredentialStore against real files in a temporary data folder, with the key file kept apart
 * from it. Set seals a value and writes the store file, Reload makes the store read that file
 * again as after a restart, and Get, the log and the ".corrupt" copy show what came of it. Tests
 * of bad input write the store or key file themselves before the store looks at it. The store is
 * static and shared by the tests, so the fixture reloads it once its own folder and key are in
 * place.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/services/CredentialStore.h"
#include "tests/support/ScopedCredentialKey.h"
#include "tests/support/ScopedDataFolder.h"

namespace CredentialStoreTestsLocal {

using Engine::CredentialStore;
using Engine::LogLevel;
namespace fs = std::filesystem;

// A file that is absent reads as an empty string, the same as an empty file, so tests that care
// about the difference ask fs::exists as well.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The store may not have written yet, in which case its folder can still be absent and the
    // stream would fail to open.
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the next store call reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Drops the file type bits: a regular file's 0100600 becomes 0600. If stat fails, info stays
    // zero and the result 0 matches none of the modes expected here.
    return info.st_mode & 07777;
}

class CredentialStoreTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the reload already sees this test's folder and
    // key and drops what an earlier test left in the store.
    CredentialStoreTest() { CredentialStore::Reload(); }

    // The store file as JSON (null when it is no JSON).
    nlohmann::json StoreDocument() const {
        // With exceptions turned off, text that does not parse gives a discarded value, on which
        // contains() is false, instead of ending the test with a throw.
        return nlohmann::json::parse(ReadBytes(CredentialStore::FilePath()), nullptr, false);
    }

    Tests::TestHost host;
    Tests::ScopedDataFolder folder;
    Tests::ScopedCredentialKey key;
};

TEST_F(CredentialStoreTest, ValuesOutliveARestartAndTheFileIsTheOwnersAlone) {
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
    EXPECT_FALSE(CredentialStore::Has("backend.authToken"));
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "secret-a"));
    ASSERT_TRUE(CredentialStore::Set("backend.refreshToken", "secret-r"));
    // Deleted before the reload, so the check below shows that the removal reached the file and
    // not just memory.
    ASSERT_TRUE(CredentialStore::Delete("backend.refreshToken"));
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "secret-a");
    EXPECT_FALSE(CredentialStore::Has("backend.refreshToken"));

    const auto perms = std::filesystem::status(CredentialStore::FilePath()).permissions();
    using std::filesystem::perms;
    // In front of "::" only types and namespaces are looked up, so perms::group_all names the enum
    // although a variable perms stands in the same scope. The mask covers read, write and execute
    // of group and others.
    EXPECT_EQ(perms & (perms::group_all | perms::others_all), perms::none);
    EXPECT_TRUE(std::filesystem::exists(CredentialStore::FilePath()));
    // A finished write leaves no ".tmp" file beside the store.
    EXPECT_FALSE(std::filesystem::exists(CredentialStore::FilePath().string() + ".tmp"));
}

TEST_F(CredentialStoreTest, TheFileHoldsOnlySealedValuesUnderAKeyMadeOnFirstUseOutsideTheDataFolder) {
    EXPECT_FALSE(fs::exists(key.File())) << "no key before the first value";
    const std::string token = "eyJhbGciOi.access-token-payload.signature";
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", token));
    ASSERT_TRUE(CredentialStore::Set("backend.refreshToken", "refresh-token-payload"));

    // 32 bytes are the 256 bits of an AES-256 key.
    EXPECT_EQ(fs::file_size(key.File()), 32u);
    EXPECT_EQ(ModeOf(key.File()), 0600u);
    EXPECT_EQ(ModeOf(key.Folder()), 0700u) << "the folder made for the key";
    EXPECT_EQ(ModeOf(key.Folder().parent_path()), 0700u) << "every folder made on the way";

    const std::string text = ReadBytes(CredentialStore::FilePath());
    // Both values contain "payload", so one search covers the two of them.
    EXPECT_EQ(text.find("payload"), std::string::npos) << text;
    const nlohmann::json document = StoreDocument();
    ASSERT_TRUE(document.contains("entries")) << text;
    ASSERT_EQ(document["entries"].size(), 2u);
    for (const auto& [name, value] : document["entries"].items())
        EXPECT_TRUE(value.get<std::string>().starts_with(CredentialStore::SealedPrefix)) << name;

    // Copied out as a string, to be compared with the document read again after the next write.
    const std::string firstSeal = document["entries"]["backend.authToken"];
    // Sets the other entry on purpose: a write seals all entries again, so the text of
    // backend.authToken changes although its value does not.
    ASSERT_TRUE(CredentialStore::Set("backend.refreshToken", "another"));
    EXPECT_NE(StoreDocument()["entries"]["backend.authToken"], firstSeal) << "a fresh nonce on every write";
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), token);
    EXPECT_EQ(host.GetLog().Count(LogLevel::Warning) + host.GetLog().Count(LogLevel::Error), 0u);
}

TEST_F(CredentialStoreTest, ASealedCopyOpensOnlyUnchangedUnderItsOwnEntryName) {
    const std::optional<std::string> sealed = CredentialStore::Seal("backend.authToken", "copy-of-the-token");
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(sealed->find("copy-of"), std::string::npos);
    // An empty optional never equals a string, so this also fails when Unseal gives nothing.
    EXPECT_EQ(CredentialStore::Unseal("backend.authToken", *sealed), "copy-of-the-token");
    // The entry name is part of what a seal is checked against, so sealed text moved to another
    // entry does not open.
    EXPECT_FALSE(CredentialStore::Unseal("backend.refreshToken", *sealed).has_value()) << "another entry's name";
    EXPECT_FALSE(CredentialStore::Unseal("backend.authToken", "copy-of-the-token").has_value());
    std::string tampered = *sealed;
    // Picks a digit that is sure to differ and is still hex, so the text stays well-formed and its
    // content alone is wrong.
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    EXPECT_FALSE(CredentialStore::Unseal("backend.authToken", tampered).has_value());
}

// One broken entry of a sealed file: (what is changed, how).
struct TamperCase {
    const char* name;
    // Changes the sealed text of backend.authToken (or, for the name, the entry).
    void (*change)(nlohmann::json& entries);
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const TamperCase& c, std::ostream* out) { *out << c.name; }

// Returns a reference into the document, so edits land in the entry itself. get_ref throws when
// the entry is no string; the cases that replace the whole value therefore assign to it directly.
std::string& AuthSeal(nlohmann::json& entries) { return entries["backend.authToken"].get_ref<std::string&>(); }

// The sealed text's parts: nonce ":" cipher ":" tag after the prefix.
std::size_t CipherStart(const std::string& sealed) { return sealed.find(':', CredentialStore::SealedPrefix.size()) + 1; }

// Any digit other than '0' becomes '0', and '0' becomes '1', so the text always changes and stays
// hex.
void FlipHexDigit(std::string& text, std::size_t at) { text[at] = text[at] == '0' ? '1' : '0'; }

// The cases fall into groups. Flipped digits still decode and must fail on the tag; for the
// cipher, offset 2 is the first digit of its second byte. A 'z' or a nonce short of two digits,
// which is one byte, is already malformed. The last two hold no sealed text at all, one a plain
// string and one a number.
const TamperCase TamperCases[] = {
    {"OneByteOfTheCipher", [](nlohmann::json& e) { FlipHexDigit(AuthSeal(e), CipherStart(AuthSeal(e)) + 2); }},
    {"OneByteOfTheTag", [](nlohmann::json& e) { FlipHexDigit(AuthSeal(e), AuthSeal(e).size() - 1); }},
    {"OneByteOfTheNonce", [](nlohmann::json& e) { FlipHexDigit(AuthSeal(e), CredentialStore::SealedPrefix.size()); }},
    {"TheAssociatedName",
     [](nlohmann::json& e) {
         // The sealed text is copied unchanged and one letter of the name differs, so the name is
         // the sole reason for the seal not to open.
         e["backend.authTokem"] = e["backend.authToken"];
         e.erase("backend.authToken");
     }},
    {"NonHexText", [](nlohmann::json& e) { AuthSeal(e)[CredentialStore::SealedPrefix.size() + 1] = 'z'; }},
    {"AShortNonce", [](nlohmann::json& e) { AuthSeal(e).erase(CredentialStore::SealedPrefix.size(), 2); }},
    {"NoSealedText", [](nlohmann::json& e) { e["backend.authToken"] = "plain-in-a-sealed-file"; }},
    {"NoText", [](nlohmann::json& e) { e["backend.authToken"] = 17; }},
};

class CredentialStoreTamper : public CredentialStoreTest, public ::testing::WithParamInterface<TamperCase> {};

TEST_P(CredentialStoreTamper, TheEntryIsDroppedWithOneLineTheOthersStayAndTheFileIsKept) {
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "tampered-secret"));
    // A second, intact entry shows that one bad seal does not take its neighbours with it.
    ASSERT_TRUE(CredentialStore::Set("backend.refreshToken", "untouched-secret"));
    nlohmann::json document = StoreDocument();
    GetParam().change(document["entries"]);
    // These exact bytes are kept to compare with the ".corrupt" copy, which must hold the file as
    // found and not a new rendering of it.
    const std::string broken = document.dump();
    WriteBytes(CredentialStore::FilePath(), broken);
    // Cleared here so that the count below covers the reload alone.
    host.GetLog().Clear();

    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
    // For the case that renames the entry: the new name must not show up as a value either.
    EXPECT_FALSE(CredentialStore::Has("backend.authTokem"));
    EXPECT_EQ(CredentialStore::Get("backend.refreshToken"), "untouched-secret");
    const auto warnings = host.GetLog().Messages(LogLevel::Warning);
    // An assertion and not an expectation, as the next line indexes the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    // The stem shared by backend.authToken and backend.authTokem, so the check fits the renaming
    // case too.
    EXPECT_NE(warnings[0].find("backend.authTok"), std::string::npos) << warnings[0];
    // Both stored values end in "secret", so no log line may quote either of them.
    for (const auto& entry : host.GetLog().Entries()) EXPECT_EQ(entry.message.find("secret"), std::string::npos);
    EXPECT_EQ(ReadBytes(CredentialStore::FilePath().string() + ".corrupt"), broken) << "the file as it was";
    EXPECT_EQ(StoreDocument()["entries"].size(), 1u) << "rewritten without the dropped entry";

    host.GetLog().Clear();
    // Nothing is repaired in between: the store itself has rewritten the file, and reading that
    // again must bring no warning.
    CredentialStore::Reload();
    EXPECT_EQ(host.GetLog().Count(LogLevel::Warning), 0u) << "dropped once";
}

// GoogleTest accepts only letters, digits and underscores in these suffixes, so the case names are
// written as one word.
INSTANTIATE_TEST_SUITE_P(Changes, CredentialStoreTamper, ::testing::ValuesIn(TamperCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CredentialStoreTest, AnotherDevicesKeyOpensNothingOfACopiedDataFolder) {
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "device-a-secret"));
    Tests::TempFolder otherDevice;
    const fs::path otherKey = otherDevice.Path() / "credentials.key";
    // A key of the right size, so it is accepted as a key and just does not match the seals.
    WriteBytes(otherKey, std::string(32, 'o'));
    // Narrowed to 0600, because the umask may leave a new file readable by the group and such a
    // key would be refused for its mode instead.
    fs::permissions(otherKey, fs::perms::owner_read | fs::perms::owner_write);
    CredentialStore::SetKeyFile(otherKey);
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
    // One warning for the one entry that did not open.
    EXPECT_EQ(host.GetLog().Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(fs::exists(CredentialStore::FilePath().string() + ".corrupt"));
    // The key path is static state, so it is set back before otherDevice goes out of scope.
    CredentialStore::SetKeyFile(key.File());
}

// Broken store files: each starts empty with one error that shows none of
// the content, the file kept as ".corrupt", and the next value is sealed.
struct UnreadableCase {
    const char* name;
    const char* head;
    // As many 'x' after the head, then the tail: the huge file is made only
    // when its case runs (a 2 MiB text made at start-up would raise the
    // allocator's mmap threshold for every test of the program).
    std::size_t fill = 0;
    const char* tail = "";

    // For Huge this gives 36 bytes of head, 2,097,152 of fill and 2 of tail, 2,097,190 in all.
    std::string Bytes() const { return head + std::string(fill, 'x') + tail; }
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class CredentialStoreUnreadable : public CredentialStoreTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(CredentialStoreUnreadable, StartsEmptyKeepsTheFileAndShowsNoContent) {
    const std::string bytes = GetParam().Bytes();
    WriteBytes(CredentialStore::FilePath(), bytes);
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
    // Must stop here on a mismatch, since the next line reads the first log entry.
    ASSERT_EQ(host.GetLog().Count(LogLevel::Error), 1u);
    EXPECT_EQ(host.GetLog().Entries()[0].message.find("leaked-secret"), std::string::npos);
    EXPECT_EQ(ReadBytes(CredentialStore::FilePath().string() + ".corrupt"), bytes);
    // A file given up as unreadable does not block the store: the next Set starts a new one, and
    // the reload shows that it can be read.
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "fresh"));
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "fresh");
}

// The cases fail at different depths: text that does not parse, JSON whose top is an array, an
// object whose "entries" is an array. Huge is well-formed and shaped like a plain file; its size
// is what sets it apart.
INSTANTIATE_TEST_SUITE_P(
    Files, CredentialStoreUnreadable,
    ::testing::Values(UnreadableCase{"Truncated", "{\"backend.authToken\": \"leaked-secret\""},
                      UnreadableCase{"NoJson", "leaked-secret"}, UnreadableCase{"NoObject", "[\"leaked-secret\"]"},
                      UnreadableCase{"EntriesNoObject", "{\"entries\": [\"leaked-secret\"]}"},
                      UnreadableCase{"Huge", "{\"backend.authToken\": \"leaked-secret", 2 << 20, "\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CredentialStoreTest, APlainFileOfOlderBuildsIsSealedOnceAndTheirSealKeyIsLeftBehind) {
    // The plain form is a flat object of names and values, without the "entries" object that
    // sealed files have.
    const std::string plain =
        R"({"backend.authToken":"plain-access","backend.refreshToken":"plain-refresh","cloudsave.sealKey":"00ff00ff"})";
    WriteBytes(CredentialStore::FilePath(), plain);
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "plain-access");
    EXPECT_EQ(CredentialStore::Get("backend.refreshToken"), "plain-refresh");
    // The old seal key is dropped rather than sealed along with the others, which is why two of
    // the three entries remain below.
    EXPECT_FALSE(CredentialStore::Has("cloudsave.sealKey"));

    const std::string text = ReadBytes(CredentialStore::FilePath());
    for (const char* plainPart : {"plain-access", "plain-refresh", "00ff00ff", "sealKey"})
        EXPECT_EQ(text.find(plainPart), std::string::npos) << plainPart;
    EXPECT_EQ(StoreDocument()["entries"].size(), 2u);
    // Moving a plain file over is no damage, so no copy is set aside; such a copy would also keep
    // the plain values on disk.
    EXPECT_FALSE(fs::exists(CredentialStore::FilePath().string() + ".corrupt"));
    EXPECT_EQ(host.GetLog().Count(LogLevel::Info), 1u);
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.refreshToken"), "plain-refresh");
    // The log is not cleared in between, so a count still at 1 means that the second reload added
    // no line.
    EXPECT_EQ(host.GetLog().Count(LogLevel::Info), 1u) << "migrated once";
}

// Key files the store refuses: the reason names the file, nothing is read
// or written, and the key is never made again over the sealed data.
struct KeyCase {
    const char* name;
    // Receives the path of the key file and replaces what is there with the bad key.
    void (*make)(const fs::path& key);
    // A part of the error text, not the whole of it.
    const char* reason;
};

void KeyOfSize(const fs::path& file, std::size_t size, fs::perms perms) {
    // A working key is usually there already; remove_all takes away a file or a folder alike, so
    // each case starts from nothing.
    fs::remove_all(file);
    WriteBytes(file, std::string(size, 'k'));
    // Set explicitly after writing, so the mode does not depend on the umask.
    fs::permissions(file, perms);
}

constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// 31 and 33 bytes lie on either side of the 32 that are accepted. The two mode cases have the
// right size, so the mode alone is at fault: 0600 with others' read is 0604, with the group's read
// 0640. Missing is refused because sealed data exists that a new key could not open.
const KeyCase KeyCases[] = {
    {"AFolder",
     [](const fs::path& f) {
         fs::remove_all(f);
         fs::create_directories(f);
     },
     "is not a file"},
    {"Empty", [](const fs::path& f) { KeyOfSize(f, 0, OwnerOnly); }, "holds 0 bytes"},
    {"ThirtyOneBytes", [](const fs::path& f) { KeyOfSize(f, 31, OwnerOnly); }, "holds 31 bytes"},
    {"ThirtyThreeBytes", [](const fs::path& f) { KeyOfSize(f, 33, OwnerOnly); }, "holds 33 bytes"},
    {"WorldReadable", [](const fs::path& f) { KeyOfSize(f, 32, OwnerOnly | fs::perms::others_read); }, "mode 0604"},
    {"GroupReadable", [](const fs::path& f) { KeyOfSize(f, 32, OwnerOnly | fs::perms::group_read); }, "mode 0640"},
    {"Missing", [](const fs::path& f) { fs::remove_all(f); }, "is missing while"},
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class CredentialStoreKey : public CredentialStoreTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CredentialStoreKey, IsRefusedAndTheSealedDataIsLeftAsItIs) {
    // Makes both the good key and a sealed file that depends on it, before the key is replaced.
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "sealed-secret"));
    const std::string sealedFile = ReadBytes(CredentialStore::FilePath());
    GetParam().make(key.File());
    const bool wasFolder = fs::is_directory(key.File());
    // Recorded before the store looks at the key, for the comparison at the end. A folder has no
    // bytes to read, and a missing file counts as empty.
    const std::string keyBytes = wasFolder || !fs::exists(key.File()) ? std::string() : ReadBytes(key.File());
    host.GetLog().Clear();

    std::string error;
    EXPECT_FALSE(CredentialStore::Open(error));
    EXPECT_NE(error.find(key.File().string()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_EQ(error.find("sealed-secret"), std::string::npos);
    // No Reload comes in between, yet the value set at the start is no longer handed out once the
    // key is refused.
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
    EXPECT_FALSE(CredentialStore::Set("backend.refreshToken", "new-secret"));
    EXPECT_FALSE(CredentialStore::Seal("backend.refreshToken", "new-secret").has_value());

    EXPECT_EQ(ReadBytes(CredentialStore::FilePath()), sealedFile) << "the sealed data is untouched";
    EXPECT_FALSE(fs::exists(CredentialStore::FilePath().string() + ".corrupt"));
    EXPECT_EQ(fs::is_directory(key.File()), wasFolder);
    if (!wasFolder) {
        // In the Missing case both sides are empty strings; a newly made key would show up here as
        // 32 bytes.
        EXPECT_EQ(fs::exists(key.File()) ? ReadBytes(key.File()) : std::string(), keyBytes) << "never made again";
    }
    for (const auto& entry : host.GetLog().Entries()) EXPECT_EQ(entry.message.find("secret"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Files, CredentialStoreKey, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CredentialStoreTest, AKeyInsideTheDataFolderIsRefused) {
    CredentialStore::SetKeyFile(folder.Path() / "keys" / "credentials.key");
    std::string error;
    EXPECT_FALSE(CredentialStore::Open(error));
    EXPECT_NE(error.find("inside the data folder"), std::string::npos) << error;
    EXPECT_FALSE(CredentialStore::Set("backend.authToken", "secret"));
    // The refusal comes before anything is created, so not even the key's folder appears.
    EXPECT_FALSE(fs::exists(folder.Path() / "keys"));
}

TEST_F(CredentialStoreTest, AMissingKeyWithoutSealedDataIsMadeAndAGoodOneOpens) {
    std::string error;
    // The counterpart of the Missing case: with no sealed data to lose, an absent key is no error.
    EXPECT_TRUE(CredentialStore::Open(error)) << error;
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "secret"));
    const std::string made = ReadBytes(key.File());
    EXPECT_TRUE(CredentialStore::Open(error)) << error;
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "secret");
    // Opening again uses the key that is there; a new one would leave the value just stored
    // unreadable.
    EXPECT_EQ(ReadBytes(key.File()), made);
}

TEST(CredentialStoreKeyPlace, FollowsTheStateHomeElseTheHomeFolder) {
    const char* oldState = std::getenv("XDG_STATE_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because the pointers from getenv may no longer be valid after the setenv
    // calls below.
    const std::string keptState = oldState != nullptr ? oldState : "";
    const std::string keptHome = oldHome != nullptr ? oldHome : "";
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_STATE_HOME", "/var/state", 1);
    EXPECT_EQ(CredentialStore::DefaultKeyFilePath(), fs::path("/var/state/tundralis/credentials.key"));
    ::setenv("XDG_STATE_HOME", "relative/state", 1);  // not absolute: ignored
    EXPECT_EQ(CredentialStore::DefaultKeyFilePath(), fs::path("/home/player/.local/state/tundralis/credentials.key"));
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(CredentialStore::DefaultKeyFilePath(), fs::path("/home/player/.local/state/tundralis/credentials.key"));
    CredentialStore::SetKeyFile("/elsewhere/key");
    EXPECT_EQ(CredentialStore::KeyFilePath(), fs::path("/elsewhere/key"));
    // An empty path takes the override away, and the default place applies again.
    CredentialStore::SetKeyFile({});
    EXPECT_EQ(CredentialStore::KeyFilePath(), CredentialStore::DefaultKeyFilePath());
    // XDG_STATE_HOME is unset at this point, so it needs work only if it had a value; HOME still
    // holds the test's value and must be restored or removed.
    if (oldState != nullptr) ::setenv("XDG_STATE_HOME", keptState.c_str(), 1);
    if (oldHome != nullptr) ::setenv("HOME", keptHome.c_str(), 1);
    else ::unsetenv("HOME");
}

// The store follows the data folder: each folder's values are its own, read
// again when the game comes back to it.
TEST_F(CredentialStoreTest, EachDataFolderReadsItsOwnValues) {
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "first-folder"));
    {
        // Redirects the data folder for this block only; the outer folder applies again when it
        // ends.
        Tests::ScopedDataFolder other;
        EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
        ASSERT_TRUE(CredentialStore::Set("backend.authToken", "second-folder"));
        EXPECT_EQ(CredentialStore::FilePath(), other.Path() / CredentialStore::FileName);
    }
    // No Reload is called on either switch: the store has to notice the changed folder by itself.
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "first-folder");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / CredentialStore::FileName));
}

}  // namespace CredentialStoreTestsLocal
