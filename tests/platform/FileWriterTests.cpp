#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "platform/core/Log.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/WriteParts.h"
#include "tests/support/ScopedDataFolder.h"

namespace FileWriterTestsLocal {

using Engine::File;
using Engine::FileWriter;
using Engine::LogCapture;
using Engine::LogLevel;
using Step = FileWriter::Step;
using Fault = FileWriter::Fault;

// Installs a fault hook for one test and removes it after.
class ScopedFaultHook {
public:
    explicit ScopedFaultHook(FileWriter::FaultHook hook) { FileWriter::Shared().SetFaultHook(std::move(hook)); }
    ~ScopedFaultHook() { FileWriter::Shared().SetFaultHook(nullptr); }
};

std::string Read(const std::filesystem::path& path) {
    std::string text;
    return File::TryReadAllText(path, text) ? text : "<none>";
}

class FileWriterTest : public ::testing::Test {
protected:
    FileWriter::TargetId Target(const char* name, bool keepBackup = false) {
        return writer.Register(_data.Path() / name, {.keepBackup = keepBackup, .logPrefix = "Test: "});
    }
    std::filesystem::path Path(const char* name) const { return _data.Path() / name; }

    Tests::ScopedDataFolder _data;
    FileWriter& writer = FileWriter::Shared();
};

TEST_F(FileWriterTest, WritesRunInOrderAndALaterWriteOfAFileSupersedesAnUnstartedOne) {
    const auto first = Target("first.txt");
    const auto second = Target("second.txt");
    const auto third = Target("third.txt");
    EXPECT_EQ(Target("second.txt"), second) << "a path is registered once";

    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    std::vector<std::string> replaced;
    ScopedFaultHook hook([&](const std::filesystem::path& file, Step step) {
        std::unique_lock lock(mutex);
        if (file.filename() == "first.txt" && step == Step::PartWritten) released.wait(lock, [&] { return go; });
        if (step == Step::Replaced) replaced.push_back(file.filename().string());
        return Fault::None;
    });

    writer.Write(first, "1");
    // Wait until the writer holds the first write, so what follows queues behind it.
    while (!writer.IsPending(first) || Read(Path("first.txt.tmp")) == "<none>") std::this_thread::yield();
    writer.Write(second, "old");
    writer.Write(third, "3");
    writer.Write(second, "new");
    EXPECT_TRUE(writer.IsPending(second));
    {
        std::lock_guard lock(mutex);
        go = true;
    }
    released.notify_all();
    writer.WaitIdle();

    EXPECT_EQ(replaced, (std::vector<std::string>{"first.txt", "third.txt", "second.txt"}));
    EXPECT_EQ(Read(Path("second.txt")), "new");
    EXPECT_EQ(Read(Path("second.txt.tmp")), "<none>");
    EXPECT_FALSE(writer.IsPending(second));
}

TEST_F(FileWriterTest, BuffersComeBackWithTheirCapacityForTheNextWrite) {
    const auto target = Target("buffer.txt");
    std::string bytes = writer.TakeBuffer();
    bytes.assign(4096, 'x');
    writer.Write(target, std::move(bytes));
    writer.WaitIdle();
    const std::string again = writer.TakeBuffer();
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 4096u);
    EXPECT_EQ(Read(Path("buffer.txt")), std::string(4096, 'x'));
}

// A small file's write must not take the big save's buffer (it would grow a
// small one for the save), and a big one must not take a small one.
TEST_F(FileWriterTest, ABufferIsTakenByTheRoomItIsAskedFor) {
    const auto small = Target("small.txt"), big = Target("big.txt"), middle = Target("middle.txt");
    for (int i = 0; i < 8; ++i) writer.TakeBuffer();  // the spares of earlier writes go
    for (auto [target, size] : {std::pair{small, std::size_t{64}}, {big, std::size_t{100000}}, {middle, std::size_t{5000}}}) {
        writer.Write(target, std::string(size, 'x'));
        writer.WaitIdle();
    }
    std::string forBig = writer.TakeBuffer(90000);
    EXPECT_GE(forBig.capacity(), 100000u);
    std::string forSmall = writer.TakeBuffer(40);
    EXPECT_GE(forSmall.capacity(), 64u);
    EXPECT_LT(forSmall.capacity(), 5000u);
    // Nothing fits: the largest left.
    const std::string forHuge = writer.TakeBuffer(1000000);
    EXPECT_GE(forHuge.capacity(), 5000u);
}

