/*
 * Exercises the one-shot, counting and forced goal base classes without a chunk or a handler. A
 * settings object names its goal type, a registry local to the fixture turns the name into a goal,
 * and thin subclasses let a test drive it. Recorder notes the events in order, and the tests
 * compare that list with the goal's progress pair and completion state. The parameterised cases
 * cover settings that yield no goal and log a warning instead.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expeditions/goals/ChunkGoal.h"
#include "expeditions/goals/ChunkGoalSettings.h"
#include "expeditions/goals/ChunkGoalT.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/TypeRegistry.h"
#include "tests/expeditions/NoModels.h"

namespace ExpeditionsTests {
namespace ChunkGoalTestsLocal {

using namespace Tundralis::Gameplay;

// This class and the two after it differ in the type name they return; each name has to match a
// registration in the fixture's constructor.
class PoiSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(PoiSettings, ChunkGoalSettings)
    const char* GoalType() const override { return "Tests.PoiGoal"; }
};
class CountSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(CountSettings, ChunkGoalSettings)
    const char* GoalType() const override { return "Tests.CountGoal"; }
};
class ForcedSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(ForcedSettings, ChunkGoalSettings)
    const char* GoalType() const override { return "Tests.ForcedGoal"; }
};
// Names a class that is no goal, and one that is not registered at all.
class ForeignSettings : public ChunkGoalSettings {
public:
    ENGINE_CLASS(ForeignSettings, ChunkGoalSettings)
    const char* type = "Tests.NotAGoal";
    // Reads a member instead of a constant, so each parameterised case can point the same settings
    // class at another type name.
    const char* GoalType() const override { return type; }
};
// Registered like a goal but not derived from ChunkGoal, which gives a name that is found and
// still cannot become a goal.
struct NotAGoal {};

class PoiGoal : public OneShotChunkGoal<PoiSettings> {
public:
    ENGINE_CLASS(PoiGoal, OneShotChunkGoal<PoiSettings>)
    using OneShotChunkGoal::OneShotChunkGoal;
    void TargetInspected() { Trigger(); }
};
class CountGoal : public CountingChunkGoal<CountSettings> {
public:
    ENGINE_CLASS(CountGoal, CountingChunkGoal<CountSettings>)
    CountGoal(const ChunkGoalSettings& settings, Tundralis::IModelsHolder& models)
        : CountingChunkGoal(settings, models, 2) {}
    // One unit of progress towards the total of 2 that the constructor passes to the base.
    void OnObjectInteracted() { Count(); }
};
class ForcedGoal : public ForcedChunkGoal<ForcedSettings> {
public:
    ENGINE_CLASS(ForcedGoal, ForcedChunkGoal<ForcedSettings>)
    using ForcedChunkGoal::ForcedChunkGoal;
};

// Counts a goal's events in the order they come.
struct Recorder {
    std::vector<std::string> events;
    std::vector<Engine::Subscription> subscriptions;
    // The callbacks capture this, so a recorder must stay where it was built. Declare it after its
    // goal, so that it goes out of scope first.
    explicit Recorder(ChunkGoal& goal) {
        subscriptions.emplace_back(goal.Started, [this](const SerializableGuid&) { events.push_back("Started"); });
        subscriptions.emplace_back(goal.Completed, [this](const SerializableGuid&) { events.push_back("Completed"); });
        subscriptions.emplace_back(goal.ProgressChanged, [this] { events.push_back("Progress"); });
    }
};

class ChunkGoalTest : public ::testing::Test {
protected:
    ChunkGoalTest() {
        RegisterChunkGoal<PoiGoal>(types, "Tests.PoiGoal");
        RegisterChunkGoal<CountGoal>(types, "Tests.CountGoal");
        RegisterChunkGoal<ForcedGoal>(types, "Tests.ForcedGoal");
        types.Register<NotAGoal>("Tests.NotAGoal");
        poi.SetGoalID(SerializableGuid("poi-1"));
        poi.SetName("PoiAsset");
    }
    // Builds the goal through the settings, as a T of the class asked for. Returns null both when
    // the settings yield no goal and when they yield one of another class.
    template <typename G>
    std::unique_ptr<G> Make(const ChunkGoalSettings& settings) {
        std::unique_ptr<ChunkGoal> goal = settings.GetGoalInstance(models, types);
        auto* typed = dynamic_cast<G*>(goal.get());
        if (typed == nullptr) return nullptr;
        // Ownership is given up after the cast has succeeded; on the early return above, goal
        // still deletes the object.
        goal.release();
        return std::unique_ptr<G>(typed);
    }

    // A registry of the fixture's own, so the test names stay out of the global one.
    Engine::TypeRegistry types;
    NoModels models;
    // The settings are fixture members and the goals are locals of a test, so the settings outlive
    // the goals that refer to them.
    PoiSettings poi;
    CountSettings count;
    ForcedSettings forced;
};

TEST_F(ChunkGoalTest, AOneShotTriggeredTwiceCompletesOnce) {
    auto goal = Make<PoiGoal>(poi);
    ASSERT_NE(goal, nullptr);
    Recorder recorder(*goal);
    goal->TargetInspected();
    goal->TargetInspected();
    // The first trigger gives "Progress" and "Completed", the second just "Progress"; the value
    // stays at 1 of 1 instead of climbing to 2.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Progress", "Completed", "Progress"}));
    EXPECT_EQ(goal->GetProgress(), std::make_pair(1, 1));
}

// A listener of Completed that makes progress again (the next chunk's goal
// model reacting, say) must not see a second Completed from the first.
TEST_F(ChunkGoalTest, AListenerTriggeringAgainInsideCompletedCompletesNothingTwice) {
    auto oneShot = Make<PoiGoal>(poi);
    auto counting = Make<CountGoal>(count);
    ASSERT_NE(oneShot, nullptr);
    ASSERT_NE(counting, nullptr);
    int oneShotCompleted = 0, countingCompleted = 0;
    Engine::Subscription again(oneShot->Completed, [&](const SerializableGuid&) {
        // The limit ends the recursion if completion were raised again and again: the test would
        // then fail with a count of 3 instead of overflowing the stack.
        if (++oneShotCompleted < 3) oneShot->TargetInspected();
    });
    Engine::Subscription countAgain(counting->Completed, [&](const SerializableGuid&) {
        if (++countingCompleted < 3) counting->OnObjectInteracted();
    });
    oneShot->TargetInspected();
    counting->OnObjectInteracted();
    counting->OnObjectInteracted();
    EXPECT_EQ(oneShotCompleted, 1);
    EXPECT_EQ(countingCompleted, 1);
    // Two counts come from the test and the third from the listener, which runs inside the
    // Completed raised at 2; hence 3 of 2.
    EXPECT_EQ(counting->GetProgress(), std::make_pair(3, 2));
}

TEST_F(ChunkGoalTest, AOneShotRestoredCompleteRaisesNothingUntilActivated) {
    auto goal = Make<PoiGoal>(poi);
    Recorder recorder(*goal);
    goal->LoadProgress(0);
    EXPECT_FALSE(goal->CheckCompletion());
    goal->LoadProgress(1);
    EXPECT_TRUE(goal->CheckCompletion());
    EXPECT_TRUE(recorder.events.empty());
    // The goal is already complete from the restore, so the trigger reports progress and no
    // completion.
    goal->TargetInspected();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Progress"}));
    // Activating a complete goal announces it again, "Started" and then "Completed", on both
    // calls.
    goal->Activate();
    goal->Activate();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Progress", "Started", "Completed", "Started", "Completed"}));
}

TEST_F(ChunkGoalTest, ACountingGoalCompletesAtItsTotalAndRestoresWithoutCompleting) {
    auto goal = Make<CountGoal>(count);
    ASSERT_NE(goal, nullptr);
    Recorder recorder(*goal);
    goal->OnObjectInteracted();
    EXPECT_FALSE(goal->CheckCompletion());
    goal->OnObjectInteracted();
    goal->OnObjectInteracted();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Progress", "Progress", "Completed", "Progress"}));
    EXPECT_EQ(goal->GetProgress(), std::make_pair(3, 2));

    auto restored = Make<CountGoal>(count);
    Recorder after(*restored);
    // Unlike the one-shot, a counting goal reports progress on a restore. That is the first of the
    // two events expected below; the interaction gives the second.
    restored->LoadProgress(2);
    restored->OnObjectInteracted();
    EXPECT_EQ(after.events, (std::vector<std::string>{"Progress", "Progress"}));
    EXPECT_TRUE(restored->CheckCompletion());
}

TEST_F(ChunkGoalTest, AForcedGoalCompletesOnceBlocksNothingAndIgnoresSavedValues) {
    auto goal = Make<ForcedGoal>(forced);
    ASSERT_NE(goal, nullptr);
    Recorder recorder(*goal);
    // A saved 1 would complete a one-shot; a forced goal stays open until ForceComplete.
    goal->LoadProgress(1);
    EXPECT_FALSE(goal->CheckCompletion());
    EXPECT_FALSE(goal->IsBlockingProgress());
    goal->ForceComplete();
    // The second call raises nothing at all, whereas a repeated trigger of a one-shot still
    // reports progress.
    goal->ForceComplete();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Progress", "Completed"}));
    EXPECT_EQ(goal->GetProgress(), std::make_pair(1, 1));
}

struct NoGoalCase {
    const char* name;
    const char* type;
    // The tail of the expected warning, after the prefix that carries the settings' name.
    const char* why;
};
// GoogleTest finds this through the parameter's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const NoGoalCase& value, std::ostream* out) { *out << value.name; }

class ChunkGoalNoGoal : public ChunkGoalTest, public ::testing::WithParamInterface<NoGoalCase> {};

TEST_P(ChunkGoalNoGoal, SettingsWhoseTypeMakesNoGoalYieldNoneAndALogLine) {
    Brask::BraskLogCapture log;
    ForeignSettings settings;
    settings.SetName("Foreign");
    settings.type = GetParam().type;
    EXPECT_EQ(settings.GetGoalInstance(models, types), nullptr);
    // An assert, because the failure text below reads the first warning and needs one to be there.
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, std::string("[ChunkGoal] Foreign makes no goal: ") + GetParam().why))
        << log.Messages(Engine::LogLevel::Warning)[0];
}

// The cases fail at successive points: the name is unknown, the class found is no goal, and the
// goal found expects PoiSettings while it is given ForeignSettings. The case name becomes part of
// the test name, so it must be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Expeditions, ChunkGoalNoGoal,
    ::testing::Values(NoGoalCase{"UnregisteredName", "Tests.Nowhere", "'Tests.Nowhere' is no registered class"},
                      NoGoalCase{"NotAGoalClass", "Tests.NotAGoal", "'Tests.NotAGoal' is no chunk goal"},
                      NoGoalCase{"AGoalOfOtherSettings", "Tests.PoiGoal", "the goal takes settings of another class"}),
    [](const ::testing::TestParamInfo<NoGoalCase>& info) { return std::string(info.param.name); });

TEST_F(ChunkGoalTest, TheIdentifierNamesAssetIdAndDescriptionInThatOrder) {
    auto goal = Make<PoiGoal>(poi);
    EXPECT_EQ(goal->GetChunkIdentifier(), "Chunk PoiAsset, with id poi-1, description ");
    // Changed after the goal was made: the goal reads the description from its settings on each
    // call and keeps no copy. With no description, the text above ends in a space.
    poi.SetDescription("Reach the tower");
    EXPECT_EQ(goal->GetChunkIdentifier(), "Chunk PoiAsset, with id poi-1, description Reach the tower");
    EXPECT_EQ(goal->GetDescription(), "Reach the tower");
    EXPECT_EQ(&goal->GetChunkSettings(), &poi);
}

}  // namespace ChunkGoalTestsLocal
}  // namespace ExpeditionsTests
