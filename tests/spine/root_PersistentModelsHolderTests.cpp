/*
 * Runs the game root's persistent model start-up frame by frame and checks which models exist, in
 * what order, and what is logged. Most tests hand MakeGame a list of steps, advance it with
 * Step(n) and then read the holder, which works through the steps strictly in order: a sync model
 * is loaded at once, a routine one holds up its successors until it has loaded, and a wait step is
 * polled until it answers true. The later tests work on the default step list, whose registrations
 * outlive a single test, so whoever adds a step there must also remove it.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/BraskLogCapture.h"
#include "spine/migration/GameUpdateModel.h"
#include "spine/migration/IAppVersionProvider.h"
#include "spine/root/IExpeditionsInitialData.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/time/TimeModel.h"
#include "tests/spine/root_Fixtures.h"

namespace RootTests {
namespace PersistentModelsHolderTestsLocal {

using Tundralis::CreatedModel;
using Tundralis::GameStateType;
using Tundralis::IGameStatesSwitcher;
using Tundralis::PersistentModelStep;
using Tundralis::PersistentModelsHolder;

using PersistentHolder = RootFixture;

// A fixed version that the migration test can recognise: "1.0.3" comes back in a migrated model's
// data as {1, 0, 3}, while untouched data reads {0, 0}.
class AppVersion : public Tundralis::IAppVersionProvider {
public:
    std::string GetAppVersionInEngineFormat() const override { return "1.0.3"; }
};

// A persistent model with data of its own, registered under PersistentClass<N>.
template <int N>
PersistentModelStep DataStep(bool sync, std::vector<SavedModel*>& made, Journal& journal) {
    // The factory runs only when the holder reaches the step, and it keeps references, so made and
    // journal have to outlive the game's start-up.
    auto make = [&made, &journal](PersistentModelsHolder&, IGameStatesSwitcher&) {
        // N also picks the data group: 1 audio, 2 units, anything else haptics. A fourth model
        // with N = 4 would therefore share its group with N = 3.
        auto model = std::make_unique<SavedModel>("d" + std::to_string(N), journal,
                                                  N == 1 ? Brask::DataGroupKey::AudioModel : (N == 2 ? Brask::DataGroupKey::UnitModel : Brask::DataGroupKey::HapticsModel));
        // The raw pointer is taken before the move, because model is null afterwards. The list
        // only observes; ownership goes into the CreatedModel.
        made.push_back(model.get());
        CreatedModel created = CreatedModel::Own(std::move(model));
        // All these models are of the one class SavedModel, so the type is overwritten to give
        // each its own key in the holder.
        created.type = std::type_index(typeid(PersistentClass<N>));
        return created;
    };
    // Both kinds share one factory, so a difference in migration can come only from the kind of
    // step and its position.
    return sync ? PersistentModelStep::Sync("d", make) : PersistentModelStep::Routine("d", make);
}

// Progress is registered models over the fixed total of 41, not over the steps given here. Four
// sync models plus the fifth, which is registered but still loading, make 5/41, about 0.12.
TEST_F(PersistentHolder, ProgressCountsAModelFromItsRegistration) {
    std::vector<PersistentModelStep> steps = {JournalStep<1>("m1", journal, true), JournalStep<2>("m2", journal, true),
                                              JournalStep<3>("m3", journal, true), JournalStep<4>("m4", journal, true),
                                              JournalStep<5>("m5", journal, false, 5)};
    MakeGame(std::move(steps), {});
    // Two frames get through the four sync models and register the fifth, whose load takes 5
    // frames and so is still running.
    Step(2);
    EXPECT_FLOAT_EQ(holder->GetProgress(), 5.0f / 41.0f);
    EXPECT_TRUE(holder->HasModelOfType(typeid(PersistentClass<5>)));
    EXPECT_FALSE(holder->GetModelByType(typeid(PersistentClass<5>), false)->IsLoaded());
    EXPECT_FALSE(holder->IsLoaded());
    // Six more frames outlast the 5-frame load. The total stays 41 afterwards, although only five
    // models were ever registered.
    Step(6);
    EXPECT_TRUE(holder->IsLoaded());
    EXPECT_EQ(holder->GetTotalModelsCount(), 41);
}

TEST_F(PersistentHolder, ModelsLoadOneAfterAnotherAndEachIsReportedLoaded) {
    std::vector<std::string> reported;
    std::vector<PersistentModelStep> steps = {JournalStep<1>("sync", journal, true),
                                              JournalStep<2>("slow", journal, false, 2),
                                              JournalStep<3>("next", journal, true)};
    // The subscription is made in MakeGame's callback, before any step has run, so that the very
    // first report is not missed.
    MakeGame(std::move(steps), {}, [&](Tundralis::Game&) {
        holder->ModelLoaded.Subscribe([&](Tundralis::IModel& model) {
            // Each entry joins the count at the moment of the report with the model's state. If
            // the third model were created while the slow one was still loading, the second entry
            // would read "3:loaded" instead of "2:loaded".
            reported.push_back(std::to_string(holder->RegisteredCount()) + (model.IsLoaded() ? ":loaded" : ":not"));
        });
    });
    // The start-up's first step only makes the coordinator ready.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(holder->RegisteredCount(), 0u);
    Step(1);
    // The sync model is reported at once; the next waits for the slow one.
    EXPECT_EQ(reported, (std::vector<std::string>{"1:loaded"}));
    // Registration runs ahead of reporting: the slow model already counts as the second, though
    // only the first has been reported, and the third does not exist yet.
    EXPECT_EQ(holder->RegisteredCount(), 2u);
    Step(4);
    EXPECT_EQ(reported, (std::vector<std::string>{"1:loaded", "2:loaded", "3:loaded"}));
    EXPECT_TRUE(holder->IsLoaded());
    // The enumeration follows the order of registration, so index 0 is the first step's model and
    // index 2 the third's.
    const auto models = holder->EnumerateModels();
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[0], holder->GetModelByType(typeid(PersistentClass<1>), false));
    EXPECT_EQ(models[2], holder->GetModelByType(typeid(PersistentClass<3>), false));
}

TEST_F(PersistentHolder, AWaitStepPollsEachFrameAndAFailureIsLoggedAndSkipped) {
    int polls = 0;
    // Counts its own calls and answers true from the third one on, so polls shows how often the
    // holder asked. The last argument is the text put before the exception's message if a poll
    // throws.
    auto ready = PersistentModelStep::Wait(
        "Ready", [&](PersistentModelsHolder&) { return ++polls >= 3; }, "Expedition data loading failed: ");
    // Throws on its first poll. The holder must log prefix plus message and go on as if the wait
    // were over, or model b would never be created.
    auto failing = PersistentModelStep::Wait(
        "Failing", [](PersistentModelsHolder&) -> bool { throw std::runtime_error("boom"); },
        "Expedition data loading failed: ");
    MakeGame({JournalStep<1>("a", journal, true), ready, failing, JournalStep<2>("b", journal, true)}, {});
    // One frame covers both model a and the first poll, since a sync step does not use up a frame
    // of its own.
    Step(1);
    EXPECT_EQ(polls, 1);
    EXPECT_EQ(holder->RegisteredCount(), 1u);
    Step(1);
    EXPECT_EQ(polls, 2);
    EXPECT_FALSE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Expedition data loading failed"));
    // The third poll answers true, and in this same frame the failing step throws, is logged and
    // is passed over, and b is registered. The count is 2 because wait steps register nothing.
    Step(1);
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "Expedition data loading failed: boom"));
    EXPECT_EQ(holder->RegisteredCount(), 2u);
    EXPECT_TRUE(holder->IsLoaded());
}

// Migration needs both conditions: the step comes after the update model and is a routine one. Of
// the three data models only the third meets both; the first comes too early and the second is
// sync.
TEST_F(PersistentHolder, OnlyRoutineModelsAfterTheUpdateModelAreMigrated) {
    AppVersion version;
    std::vector<SavedModel*> made;
    auto update = PersistentModelStep::Sync("GameUpdateModel", [&version](PersistentModelsHolder&, IGameStatesSwitcher&) {
        return CreatedModel::Own(std::make_unique<Tundralis::GameUpdateModel>(version, nullptr));
    });
    // Before the update model, a sync one and a routine one after it; all read version 0.0.
    MakeGame({DataStep<1>(false, made, journal), update, DataStep<2>(true, made, journal),
              DataStep<3>(false, made, journal)},
             {});
    Step(4);
    ASSERT_TRUE(holder->IsLoaded());
    // The indices below follow the order of creation, so this has to hold before made is indexed.
    // The update model is not in the list.
    ASSERT_EQ(made.size(), 3u);
    const Brask::Version unmigrated{0, 0};
    EXPECT_EQ(made[0]->data.Version(), unmigrated);
    EXPECT_EQ(made[1]->data.Version(), unmigrated);
    // The one migrated model carries the application's version, parsed from "1.0.3".
    EXPECT_EQ(made[2]->data.Version(), (Brask::Version{1, 0, 3}));
}

TEST_F(PersistentHolder, TheDefaultStepsCreateTheModelsThatExistAndTheCountCheckSaysSo) {
    // The capture has to exist before MakeGame, or messages logged during start-up would escape
    // it.
    Brask::BraskLogCapture framework;
    // The empty list given to MakeGame is replaced in the callback by the default steps, before
    // the start-up runs.
    MakeGame({}, {}, [&](Tundralis::Game&) { holder->SetSteps(Tundralis::DefaultPersistentModelSteps()); });
    Step(4);
    ASSERT_TRUE(holder->IsLoaded());
    // Comparing the whole list also proves that this is the only error captured. The fixed total
    // is 41 while four models were registered, and the check names the number it found.
    EXPECT_EQ(framework.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{
                  "PersistentModelsHolder.GetTotalModelsCount() method returns wrong number of models:must be 4"});
    // No UI facade and no SDK models yet: the models needing them are left out.
    const auto models = holder->EnumerateModels();
    ASSERT_EQ(models.size(), 4u);
    // The saving coordinator is a shared instance: the holder registers that very object rather
    // than making another.
    EXPECT_EQ(models[0], &Tundralis::SavingModel::Instance());
    EXPECT_NE(holder->Get<Tundralis::ScenesModel>(), nullptr);
    EXPECT_NE(holder->Get<Tundralis::TimeModel>(), nullptr);
    EXPECT_EQ(holder->Get<Tundralis::TimeModel>(), models[2]);
    for (Tundralis::IModel* model : models) EXPECT_TRUE(model->IsLoaded());

    const std::vector<std::string> missing = Tundralis::MissingPersistentModels();
    EXPECT_EQ(missing.front(), "UIModel");
    // That is 32 names, not the 37 that 41 less the four registered models would give, so the list
    // cannot be worked out from the registered count.
    EXPECT_EQ(missing.size(), 41u - 9u);  // the internet connection check is the SDK's step
}

// A model of a library above the spine joins the default steps in its place
// of the fixed order, and the missing list stops naming it.
TEST_F(PersistentHolder, ARegisteredStepTakesItsPlaceInTheFixedOrder) {
    // The game is started without steps; it only supplies the holder and the switcher that the
    // factory call further down needs.
    MakeGame({}, {});
    std::vector<std::string> made;
    // The inner lambda keeps the bare pointer, so name must be a string literal or something else
    // that lives as long as the step.
    auto step = [&made](const char* name) {
        return PersistentModelStep::Sync(name, [&made, name](PersistentModelsHolder&, IGameStatesSwitcher&) {
            made.emplace_back(name);
            return CreatedModel();
        });
    };
    Tundralis::RegisterPersistentModelStep(step("UIModel"));
    Tundralis::RegisterPersistentModelStep(step("UIModel"));  // the later one replaces the first
    Tundralis::RegisterPersistentModelStep(step("SocketControlModel"));
    // Both lists are taken while the steps are registered, and the steps are removed before the
    // first assertion. A failing ASSERT leaves the test at once and would otherwise leave them
    // behind for later tests.
    const std::vector<PersistentModelStep> steps = Tundralis::DefaultPersistentModelSteps();
    const std::vector<std::string> missing = Tundralis::MissingPersistentModels();
    Tundralis::UnregisterPersistentModelStep("UIModel");
    Tundralis::UnregisterPersistentModelStep("SocketControlModel");

    std::vector<std::string> names;
    for (const PersistentModelStep& entry : steps) names.push_back(entry.name);
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "SavingModel");
    EXPECT_EQ(names[1], "UIModel");
    // UIModel was registered from outside, yet lands between SavingModel and ScenesModel: the
    // fixed order decides the place, not the time of registration.
    EXPECT_EQ(names[2], "ScenesModel");
    EXPECT_EQ(names.back(), "SocketControlModel");
    EXPECT_EQ(std::count(names.begin(), names.end(), "UIModel"), 1);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "UIModel"), 0);
    // Runs the factory by hand. That made then holds a single name also shows that building the
    // default list had called no factory.
    steps[1].create(*holder, *game);
    EXPECT_EQ(made, std::vector<std::string>{"UIModel"});
    // With its step removed, UIModel heads the missing list again.
    EXPECT_EQ(Tundralis::MissingPersistentModels().front(), "UIModel");
}

// The expeditions controller's readiness, as the start-up polls it after model 28.
class FakeExpeditionsController : public Tundralis::ModelBase,
                                  public Tundralis::Gameplay::Expeditions::IExpeditionsInitialData {
public:
    // The counter belongs to the test and is held by reference, which also lets the const query
    // below increase it.
    explicit FakeExpeditionsController(int& polls, int readyAt) : _polls(polls), _readyAt(readyAt) {}
    // With readyAt 4, polls 1 to 3 answer false and the fourth true. A negative value throws
    // before anything is counted.
    bool IsInitialDataReady() const override {
        if (_readyAt < 0) throw std::runtime_error("no segments");
        return ++_polls >= _readyAt;
    }

private:
    int& _polls;
    int _readyAt;
};

struct ExpeditionsWaitCase {
    const char* name;
    int readyAt;  // the poll that answers ready; negative throws
    // A lower limit on the frames until the holder is loaded, not an exact number.
    int framesWaited;
    const char* logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const ExpeditionsWaitCase& c, std::ostream* os) { *os << c.name; }

class PersistentHolderExpeditionsWait : public RootFixture, public ::testing::WithParamInterface<ExpeditionsWaitCase> {
protected:
    // Removing the step in the destructor covers the tests that an ASSERT ends early.
    ~PersistentHolderExpeditionsWait() override { Tundralis::UnregisterPersistentModelStep("ExpeditionsControllerModel"); }
};

TEST_P(PersistentHolderExpeditionsWait, TheDefaultStepsWaitRightAfterTheExpeditionsController) {
    int polls = 0;
    const int readyAt = GetParam().readyAt;
    Tundralis::RegisterPersistentModelStep(PersistentModelStep::Sync(
        "ExpeditionsControllerModel", [&polls, readyAt](PersistentModelsHolder&, IGameStatesSwitcher&) {
            return CreatedModel::Own(std::make_unique<FakeExpeditionsController>(polls, readyAt));
        }));
    std::vector<std::string> names;
    for (const PersistentModelStep& step : Tundralis::DefaultPersistentModelSteps()) names.push_back(step.name);
    const auto controller = std::find(names.begin(), names.end(), "ExpeditionsControllerModel");
    ASSERT_NE(controller, names.end());
    ASSERT_NE(controller + 1, names.end());
    // The wait is part of the default list only while the controller's step is registered, and
    // directly follows it, so later models are not created before the data is ready or has failed.
    EXPECT_EQ(*(controller + 1), "ExpeditionsInitialData");

    MakeGame({}, {}, [&](Tundralis::Game&) { holder->SetSteps(Tundralis::DefaultPersistentModelSteps()); });
    int frames = 0;
    // The limit of 20 frames turns a wait that never ends into a failed assertion instead of a
    // hanging test.
    while (!holder->IsLoaded() && frames < 20) {
        Step(1);
        ++frames;
    }
    ASSERT_TRUE(holder->IsLoaded());
    // One poll a frame makes readiness on the fourth poll take at least 4 frames; other steps may
    // add more, hence no equality.
    EXPECT_GE(frames, GetParam().framesWaited);
    // Compares two truths: an error is logged exactly in the case that names one.
    EXPECT_EQ(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "Expedition data loading failed"),
              GetParam().logged[0] != '\0');
    if (GetParam().logged[0] != '\0') {
        EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, GetParam().logged));
    }
}

// The last argument builds the test names from the cases, so each name must be unique and a valid
// identifier part.
INSTANTIATE_TEST_SUITE_P(
    Start, PersistentHolderExpeditionsWait,
    ::testing::Values(ExpeditionsWaitCase{"ReadyOnTheFourthPoll", 4, 4, ""},
                      ExpeditionsWaitCase{"LoadingFails", -1, 1, "Expedition data loading failed: no segments"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersistentHolder, WithoutTheExpeditionsControllerThereIsNoWaitForIt) {
    for (const PersistentModelStep& step : Tundralis::DefaultPersistentModelSteps())
        EXPECT_NE(step.name, "ExpeditionsInitialData");
    // A wait can be attached only to a model the fixed order knows; any other name is refused with
    // an exception.
    EXPECT_THROW(Tundralis::RegisterPersistentModelWait(
                     "NoSuchModel", PersistentModelStep::Wait("W", [](PersistentModelsHolder&) { return true; }, "")),
                 std::invalid_argument);
}

// Three refusals: a name outside the fixed order, a model whose step is built in, and a wait step
// offered as a model, even under the otherwise accepted name UIModel.
TEST_F(PersistentHolder, OnlyModelsOfTheFixedOrderCanBeRegistered) {
    auto none = [](PersistentModelsHolder&, IGameStatesSwitcher&) { return CreatedModel(); };
    EXPECT_THROW(Tundralis::RegisterPersistentModelStep(PersistentModelStep::Sync("NoSuchModel", none)),
                 std::invalid_argument);
    EXPECT_THROW(Tundralis::RegisterPersistentModelStep(PersistentModelStep::Sync("TimeModel", none)),
                 std::invalid_argument);
    EXPECT_THROW(Tundralis::RegisterPersistentModelStep(
                     PersistentModelStep::Wait("UIModel", [](PersistentModelsHolder&) { return true; }, "")),
                 std::invalid_argument);
}

TEST_F(PersistentHolder, AMissingModelIsNoneAndTryGetSaysSo) {
    MakeGame({JournalStep<1>("a", journal, true)}, {});
    Step(2);
    // Created after the start-up, so the counts below cover only the lookups.
    Brask::BraskLogCapture framework;
    // Passing true makes the lookup silent; the default call further down returns the same null
    // but logs an error.
    EXPECT_EQ(holder->Get<Tundralis::ScenesModel>(true), nullptr);
    EXPECT_EQ(framework.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(holder->Get<Tundralis::ScenesModel>(), nullptr);
    EXPECT_EQ(framework.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"PersistentModelsHolder.GetModel() error: model Tundralis::ScenesModel not found"});
    // A non-null value that is never dereferenced: only then does the null found afterwards prove
    // that TryGet cleared the pointer itself.
    Tundralis::ScenesModel* scenes = reinterpret_cast<Tundralis::ScenesModel*>(1);
    EXPECT_FALSE(holder->TryGet(scenes));
    EXPECT_EQ(scenes, nullptr);
}

}  // namespace PersistentModelsHolderTestsLocal
}  // namespace RootTests
