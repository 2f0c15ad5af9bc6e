/*
 * Runs the host on data folders of different shapes and checks the exit code and what the error
 * text says. Each table row builds its folder under the fixture's temporary root, and a single
 * parameterized body runs the host there and compares the outcome with that row. A second fixture
 * checks that a folder admits one holder at a time, first against a lock taken by hand, then
 * between two lock objects. Nothing is shared between tests beyond what the fixture sets up for
 * each.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "app/DataFolderLock.h"
#include "tests/app/HostRunFixture.h"

namespace DataFolderTestsLocal {

namespace fs = std::filesystem;
using Tundralis::Host::kExitBadContentOrOptions;
using Tundralis::Host::kExitOk;

struct FolderShape {
    std::string name;
    // Makes the shape under `root`; answers the data folder to run on.
    std::function<fs::path(const fs::path& root)> make;
    int code;
    // Left empty for rows that exit 0, which return before the text is searched; in a failing row
    // an empty string would match any error.
    std::string message;  // what the error text says besides the folder
    bool readOnly = false;  // the folder is made unwritable before the run
};

// Sets or clears the immutable attribute, which stops root as well as everyone else
// (permission bits alone do not stop root, and the tests may run as root).
bool SetImmutable(const fs::path& folder, bool on) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The current flags are read first so that the write below changes one bit and keeps the
    // others. A file system without these attributes fails here, and the answer is false.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FolderShape.
void PrintTo(const FolderShape& shape, std::ostream* out) { *out << shape.name; }

class DataFolderShapes : public HostTests::HostRunFixture, public ::testing::WithParamInterface<FolderShape> {};

TEST_P(DataFolderShapes, RunsOrEndsWithExitTwoNamingTheFolder) {
    const FolderShape& shape = GetParam();
    WriteGame("");
    auto options = Options();
    const fs::path dataDir = shape.make(folder.Path());
    // For an ordinary user the permission bits set by the row are enough; root passes over them
    // and needs the attribute as well. It goes on after make, because an immutable folder takes no
    // new entries.
    if (shape.readOnly && ::geteuid() == 0) {
        ASSERT_TRUE(SetImmutable(dataDir, true)) << "cannot make " << dataDir << " unwritable for root";
    }
    options.dataDir = dataDir.string();
    const Outcome outcome = Run(options);
    if (shape.readOnly) {
        // The attribute has to go first: an immutable folder refuses a change of permissions, even
        // from root, and fs::permissions would throw. This also comes before the checks, so a
        // failed one cannot leave the folder locked.
        if (::geteuid() == 0) SetImmutable(dataDir, false);
        fs::permissions(dataDir, fs::perms::owner_all);
    }
    EXPECT_EQ(outcome.code, shape.code) << outcome.errors;
    if (shape.code == kExitOk) {
        EXPECT_TRUE(fs::is_directory(dataDir));
        return;
    }
    EXPECT_NE(outcome.errors.find("data folder '" + dataDir.string() + "'"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(shape.message), std::string::npos) << outcome.errors;
}

void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

INSTANTIATE_TEST_SUITE_P(
    Shapes, DataFolderShapes,
    ::testing::Values(
        FolderShape{"MissingIsCreated", [](const fs::path& root) { return root / "new" / "data"; }, kExitOk, ""},
        FolderShape{"IsAFile",
                    [](const fs::path& root) {
                        Touch(root / "plain");
                        return root / "plain";
                    },
                    kExitBadContentOrOptions, "not a folder"},
        FolderShape{"UnderAFile",
                    [](const fs::path& root) {
                        Touch(root / "plain");
                        // A path below a regular file can never become a folder, whoever runs the
                        // test.
                        return root / "plain" / "data";
                    },
                    kExitBadContentOrOptions, "cannot be created"},
        FolderShape{"ReadOnlyAndEmpty",
                    [](const fs::path& root) {
                        fs::create_directories(root / "locked");
                        // Mode 0500: the folder can still be listed and entered, but no entry can
                        // be made in it.
                        fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
                        return root / "locked";
                    },
                    kExitBadContentOrOptions, "not writable", true},
        // The game could not make its save folder: the run would stay in
        // loading, unsaved, and end with exit 0.
        FolderShape{"SaveIsAFile",
                    [](const fs::path& root) {
                        fs::create_directories(root / "data");
                        // The expected message starts with the quote that closes the folder's
                        // name, so it matches only where the complaint about Save directly follows
                        // that name.
                        Touch(root / "data" / "Save");
                        return root / "data";
                    },
                    kExitBadContentOrOptions, "': 'Save' is not a folder"}),
    [](const ::testing::TestParamInfo<FolderShape>& info) { return info.param.name; });

class DataFolderLocking : public HostTests::HostRunFixture {};

TEST_F(DataFolderLocking, ASecondRunOnTheFolderExitsTwoNamingIt) {
    WriteGame("");
    fs::create_directories(DataDir());
    // What another host process holds while it runs.
    const int other = ::open((fs::path(DataDir()) / Tundralis::Host::DataFolderLock::kFileName).c_str(),
                             O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    // An flock lock belongs to the open file description, not to the process, so this descriptor
    // conflicts with a separate open in the same process and can stand in for another host.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const Outcome refused = Run(Options());
    EXPECT_EQ(refused.code, kExitBadContentOrOptions);
    EXPECT_NE(refused.errors.find("data folder '" + DataDir() + "' is in use"), std::string::npos) << refused.errors;
    EXPECT_FALSE(fs::exists(fs::path(DataDir()) / "playerprefs.json")) << "the refused run wrote into the folder";

    ::close(other);
    // Closing the only descriptor dropped the lock, so the same options now run through.
    const Outcome after = Run(Options());
    EXPECT_EQ(after.code, kExitOk) << after.errors;
}

TEST_F(DataFolderLocking, TheLockIsHeldForTheRunAndReleasedAfter) {
    Tundralis::Host::DataFolderLock first;
    Tundralis::Host::DataFolderLock second;
    std::string error;
    ASSERT_TRUE(first.Acquire(DataDir(), error)) << error;
    EXPECT_FALSE(second.Acquire(DataDir(), error));
    // Released by hand while the object is still in scope, so the second lock's success does not
    // depend on a destructor.
    first.Release();
    EXPECT_TRUE(second.Acquire(DataDir(), error)) << error;
}

}  // namespace DataFolderTestsLocal
