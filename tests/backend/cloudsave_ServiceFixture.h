/*
 * Builds an in-memory cloud-save service for the service tests. Calls go from the service through
 * the real storage service into a fake client, whose read and write callbacks land in a map, so a
 * test can seed, inspect or fail the back end directly. Connectivity, account state, session and
 * settings are fields that the service's callbacks or collaborators refer to, and changing one
 * between two calls changes the next answer. Member order matters, because the service is built
 * last from the fields above it, and the constructor body fills the save models after that.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/CloudSaveSettings.h"
#include "backend/cloudsave/CloudTasks.h"
#include "backend/kit/injection/CloudStorageService.h"
#include "tests/backend/FakeClient.h"
#include "tests/backend/cloudsave_Fakes.h"
#include "tests/spine/saving_Fakes.h"

namespace CloudSaveTests {

using Tundralis::CloudSave::CloudSaveData;
using Tundralis::CloudSave::CloudSaveService;
using Tundralis::CloudSave::CloudSaveSettings;
using Tundralis::CloudSave::CloudTasks;

// The back end's storage as the kit's storage service reaches it: objects by
// (collection, key) of the session user.
struct FakeStorageServer {
    // The user id is not part of the key, so objects written under different users would overwrite
    // each other here.
    std::map<std::pair<std::string, std::string>, std::string> objects;
    bool failWrites = false;
    bool failReads = false;
    // Counts accepted write calls, not objects: one call carrying three objects adds one.
    int writes = 0;

    // Both callbacks capture this, so the server must stay alive and in place while the client can
    // call them. The fail flags are read at each call, so a test can switch a failure on or off
    // halfway through.
    void Serve(Tests::Backend::FakeClient& client) {
        client.write = [this](const std::vector<Engine::Backend::StorageObjectWrite>& written) {
            // Thrown before the counter and the map are touched, so a rejected write leaves both
            // as they were.
            if (failWrites) throw Engine::Backend::ApiResponseException(503, "storage unavailable");
            ++writes;
            std::vector<Engine::Backend::StorageObjectAck> acks;
            for (const auto& object : written) {
                objects[{object.Collection, object.Key}] = object.Value;
                acks.push_back({object.Collection, object.Key, "v1", "u1"});
            }
            return acks;
        };
        client.read = [this](const std::vector<Engine::Backend::StorageObjectId>& ids) {
            if (failReads) throw Engine::Backend::ApiResponseException(500, "storage read failed");
            std::vector<Engine::Backend::StorageObject> found;
            for (const auto& id : ids) {
                const auto it = objects.find({id.Collection, id.Key});
                // An id with no object is skipped instead of failing, so the result can be shorter
                // than the request and is empty when nothing is stored.
                if (it != objects.end()) found.push_back({id.Collection, id.Key, id.UserId, it->second, "v1"});
            }
            return found;
        };
    }
    // Null means nothing was ever stored, which differs from a stored empty string. The pointer
    // refers into the map, so a later write to the same key shows through it.
    const std::string* Progress() const {
        const auto it = objects.find({"GameProgressCollection", "GameProgress"});
        return it == objects.end() ? nullptr : &it->second;
    }
    const std::string* Control() const {
        const auto it = objects.find({"SaveManagementCollection", "SaveConflicts"});
        return it == objects.end() ? nullptr : &it->second;
    }
};

// The saving coordinator over the groups the cloud save reads, the kit's
// storage service over a fake client, and the cloud-save service.
class ServiceFixture : public SpineTests::SpineFixture {
protected:
    ServiceFixture()
        : playTime(Brask::DataGroupKey::PlayTimeModel),
          session(Brask::DataGroupKey::GameplaySessionModel),
          store(Brask::DataGroupKey::StoreModel) {
        ReadySaving();
        playTime.data.simple = {{Brask::SimpleDataKey::PlayTimeStat, std::int64_t{3600}}};
        // Three comma-separated ids count as 3 completed tasks; with the 3600 seconds above they
        // are the local side of the comparison tests.
        session.data.simple = {{Brask::SimpleDataKey::CompletedTasksGuids, std::string("a,b,c")}};
        store.data.composite = {{"Purchased_tundralis.noads", true, true}};
        for (SpineTests::DataModel* model : {&playTime, &session, &store}) {
            model->LoadSync();
            // Inserting before the last entry keeps that entry last, and needs a list that is not
            // empty.
            state.models.insert(state.models.end() - 1, model);
        }
        cloudModel.LoadSync();
        state.models.insert(state.models.end() - 1, &cloudModel);
        server.Serve(client);
        settings.SetIsCloudSaveEnabled(true);
        service.SetSessionService(sessions);
    }

    // Runs while the service member is being initialised, before the constructor body. The lambdas
    // read online and interactable when called, so tests may change them later.
    CloudSaveService::Collaborators Collaborators() {
        CloudSaveService::Collaborators c;
        // The coroutine reaches this through the lambda object, so the stored function must
        // outlive the task it returned.
        c.hasConnection = [this]() -> Engine::Task<bool> { co_return online; };
        c.isAccountInteractable = [this]() -> Engine::Task<bool> { co_return interactable; };
        c.appVersion = [] { return std::string("1.7.3"); };
        c.setNoAdsPurchased = [this](bool purchased) { noAds.push_back(purchased); };
        c.settings = &settings;
        c.logger = &logger;
        return c;
    }

    template <typename T>
    decltype(auto) Run(Engine::Task<T> task) {
        return Tests::Backend::RunToEnd(host, task);
    }
    // The failure of a task run to its end; "" when it succeeded.
    template <typename T>
    std::string Failure(Engine::Task<T> task) {
        // The task's result is dropped. An exception not derived from std::exception is not caught
        // and ends the test.
        try {
            Run(std::move(task));
        } catch (const std::exception& error) {
            return CloudTasks::Describe(error);
        }
        return "";
    }

    // The data model of the cloud-save group, as the run model gives it out.
    class CloudModel : public Tundralis::ModelBase {
    public:
        explicit CloudModel(CloudSaveData& data) : _data(data) {}
        Tundralis::ModelDataBase& SaveableData() override { return _data; }

    private:
        CloudSaveData& _data;
    };

    SpineTests::DataModel playTime;
    SpineTests::DataModel session;
    SpineTests::DataModel store;
    FakeTokenStore tokens;
    // Takes the address of tokens, which is why tokens is declared above it.
    CloudSaveData data{&tokens};
    CloudModel cloudModel{data};
    Tests::Backend::FakeClient client;
    FakeStorageServer server;
    // Signed in until 2100; the storage service takes the session when it is made.
    std::shared_ptr<Tests::Backend::FakeSessionHandler> sessions = [] {
        auto handler = std::make_shared<Tests::Backend::FakeSessionHandler>();
        handler->session = Tests::Backend::MakeSession("u1", 4102444800, 4102444800);
        return handler;
    }();
    // Built from the handler object, not the shared pointer, so a test signs out by clearing
    // sessions->session; pointing sessions at another handler would not reach this service.
    Korvane::Ormavel::Injection::CloudStorageService storage{*sessions, client};
    CloudSaveSettings settings;
    RecordingLogger logger;
    bool online = true;
    bool interactable = true;
    // One entry for each call of the no-ads callback, in order; empty means it was not called.
    std::vector<bool> noAds;
    // Keep this last: its arguments use storage, data, settings and logger, which must already
    // exist.
    CloudSaveService service{storage, Saving(), data, Collaborators()};
};

}  // namespace CloudSaveTests