TEST_F(FileWriterTest, AFailedStepIsLoggedKeepsTheOldFileAndTheNextWriteRetries) {
    const auto target = Target("prefs.json", true);
    writer.Write(target, "old");
    writer.WaitIdle();
    {
        ScopedFaultHook hook([](const std::filesystem::path&, Step step) {
            return step == Step::TmpWritten ? Fault::Fail : Fault::None;
        });
        LogCapture log;
        writer.Write(target, "new");
        writer.WaitIdle();
        EXPECT_EQ(log.Messages(LogLevel::Error),
                  (std::vector<std::string>{"Test: Failed to write prefs.json: Cannot write '" +
                                            Path("prefs.json").string() + "': injected fault"}));
        EXPECT_TRUE(writer.HasFailed(target));
        EXPECT_EQ(Read(Path("prefs.json")), "old");
    }
    writer.Write(target, "new");
    writer.WaitIdle();
    EXPECT_FALSE(writer.HasFailed(target));
    EXPECT_EQ(Read(Path("prefs.json")), "new");
    EXPECT_EQ(Read(Path("prefs.json.bak")), "old");
}

// A process killed at any point of a write leaves the old or the new file
// complete under one of the three names; the next writer starts afresh.
TEST_F(FileWriterTest, AWriterKilledAtEveryStepLeavesACompleteFileAndIsReplaced) {
    struct Case {
        const char* name;
        Step step;
        const char* main;
        const char* tmp;
        const char* bak;
    } cases[] = {
        {"half of .tmp written", Step::PartWritten, "old-save", "new-", "older"},
        {".tmp complete", Step::TmpWritten, "old-save", "new-save", "older"},
        {"backup copied", Step::BackupCopied, "old-save", "new-save", "old-save"},
        {"replaced", Step::Replaced, "new-save", "<none>", "old-save"},
    };
    // And the same with an older backup kept as the spare, which the write goes over.
    for (const auto& c : cases) {
        for (const bool spare : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (spare ? ", a spare kept" : ""));
            Tests::ScopedDataFolder data;
            const auto target = writer.Register(data.Path() / "save.txt", {.keepBackup = true, .logPrefix = "Test: "});
            if (spare) File::WriteAllText(data.Path() / "save.txt.spare", "oldest-of-all");
            File::WriteAllText(data.Path() / "save.txt.bak", "older");
            File::WriteAllText(data.Path() / "save.txt", "old-save");
            {
                ScopedFaultHook hook([&](const std::filesystem::path&, Step step) {
                    return step == c.step ? Fault::Kill : Fault::None;
                });
                writer.Write(target, "new-save");
                writer.WaitIdle();
            }
            EXPECT_EQ(Read(data.Path() / "save.txt"), c.main);
            EXPECT_EQ(Read(data.Path() / "save.txt.tmp"), c.tmp);
            EXPECT_EQ(Read(data.Path() / "save.txt.bak"), c.bak);

            writer.Write(target, "after");
            writer.WaitIdle();
            EXPECT_EQ(Read(data.Path() / "save.txt"), "after") << "a new writer thread took over";
        }
    }
}

