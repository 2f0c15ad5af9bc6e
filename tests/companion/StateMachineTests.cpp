/*
 * Drives a state machine with states that write down each call, and compares the result with one
 * ordered journal. State callbacks, captured log lines and the machine's events all end up in that
 * journal, so a test can check their order across the three sources and not just that they
 * happened. Build() makes the machine and hooks its events to the journal, and a test then changes
 * states and reads the lines. Other tests cover lookups, duplicate registrations and how long
 * container values last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "companion/statemachine/DataContainer.h"
#include "companion/statemachine/IState.h"
#include "companion/statemachine/StateMachine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace StateMachineTestsLocal {

using Tundralis::SimpleStateMachine::DataContainer;
using Tundralis::SimpleStateMachine::IState;
using Tundralis::SimpleStateMachine::StateMachine;

struct Owner {
    int id = 7;
};

// Everything the states, the machine's events and its log lines did, in order.
class Journal {
public:
    // Pulls in waiting log lines first, because they were written before this note. Otherwise
    // "Entering WalkState state" would land after the StateChanged note that follows it.
    void Note(const std::string& what) {
        TakeLog();
        _lines.push_back(what);
    }
    // Collects log lines written since the last note, so a trailing one is not missed. The
    // reference is to the live list, which later notes extend.
    const std::vector<std::string>& Lines() {
        TakeLog();
        return _lines;
    }
    void Clear() {
        // Takes the waiting log lines before emptying the list; without this they would turn up
        // again after the clear.
        TakeLog();
        _lines.clear();
    }

private:
    void TakeLog() {
        const auto& entries = _log.Entries();
        for (; _seenLog < entries.size(); ++_seenLog) _lines.push_back("log: " + entries[_seenLog].message);
    }
    Engine::LogCapture _log;
    // Index of the first captured entry not yet copied. It only moves forward, so no log line is
    // journalled twice.
    size_t _seenLog = 0;
    std::vector<std::string> _lines;
};

struct WalkData : DataContainer<Owner> {
    using DataContainer::DataContainer;
    bool wantsWalk = false;
    int steps = 0;
};
struct SitData : DataContainer<Owner> {
    using DataContainer::DataContainer;
    bool wantsSit = false;
};

class RecordingState : public IState {
public:
    // Holds the journal by reference, so the journal must outlive the state. The name is given
    // separately from the class, which lets a test tell two states of one class apart.
    RecordingState(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void OnEnter() override { _journal.Note(_name + ".OnEnter"); }
    void Tick() override { _journal.Note(_name + ".Tick"); }
    void OnExit() override { _journal.Note(_name + ".OnExit"); }
    // Replaces the default force quit so that the call leaves a trace; PlainState keeps the
    // default.
    void ForceQuit() override { _journal.Note(_name + ".ForceQuit"); }
    const std::string& Name() const { return _name; }

private:
    Journal& _journal;
    std::string _name;
};

class WalkState : public RecordingState {
public:
    using RecordingState::RecordingState;
    std::type_index DataTypeForState() const override { return typeid(WalkData); }
};
class SitState : public RecordingState {
public:
    using RecordingState::RecordingState;
    std::type_index DataTypeForState() const override { return typeid(SitData); }
};
// A sit that a request for SitState already counts as current.
class DeepSitState : public SitState {
public:
    using SitState::SitState;
};
// Used only as a type to ask for; no machine here is ever given an instance.
class NeverRegisteredState : public RecordingState {
public:
    using RecordingState::RecordingState;
    std::type_index DataTypeForState() const override { return typeid(SitData); }
};

// A state that only keeps the default force quit.
class PlainState : public IState {
public:
    std::type_index DataTypeForState() const override { return typeid(WalkData); }
    void OnEnter() override {}
    void Tick() override { ++ticks; }
    void OnExit() override {}
    // The only trace this state leaves, since it has no journal to write to.
    int ticks = 0;
};

using Machine = StateMachine<IState, Owner>;

class StateMachineTest : public ::testing::Test {
protected:
    // Walk and Sit are always present, and extra states are added after them. The list is taken by
    // value because its states are moved into the machine, so callers must move theirs in.
    Machine& Build(std::vector<std::unique_ptr<IState>> extraStates = {}) {
        std::vector<std::unique_ptr<IState>> states;
        states.push_back(std::make_unique<WalkState>(journal, "Walk"));
        states.push_back(std::make_unique<SitState>(journal, "Sit"));
        for (auto& extra : extraStates) states.push_back(std::move(extra));
        std::vector<std::unique_ptr<DataContainer<Owner>>> containers;
        containers.push_back(std::make_unique<WalkData>(&owner));
        containers.push_back(std::make_unique<SitData>(&owner));
        machine = std::make_unique<Machine>(std::move(states), std::move(containers));
        machine->StateChanged.Subscribe([this](IState* previous, IState* next) {
            journal.Note("StateChanged(" + NameOf(previous) + ", " + NameOf(next) + ")");
        });
        machine->OnForceQuit.Subscribe([this](IState* current) { journal.Note("OnForceQuit(" + NameOf(current) + ")"); });
        return *machine;
    }

    static std::string NameOf(IState* state) {
        auto* recording = dynamic_cast<RecordingState*>(state);
        // The null test has to come first: dynamic_cast gives null both for no state and for a
        // state that is not a RecordingState, and the journal needs "none" and "other" kept apart.
        return state == nullptr ? "none" : recording != nullptr ? recording->Name() : "other";
    }

    Owner owner;
    Journal journal;
    // Declared last so that it is destroyed first: its states refer to the journal and its
    // containers point to the owner.
    std::unique_ptr<Machine> machine;
};

TEST_F(StateMachineTest, ConstructionEntersNothingAndRaisesNothing) {
    Machine& sm = Build();
    EXPECT_EQ(sm.GetCurrentState(), nullptr);
    EXPECT_FALSE(sm.GetCurrentStateType().has_value());
    // A tick before the first change is allowed and reaches no state.
    sm.Tick();
    EXPECT_TRUE(journal.Lines().empty());
}

TEST_F(StateMachineTest, FirstChangeEntersWithoutExitAndReportsNoPrevious) {
    Machine& sm = Build();
    sm.ChangeState<WalkState>();
    // The log line follows OnEnter and the event comes last, so a subscriber hears of the change
    // only when the new state has been entered. With no previous state there is no exit line, and
    // the event carries null.
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"Walk.OnEnter", "log: [StateMachine] Entering WalkState state",
                                                         "StateChanged(none, Walk)"}));
    EXPECT_EQ(sm.GetCurrentState(), &sm.GetState<WalkState>());
    EXPECT_EQ(sm.GetCurrentStateType(), std::type_index(typeid(WalkState)));
}

TEST_F(StateMachineTest, SwitchRunsExitThenItsLineThenEnterThenItsLineThenTheEvent) {
    Machine& sm = Build();
    sm.ChangeState<WalkState>();
    journal.Clear();
    sm.ChangeState<SitState>();
    EXPECT_EQ(journal.Lines(),
              (std::vector<std::string>{"Walk.OnExit", "log: [StateMachine] Exiting WalkState state", "Sit.OnEnter",
                                        "log: [StateMachine] Entering SitState state", "StateChanged(Walk, Sit)"}));
    sm.Tick();
    // Only the new state is ticked after the switch.
    EXPECT_EQ(journal.Lines().back(), "Sit.Tick");
}

TEST_F(StateMachineTest, ChangeByClassValueBehavesAsTheTemplateForm) {
    Machine& sm = Build();
    sm.ChangeState(typeid(WalkState));
    sm.ChangeState(typeid(SitState));
    // Three lines for the first change and five for the second, the same as the template form
    // gives in the two tests above.
    EXPECT_EQ(journal.Lines(),
              (std::vector<std::string>{"Walk.OnEnter", "log: [StateMachine] Entering WalkState state",
                                        "StateChanged(none, Walk)", "Walk.OnExit",
                                        "log: [StateMachine] Exiting WalkState state", "Sit.OnEnter",
                                        "log: [StateMachine] Entering SitState state", "StateChanged(Walk, Sit)"}));
}

TEST_F(StateMachineTest, AskingForTheCurrentClassOrAnUnknownOneDoesNothing) {
    Machine& sm = Build();
    sm.ChangeState<WalkState>();
    journal.Clear();
    sm.ChangeState<WalkState>();
    sm.ChangeState(typeid(WalkState));
    // An unknown class is ignored without a log line here, whereas GetState throws for the same
    // class.
    sm.ChangeState<NeverRegisteredState>();
    sm.ChangeState(typeid(NeverRegisteredState));
    EXPECT_TRUE(journal.Lines().empty());
    EXPECT_EQ(sm.GetCurrentState(), &sm.GetState<WalkState>());
}

TEST_F(StateMachineTest, ADerivedCurrentStateCountsAsItsBaseClass) {
    auto& types = Engine::TypeRegistry::Global();
    // The registry is global to the process, so the types are registered only once, even if this
    // test runs again in the same process.
    if (types.FindByType(typeid(DeepSitState)) == nullptr) {
        types.Register<SitState, IState>("Tests.Companion.SitState");
        // A type_index says nothing about base classes, so the registration lists them:
        // DeepSitState names SitState as a base.
        types.Register<DeepSitState, SitState, IState>("Tests.Companion.DeepSitState");
    }
    std::vector<std::unique_ptr<IState>> extra;
    extra.push_back(std::make_unique<DeepSitState>(journal, "DeepSit"));
    Machine& sm = Build(std::move(extra));
    sm.ChangeState<DeepSitState>();
    journal.Clear();
    sm.ChangeState<SitState>();
    sm.ChangeState(typeid(SitState));
    EXPECT_TRUE(journal.Lines().empty());
    EXPECT_EQ(sm.GetCurrentStateType(), std::type_index(typeid(DeepSitState)));
    // Its registered name is what the line shows.
    sm.ChangeState<WalkState>();
    // Index 1 because "DeepSit.OnExit" comes before it. The line shows DeepSitState without the
    // "Tests.Companion." prefix.
    EXPECT_EQ(journal.Lines()[1], "log: [StateMachine] Exiting DeepSitState state");
}

TEST_F(StateMachineTest, ForceQuitAsksTheStateThenRaisesAndTheStateStays) {
    Machine& sm = Build();
    sm.ForceQuitCurrentState();
    // The event is raised even with no current state, so subscribers must expect null.
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"OnForceQuit(none)"}));
    sm.ChangeState<SitState>();
    journal.Clear();
    sm.ForceQuitCurrentState();
    sm.ChangeState<SitState>();  // not re-entered: the decider must choose another first
    sm.Tick();
    // A force quit is a request and not a change: no exit runs, the state stays current and still
    // gets its tick.
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"Sit.ForceQuit", "OnForceQuit(Sit)", "Sit.Tick"}));
    EXPECT_EQ(sm.GetCurrentState(), &sm.GetState<SitState>());
}

TEST_F(StateMachineTest, DefaultForceQuitDoesNothingButTheEvent) {
    std::vector<std::unique_ptr<IState>> extra;
    extra.push_back(std::make_unique<PlainState>());
    Machine& sm = Build(std::move(extra));
    sm.ChangeState<PlainState>();
    journal.Clear();
    sm.ForceQuitCurrentState();
    sm.Tick();
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"OnForceQuit(other)"}));
    EXPECT_EQ(sm.GetState<PlainState>().ticks, 1);
}

// Duplicates are settled in opposite ways: a later state replaces an earlier one of its class,
// while the first container of a class is kept. The state names and the two owners show which one
// survived.
TEST(StateMachineRegistration, LaterStateOfAClassWinsFirstContainerOfAClassStays) {
    Owner owner;
    Owner other;
    Journal journal;
    std::vector<std::unique_ptr<IState>> states;
    states.push_back(std::make_unique<WalkState>(journal, "FirstWalk"));
    states.push_back(std::make_unique<WalkState>(journal, "SecondWalk"));
    std::vector<std::unique_ptr<DataContainer<Owner>>> containers;
    containers.push_back(std::make_unique<WalkData>(&owner));
    containers.push_back(std::make_unique<WalkData>(&other));
    Machine sm(std::move(states), std::move(containers));
    EXPECT_EQ(static_cast<RecordingState&>(sm.GetState<WalkState>()).Name(), "SecondWalk");
    EXPECT_EQ(sm.GetData<WalkData>().Source(), &owner);
    EXPECT_EQ(sm.GetData(typeid(WalkData)).Source(), &owner);
    EXPECT_TRUE(journal.Lines().empty());
}

TEST_F(StateMachineTest, ContainersKeepTheirValuesAcrossStateChanges) {
    Machine& sm = Build();
    sm.GetData<WalkData>().wantsWalk = true;
    sm.GetData<WalkData>().steps = 12;
    sm.GetData<SitData>().wantsSit = true;
    // Six changes with five exits among them. Neither entering nor leaving a state may reset a
    // container, so values set before the first change must still be there.
    for (int i = 0; i < 3; ++i) {
        sm.ChangeState<WalkState>();
        sm.ChangeState<SitState>();
    }
    EXPECT_TRUE(sm.GetData<WalkData>().wantsWalk);
    EXPECT_EQ(sm.GetData<WalkData>().steps, 12);
    EXPECT_TRUE(sm.GetData<SitData>().wantsSit);
    EXPECT_EQ(sm.GetData<SitData>().Source()->id, 7);
}

// The throwing lookups are for classes that must be present; TryGetData is for callers that can
// handle a miss.
TEST_F(StateMachineTest, UnregisteredStateOrContainerIsAMissingKey) {
    struct OtherData : DataContainer<Owner> {
        using DataContainer::DataContainer;
    };
    Machine& sm = Build();
    EXPECT_THROW(sm.GetState<NeverRegisteredState>(), std::out_of_range);
    EXPECT_THROW(sm.GetData<OtherData>(), std::out_of_range);
    EXPECT_THROW(sm.GetData(typeid(OtherData)), std::out_of_range);
    // The lookup for authored class names answers null instead.
    EXPECT_EQ(sm.TryGetData(typeid(OtherData)), nullptr);
    // A hit gives the container itself and not a copy, which comparing the addresses proves.
    EXPECT_EQ(sm.TryGetData(typeid(WalkData)), &sm.GetData<WalkData>());
}

}  // namespace StateMachineTestsLocal
