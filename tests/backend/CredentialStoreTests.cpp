/*
 * These tests check that credentials survive a reload from disk, that the file stays closed to
 * other users, and that a damaged file is handled quietly. The store is used through static calls,
 * so its state is shared, and the fixture's scoped data folder gives each test a place of its own.
 * Reload stands in for a restart: a value read after it has to come from the file.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/services/CredentialStore.h"
#include "tests/support/ScopedDataFolder.h"

namespace CredentialStoreTestsLocal {

using Engine::CredentialStore;

class CredentialStoreTest : public ::testing::Test {
protected:
    Tests::TestHost host;
    Tests::ScopedDataFolder folder;
};

TEST_F(CredentialStoreTest, ValuesOutliveARestartAndTheFileIsTheOwnersAlone) {
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
    EXPECT_FALSE(CredentialStore::Has("backend.authToken"));
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "secret-a"));
    ASSERT_TRUE(CredentialStore::Set("backend.refreshToken", "secret-r"));
    ASSERT_TRUE(CredentialStore::Delete("backend.refreshToken"));
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "secret-a");
    EXPECT_FALSE(CredentialStore::Has("backend.refreshToken"));

    const auto perms = std::filesystem::status(CredentialStore::FilePath()).permissions();
    using std::filesystem::perms;
    // Masking with the group and others bits must leave nothing. Mode 0600 gives 0, while 0644
    // would leave 044 and fail.
    EXPECT_EQ(perms & (perms::group_all | perms::others_all), perms::none);
    EXPECT_TRUE(std::filesystem::exists(CredentialStore::FilePath()));
    // No ".tmp" file may remain beside the real one once the writes are done.
    EXPECT_FALSE(std::filesystem::exists(CredentialStore::FilePath().string() + ".tmp"));
}

TEST_F(CredentialStoreTest, ABrokenFileStartsEmptyAndTheErrorShowsNoContent) {
    {
        // The inner block closes the stream, so the text is on disk before Reload reads it.
        std::ofstream out(CredentialStore::FilePath());
        // The closing brace is left out, which makes the JSON invalid while the value is still
        // readable in it. That is what the log check below looks for.
        out << "{\"backend.authToken\": \"leaked-secret\"";
    }
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
    ASSERT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(host.GetLog().Entries()[0].message.find("leaked-secret"), std::string::npos);
    // A later write replaces the broken file.
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "fresh"));
    CredentialStore::Reload();
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "fresh");
}

// The store follows the data folder: each folder's values are its own, read
// again when the game comes back to it.
TEST_F(CredentialStoreTest, EachDataFolderReadsItsOwnValues) {
    ASSERT_TRUE(CredentialStore::Set("backend.authToken", "first-folder"));
    {
        // While this object lives the store works in the second folder. The end of the block
        // brings the first one back.
        Tests::ScopedDataFolder other;
        EXPECT_EQ(CredentialStore::Get("backend.authToken"), "");
        ASSERT_TRUE(CredentialStore::Set("backend.authToken", "second-folder"));
        EXPECT_EQ(CredentialStore::FilePath(), other.Path() / CredentialStore::FileName);
    }
    EXPECT_EQ(CredentialStore::Get("backend.authToken"), "first-folder");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / CredentialStore::FileName));
}

}  // namespace CredentialStoreTestsLocal
