/*
 * These tests run cloud saves, loads and deletes against a scripted client and a settable session,
 * with no real server. The fixture pins the clock so that token expiry can be worked out by hand.
 * A test sets the client's handlers, builds the storage object, then steps the host's frames until
 * the task ends. It checks two sides: the response the caller gets, and the calls, ids and
 * sessions the client recorded. The storage object takes its session when it is built, so
 * sessions.session has to be set before that, or changed later together with a raised event.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/kit/StorageLoads.h"
#include "backend/kit/injection/CloudStorageService.h"
#include "platform/core/Clock.h"
#include "tests/backend/FakeClient.h"
#include "tests/support/TestHost.h"

namespace CloudStorageHandlerTestsLocal {

using Engine::Backend::StorageObject;
using Engine::Backend::StorageObjectAck;
using Engine::Backend::StorageObjectId;
using Korvane::Ormavel::ExceptionText;
using Korvane::Ormavel::Injection::CloudStorageService;
using Korvane::Ormavel::Injection::ICloudStorageService;
using Korvane::Ormavel::Storage::CloudStorageHandler;
using Korvane::Ormavel::Storage::FileInfo;
using Korvane::Ormavel::Storage::StorageEntry;
using Tests::Backend::FakeClient;
using Tests::Backend::FakeSessionHandler;
using Tests::Backend::MakeSession;
using Tests::Backend::RunToEnd;

constexpr std::int64_t Now = 5'000'000;

// The members are declared here and the storage objects are locals of the tests, so client and
// sessions outlive the storage that holds on to them.
class CloudStorage : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Clock::Set(Now);
        // The access token runs to 5'000'600 and the refresh token to 5'006'000, so the default
        // session is usable at the pinned time.
        sessions.session = MakeSession("me", Now + 600, Now + 6000);
    }
    // The clock is set through a static call, so without this the pinned time would carry over
    // into later tests.
    void TearDown() override { Engine::Clock::UseDeviceClock(); }

    Tests::TestHost host;
    FakeClient client;
    FakeSessionHandler sessions;
};

TEST_F(CloudStorage, SaveSendsEveryEntryOwnerOnlyWithoutVersionInOneCall) {
    client.write = [](const auto& objects) {
        std::vector<StorageObjectAck> acks;
        // One ack per object, in the order sent, which is why the payload below has two entries
        // and index 1 is the second one saved.
        for (const auto& object : objects) acks.push_back({object.Collection, object.Key, "v1", "me"});
        return acks;
    };
    CloudStorageService storage(sessions, client);
    ICloudStorageService& service = storage;
    auto task = service.Save({StorageEntry{"GameProgress", "{\"a\":1}", "GameProgressCollection"},
                              StorageEntry{"SaveConflicts", "{}", "SaveManagementCollection"}});
    const auto& result = RunToEnd(host, task);
    ASSERT_FALSE(result.Failed()) << ExceptionText(result.Exception());
    // A single record with the count 2 proves the batch. Two separate writes would have left
    // "Write 1" twice.
    EXPECT_EQ(client.calls, std::vector<std::string>{"Write 2"});
    ASSERT_EQ(client.lastWrite.size(), 2u);
    EXPECT_EQ(client.lastWrite[0].Collection, "GameProgressCollection");
    EXPECT_EQ(client.lastWrite[0].Key, "GameProgress");
    EXPECT_EQ(client.lastWrite[0].Value, "{\"a\":1}");
    EXPECT_EQ(client.lastWrite[0].PermissionRead, 1);
    EXPECT_EQ(client.lastWrite[0].PermissionWrite, 1);
    EXPECT_FALSE(client.lastWrite[0].Version.has_value());
    EXPECT_EQ(client.lastWrite[1].Key, "SaveConflicts");
    ASSERT_EQ(result.Payload().size(), 2u);
    EXPECT_EQ(result.Payload()[1].Collection, "SaveManagementCollection");
}

TEST_F(CloudStorage, LoadOfObjectsNeverWrittenSucceedsEmptyAndNamesTheSessionUser) {
    client.read = [](const auto&) { return std::vector<StorageObject>{}; };
    CloudStorageService storage(sessions, client);
    FileInfo files;
    files.insert("GameProgress", "GameProgressCollection");
    files.insert("SaveConflicts", "SaveManagementCollection");
    auto task = storage.Load(std::move(files));
    const auto& result = RunToEnd(host, task);
    ASSERT_FALSE(result.Failed());
    EXPECT_TRUE(result.Payload().empty());
    // FileInfo holds just keys and collections. The user id in these ids must therefore come from
    // the session, and their order follows the inserts.
    ASSERT_EQ(client.lastIds.size(), 2u);
    EXPECT_EQ(client.lastIds[0].Key, "GameProgress");
    EXPECT_EQ(client.lastIds[0].Collection, "GameProgressCollection");
    EXPECT_EQ(client.lastIds[0].UserId, "me");
    EXPECT_EQ(client.lastIds[1].Key, "SaveConflicts");
}

// Expired access, expired refresh and no session at all: each operation
// fails at once without reaching the server.
TEST_F(CloudStorage, AnUnusableSessionFailsEveryOperationWithoutAServerCall) {
    // The first access token ended one second ago, at 4'999'999. The second session's refresh
    // token ends exactly at Now, so this pins the boundary: a token whose expiry equals the
    // current time already counts as expired.
    const std::vector<Engine::Backend::SessionPtr> unusable = {MakeSession("me", Now - 1, Now + 6000),
                                                               MakeSession("me", Now + 600, Now), nullptr};
    for (const auto& session : unusable) {
        sessions.session = session;
        // A new handler for each round, since changing sessions.session alone does not reach a
        // handler that already exists.
        CloudStorageHandler storage(sessions, client);
        auto save = storage.Save({StorageEntry{"k", "v", "c"}});
        auto load = storage.Load(FileInfo{});
        auto remove = storage.Delete({StorageObjectId{"c", "k", std::nullopt, "me"}});
        // The three responses have different payload types, so they are checked through their
        // shared IResponse base. The pointers refer to results kept by the tasks, which must stay
        // in scope for the whole loop.
        for (const Korvane::Ormavel::IResponse* result :
             {static_cast<const Korvane::Ormavel::IResponse*>(&RunToEnd(host, save)),
              static_cast<const Korvane::Ormavel::IResponse*>(&RunToEnd(host, load)),
              static_cast<const Korvane::Ormavel::IResponse*>(&RunToEnd(host, remove))}) {
            ASSERT_TRUE(result->Failed());
            EXPECT_EQ(ExceptionText(result->Exception()), CloudStorageHandler::ExpiredSessionMessage);
        }
    }
    EXPECT_TRUE(client.calls.empty());
    // An unusable session is an expected answer and leaves no log line, unlike the server error
    // tested further down.
    EXPECT_EQ(host.GetLog().Entries().size(), 0u);
}

TEST_F(CloudStorage, DeleteOnlyReachesTheSessionUsersObjects) {
    CloudStorageHandler storage(sessions, client);
    // The id names another user on purpose. The handler is expected to put the session's user in
    // its place, not to pass it on or refuse the call.
    auto task = storage.Delete({StorageObjectId{"GameProgressCollection", "GameProgress", std::nullopt, "someone-else"}});
    EXPECT_FALSE(RunToEnd(host, task).Failed());
    ASSERT_EQ(client.lastIds.size(), 1u);
    EXPECT_EQ(client.lastIds[0].UserId, "me");
    EXPECT_EQ(client.lastIds[0].Key, "GameProgress");
}

TEST_F(CloudStorage, FollowsTheSessionHandlersChangeUntilDisposed) {
    client.read = [](const auto&) { return std::vector<StorageObject>{}; };
    CloudStorageHandler storage(sessions, client);
    const auto renewed = MakeSession("me", Now + 900, Now + 9000, "renewed");
    sessions.session = renewed;
    EXPECT_NE(storage.CurrentSession(), renewed);  // only the event moves it
    sessions.OnSessionChange().Raise();
    auto task = storage.Load(FileInfo{});
    RunToEnd(host, task);
    ASSERT_EQ(client.sessionsUsed.size(), 1u);
    EXPECT_EQ(client.sessionsUsed[0], renewed);

    storage.Dispose();
    storage.Dispose();
    // This session differs from the renewed one, so a subscription that survived Dispose would
    // show up in the last check.
    sessions.session = MakeSession("me", Now + 1, Now + 2, "later");
    sessions.OnSessionChange().Raise();
    EXPECT_EQ(storage.CurrentSession(), renewed);
}

TEST_F(CloudStorage, AServerErrorIsLoggedAndReturned) {
    // The return type is spelled out because the body only throws. It would otherwise be deduced
    // as void and not fit the handler's signature.
    client.write = [](const auto&) -> std::vector<StorageObjectAck> {
        throw Engine::Backend::ApiResponseException(503, "storage unavailable");
    };
    CloudStorageHandler storage(sessions, client);
    auto task = storage.Save({StorageEntry{"k", "v", "c"}});
    const auto& result = RunToEnd(host, task);
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(ExceptionText(result.Exception()), "storage unavailable");
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "storage unavailable"));
}

struct Progress {
    int level = 0;
};
// A missing "level" makes at() throw and a value of the wrong type makes get_to() throw. The
// library finds this function by its argument type, so it has to stay in the same namespace as
// Progress.
void from_json(const nlohmann::json& json, Progress& progress) { json.at("level").get_to(progress.level); }

TEST_F(CloudStorage, TheTypedLoadParsesEveryObjectOrFailsWhole) {
    std::vector<std::string> values = {R"({"level":4})", R"({"level":9})"};
    // The list is captured by reference, so assigning to it later changes what the next load
    // reads.
    client.read = [&values](const auto&) {
        std::vector<StorageObject> objects;
        for (const std::string& value : values) {
            StorageObject object;
            object.Key = "k";
            object.Value = value;
            objects.push_back(object);
        }
        return objects;
    };
    CloudStorageHandler storage(sessions, client);
    auto good = Korvane::Ormavel::Storage::Load<Progress>(storage, FileInfo{});
    const auto& parsed = RunToEnd(host, good);
    ASSERT_FALSE(parsed.Failed());
    ASSERT_EQ(parsed.Payload().size(), 2u);
    EXPECT_EQ(parsed.Payload()[1].level, 9);

    for (const std::string& bad : std::vector<std::string>{R"({"level":"x"})", "{broken"}) {
        // A good object comes first, so a loader that kept what it had parsed so far would return
        // one entry. The first bad value is valid JSON of the wrong type, the second is not JSON
        // at all.
        values = {R"({"level":1})", bad};
        auto task = Korvane::Ormavel::Storage::Load<Progress>(storage, FileInfo{});
        const auto& result = RunToEnd(host, task);
        EXPECT_TRUE(result.Failed()) << bad;
        EXPECT_TRUE(result.Payload().empty());
    }
    // One error for each of the two bad rounds and none for the good load.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 2u);
}

}  // namespace CloudStorageHandlerTestsLocal
