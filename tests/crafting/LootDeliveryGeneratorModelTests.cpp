/*
 * Covers loot deliveries: the model that runs them, the cell and badge view models over it, and
 * the saved text. A delivery is started for a source id with a duration and items, grows with the
 * clock, finishes on a tick or a skip, and blocks another start until it is claimed. The fixture
 * writes model events, badge calls and lockable calls to one list, so the tests can check their
 * order as well as their presence. The tests of the saved text work on the data classes directly
 * and compare whole strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/ILootDeliveryBadges.h"
#include "crafting/idleloot/LootDeliveryCompactWindowViewModel.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/idleloot/LootDeliverySettings.h"
#include "crafting/idleloot/LootDeliveryItemViewModel.h"
#include "framework/ArgumentError.h"
#include "spine/time/TimeModel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/crafting/IdleLootTestSupport.h"

namespace CraftingTests {
namespace LootDeliveryGeneratorModelTestsLocal {

using Events = std::vector<std::string>;

const SerializableGuid Huntress("6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11");
const SerializableGuid Trader("0b2a9f0e-77c1-4b8e-8d51-3f8a0c6e5d22");

// A source with an id and nothing else: it has no placement in the scene and no UI owner. The id
// stays unset unless a test fills it in, which the test of a source without an id relies on.
class HuntressSource : public Engine::Component, public ILootDeliverable {
public:
    ENGINE_CLASS(HuntressSource, Component)
    const SerializableGuid& Id() const override { return id; }
    void InvokeDeliverableUI(IModelsHolder&) override {}
    Engine::Transform* Placement() const override { return nullptr; }
    Brask::UICore::UIOwner* LootDeliverableUIOwner() const override { return nullptr; }
    SerializableGuid id;
};

// Stands for an object that is locked while its source's delivery runs. It reports to the
// fixture's list, so its calls can be ordered against the model's events.
class HuntressTent : public Engine::Component, public ILootDeliverableLockable {
public:
    ENGINE_CLASS(HuntressTent, Component)
    ILootDeliverable* RelatedLootDeliverable() const override { return source; }
    void OnStartGeneration() override { calls->push_back("tent locked"); }
    void OnFinishGeneration() override { calls->push_back("tent unlocked"); }
    ILootDeliverable* source = nullptr;
    Events* calls = nullptr;
};

struct RecordingBadges : ILootDeliveryBadges {
    void ShowBadge(LootDeliveryGeneratorModel&, ILootDeliverable& source) override {
        calls->push_back("badge shown " + source.Id().Value.value_or(""));
    }
    void HideBadge(ILootDeliverable& source) override { calls->push_back("badge hidden " + source.Id().Value.value_or("")); }
    Events* calls = nullptr;
};

class LootDeliveryTest : public IdleLootFixture {
protected:
    // Members are destroyed in reverse order, so the badges and the call list go before the model,
    // which is declared first. Disposing of the model here lets it let go of them while they still
    // exist.
    ~LootDeliveryTest() override {
        if (deliveries != nullptr) deliveries->Dispose();
    }

    // Replaces any earlier model, so a reference from a previous call is no longer valid. Badges
    // are connected only on request; without them the list holds events and lockable calls alone.
    LootDeliveryGeneratorModel& MakeDeliveries(bool withBadges = false) {
        if (deliveries != nullptr) deliveries->Dispose();
        LootDeliveryGeneratorModel::Collaborators c;
        c.baseLevel = &baseLevel;
        c.analytics = &analytics;
        badges.calls = &calls;
        if (withBadges) c.badges = &badges;
        deliveries = std::make_unique<LootDeliveryGeneratorModel>(*inventory, c);
        // Loading comes before the subscriptions, so the recorded calls start with what the test
        // itself does.
        deliveries->LoadSync();
        deliverySubscriptions.clear();
        auto text = [](const SerializableGuid& id) { return id == Huntress ? std::string("Huntress") : std::string("Trader"); };
        deliverySubscriptions.emplace_back(deliveries->ItemGenerated, [this, text](const SerializableGuid& s, ItemId i, int n) {
            calls.push_back("generated " + text(s) + " " + ItemIdText(i) + " " + std::to_string(n));
        });
        deliverySubscriptions.emplace_back(deliveries->StartedGenerating, [this, text](const SerializableGuid& s) { calls.push_back("started " + text(s)); });
        deliverySubscriptions.emplace_back(deliveries->FinishedGenerating, [this, text](const SerializableGuid& s) { calls.push_back("finished " + text(s)); });
        deliverySubscriptions.emplace_back(deliveries->Claimed, [this, text](const SerializableGuid& s) { calls.push_back("claimed " + text(s)); });
        return *deliveries;
    }

    // The huntress as a scene source with a tent tied to her.
    void HuntressInScene() {
        host.GetRuntime().CreateScene("Base");
        Engine::GameObject* object = Engine::GameObject::Create("Huntress");
        source = object->AddComponent<HuntressSource>();
        // The id is set before the source is registered, since the registry files it under that
        // id. The tent is registered without one and is found through its interface and the source
        // it points to.
        source->id = Huntress;
        SceneObjectsRegistry::IncludeInterfaceGuidOwner<ILootDeliverable>(*Huntress.Value, static_cast<ILootDeliverable*>(source));
        tent = Engine::GameObject::Create("Tent")->AddComponent<HuntressTent>();
        tent->source = source;
        tent->calls = &calls;
        SceneObjectsRegistry::IncludeIdLessObject<ILootDeliverableLockable>(static_cast<ILootDeliverableLockable*>(tent));
    }

    // Jumps the clock and then ticks once, however many seconds pass, so the model has to work
    // from the time and not from the number of ticks.
    void PassDelivery(std::int64_t seconds) {
        Engine::Clock::Advance(static_cast<double>(seconds));
        deliveries->OnSecondsTick();
    }

    std::unique_ptr<LootDeliveryGeneratorModel> deliveries;
    std::vector<Engine::Subscription> deliverySubscriptions;
    RecordingBadges badges;
    HuntressSource* source = nullptr;
    HuntressTent* tent = nullptr;
    Events calls;
};

// ---- starting ----

struct RefusedStart {
    const char* name;
    SerializableGuid source;
    std::int64_t seconds;
    std::vector<ItemTypeAmountPair> items;
};

class LootDeliveryRefusalTest : public LootDeliveryTest, public ::testing::WithParamInterface<RefusedStart> {};

// A refusal returns false, keeps no record and raises no event.
TEST_P(LootDeliveryRefusalTest, ARefusedStartLeavesNoRecord) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    EXPECT_FALSE(model.StartGenerating(GetParam().source, GetParam().seconds, GetParam().items));
    EXPECT_TRUE(model.Generations().empty());
    EXPECT_TRUE(calls.empty());
}

// Each case breaks a single condition and keeps the other arguments valid, so a failure points to
// the one check that let the start through.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LootDeliveryRefusalTest,
    ::testing::Values(RefusedStart{"NoItems", Huntress, 60, {}},
                      RefusedStart{"EmptySource", SerializableGuid(""), 60, {{ItemId::Wood, 3}}},
                      RefusedStart{"AllZeroSource", SerializableGuid::Empty(), 60, {{ItemId::Wood, 3}}},
                      RefusedStart{"ZeroSeconds", Huntress, 0, {{ItemId::Wood, 3}}},
                      RefusedStart{"NegativeSeconds", Huntress, -5, {{ItemId::Wood, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DurationCase {
    const char* name;
    std::int64_t requested;
    std::int64_t lasts;
};

class LootDeliveryDurationTest : public LootDeliveryTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(LootDeliveryDurationTest, TheMultiplierIsTakenOnceAtTheStartRoundedHalfToEven) {
    // The base level's factor applies to the requested duration at the start and is then fixed in
    // the record's done time. That is why raising it to 4 afterwards leaves the delivery's length
    // as it was.
    baseLevel.delivery[*Huntress.Value] = 0.5f;
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    ASSERT_TRUE(model.StartGenerating(Huntress, GetParam().requested, {{ItemId::Wood, 4}}));
    const LootDeliveryGenerationSerializable* record = model.GetGeneration(Huntress);
    EXPECT_EQ(record->DoneTime() - record->StartTime, GetParam().lasts);
    baseLevel.delivery[*Huntress.Value] = 4.0f;  // a later change does not reach a running delivery
    EXPECT_EQ(model.GetModifiedTimeToFinish(Huntress), GetParam().lasts);
    EXPECT_DOUBLE_EQ(model.GetRatioCompleted(Huntress), 0.0);
}

// With a factor of 0.5, 3 s becomes 1.5 and rounds to 2, while 5 s becomes 2.5 and also rounds to
// 2, the even neighbour. 1 s becomes 0.5, which would round to 0, but a delivery lasts at least 1
// s.
INSTANTIATE_TEST_SUITE_P(Halves, LootDeliveryDurationTest,
                         ::testing::Values(DurationCase{"ThreeLastsTwo", 3, 2}, DurationCase{"FiveLastsTwo", 5, 2},
                                           DurationCase{"OneLastsOne", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootDeliveryTest, ZeroAmountsAreDroppedAndRepeatedItemsSummed) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    ASSERT_TRUE(model.StartGenerating(Huntress, 100, {{ItemId::Wood, 3}, {ItemId::Metal, 0}, {ItemId::Wood, 2}, {ItemId::Water, -1}}));
    // The record keeps both Wood entries as they were given, 3 and 2; only the table of maximum
    // amounts adds them up to 5. Metal at 0 and Water at -1 are gone from both.
    EXPECT_EQ(model.GetGeneration(Huntress)->ItemsToGenerate(),
              (std::vector<ItemTypeAmountPair>{{ItemId::Wood, 3}, {ItemId::Wood, 2}}));
    ASSERT_NE(model.GetMaxGeneratedAmounts(Huntress), nullptr);
    EXPECT_EQ(model.GetMaxGeneratedAmounts(Huntress)->size(), 1u);
    EXPECT_EQ(model.GetMaxGeneratedAmounts(Huntress)->at(ItemId::Wood), 5);
    // Wood is reported once although it was listed twice, with the amount 0, and before the start
    // itself is announced.
    EXPECT_EQ(calls, (Events{"generated Huntress Wood 0", "started Huntress"}));
}

// ---- the whole run: grow, finish, claim, start again ----

TEST_F(LootDeliveryTest, ADeliveryGrowsFinishesOnATickAndIsClaimedOnce) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    ASSERT_TRUE(model.StartGenerating(Huntress, 100, {{ItemId::Wood, 4}}));
    PassDelivery(50);
    // Half of the 100 s has passed, so half of the 4 Wood is there. A claim is refused until the
    // delivery is done, even though some items already exist.
    EXPECT_EQ(model.GetAmountGenerated(Huntress, ItemId::Wood), 2);
    EXPECT_FALSE(model.Claim(Huntress));  // not done yet
    EXPECT_FALSE(model.StartGenerating(Huntress, 10, {{ItemId::Metal, 1}}));

    PassDelivery(50);
    EXPECT_TRUE(model.IsGenerationDone(Huntress));
    EXPECT_FALSE(model.StartGenerating(Huntress, 10, {{ItemId::Metal, 1}}));  // done but unclaimed still blocks
    // Cleared so that the list holds only what the claim raises. The second claim below must fail
    // and add nothing, or the reward would be paid twice.
    calls.clear();
    EXPECT_TRUE(model.Claim(Huntress));
    EXPECT_EQ(added, (Events{"Wood 4 LootDeliveryReward"}));
    EXPECT_EQ(calls, (Events{"claimed Huntress"}));
    EXPECT_FALSE(model.Claim(Huntress));
    EXPECT_EQ(added.size(), 1u);
    EXPECT_TRUE(model.GetGeneration(Huntress)->IsClaimed);
    // The claimed record stays in the table without its items. It counts as not completed, and the
    // next start for the same source fills it again.
    EXPECT_TRUE(model.GetGeneration(Huntress)->ItemsToGenerate().empty());
    EXPECT_DOUBLE_EQ(model.GetRatioCompleted(Huntress), 0.0);

    ASSERT_TRUE(model.StartGenerating(Huntress, 10, {{ItemId::Metal, 1}}));
    EXPECT_EQ(model.Generations().size(), 1u);  // the record is reused
    EXPECT_TRUE(model.HasActiveGeneration(Huntress));
}

TEST_F(LootDeliveryTest, SkippingNothingDoesNothingAndSkippingPastTheEndFinishesAtOnce) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    ASSERT_TRUE(model.StartGenerating(Huntress, 100, {{ItemId::Wood, 4}}));
    model.SkipTime(Huntress, 0, false);
    EXPECT_TRUE(analytics.skips.empty());
    EXPECT_EQ(model.GetGeneration(Huntress)->DoneTime(), IdleT0 + 100);

    // Moves the done time forward from 100 s to 70 s after the start. The last argument picks what
    // analytics reports: true gives "ads" and false gives "gems".
    model.SkipTime(Huntress, 30, true);
    EXPECT_EQ(model.GetGeneration(Huntress)->DoneTime(), IdleT0 + 70);
    // Skipping more than the time left finishes the delivery on the spot, with no tick, and all 4
    // Wood are there. Skips of zero seconds or of a finished delivery leave no analytics entry, so
    // the count stays at 2.
    model.SkipTime(Huntress, 1000, false);
    EXPECT_TRUE(model.IsGenerationDone(Huntress));
    EXPECT_EQ(model.GetAmountGenerated(Huntress, ItemId::Wood), 4);
    EXPECT_EQ(analytics.skips, (Events{"LootDelivery ads LootDelivery 1", "LootDelivery gems LootDelivery 1"}));
    model.SkipTime(Huntress, 10, false);  // done: nothing
    EXPECT_EQ(analytics.skips.size(), 2u);
}

TEST_F(LootDeliveryTest, TimeToClaimCountsToTheFirstWholeUnit) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    ASSERT_TRUE(model.StartGenerating(Huntress, 100, {{ItemId::Wood, 4}}));
    PassDelivery(10);
    // 4 Wood in 100 s is one per 25 s, so 15 s remain after 10. At 25 s the first unit is whole
    // and the time is 0. A source without a delivery also gives 0, so a zero does not by itself
    // mean there is something to claim.
    EXPECT_NEAR(model.GetTimeToClaim(Huntress), 15.0, 1e-9);
    PassDelivery(15);
    EXPECT_DOUBLE_EQ(model.GetTimeToClaim(Huntress), 0.0);
    EXPECT_DOUBLE_EQ(model.GetTimeToClaim(Trader), 0.0);
}

// ---- a delivery's item cell ----

TEST_F(LootDeliveryTest, ACellFollowsItsSourcesItemShowingNoNumberAtZeroAndComesBackToZeroOnTheClaim) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    // Both cells are made before any delivery exists, so they have to pick up deliveries that
    // start later.
    LootDeliveryItemViewModel water(ItemId::Water, Huntress, items, nullptr, model);
    LootDeliveryItemViewModel wood(ItemId::Wood, Huntress, items, nullptr, model);
    EXPECT_TRUE(water.NoValueWhenAmountIsZero());
    EXPECT_EQ(water.ItemId(), ItemId::Water);
    EXPECT_EQ(water.Icon(), "Sprites/Items/Water");
    EXPECT_EQ(water.Amount().Value(), 0);

    ASSERT_TRUE(model.StartGenerating(Huntress, 100, {{ItemId::Water, 10}, {ItemId::Metal, 4}}));
    // The trader's delivery holds both items on purpose. At half time it has 20 Water and 4 Wood,
    // so a cell that matched the item but not the source would show one of those instead of 5 and
    // 0.
    ASSERT_TRUE(model.StartGenerating(Trader, 100, {{ItemId::Water, 40}, {ItemId::Wood, 8}}));
    PassDelivery(50);
    EXPECT_EQ(water.Amount().Value(), 5) << "the huntress's half, not the trader's";
    EXPECT_EQ(wood.Amount().Value(), 0) << "an item the huntress's delivery does not hold";

    model.SkipTime(Huntress, 100, false);
    EXPECT_EQ(water.Amount().Value(), 10);
    ASSERT_TRUE(model.Claim(Huntress));
    EXPECT_EQ(water.Amount().Value(), 0);
}

TEST_F(LootDeliveryTest, ADisposedCellNoLongerFollowsTheDelivery) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    LootDeliveryItemViewModel water(ItemId::Water, Huntress, items, nullptr, model);
    ASSERT_TRUE(model.StartGenerating(Huntress, 100, {{ItemId::Water, 10}}));
    PassDelivery(30);
    EXPECT_EQ(water.Amount().Value(), 3);
    water.Dispose();
    // The delivery goes on to 6 and then to the full 10. The disposed cell has to keep the 3 it
    // last showed, which proves that its subscriptions are gone.
    PassDelivery(30);
    model.SkipTime(Huntress, 100, false);
    EXPECT_EQ(water.Amount().Value(), 3);
}

// ---- the delivery badge ----

struct BadgeCase {
    const char* name;
    std::int64_t passed;  // seconds of a 100 s delivery; -1: skipped past its end
    float progress;
    bool running;
    bool completed;
    friend void PrintTo(const BadgeCase& c, std::ostream* out) { *out << c.name; }
};

class LootDeliveryBadgeStates : public LootDeliveryTest, public ::testing::WithParamInterface<BadgeCase> {};

// The badge listens to this test's own TimeModel, while PassDelivery ticks only the model. That
// lets the test check that a finished delivery changes nothing on the badge until the next second
// is raised.
TEST_P(LootDeliveryBadgeStates, TheBadgeShowsTheBarWhileRunningAndTheMarkOnceDue) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    ASSERT_TRUE(model.StartGenerating(Huntress, 100, {{ItemId::Wood, 4}}));
    // Declared before the badge so that it is destroyed after it.
    TimeModel time;
    LootDeliveryCompactWindowViewModel badge(nullptr, model, &time, Huntress);
    if (GetParam().passed < 0) {
        model.SkipTime(Huntress, 1000, false);
    } else {
        PassDelivery(GetParam().passed);
    }
    EXPECT_FALSE(badge.IsCompletedStateVisible().Value()) << "nothing changes before the next second";
    time.SecondsTick.Raise(1);
    EXPECT_FLOAT_EQ(badge.Progress().Value(), GetParam().progress);
    EXPECT_EQ(badge.IsInProgressStateVisible().Value(), GetParam().running);
    EXPECT_EQ(badge.IsCompletedStateVisible().Value(), GetParam().completed);
}

// At 0 s neither state shows, since nothing has grown yet. At 25 of 100 s progress is 0.25 and the
// bar shows; at the end the completed mark replaces it, whether the time passed or was skipped.
INSTANTIATE_TEST_SUITE_P(States, LootDeliveryBadgeStates,
                         ::testing::Values(BadgeCase{"AtTheStart", 0, 0.0f, false, false},
                                           BadgeCase{"Running", 25, 0.25f, true, false},
                                           BadgeCase{"Due", 100, 1.0f, false, true},
                                           BadgeCase{"SkippedToTheEnd", -1, 1.0f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LootDeliveryTest, AClaimedDeliveryShowsNeitherStateAndTheBadgeTakesTheContactsPicture) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    LootDeliverySettings settings;
    LootDeliveryContactSettings huntress;
    huntress.deliverableId = Huntress;
    huntress.SetCharPicture("Npc/HuntressBadge");
    LootDeliveryContactSettings trader;
    trader.deliverableId = Trader;
    settings.SetContacts({huntress, trader});
    // The record still exists after the claim, only marked as claimed, so the badge has to look at
    // that mark and not just at whether a record is there.
    ASSERT_TRUE(model.StartGenerating(Huntress, 10, {{ItemId::Wood, 4}}));
    model.SkipTime(Huntress, 100, false);
    ASSERT_TRUE(model.Claim(Huntress));
    LootDeliveryCompactWindowViewModel badge(&settings, model, nullptr, Huntress);
    EXPECT_EQ(badge.Icon(), "Npc/HuntressBadge");
    EXPECT_FALSE(badge.IsInProgressStateVisible().Value());
    EXPECT_FALSE(badge.IsCompletedStateVisible().Value());
    LootDeliveryCompactWindowViewModel plain(&settings, model, nullptr, Trader);
    EXPECT_EQ(plain.Icon(), "") << "a contact without a character picture leaves the authored one";
}

// ---- sources by object ----

TEST_F(LootDeliveryTest, AMissingSourceOrOneWithoutAnIdIsRefusedAndChangesNothing) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    try {
        // The cast picks the overload that takes a source object. That overload rejects a null by
        // throwing an error that names the parameter, whereas the refused starts by id return
        // false.
        model.StartGenerating(static_cast<const ILootDeliverable*>(nullptr), 10, {{ItemId::Wood, 1}});
        FAIL() << "no error";
    } catch (const Brask::ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "source");
    }
    HuntressSource nameless;
    try {
        model.Claim(&nameless);
        FAIL() << "no error";
    } catch (const Brask::ArgumentError& error) {
        // The message names the concrete type of the source, so an object whose id was not set can
        // be found in the scene.
        EXPECT_STREQ(error.what(), "Invalid loot delivery source id for HuntressSource.");
    }
    EXPECT_TRUE(model.Generations().empty());
}

// ---- loading: due deliveries, badges, lockables ----

TEST_F(LootDeliveryTest, TheGameLoadedStepFinishesDueDeliveriesShowsBadgesAndTellsLockables) {
    HuntressInScene();
    LootDeliveryGeneratorModel& model = MakeDeliveries(true);
    ASSERT_TRUE(model.StartGenerating(source, 100, {{ItemId::Wood, 4}}));
    // The order is fixed: amounts first, then the start, then the badge, then the lockables.
    EXPECT_EQ(calls, (Events{"generated Huntress Wood 0", "started Huntress", "badge shown " + *Huntress.Value,
                             "tent locked"}));
    ASSERT_TRUE(model.StartGenerating(Trader, 10, {{ItemId::Metal, 1}}));
    // The model's data is saved and written out before the model is disposed. It is then dropped
    // and the fixture restarted, so the deliveries made afterwards can only come from the saved
    // text.
    ASSERT_TRUE(model.SaveableData().Save());
    ASSERT_TRUE(Saving().SaveAll());
    deliveries->Dispose();
    deliveries.reset();
    Restart();

    Engine::Clock::Advance(200);  // the game was closed past the end
    LootDeliveryGeneratorModel& again = MakeDeliveries(true);
    // Leaves only what the loaded step causes.
    calls.clear();
    again.OnGameLoaded();
    // Both deliveries ended during the 200 s away, so they finish first, each with its final
    // amounts. Then the unclaimed huntress gets her badge back and the tent is told its state once
    // more, which is why it unlocks twice. The trader has no object in the scene, so no badge is
    // shown for him.
    EXPECT_EQ(calls, (Events{"tent unlocked", "finished Huntress", "generated Huntress Wood 4", "finished Trader",
                             "generated Trader Metal 1", "badge shown " + *Huntress.Value, "tent unlocked"}));
    calls.clear();
    ASSERT_TRUE(again.Claim(source));
    EXPECT_EQ(calls, (Events{"claimed Huntress", "badge hidden " + *Huntress.Value}));
}

// ---- the saved text ----

TEST_F(LootDeliveryTest, RecordsAreWrittenInTheirExactForm) {
    LootDeliveryGeneratorModel& model = MakeDeliveries();
    ASSERT_TRUE(model.StartGenerating(Huntress, 60, {{ItemId::Wood, 3}}));
    // Pins the names, the order of the fields and the missing spaces. The done time is the start
    // time plus the 60 s requested, and items are stored by number, with Wood as 10. A change here
    // would alter the form of existing saves.
    EXPECT_EQ(model.SaveableData().ToJson(),
              R"({"Generations":[{"SourceId":{"Value":"6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11"},"StartTime":1800000000,)"
              R"("IsStarted":true,"IsClaimed":false,"_doneTime":1800000060,"_isDone":false,)"
              R"("_itemsToGenerate":[{"_id":10,"_amount":3}]}]})");
}

// The done time is compared only when the huntress's record was kept, so the cases that keep
// nothing give 0 there.
struct DeliveryTextCase {
    const char* name;
    const char* text;
    std::vector<std::string> sourcesKept;
    std::int64_t huntressDoneTime;
    std::size_t errors;
};

class LootDeliveryTextTest : public ::testing::TestWithParam<DeliveryTextCase> {};

// Builds one running delivery of 2 Wood in which only the source and the done time vary. The id
// goes in unescaped, so it must not contain quotes or backslashes.
std::string Record(const char* id, int doneTime) {
    return std::string(R"({"SourceId":{"Value":")") + id + R"("},"StartTime":1,"IsStarted":true,"IsClaimed":false,"_doneTime":)" +
           std::to_string(doneTime) + R"(,"_isDone":false,"_itemsToGenerate":[{"_id":10,"_amount":2}]})";
}

TEST_P(LootDeliveryTextTest, ReadableRecordsAreKeptAndTheRestLogged) {
    Brask::BraskLogCapture log;
    LootDeliveryGeneratorModelData data;
    // Unreadable text must not throw: it leaves the table without records and logs a single error.
    data.ReadJson(GetParam().text);
    std::vector<std::string> kept;
    for (const auto& entry : data.Generations()) kept.push_back(entry.first.Value.value_or(""));
    EXPECT_EQ(kept, GetParam().sourcesKept);
    if (data.Generations().contains(Huntress)) {
        EXPECT_EQ(data.Generations().at(Huntress).DoneTime(), GetParam().huntressDoneTime);
    }
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), GetParam().errors);
}

// The cases below hold only character pointers, so these texts are globals that live for the whole
// run. They are built in the order written here, after Huntress, which each of them uses.
const std::string H = *Huntress.Value;
const std::string Dup = R"({"Generations":[)" + Record(H.c_str(), 5) + "," + Record(H.c_str(), 9) + "]}";
const std::string EmptyId = R"({"Generations":[)" + Record("", 5) + "," + Record(H.c_str(), 7) + "]}";
// The first record names an item number that does not exist and the second is good. Only the first
// may be lost, with one error logged.
const std::string BadItem = R"({"Generations":[{"SourceId":{"Value":"x"},"StartTime":1,"IsStarted":true,"IsClaimed":false,)"
                            R"("_doneTime":3,"_isDone":false,"_itemsToGenerate":[{"_id":99999,"_amount":2}]},)" +
                            Record(H.c_str(), 4) + "]}";

INSTANTIATE_TEST_SUITE_P(Texts, LootDeliveryTextTest,
                         ::testing::Values(DeliveryTextCase{"Empty", "", {}, 0, 0},
                                           DeliveryTextCase{"NoList", R"({"Other":1})", {}, 0, 0},
                                           DeliveryTextCase{"NoJson", "[[", {}, 0, 1},
                                           DeliveryTextCase{"ALaterDuplicateWins", Dup.c_str(), {H}, 9, 0},
                                           DeliveryTextCase{"AnEmptySourceIsSkipped", EmptyId.c_str(), {H}, 7, 0},
                                           DeliveryTextCase{"AnUnknownItemSkipsItsRecord", BadItem.c_str(), {H}, 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LootDeliverySavedValue, KeepsEveryReadableRecordInItsOrderAndWritesThemBackAsRead) {
    Brask::BraskLogCapture log;
    Tundralis::LootDeliveryGenerationsSerializable saved;
    saved.ReadJson(Dup, "LootDeliveryGenerations");
    ASSERT_EQ(saved.Generations.size(), 2u) << "the table, not the saved value, keeps one record per source";
    EXPECT_EQ(saved.Generations[0].DoneTime(), 5);
    EXPECT_EQ(saved.Generations[1].DoneTime(), 9);
    std::string written;
    saved.AppendJson(written);
    // The saved value is a plain list: it keeps the records with done times 5 and 9 in the order
    // read, so writing it gives back the same text. The model's table keeps the later one, 9.
    EXPECT_EQ(written, Dup);
    // Reading again replaces the earlier list. One record is left, not three, because the bad one
    // in this text is skipped and logged.
    saved.ReadJson(BadItem, "LootDeliveryGenerations");
    ASSERT_EQ(saved.Generations.size(), 1u);
    EXPECT_EQ(saved.Generations[0].SourceId, Huntress);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
}

// ---- the saved text against the JSON library's writer ----

struct WrittenSourceCase {
    const char* name;
    std::string source;
    std::int64_t startTime;
    std::int64_t doneTime;
};

class LootDeliveryWrittenTest : public ::testing::TestWithParam<WrittenSourceCase> {};

// The library's form of the same records; a broken UTF-8 byte becomes U+FFFD
// (the library's own writer refuses such a text, which failed the whole save).
std::string LibraryForm(const LootDeliveryGeneratorModelData& data) {
    // The ordered variant keeps the fields in the order they are added; the library's default
    // object sorts its keys and would not match the saved text. The assignments below therefore
    // have to follow the order in which the model writes its fields.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : data.Generations()) {
        const LootDeliveryGenerationSerializable& record = entry.second;
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const ItemTypeAmountPair& pair : record.ItemsToGenerate())
            items.push_back(nlohmann::ordered_json{{"_id", static_cast<int>(pair.Id())}, {"_amount", pair.Amount()}});
        nlohmann::ordered_json object;
        object["SourceId"] = nlohmann::ordered_json{{"Value", record.SourceId.Value.value_or("")}};
        object["StartTime"] = record.StartTime;
        object["IsStarted"] = record.IsStarted;
        object["IsClaimed"] = record.IsClaimed;
        object["_doneTime"] = record.DoneTime();
        object["_isDone"] = record.IsDone();
        object["_itemsToGenerate"] = std::move(items);
        list.push_back(std::move(object));
    }
    // An indent of -1 puts everything on one line without spaces, and false leaves characters
    // outside ASCII as they are instead of writing them as escapes.
    return nlohmann::ordered_json{{"Generations", std::move(list)}}.dump(-1, ' ', false,
                                                                          nlohmann::json::error_handler_t::replace);
}

TEST_P(LootDeliveryWrittenTest, TheSavedTextIsWhatTheJsonLibraryWrites) {
    LootDeliveryGeneratorModelData data;
    LootDeliveryGenerationSerializable record;
    record.SourceId = SerializableGuid(GetParam().source);
    // The first record is running and holds items, one of them with a negative amount that has to
    // be written as it stands. The second reuses the same object but is claimed, done and without
    // items, so both values of those flags and an empty list are compared too.
    record.Start(GetParam().startTime, GetParam().doneTime, {{ItemId::Wood, 3}, {ItemId::Metal, -2}});
    data.Generations().insert_or_assign(record.SourceId, record);
    record.SourceId = SerializableGuid(GetParam().source + "-2");
    record.IsClaimed = true;
    record.SetDone(true);
    record.SetItems({});
    data.Generations().insert_or_assign(record.SourceId, record);
    EXPECT_EQ(data.ToJson(), LibraryForm(data));
    LootDeliveryGeneratorModelData again;
    // The two texts are compared, not the records. Bytes that were replaced on the first write
    // cannot come back, but the replaced text has to survive another read and write unchanged.
    again.ReadJson(data.ToJson());
    EXPECT_EQ(again.ToJson(), data.ToJson());
}

// The sources cover the escaping rules: quotes, a backslash, a plain slash and control characters
// below 0x20. In the broken text, 0xFF cannot occur in UTF-8 and 0xC3 needs a continuation byte
// but is followed by a bracket. The extreme times need all 64 bits, so a detour through a
// floating-point number would change them.
INSTANTIATE_TEST_SUITE_P(
    Sources, LootDeliveryWrittenTest,
    ::testing::Values(WrittenSourceCase{"AGuid", *Huntress.Value, 1'800'000'000, 1'800'000'060},
                      WrittenSourceCase{"QuotesAndBackslashes", R"(a"b\c/d)", 0, -1},
                      WrittenSourceCase{"ControlCharacters", std::string("tab\tnl\n\x01\x1f"), -5, 5},
                      WrittenSourceCase{"NonAscii", "h\u00fctte-\u96ea-\U0001F43A", 1, 2},
                      WrittenSourceCase{"BrokenUtf8", std::string("bad\xff\xc3(end"), 3, 4},
                      WrittenSourceCase{"ExtremeTimes", "t", std::numeric_limits<std::int64_t>::min(),
                                        std::numeric_limits<std::int64_t>::max()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace LootDeliveryGeneratorModelTestsLocal
}  // namespace CraftingTests