// The backup a write replaces is kept as .spare and the next write goes over
// its bytes (the same file on the disk, no new one): whatever length the old
// bytes had, the file holds exactly the new ones, and the backup is always
// the save before. A spare that shares its file with another name is never
// written over: that name keeps its bytes.
TEST_F(FileWriterTest, AReplacedBackupIsWrittenOverByTheNextWriteUnlessAnotherNameSharesIt) {
    const auto target = Target("save.txt", true);
    const auto inode = [this](const char* name) {
        struct stat info {};
        return ::stat(Path(name).c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const char* texts[] = {"a-long-first-save", "second", "3", "a-fourth-one-longer-than-all", "5th"};
    std::string before;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const ino_t spare = inode("save.txt.spare");
        writer.Write(target, std::string(text));
        writer.WaitIdle();
        EXPECT_FALSE(writer.HasFailed(target));
        EXPECT_EQ(Read(Path("save.txt")), text);
        if (!before.empty()) {
            EXPECT_EQ(Read(Path("save.txt.bak")), before);
        }
        if (spare != 0) {
            EXPECT_EQ(inode("save.txt"), spare) << "the spare was written over, not a new file made";
        }
        EXPECT_EQ(Read(Path("save.txt.tmp")), "<none>");
        before = text;
    }
    EXPECT_EQ(Read(Path("save.txt.spare")), "3") << "the save before the backup is the spare";

    // A spare that is a second name of another file: that file keeps its bytes.
    std::filesystem::remove(Path("save.txt.spare"));
    File::WriteAllText(Path("other.txt"), "other");
    std::filesystem::create_hard_link(Path("other.txt"), Path("save.txt.spare"));
    writer.Write(target, std::string("6"));
    writer.WaitIdle();
    EXPECT_FALSE(writer.HasFailed(target));
    EXPECT_EQ(Read(Path("save.txt")), "6");
    EXPECT_EQ(Read(Path("save.txt.bak")), "5th");
    EXPECT_EQ(Read(Path("other.txt")), "other");
}

// A document in parts reaches the file in order, and the writer lets its
// pieces go when it is done, so their owner may change them again. A piece
// handed with a count of its first bytes gives only those: the room its owner
// keeps after them never reaches the file.
TEST_F(FileWriterTest, PartsAreWrittenInOrderAndLetGoWhenTheWriteIsDone) {
    struct Case {
        const char* name;
        int pieces;     // shared pieces, each after a constant ","
        int pieceSize;  // bytes of each piece
        int room = -1;  // when not negative: junk bytes after each piece's text, handed with its count
    } cases[] = {
        {"no parts: an empty file", 0, 0},
        {"one piece", 1, 5},
        {"empty pieces among constants", 3, 0},
        // More pieces than one gathered write takes.
        {"a thousand pieces", 1000, 37},
        {"pieces with room after their text", 40, 11, 300},
        {"pieces that are all room", 4, 0, 25},
        {"pieces handed whole by their count", 3, 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = Target("parts.txt", true);
        std::vector<std::shared_ptr<std::string>> owned;
        Engine::WriteParts parts = writer.TakeParts();
        std::string expected;
        if (c.pieces > 0) parts.AddConstant("[");
        for (int i = 0; i < c.pieces; ++i) {
            owned.push_back(std::make_shared<std::string>());
            for (int b = 0; b < c.pieceSize; ++b) owned.back()->push_back(static_cast<char>('a' + (i + b) % 26));
            parts.AddConstant(",");
            expected += "," + *owned.back();
            if (c.room < 0) {
                parts.Add(owned.back());
            } else {
                owned.back()->append(static_cast<std::size_t>(c.room), '#');
                parts.Add(owned.back(), static_cast<std::size_t>(c.pieceSize));
            }
        }
        if (c.pieces > 0) expected = "[" + expected;
        EXPECT_EQ(parts.Size(), expected.size());
        writer.Write(target, std::move(parts));
        writer.WaitIdle();
        EXPECT_EQ(Read(Path("parts.txt")), expected);
        EXPECT_FALSE(writer.HasFailed(target));
        for (const auto& piece : owned) EXPECT_FALSE(Engine::WriteParts::IsHeldElsewhere(piece));
    }
}

TEST_F(FileWriterTest, ASupersededWriteInPartsLetsItsPiecesGoAndAKilledOneLeavesHalfItsBytes) {
    const auto target = Target("save.txt", true);
    std::mutex mutex;
    std::condition_variable released;
    bool go = false, killHalfway = false;
    ScopedFaultHook hook([&](const std::filesystem::path& file, Step step) {
        if (step != Step::PartWritten) return Fault::None;
        if (killHalfway) return Fault::Kill;
        std::unique_lock lock(mutex);
        if (file.filename() == "first.txt") released.wait(lock, [&] { return go; });
        return Fault::None;
    });
    auto piece = [](const char* text) { return std::make_shared<std::string>(text); };
    auto partsOf = [&](const std::vector<std::shared_ptr<std::string>>& pieces) {
        Engine::WriteParts parts = writer.TakeParts();
        for (const auto& p : pieces) parts.Add(p);
        return parts;
    };

    // The writer is held by another file, so the first save write waits and is superseded.
    const auto first = Target("first.txt");
    writer.Write(first, "1");
    while (!writer.IsPending(first) || Read(Path("first.txt.tmp")) == "<none>") std::this_thread::yield();
    const auto old = piece("old"), older = piece("-save");
    writer.Write(target, partsOf({old, older}));
    EXPECT_TRUE(Engine::WriteParts::IsHeldElsewhere(old));
    const auto fresh = piece("new"), save = piece("-save"), tail = piece("!");
    writer.Write(target, partsOf({fresh, save, tail}));
    EXPECT_FALSE(Engine::WriteParts::IsHeldElsewhere(old)) << "the superseded write let its pieces go";
    EXPECT_TRUE(Engine::WriteParts::IsHeldElsewhere(fresh));
    {
        std::lock_guard lock(mutex);
        go = true;
    }
    released.notify_all();
    writer.WaitIdle();
    EXPECT_EQ(Read(Path("save.txt")), "new-save!");

    // Killed halfway: .tmp holds the first half, cut inside a piece; the main file stays.
    killHalfway = true;
    writer.Write(target, partsOf({piece("abc"), piece("defgh"), piece("ijkl")}));
    writer.WaitIdle();
    EXPECT_EQ(Read(Path("save.txt.tmp")), "abcdef");
    EXPECT_EQ(Read(Path("save.txt")), "new-save!");
}

// Holds the writer inside a whole write of "hold.txt" until released, so what
// is handed over meanwhile queues behind it.
class HeldWriter {
public:
    HeldWriter(FileWriter& writer, FileWriter::TargetId hold, const std::filesystem::path& holdPath)
        : _hook([this](const std::filesystem::path& file, Step step) {
              std::unique_lock lock(_mutex);
              if (file.filename() == "hold.txt" && step == Step::PartWritten) _released.wait(lock, [this] { return _go; });
              if (step == Step::Replaced) replaced.push_back(file.filename().string());
              return Fault::None;
          }) {
        writer.Write(hold, "held");
        std::string text;
        while (!writer.IsPending(hold) || !File::TryReadAllText(std::filesystem::path(holdPath) += ".tmp", text))
            std::this_thread::yield();
    }
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _go = true;
        }
        _released.notify_all();
    }
    ~HeldWriter() { Release(); }

    std::vector<std::string> replaced;  // read after the writer is idle

private:
    std::mutex _mutex;
    std::condition_variable _released;
    bool _go = false;
    ScopedFaultHook _hook;
};

