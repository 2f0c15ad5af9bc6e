/*
 * Builds a complete cloud save run model for tests, with the real saving model and UI facade
 * around fake back-end services. The constructor prepares a local save, an existing account and a
 * signed-in platform link; a test then adjusts the public state, calls Make and lets StartFlow run
 * the establishment over some frames. Most collaborators are lambdas reading fixture members when
 * called, so later changes to those members still take effect. The saving model and the pause
 * state are shared by the whole process, which is why they are reset before and after each test.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"
#include "backend/cloud_ui/CloudSaveSignInConflictWindow.h"
#include "backend/cloudsave/CloudAnalyticsModel.h"
#include "backend/cloudsave/CloudLoginWarningWindow.h"
#include "backend/cloudsave/CloudSaveRunModel.h"
#include "backend/cloudsave/CloudSaveSettings.h"
#include "backend/cloudsave/CloudSaveSyncWindow.h"
#include "backend/cloudsave/RegisterCloudSaveTypes.h"
#include "backend/kit/injection/CloudStorageService.h"
#include "shop/IStoreProductEvents.h"
#include "spine/root/Game.h"
#include "tests/backend/cloudsave_Fakes.h"
#include "tests/backend/cloudsave_KitFakes.h"
#include "tests/backend/cloudsave_ServiceFixture.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace CloudSaveTests {

using Tundralis::CloudSave::CloudSaveRunModel;

// Covers the four windows the cloud flow can open. The types are registered first, since the
// templates refer to them by type name.
inline std::vector<std::pair<std::string, std::string>> CloudWindowTemplates() {
    Tundralis::CloudSave::RegisterCloudSaveTypes(Engine::TypeRegistry::Global());
    return {{"Sync", UiTests::EntityTemplate("Sync", "Tundralis.UI.CloudSaveSyncWindow", false)},
            {"Warning", UiTests::EntityTemplate("Warning", "Tundralis.UI.CloudLoginWarningWindow", false)},
            {"SignIn", UiTests::EntityTemplate("SignIn", Tundralis::CloudSave::CloudSaveSignInConflictWindow::kTypeName,
                                               false)},
            {"Conflict", UiTests::EntityTemplate("Conflict",
                                                 Tundralis::CloudSave::CloudSaveDataConflictWindow::kTypeName, false)}};
}

class FakeStore : public Tundralis::IStoreProductEvents {
public:
    Engine::Event<const Tundralis::StoreProduct&> completed;
    Engine::Event<const Tundralis::StoreProduct&> finalized;
    Engine::Event<const Tundralis::StoreProduct&>& ProductPurchaseCompleted() override { return completed; }
    Engine::Event<const Tundralis::StoreProduct&>& OnPurchaseFinalized() override { return finalized; }
    // Raises completed before finalized with the same product, which lives only for the duration
    // of this call.
    void Buy(Tundralis::StoreProductType type) {
        Tundralis::StoreProduct product;
        product.Type = type;
        completed.Raise(product);
        finalized.Raise(product);
    }
};

// The run model over a fake back end (client, auth, linking, session, socket,
// storage), the UI facade with the cloud windows and the saving coordinator
// over the groups the cloud save compares. This device is "device-1" and its
// back-end account "u1" exists.
class RunFixture : public ::testing::Test {
protected:
    // Drops the saving model of an earlier test first, then injects the controller before loading.
    // The local save gets a play time of 3600 and three tasks, the values that the cloud saves in
    // the tests are measured against.
    RunFixture() : playTime(Brask::DataGroupKey::PlayTimeModel), session(Brask::DataGroupKey::GameplaySessionModel) {
        Tundralis::SavingModel::DestroyInstance();
        controller.state = &state;
        state.models.push_back(&Tundralis::SavingModel::Instance());
        Saving().InjectDependencies(controller);
        Saving().LoadSync();
        playTime.data.simple = {{Brask::SimpleDataKey::PlayTimeStat, std::int64_t{3600}}};
        session.data.simple = {{Brask::SimpleDataKey::CompletedTasksGuids, std::string("a,b,c")}};
        for (SpineTests::DataModel* model : {&playTime, &session}) {
            model->LoadSync();
            // Inserting before the last element keeps the saving model at the end: the list grows
            // from saving to playTime, saving and then to playTime, session, saving.
            state.models.insert(state.models.end() - 1, model);
        }
        server.Serve(client);
        sessions->session = Tests::Backend::MakeSession("u1", 4102444800, 4102444800);
        sessions->account = AccountWith({"device-1"});
        // Looks the id up in accounts at the time of the call, so a test can add or remove
        // accounts after construction. An unknown id gives 404, the answer that means the account
        // does not exist.
        client.deviceLogin = [this](const std::string& id) -> Engine::Backend::SessionPtr {
            for (const std::string& known : accounts)
                if (known == id) return sessions->session;
            throw Engine::Backend::ApiResponseException(404, "no such account");
        };
        settings.SetIsCloudSaveEnabled(true);
        linking.linked = true;
        Tundralis::Game::UnblockPauseWindow();
    }
    // The run model was built on the saving model, so it has to go before that instance is
    // destroyed; leaving it to member destruction would be too late. Unpausing keeps a paused game
    // from leaking into the next test.
    ~RunFixture() override {
        model.reset();
        Tundralis::Game::UnblockPauseWindow();
        Tundralis::Game::Pause(false);
        Tundralis::SavingModel::DestroyInstance();
    }

    // The user is "u1" whatever the devices, matching the session set in the constructor.
    static Engine::Backend::AccountPtr AccountWith(std::vector<std::string> devices) {
        auto account = std::make_shared<Engine::Backend::Account>();
        account->User.Id = "u1";
        for (std::string& id : devices) account->Devices.push_back({std::move(id)});
        return account;
    }

    Tundralis::SavingModel& Saving() { return Tundralis::SavingModel::Instance(); }

    CloudSaveRunModel::Collaborators Collaborators() {
        CloudSaveRunModel::Collaborators c;
        c.uiModel = world.ui;
        c.gameStatesController = &controller;
        c.store = &store;
        c.analytics = &analytics;
        c.logger = &logger;
        c.settings = &settings;
        // Counts each check before answering, which makes the retry rhythm measurable through
        // connectionChecks.
        c.hasConnection = [this]() -> Engine::Task<bool> {
            ++connectionChecks;
            co_return online;
        };
        c.appVersion = [] { return std::string("1.7.3"); };
        c.setNoAdsPurchased = [](bool) {};
        c.maxWarningShows = [this] { return maxWarnings; };
        c.deviceId = [] { return std::string("device-1"); };
        c.backend.client = &client;
        c.backend.authService = &auth;
        c.backend.accountLinkingService = &linking;
        c.backend.sessionService = [this] { return std::static_pointer_cast<Korvane::Ormavel::Sessions::ISessionHandler>(sessions); };
        // Hands out the same handler as sessionService does; only the counter tells that a fresh
        // session was asked for.
        c.backend.initializeSession = [this] {
            ++sessionsMade;
            return std::static_pointer_cast<Korvane::Ormavel::Sessions::ISessionHandler>(sessions);
        };
        // Each call replaces the socket, so its counters start at zero again. Until the first call
        // the pointer is null, and tests have to check it before use.
        c.backend.initializeNewSocket = [this] { socket = std::make_shared<FakeSocket>(); };
        c.backend.socket = [this] { return std::static_pointer_cast<Engine::Backend::ISocket>(socket); };
        c.backend.hasAuthProvider = [] { return true; };
        // The storage service is the real one over the fake client, so reads and writes end up in
        // server.
        c.backend.makeStorageService = [this](Korvane::Ormavel::Sessions::ISessionHandler& handler) {
            return std::unique_ptr<Korvane::Ormavel::Injection::ICloudStorageService>(
                std::make_unique<Korvane::Ormavel::Injection::CloudStorageService>(handler, client));
        };
        return c;
    }
    // Made and loaded as the persistent holder does; signed in unless told otherwise.
    CloudSaveRunModel& Make(bool signedIn = true) {
        // The new model is built before the assignment destroys the previous one. Tests that need
        // the old one gone first reset model themselves.
        model = std::make_unique<CloudSaveRunModel>(Saving(), Collaborators(), &tokens);
        model->LoadSync();
        // Set after loading, so the choice of the test overrides whatever LoadSync left in the
        // flag.
        model->Data().IsUserLoggedIn = signedIn;
        return *model;
    }
    void StartFlow(int frames = 12) {
        model->TryStartCloudFlow();
        world.Frames(frames);
    }
    template <typename W>
    bool Shown() {
        return world.ui->GetWindow<W>() != nullptr;
    }

    // Declared first and therefore destroyed last, so the data folder outlives the other members.
    Tests::ScopedDataFolder folder;
    FacadeTests::FacadeWorld world{CloudWindowTemplates()};
    SpineTests::FakeState state;
    SpineTests::FakeController controller;
    SpineTests::DataModel playTime;
    SpineTests::DataModel session;
    Tests::Backend::FakeClient client;
    FakeStorageServer server;
    std::shared_ptr<Tests::Backend::FakeSessionHandler> sessions = std::make_shared<Tests::Backend::FakeSessionHandler>();
    std::vector<std::string> accounts{"device-1"};
    FakeAuth auth;
    FakeLinking linking;
    std::shared_ptr<FakeSocket> socket;
    FakeStore store;
    RecordingEvents events;
    FixedUserId userId;
    // Holds the addresses of events and userId, so both are declared above it.
    Tundralis::CloudSave::CloudAnalyticsModel analytics{&events, &userId};
    RecordingLogger logger;
    FakeTokenStore tokens;
    Tundralis::CloudSave::CloudSaveSettings settings;
    bool online = true;
    int connectionChecks = 0;
    int sessionsMade = 0;
    int maxWarnings = 3;
    std::unique_ptr<CloudSaveRunModel> model;
};

}  // namespace CloudSaveTests
