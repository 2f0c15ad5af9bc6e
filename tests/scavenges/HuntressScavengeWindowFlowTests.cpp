/*
 * Tests the huntress's scavenge window, first through its view models and then on the shipped
 * template. A start goes through the requirements section, which looks at its lines and the fuel
 * and then asks for missing items, shows a toast, or starts the generator and takes the fuel. The
 * generator's events move the model's record, and the sections and the loot entry follow. Small
 * requirement, line and settings types take the place of the authored ones and are built through
 * the type registry. The registry, the screens, the clock and the level table are shared by the
 * whole process, so set-up and tear-down have to manage them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "crafting/idleloot/IdleLootItemView.h"
#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/IToastPresenter.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/IGetMoreItemsWindowViewModel.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/core/Clock.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scavenges/huntress/HuntressIdleLootWindowItemView.h"
#include "scavenges/huntress/HuntressIdleLootWindowItemViewModel.h"
#include "scavenges/huntress/HuntressScavengeWindow.h"
#include "scavenges/huntress/HuntressScavengeWindowContext.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressView.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressViewModel.h"
#include "scavenges/huntress/HuntressScavengeWindowRequirementsView.h"
#include "scavenges/huntress/HuntressScavengeWindowRequirementsViewModel.h"
#include "scavenges/huntress/HuntressScavengeWindowViewModel.h"
#include "scavenges/huntress/IExpeditionRequirementItemView.h"
#include "scavenges/huntress/RegisterHuntressWindowTypes.h"
#include "spine/RegisterSpineTypes.h"
#include "tasks/expedition_tasks/IExpeditionRequirementTypeData.h"
#include "tasks/expedition_tasks/IExpeditionResourceRequirement.h"
#include "tests/scavenges/HuntressFixture.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"

namespace HuntressTests {
namespace HuntressScavengeWindowFlowTestsLocal {

using namespace Tundralis;
using Exp = Gameplay::Expeditions::IExpeditionRequirement;
using Strings = std::vector<std::string>;

// ---- requirement kinds and their window lines, as the authored type settings map them ----

// An amount of an item handed over to the event.
class WindowResourceRequirement : public TestRequirement, public Gameplay::Expeditions::IExpeditionResourceRequirement {};

// A level elsewhere in the game (a tool's): met when the test says so.
class WindowLevelRequirement : public Exp {
public:
    const SerializableGuid& RequirementId() const override { return _id; }
    void ReadFields(const Engine::FieldReader& fields) override {
        // The field name must match the one written by the Level helper below.
        _id = SerializableGuid::FromString(fields.String("_requirementId"));
    }

private:
    SerializableGuid _id;
};

// A kind the type settings give no line.
class WindowUnlinedRequirement : public WindowLevelRequirement {};

// Levels by requirement id, shared by the lines and the tests. Being static it outlives a test, so
// SetUp clears it. It raises no event when changed: a section that already exists shows the new
// value once something else makes it look again.
std::map<std::string, bool>& LevelsMet() {
    static std::map<std::string, bool> met;
    return met;
}

// One window line: met from the handed-over count or the level table; counts what it is asked.
class WindowTestLine : public Gameplay::IExpeditionRequirementItemViewModel {
public:
    // The parameters must stay in step with the tuple given to RegisterConstructor in SetUp. The
    // holder is part of that signature but is not used here.
    WindowTestLine(IModelsHolder*, SerializableGuid eventId, HuntressScavengeModelData* data, const Exp* requirement)
        : _event(std::move(eventId)), _data(data), _requirement(requirement) {}
    std::string RequirementName() const override { return _requirement->RequirementId().ToString(); }
    std::string RequirementDescription() const override { return {}; }
    std::string RequirementIcon() const override { return {}; }
    bool IsRequirementMet() const override {
        // A resource line compares what the event's record has received with the amount asked: 2
        // of 5 is unmet, 5 of 5 is met. Items held in the inventory do not count until they are
        // handed over.
        if (const auto* resource = dynamic_cast<const WindowResourceRequirement*>(_requirement))
            return _data->GetAppliedResourceCount(_event.ToGuid(), resource->RequirementKey()) >= resource->Value();
        // An id that is not in the table is added as false, so a level counts as unmet until a
        // test sets it.
        return LevelsMet()[_requirement->RequirementId().ToString()];
    }
    bool IsAnimationActive() override { return false; }
    void HandleSearchButtonClick() override {}
    // Counts the calls instead of acting on them, so a test can see that the section disposed its
    // lines.
    void Dispose() override { ++disposals; }
    int disposals = 0;

private:
    SerializableGuid _event;
    // This pointer and the requirement below are borrowed, so a line must not be asked anything
    // once the model's data or the event asset is gone.
    HuntressScavengeModelData* _data;
    const Exp* _requirement;
};

// Type settings that know window lines and nothing else: the provider and listener lookups clear
// their result and report false.
class WindowTypeData : public Engine::ScriptableObject, public Gameplay::Expeditions::IExpeditionRequirementTypeData {
public:
    ENGINE_CLASS(WindowTypeData, ScriptableObject)
    bool TryGetProviderType(std::type_index, std::optional<std::type_index>& type) const override {
        type.reset();
        return false;
    }
    bool TryGetListenerType(std::type_index, std::optional<std::type_index>& type) const override {
        type.reset();
        return false;
    }
    bool TryGetWindowItemViewModelType(std::type_index type, std::optional<std::type_index>& line) const override {
        // Cleared before the check, so that a refused type does not leave the caller with a value
        // from an earlier lookup.
        line.reset();
        // Compares exact types and ignores inheritance. WindowUnlinedRequirement derives from the
        // level kind but has its own typeid, so it gets no line.
        if (type != typeid(WindowResourceRequirement) && type != typeid(WindowLevelRequirement)) return false;
        line = typeid(WindowTestLine);
        return true;
    }
};

// The line view of the window's template: records what it was bound to.
class WindowTestLineView : public Engine::Component, public Gameplay::IExpeditionRequirementItemView {
public:
    ENGINE_CLASS(WindowTestLineView, Component)
    void Init(std::shared_ptr<Gameplay::IExpeditionRequirementItemViewModel> viewModel,
              std::function<void()> onRequirementUpdated) override {
        // Binding also activates the object, so a view that was inactive shows from here on.
        GetGameObject()->SetActive(true);
        line = std::move(viewModel);
        updated = std::move(onRequirementUpdated);
    }
    std::shared_ptr<Gameplay::IExpeditionRequirementItemViewModel> line;
    std::function<void()> updated;
};

struct WindowToasts : UI::IToastPresenter {
    // Copies the text, since a string_view may point to characters that are gone after the call.
    void ShowToast(std::string_view text) override { shown.emplace_back(text); }
    Strings shown;
};

// The least a get-more view model needs. The tests look at the arguments its factory receives and
// not at this object.
class WindowGetMore : public UI::IGetMoreItemsWindowViewModel {
public:
    bool IsEmpty() const override { return false; }
    void Dispose() override {}
};

// Goes into the requirement's JSON without quotes, as a number. The collected items of an event
// are written by name instead.
const char* const Wood = "10";  // ItemId::Wood
const char* const LevelLine = "d1d1d1d1-0000-4000-8000-0000000000d1";
const char* const OtherLevelLine = "e1e1e1e1-0000-4000-8000-0000000000e1";
const char* const Unlined = "f1f1f1f1-0000-4000-8000-0000000000f1";

// Writes the JSON of a resource requirement. The type name must be one that SetUp registers, and
// `value` is the amount to hand over.
std::string Resource(const char* id, const char* item, int value) {
    return std::string(R"({"$type": "Tests.HuntressWindow.Resource", "fields": {"_requirementId": ")") + id + R"(", "_item": )" +
           item + R"(, "_value": )" + std::to_string(value) + "}}";
}
// Writes a level requirement. Another type name can be passed for a kind that reads the same
// field, as is done for the unlined one.
std::string Level(const char* id, const char* type = "Tests.HuntressWindow.Level") {
    return std::string(R"({"$type": ")") + type + R"(", "fields": {"_requirementId": ")" + id + R"("}})";
}

// The huntress's events with window lines, her model over the generator and
// the window's collaborators (get-more and toasts recorded).
class HuntressWindowFlowTest : public HuntressFixture {
protected:
    void SetUp() override {
        auto& types = Engine::TypeRegistry::Global();
        // The registry outlives the single test, so the kinds are registered once. One name is
        // checked for the whole group, which means that a kind added here belongs inside this
        // block.
        if (!types.Contains("Tests.HuntressWindow.Resource")) {
            types.Register<WindowResourceRequirement, Exp>("Tests.HuntressWindow.Resource");
            types.Register<WindowLevelRequirement, Exp>("Tests.HuntressWindow.Level");
            types.Register<WindowUnlinedRequirement, Exp>("Tests.HuntressWindow.Unlined");
            types.Register<WindowTypeData>("Tests.HuntressWindow.Types");
            types.Register<WindowTestLine, Gameplay::IExpeditionRequirementItemViewModel>("Tests.HuntressWindow.Line");
            // Tells the registry which arguments a line is built from. Types and order must equal
            // those of the WindowTestLine constructor.
            types.RegisterConstructor<WindowTestLine, Gameplay::IExpeditionRequirementItemViewModel>(
                std::type_identity<std::tuple<IModelsHolder*, SerializableGuid, HuntressScavengeModelData*, const Exp*>>());
        }
        LevelsMet().clear();
        // Sets a fixed time, so hunt times do not depend on the machine. Tests move it on with
        // Clock::Advance or skip time on the generator.
        Engine::Clock::Set(1'800'000'000);
        // Drops screens left over from elsewhere before the plain get-more screen is registered.
        // The start tests later register a recording one in its place.
        UI::UIFacadeModel::UnregisterScreens();
        UI::UIFacadeModel::RegisterGetMoreItems(
            {[](const std::vector<ItemTypeAmountPair>&, const std::string&, IModelsHolder&) { return std::make_shared<WindowGetMore>(); },
             [](std::shared_ptr<UI::IGetMoreItemsWindowViewModel>, IModelsHolder&) {}});
    }
    // Gives the screens and the clock back to later tests. The start tests register a factory that
    // refers to a local of the test body, so it must not stay registered after the test.
    void TearDown() override {
        UI::UIFacadeModel::UnregisterScreens();
        Engine::Clock::UseDeviceClock();
    }

    // Event A: Wood 5 to hand over, a level to reach, an unlined kind; B: nothing to meet; C: none listed.
    void Content(std::string requirementsA = {}, std::string resourcesA = R"([{"_id": "Wood", "_amount": 6}])") {
        // An empty string selects the three default kinds. For an event that asks for nothing pass
        // "[]", which is a different value.
        if (requirementsA.empty())
            requirementsA = "[" + Resource(RequirementA, Wood, 5) + ", " + Level(LevelLine) + ", " +
                            Level(Unlined, "Tests.HuntressWindow.Unlined") + "]";
        // The assets name each other by path, and Settings/Local leads to the items, the event
        // list and the type settings. The list holds A and B alone, so EventC serves the tests as
        // an id that cannot be found.
        std::vector<SettingsTests::TestAsset> assets = {
            {"Huntress/A", "Tundralis.HuntressScavengeEvent", Event(EventA, "null", requirementsA, resourcesA)},
            {"Huntress/B", "Tundralis.HuntressScavengeEvent",
             Event(EventB, "null", "[]", R"([{"_id": "Metal", "_amount": 2}, {"_id": "Wood", "_amount": 4}])")},
            {"Settings/Huntress", "Tundralis.HuntressScavengesData", R"({"_scavenges": ["Huntress/A", "Huntress/B"]})"},
            {"Settings/Items", "Tundralis.ItemsSettings", Catalogue},
            {"Settings/Types", "Tests.HuntressWindow.Types", "{}"},
            {"Settings/Local", "Tundralis.LocalSettingsCollection",
             R"({"Items": "Settings/Items", "HuntressScavengesData": "Settings/Huntress", "HuntressScavengesTypeSettings": "Settings/Types"})"}};
        // The order matters: content before the settings read from it, and the huntress's scene
        // before the model that works with her.
        SettingsTests::WriteSettingsContent(host, assets);
        LoadSettings();
        LoadHuntress();
        MakeModel();
        facade = std::make_unique<UI::UIFacadeModel>(models);
        // Built from the models and then given the facade and the toast recorder that this test
        // owns.
        context = HuntressScavengeWindowContext::Of(models);
        context.facade = facade.get();
        context.toasts = &toasts;
        // Notes each inventory change as item, signed amount and source, for example "Fuel -3
        // HuntressScavengeStart". Items added by the test are noted as well, so tests clear the
        // list before the step they check.
        asked = Engine::Subscription(inventory->ItemChanged, [this](ItemId id, int delta, const std::string& source) {
            changes.push_back(ItemIdText(id) + " " + std::to_string(delta) + " " + source);
        });
    }
    // Makes a new section for the current event at each call. The braces build it directly in the
    // caller's variable, with no copy or move.
    HuntressScavengeWindowRequirementsViewModel Requirements() { return {context, *model, SerializableGuid(HuntressId)}; }
    static Strings Names(HuntressScavengeWindowRequirementsViewModel& section) {
        Strings names;
        for (int i = 0; i < section.Requirements().Count(); ++i) names.push_back(section.Requirements()[i]->RequirementName());
        return names;
    }
    // Writes to event A's record and leaves the inventory alone, so no change is noted. It works
    // while A is in Preparation, the state a fresh model leaves it in.
    void Hand(ItemId item, int count) { model->SaveableData().AddAppliedResource(G(EventA), item, count); }

    std::unique_ptr<UI::UIFacadeModel> facade;
    // Holds plain pointers to the facade and the toasts of this fixture, so view models made from
    // it must not outlive the test.
    HuntressScavengeWindowContext context;
    WindowToasts toasts;
    Engine::Subscription asked;
    Strings changes;
};

// Authored order is a met level, an unmet resource, an unmet level and the unlined kind. The unmet
// ones move to the front without changing places among themselves, so the met level goes from
// first to last.
TEST_F(HuntressWindowFlowTest, LinesAreTheLinedRequirementsWithTheUnmetFirstInAuthoredOrder) {
    Content("[" + Level(LevelLine) + ", " + Resource(RequirementA, Wood, 5) + ", " + Level(OtherLevelLine) + ", " +
            Level(Unlined, "Tests.HuntressWindow.Unlined") + "]");
    LevelsMet()[LevelLine] = true;
    auto section = Requirements();
    EXPECT_TRUE(section.IsVisible().Value());
    EXPECT_EQ(Names(section), (Strings{RequirementA, OtherLevelLine, LevelLine})) << "the unlined kind has no line";
    EXPECT_FALSE(section.AreRequirementsMet().Value());
    EXPECT_EQ(section.ScavengeCost(), 3);
}

// One way in which a start cannot go ahead. The first fields set up the event and the inventory,
// the rest is what the section must report and ask for. The price is 3 Fuel throughout.
struct StartCase {
    const char* name;
    int fuel;
    int handed;     // Wood handed over of 5
    int woodHeld;
    bool levelMet;
    bool requirementsMet;
    bool enoughFuel;
    // The amounts are the whole open need and not the gap left after the held items: with 2 of 5
    // Wood handed over and 1 held, 3 are asked for and not 2.
    std::vector<std::pair<std::string, int>> getMore;  // item, amount
    Strings toasts;
    // GoogleTest finds this by argument lookup and prints the row's name instead of the bytes of
    // the struct.
    friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
};

class HuntressWindowStarts : public HuntressWindowFlowTest, public ::testing::WithParamInterface<StartCase> {};

// Sets up the row, presses start and checks what was asked for. Whatever the reason, no item may
// change hands, no hunt may run and the section must stay visible.
TEST_P(HuntressWindowStarts, AStartThatCannotGoAsksForWhatIsMissingAndChangesNothing) {
    const StartCase& c = GetParam();
    Content();
    LevelsMet()[LevelLine] = c.levelMet;
    Hand(ItemId::Wood, c.handed);
    if (c.fuel > 0) inventory->Add(ItemId::Fuel, c.fuel, "Test");
    if (c.woodHeld > 0) inventory->Add(ItemId::Wood, c.woodHeld, "Test");
    // Forgets the items just added by the test, so what remains at the end can only come from the
    // start.
    changes.clear();
    auto section = Requirements();
    int attention = 0;
    Engine::Subscription counted;
    // Looks for the level's line by name, because its place varies: unmet lines come first, so it
    // follows the resource in some rows and leads in others.
    for (int i = 0; i < section.Requirements().Count(); ++i)
        if (section.Requirements()[i]->RequirementName() == LevelLine)
            counted = Engine::Subscription(section.Requirements()[i]->OnAttentionAnimation, [&attention] { ++attention; });
    EXPECT_EQ(section.AreRequirementsMet().Value(), c.requirementsMet);
    EXPECT_EQ(section.HasEnoughFuel().Value(), c.enoughFuel);

    Strings getMoreShown;
    // Replaces the factory from SetUp with one that notes item, amount and placement, so the exact
    // request can be compared.
    UI::UIFacadeModel::RegisterGetMoreItems(
        {[&getMoreShown](const std::vector<ItemTypeAmountPair>& items, const std::string& placement, IModelsHolder&) {
             for (const ItemTypeAmountPair& pair : items)
                 getMoreShown.push_back(ItemIdText(pair.Id()) + " " + std::to_string(pair.Amount()) + " " + placement);
             return std::make_shared<WindowGetMore>();
         },
         [](std::shared_ptr<UI::IGetMoreItemsWindowViewModel>, IModelsHolder&) {}});
    section.OnStartButton();
    Strings expected;
    for (const auto& [item, amount] : c.getMore) expected.push_back(item + " " + std::to_string(amount) + " rew_GetRes_HuntressScavenge_Popup");
    EXPECT_EQ(getMoreShown, expected);
    EXPECT_EQ(toasts.shown, c.toasts);
    // The attention animation goes together with the toast. It plays once in the row where a level
    // alone is unmet and not at all when items are missing or merely not handed over.
    EXPECT_EQ(attention, c.toasts.empty() ? 0 : 1);
    EXPECT_TRUE(changes.empty()) << "no fuel is taken";
    EXPECT_FALSE(generator->HasActiveGeneration(SerializableGuid(HuntressId)));
    EXPECT_TRUE(section.IsVisible().Value());
}

// The first row has 1 Fuel of 3 and asks for the full 3. With Wood and Fuel both short they are
// asked for together, Fuel first. In the last row 2 Wood are handed over and the missing 3 are
// held, so there is nothing to get and no toast, yet the hunt still does not start.
INSTANTIATE_TEST_SUITE_P(
    Starts, HuntressWindowStarts,
    ::testing::Values(
        StartCase{"AllMetButFuelShort", 1, 5, 0, true, true, false, {{"Fuel", 3}}, {}},
        StartCase{"ResourceLackingTwoOfThree", 5, 2, 1, true, false, false, {{"Wood", 3}}, {}},
        StartCase{"ResourceAndFuelShort", 0, 0, 0, true, false, false, {{"Fuel", 3}, {"Wood", 5}}, {}},
        StartCase{"OnlyALevelUnmet", 5, 5, 0, false, false, false, {}, {"Complete all requirements"}},
        StartCase{"ResourcesHeldButNotHandedOver", 5, 2, 3, true, false, false, {}, {}}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// The successful start: 3 of the 4 Fuel are taken, and the generator receives the event's duration
// of 60 and its 6 Wood.
TEST_F(HuntressWindowFlowTest, AStartWithEverythingMetTakesTheFuelAndSendsHerForTheEvent) {
    Content();
    LevelsMet()[LevelLine] = true;
    Hand(ItemId::Wood, 5);
    inventory->Add(ItemId::Fuel, 4, "Test");
    changes.clear();
    auto section = Requirements();
    // Made before the start, so its becoming visible shows that it follows the generator and does
    // not just read the state when built.
    HuntressScavengeWindowInProgressViewModel running(context, SerializableGuid(HuntressId));
    ASSERT_TRUE(section.HasEnoughFuel().Value());
    section.OnStartButton();
    EXPECT_EQ(changes, (Strings{"Fuel -3 HuntressScavengeStart"}));
    const SerializableGuid source(HuntressId);
    ASSERT_TRUE(generator->HasActiveGeneration(source));
    EXPECT_EQ(generator->GetModifiedTimeToFinish(source), 60);
    EXPECT_EQ(generator->GetMaxGeneratedAmounts(source)->at(ItemId::Wood), 6);
    EXPECT_FALSE(section.IsVisible().Value());
    EXPECT_TRUE(running.IsVisible().Value());
    EXPECT_EQ(StateOf(EventA), HuntressScavengeState::InProgress);
}

// The event asks for nothing and the fuel suffices, so the generator's refusal is all that stops
// the hunt. The empty change list shows that fuel is not taken and given back but left alone until
// the start has succeeded.
TEST_F(HuntressWindowFlowTest, ARefusedStartKeepsTheFuelAndTheSection) {
    Content("[]", "[]");  // an event that brings nothing: the delivery refuses to start
    inventory->Add(ItemId::Fuel, 4, "Test");
    auto section = Requirements();
    ASSERT_TRUE(section.HasEnoughFuel().Value());
    changes.clear();
    section.OnStartButton();
    EXPECT_TRUE(changes.empty()) << "the refused start took no fuel";
    EXPECT_EQ(inventory->GetAmount(ItemId::Fuel), 4);
    EXPECT_TRUE(section.IsVisible().Value());
    EXPECT_FALSE(generator->HasActiveGeneration(SerializableGuid(HuntressId)));
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error, "could not start"));
}

// Keeps one section through a whole hunt: hidden by the start, shown again by the claim, and by
// then filled with the requirements of B.
TEST_F(HuntressWindowFlowTest, AClaimShowsTheNextEventsRequirementsAndAMissingEventIsLogged) {
    Content();
    LevelsMet()[LevelLine] = true;
    Hand(ItemId::Wood, 5);
    inventory->Add(ItemId::Fuel, 3, "Test");
    auto section = Requirements();
    section.OnStartButton();
    ASSERT_FALSE(section.IsVisible().Value());
    const SerializableGuid source(HuntressId);
    // Skips more than the 60 seconds of the hunt, so it is finished and can be claimed.
    generator->SkipTime(source, 100, false);
    ASSERT_TRUE(generator->Claim(source));
    EXPECT_EQ(Current(), EventB);
    EXPECT_TRUE(section.IsVisible().Value());
    EXPECT_TRUE(section.Requirements().Count() == 0) << "B asks for nothing";
    EXPECT_TRUE(section.AreRequirementsMet().Value());
    EXPECT_FALSE(section.HasEnoughFuel().Value()) << "the fuel went on the first hunt";

    // Points the record at an event the list lacks. A section made now has no lines and logs the
    // missing id instead of failing.
    model->SaveableData().SetCurrentScavengeEventId(G(EventC));  // not in the list
    auto lost = Requirements();
    EXPECT_EQ(lost.Requirements().Count(), 0);
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error,
                                        std::string("Scavenge data for event with id ") + EventC + " not found"));
}

// The section listens to the inventory while it lives: exactly 3 Fuel, the price, turns the check
// true without rebuilding the section.
TEST_F(HuntressWindowFlowTest, AFuelChangeRefreshesTheStartAndLinesAreDisposedWithTheSection) {
    Content("[" + Level(LevelLine) + "]");
    LevelsMet()[LevelLine] = true;
    auto section = Requirements();
    EXPECT_TRUE(section.AreRequirementsMet().Value());
    EXPECT_FALSE(section.HasEnoughFuel().Value());
    inventory->Add(ItemId::Fuel, 3, "Test");
    EXPECT_TRUE(section.HasEnoughFuel().Value());
    // Holding the line here keeps it alive after the section lets go, so its count can still be
    // read.
    auto line = std::dynamic_pointer_cast<WindowTestLine>(section.Requirements()[0]);
    ASSERT_NE(line, nullptr);
    section.Dispose();
    EXPECT_GE(line->disposals, 1);
    // Fuel is back at 0, so a section that was still listening would now report false.
    inventory->Remove(ItemId::Fuel, 3, "Test");
    EXPECT_TRUE(section.HasEnoughFuel().Value()) << "a disposed section no longer follows the inventory";
}

// ---- the loot-hunt entry ----

Strings CellItems(HuntressIdleLootWindowItemViewModel& entry) {
    Strings items;
    for (int i = 0; i < entry.ItemViewModels().Count(); ++i)
        items.push_back(ItemIdText(entry.ItemViewModels()[i]->ItemId()) + " " +
                        std::to_string(entry.ItemViewModels()[i]->Amount().Value()));
    return items;
}

// Shows where the entry gets its cells: from the current event when no hunt is running, from the
// generator when it is opened during one. The title number is the event's index plus one, so A at
// index 0 gives No.1.
TEST_F(HuntressWindowFlowTest, TheEntryNamesTheEventByItsNumberAndShowsWhatTheHuntBrings) {
    Content();
    HuntressIdleLootWindowItemViewModel entry(context, *model, SerializableGuid(HuntressId));
    EXPECT_EQ(entry.TitleText().Value(), "LOOT HUNT No.1");
    EXPECT_EQ(CellItems(entry), (Strings{"Wood 0"})) << "before the hunt: what the event collects";
    EXPECT_TRUE(entry.ItemViewModels()[0]->NoValueWhenAmountIsZero());

    const SerializableGuid source(HuntressId);
    // Starts with Metal although event A collects Wood, so the two sources of the cells can be
    // told apart.
    ASSERT_TRUE(generator->StartGenerating(source, 60, {{ItemId::Metal, 4}}));
    HuntressIdleLootWindowItemViewModel during(context, *model, source);
    EXPECT_EQ(CellItems(during), (Strings{"Metal 0"})) << "opened during a hunt: the generated items";
    // After 30 of 60 seconds half of the 4 Metal is there. The clock is moved first, and the tick
    // then makes the generator work out the new amount.
    Engine::Clock::Advance(30.0);
    generator->OnSecondsTick();
    EXPECT_EQ(CellItems(during), (Strings{"Metal 2"}));
    EXPECT_EQ(CellItems(entry), (Strings{"Wood 0"})) << "the cells are not rebuilt by the delivery";

    generator->SkipTime(source, 100, false);
    // The claim makes B current, and the open entry then takes over its title and its cells. They
    // start from 0 again, although B lists 2 Metal and 4 Wood.
    ASSERT_TRUE(generator->Claim(source));  // B is next
    EXPECT_EQ(entry.TitleText().Value(), "LOOT HUNT No.2");
    EXPECT_EQ(CellItems(entry), (Strings{"Metal 0", "Wood 0"}));

    model->SaveableData().SetCurrentScavengeEventId(G(EventC));
    HuntressIdleLootWindowItemViewModel unknown(context, *model, source);
    // An event that is not in the list has index -1, which gives No.0, and there are no cells.
    EXPECT_EQ(unknown.TitleText().Value(), "LOOT HUNT No.0");
    EXPECT_EQ(unknown.ItemViewModels().Count(), 0);
}

// ---- the window on its shipped template ----

std::vector<std::pair<std::string, std::string>> HuntressWindowTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    RegisterScavengesTypes(types);
    types.Register<WindowTestLineView>("Tests.HuntressWindow.LineView");
    return {{"HuntressScavengeWindow", Tests::ShippedText("templates/HuntressScavengeWindow.json")}};
}

// Joins the huntress's fixture with a world that can show windows. Both bases have a host, so the
// constructor names FacadeWorld's explicitly. Content still writes the settings to the huntress
// fixture's host.
class HuntressWindowShownTest : public HuntressWindowFlowTest, public FacadeTests::FacadeWorld {
protected:
    HuntressWindowShownTest() : FacadeWorld(HuntressWindowTemplates()) {
        // The huntress's scene reads her controllers through the world made last.
        FacadeWorld::host.WriteContent("animation/Still.json", R"({"name": "Still", "length": 1, "loop": true})");
        FacadeWorld::host.WriteContent("animation/Huntress.controller.json", HuntressController());
        FacadeWorld::host.WriteContent("animation/Truck.controller.json", TruckController());
        // The window's cell and line templates (its line view stands in for the expeditions' one).
        FacadeWorld::host.WriteContent("templates/IdleLootItemView.json", Tests::ShippedText("templates/IdleLootItemView.json"));
        FacadeWorld::host.WriteContent("templates/ExpeditionRequirementItemView.json",
                                       R"({"name": "ExpeditionRequirementItemView", "components": [{"$type": "Engine.RectTransform"},
                                           {"$type": "Tests.HuntressWindow.LineView"}]})");
    }
    // Opens the window the way the game does, through the huntress. The adapter, the facade and
    // the model must be among the models before she is asked, because she receives that holder. A
    // few frames pass before the window is looked up, and the pointer is null if it did not open.
    void Open(std::string requirementsA = {}) {
        Content(std::move(requirementsA));
        adapter = std::make_unique<UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        models.Add(*facade);
        models.Add(*model);
        RegisterHuntressWindowTypes(Engine::TypeRegistry::Global());
        huntress->InvokeDeliverableUI(models);
        Frames(3);
        window = ui->GetWindow<HuntressScavengeWindow>();
    }
    template <typename T>
    T* Part(const char* path) const {
        // Paths start below the window's own object. A wrong path and a missing component both
        // give null.
        const Engine::Transform* part = window->GetGameObject()->GetTransform().Find(path);
        return part != nullptr ? part->GetGameObject()->GetComponent<T>() : nullptr;
    }
    bool Shown(const char* path) const {
        const Engine::Transform* part = window->GetGameObject()->GetTransform().Find(path);
        // Reads the object's own flag and not that of its parents, so a part can count as shown
        // inside a hidden section. A path that does not exist counts as hidden, so a mistyped one
        // would pass a check for false.
        return part != nullptr && part->GetGameObject()->IsActiveSelf();
    }
    void Click(const char* path) {
        // The path must name an object with a UIButton, as the result is used without a check. The
        // frames afterwards let the window take in the click.
        Part<Brask::UICore::UIButton>(path)->onClick().Invoke();
        Frames(2);
    }

    std::unique_ptr<UI::UIModelPersistentAdapter> adapter;
    // Not owned here. Once the window is closed this pointer must not be used, so the last check
    // asks the UI again.
    HuntressScavengeWindow* window = nullptr;
};

// Goes through one hunt in the shipped window: the lines and colours before the start, the running
// section, the finish, the claim, and event B in the same window. The texts and paths depend on
// the template, so a renamed part there fails here.
TEST_F(HuntressWindowShownTest, TheHuntressOpensHerWindowWhichRunsAHuntFromStartToClaim) {
    Open();
    ASSERT_NE(window, nullptr) << ::testing::PrintToString(FacadeWorld::host.GetLog().Messages(Engine::LogLevel::Warning))
                               << ::testing::PrintToString(FacadeWorld::host.GetLog().Messages(Engine::LogLevel::Error));
    EXPECT_EQ(Part<Engine::Text>("Panel/ScavengeItem/Title")->GetText(), "LOOT HUNT No.1");
    ASSERT_EQ(window->ScavengeItemView()->Cells().Items().size(), 1u);
    // Can be kept during the hunt because the delivery changes the amount and does not rebuild the
    // cells. The claim moves on to B's cells, so the pointer is not used after that.
    IdleLootItemView* cell = window->ScavengeItemView()->Cells().Items()[0].Get();
    EXPECT_EQ(cell->AmountLabel()->GetText(), "") << "no number before the hunt";
    EXPECT_TRUE(Shown("Panel/Requirements"));
    EXPECT_FALSE(Shown("Panel/InProgress"));
    EXPECT_EQ(Part<Engine::Text>("Panel/Requirements/Start/Cost")->GetText(), "3");
    // A has three requirements, of which the unlined one has no view.
    EXPECT_EQ(window->RequirementsView()->LineViews().size(), 2u);

    const Engine::Color disabled(0.6f, 0.6f, 0.6f, 1.0f);
    EXPECT_EQ(Part<Engine::Text>("Panel/Requirements/Start/Label")->GetColor(), disabled);
    EXPECT_EQ(Part<Engine::Text>("Panel/Requirements/Start/Cost")->GetColor(), disabled);
    LevelsMet()[LevelLine] = true;
    Hand(ItemId::Wood, 5);
    // Separates the two colours: the label turns white when the lines are met, while the cost
    // stays grey until the third Fuel covers the price.
    inventory->Add(ItemId::Fuel, 2, "Test");  // every line met, one fuel short
    EXPECT_EQ(Part<Engine::Text>("Panel/Requirements/Start/Label")->GetColor(), Engine::Color::White());
    EXPECT_EQ(Part<Engine::Text>("Panel/Requirements/Start/Cost")->GetColor(), disabled);
    inventory->Add(ItemId::Fuel, 1, "Test");
    EXPECT_EQ(Part<Engine::Text>("Panel/Requirements/Start/Cost")->GetColor(), Engine::Color::White());
    Click("Panel/Requirements/Start");
    EXPECT_FALSE(Shown("Panel/Requirements"));
    EXPECT_TRUE(Shown("Panel/InProgress"));
    EXPECT_TRUE(Shown("Panel/InProgress/Skip"));
    EXPECT_FALSE(Shown("Panel/InProgress/Claim"));

    // No frame runs between this and the checks below, so the views must follow the generator
    // directly.
    generator->SkipTime(SerializableGuid(HuntressId), 100, false);
    EXPECT_TRUE(Shown("Panel/InProgress/Claim"));
    EXPECT_TRUE(Shown("Panel/InProgress/Completed"));
    EXPECT_FALSE(Shown("Panel/InProgress/TimeLeft"));
    EXPECT_EQ(cell->AmountLabel()->GetText(), "6");
    Click("Panel/InProgress/Claim");
    // The 5 Wood handed over earlier never passed through the inventory, so these 6 are the loot
    // alone.
    EXPECT_EQ(inventory->GetAmount(ItemId::Wood), 6);
    EXPECT_FALSE(Shown("Panel/InProgress"));
    EXPECT_TRUE(Shown("Panel/Requirements")) << "the next event's requirements, same window";
    EXPECT_EQ(Part<Engine::Text>("Panel/ScavengeItem/Title")->GetText(), "LOOT HUNT No.2");
    EXPECT_EQ(window->ScavengeItemView()->Cells().Items().size(), 2u);

    Click("Panel/Close");
    Frames(3);
    EXPECT_EQ(ui->GetWindow<HuntressScavengeWindow>(), nullptr);
}

// A number of lines and whether the list should then scroll.
struct ScrollCase {
    const char* name;
    int lines;
    bool scrolls;
    friend void PrintTo(const ScrollCase& c, std::ostream* out) { *out << c.name; }
};

class HuntressWindowScroll : public HuntressWindowShownTest, public ::testing::WithParamInterface<ScrollCase> {};

// Uses level requirements because each one needs just an id. The array holds five ids, so a row
// must not ask for more lines than that.
TEST_P(HuntressWindowScroll, TheListScrollsOnlyWithMoreThanFourLines) {
    const char* ids[] = {"11111111-0000-4000-8000-000000000001", "22222222-0000-4000-8000-000000000002",
                         "33333333-0000-4000-8000-000000000003", "44444444-0000-4000-8000-000000000004",
                         "55555555-0000-4000-8000-000000000005"};
    std::string list;
    // Puts a comma before every entry but the first, which keeps the JSON list valid.
    for (int i = 0; i < GetParam().lines; ++i) list += (list.empty() ? "" : ", ") + Level(ids[i]);
    Open("[" + list + "]");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->RequirementsView()->LineViews().size(), static_cast<size_t>(GetParam().lines));
    EXPECT_EQ(Part<Engine::ScrollRect>("Panel/Requirements/List")->IsEnabled(), GetParam().scrolls);
}

// Four and five lie on the two sides of the limit, so a shift by one in either direction fails a
// row.
INSTANTIATE_TEST_SUITE_P(Lines, HuntressWindowScroll,
                         ::testing::Values(ScrollCase{"Four", 4, false}, ScrollCase{"Five", 5, true}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

}  // namespace HuntressScavengeWindowFlowTestsLocal
}  // namespace HuntressTests