TEST_F(FileWriterTest, AppendsKeepTheirOrderBesideWholeWritesOfOtherFiles) {
    const auto log = Target("events.log"), other = Target("other.txt");
    writer.Write(log, "start\n");
    writer.WaitIdle();
    {
        HeldWriter held(writer, Target("hold.txt"), Path("hold.txt"));
        writer.Append(log, "a1\n");
        writer.Write(other, "old");
        writer.Append(log, "a2\n");
        writer.Write(other, "new");
        writer.Append(log, "");
        writer.Append(log, "a3\n");
        EXPECT_TRUE(writer.IsPending(log));
        EXPECT_EQ(Read(Path("events.log")), "start\n") << "nothing reaches the file while the writer is held";
        held.Release();
        writer.WaitIdle();
        EXPECT_EQ(held.replaced, (std::vector<std::string>{"hold.txt", "other.txt"}))
            << "the superseded whole write of the other file is still skipped";
    }
    EXPECT_EQ(Read(Path("events.log")), "start\na1\na2\na3\n");
    EXPECT_EQ(Read(Path("other.txt")), "new");
    EXPECT_FALSE(writer.IsPending(log));
    EXPECT_FALSE(writer.HasFailed(log));

    // A file that is not there yet is made by its first append.
    const auto fresh = Target("fresh.log");
    writer.Append(fresh, "x");
    writer.WaitIdle();
    EXPECT_EQ(Read(Path("fresh.log")), "x");
}

// Appends handed over while the writer writes earlier ones (it swaps the
// waiting bytes for the spare room) must all arrive, once, in order.
TEST_F(FileWriterTest, ManyAppendsWhileTheWriterRunsArriveOnceInOrder) {
    const auto log = writer.Register(Path("many.log"), {.keepBackup = false, .logPrefix = "Test: ", .appendRoom = 256});
    std::string expected, line;
    for (int i = 0; i < 3000; ++i) {
        line = "line " + std::to_string(i) + "\n";
        expected += line;
        writer.Append(log, line);
        if (i % 500 == 0) std::this_thread::yield();
    }
    writer.WaitIdle();
    EXPECT_EQ(Read(Path("many.log")), expected);
}

// Within one file: a whole write replaces the file, so the unstarted appends
// before it go with the old contents and those after it follow it.
TEST_F(FileWriterTest, AWholeWriteOfAnAppendedFileReplacesItAndLaterAppendsFollowIt) {
    const auto log = Target("mixed.log");
    writer.Append(log, "kept\n");
    writer.WaitIdle();
    {
        HeldWriter held(writer, Target("hold.txt"), Path("hold.txt"));
        writer.Append(log, "before\n");
        writer.Write(log, "whole\n");
        writer.Append(log, "after\n");
        held.Release();
        writer.WaitIdle();
    }
    EXPECT_EQ(Read(Path("mixed.log")), "whole\nafter\n");
    writer.Append(log, "more\n");
    writer.WaitIdle();
    EXPECT_EQ(Read(Path("mixed.log")), "whole\nafter\nmore\n");
}

TEST_F(FileWriterTest, AFailedAppendIsLoggedAndDroppedAndTheNextOneWrites) {
    const auto log = Target("blocked.log");
    std::filesystem::create_directories(Path("blocked.log"));
    {
        LogCapture capture;
        writer.Append(log, "lost\n");
        writer.WaitIdle();
        EXPECT_EQ(capture.Messages(LogLevel::Error),
                  (std::vector<std::string>{"Test: Failed to append to blocked.log: Is a directory"}));
        EXPECT_TRUE(writer.HasFailed(log));
    }
    std::filesystem::remove(Path("blocked.log"));
    writer.Append(log, "next\n");
    writer.WaitIdle();
    EXPECT_EQ(Read(Path("blocked.log")), "next\n") << "the failed bytes are not written again";
    EXPECT_FALSE(writer.HasFailed(log));
}

// Killed inside another file's write, the writer loses the appends queued
// behind it, as a dead process would; a new writer appends again.
TEST_F(FileWriterTest, AppendsQueuedBehindAKilledWriteAreLostAndTheNextOnesArrive) {
    const auto log = Target("after-kill.log");
    const auto doomed = Target("doomed.txt");
    {
        std::mutex mutex;
        std::condition_variable released;
        bool go = false;
        ScopedFaultHook hook([&](const std::filesystem::path& file, Step step) {
            if (file.filename() != "doomed.txt" || step != Step::PartWritten) return Fault::None;
            std::unique_lock lock(mutex);
            released.wait(lock, [&] { return go; });
            return Fault::Kill;
        });
        writer.Write(doomed, "never");
        while (!writer.IsPending(doomed) || Read(Path("doomed.txt.tmp")) == "<none>") std::this_thread::yield();
        writer.Append(log, "queued\n");
        {
            std::lock_guard lock(mutex);
            go = true;
        }
        released.notify_all();
        writer.WaitIdle();
        EXPECT_FALSE(writer.IsPending(log));
    }
    writer.Append(log, "later\n");
    writer.WaitIdle();
    EXPECT_EQ(Read(Path("after-kill.log")), "later\n");
}

}  // namespace FileWriterTestsLocal
