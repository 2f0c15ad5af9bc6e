/*
 * Checks how analytics records are queued, merged by key, written as JSON and sent. A record goes
 * into the batcher, which either adds its amount to a queued record with an equal key or keeps it
 * as a new one, and a send passes the queue to the sink in order. RecordingSink keeps each event
 * as one line, the name, a space and the context, so whole strings are compared. Further tests
 * take the record alone, setting its text against a JSON library's output, and look at what
 * happens when a sink queues or throws in the middle of a send.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/analytics/AnalyticsBatcher.h"
#include "sdk/analytics/AnalyticsRecord.h"
#include "sdk/analytics/AnalyticsRecords.h"
#include "sdk/analytics/CurrencyParameters.h"
#include "tests/sdk/analytics_RecordingSink.h"

namespace BatcherTestsLocal {

namespace Records = Tundralis::AnalyticsRecords;
using AnalyticsTests::RecordingSink;
using Tundralis::AnalyticsBatcher;
using Tundralis::AnalyticsRecord;
using Tundralis::CurrencyParameters;
using Tundralis::EquipmentParameter;

using Strings = std::vector<std::string>;

class Batching : public ::testing::Test {
protected:
    RecordingSink sink;
    // Waits 15 s after the last queued record; the first flag turns merging and waiting on, and
    // BatchingOff passes false for it. The sink is declared first because the batcher is built
    // over it.
    AnalyticsBatcher batcher{sink, 15.0f, true, false};

    // Zone, resource and mode stay the same here, so two calls differ in key only by source or
    // type.
    void Movement(int amount, int total, const char* source = "TaskCompletion", const char* type = "Outcome") {
        batcher.Queue(Records::ResourceMovement("E1_TheBeginning", type, "Money", amount, total, source, "Story"));
    }
};

TEST_F(Batching, RecordsAreSentAsCompactJsonInTheirMemberOrder) {
    // The closing "Amount":1 in the expected text comes from the record and not from an argument.
    // An empty list is still written, as [].
    batcher.Queue(Records::PlayerState(12, 3, 2, 1, {{"Pistol", 4}}, {}, 0));
    batcher.Queue(Records::WorkshopStart("E1_TheBeginning", 90, {{"Wood", 50, 30}}, "Axe", "ToolUpgrade"));
    batcher.SendAll();
    EXPECT_EQ(sink.sent, (Strings{
        R"(player_state {"CombatPower":12,"SniperLevel":3,"MainToolLevel":2,"ShovelToolLevel":1,)"
        R"("EquippedWeapons":[{"Name":"Pistol","UpgradeLevel":4}],"EquippedGear":[],"BikeSkin":0,"Amount":1})",
        R"(craft_start {"ZoneName":"E1_TheBeginning","Duration":90,)"
        R"("Resources":[{"Item":"Wood","AmountBefore":50,"AmountAfter":30}],"Item":"Axe","Source":"ToolUpgrade"})"}));
}

// The first two share a key, so 100 and 40 become 140, and the total stays at the first record's
// 300. The totals 300 and 200 differ, which shows that TotalAmount is no part of the key.
TEST_F(Batching, EqualMovementsMergeIntoTheSumWithTheFirstTotal) {
    Movement(100, 300);
    Movement(40, 200);
    Movement(5, 50, "ShopCoin_Tier2");  // another source: its own record
    batcher.SendAll();
    EXPECT_EQ(sink.sent, (Strings{
        R"(resource_movement {"ZoneName":"E1_TheBeginning","ResourceMovementType":"Outcome","Resource":"Money",)"
        R"("Amount":140,"TotalAmount":300,"Source":"TaskCompletion","GameMode":"Story"})",
        R"(resource_movement {"ZoneName":"E1_TheBeginning","ResourceMovementType":"Outcome","Resource":"Money",)"
        R"("Amount":5,"TotalAmount":50,"Source":"ShopCoin_Tier2","GameMode":"Story"})"}));
}

// Each scavenge or expedition pair has the same content and differs only in event name, which has
// to be enough to keep it apart. Of the three claims, the second "Axe" merges into the first
// across the "Shovel" queued between them, so seven records give six events.
TEST_F(Batching, RecordsOfAnotherEventOrItemAreNeverAbsorbed) {
    const std::vector<EquipmentParameter> weapons{{"Pistol", 1}};
    batcher.Queue(Records::ScavengeEvent("scavenge_started", "E2_Scav_Park_Park_1", 2, 10, weapons));
    batcher.Queue(Records::ScavengeEvent("scavenge_ended", "E2_Scav_Park_Park_1", 2, 10, weapons));
    batcher.Queue(Records::ExpeditionLoaded("expedition_loaded", "Road id: 1", "seg"));
    batcher.Queue(Records::ExpeditionLoaded("expedition_fail", "Road id: 1", "seg"));
    batcher.Queue(Records::WorkshopClaim("E1_TheBeginning", "Axe", 1));
    batcher.Queue(Records::WorkshopClaim("E1_TheBeginning", "Shovel", 1));
    batcher.Queue(Records::WorkshopClaim("E1_TheBeginning", "Axe", 1));
    batcher.SendAll();
    std::vector<std::string> names;
    // The event name is the part of the line before the first space.
    for (const std::string& line : sink.sent) names.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(names, (Strings{"scavenge_started", "scavenge_ended", "expedition_loaded", "expedition_fail",
                              "craft_claim", "craft_claim"}));
    EXPECT_NE(sink.sent[4].find("\"Axe\""), std::string::npos);
    EXPECT_NE(sink.sent[5].find("\"Shovel\""), std::string::npos);
}

// The first two records hold separate lists with equal rows and merge into one. A different amount
// in a row makes a new key, hence 2.
TEST_F(Batching, ListsInTheKeyCompareByContent) {
    batcher.Queue(Records::ResourceState({{"Wood", 5}}));
    batcher.Queue(Records::ResourceState({{"Wood", 5}}));
    batcher.Queue(Records::ResourceState({{"Wood", 6}}));
    EXPECT_EQ(batcher.QueuedCount(), 2u);
}

TEST_F(Batching, EveryQueuedRecordRestartsTheWait) {
    Movement(1, 10);
    batcher.Step(10.0f);
    // Another source, so this stays a record of its own and the send below counts two.
    Movement(1, 9, "Debug");
    batcher.Step(10.0f);
    EXPECT_TRUE(sink.sent.empty()) << "20 s in, but only 10 s since the last record";
    // Now exactly 15 s since the last record: reaching the wait is enough to send.
    batcher.Step(5.0f);
    EXPECT_EQ(sink.sent.size(), 2u);
    EXPECT_EQ(batcher.QueuedCount(), 0u);
    batcher.Step(30.0f);
    EXPECT_EQ(sink.sent.size(), 2u) << "nothing queued, nothing sent";
}

// The first flag picks soft or hard, the second income or outcome. 10 and 5 share kind, direction
// and place and become 15, with the first total, 100, kept and 110 dropped. The third differs in
// direction, the last in kind as well.
TEST_F(Batching, CurrencyRecordsMergeByKindDirectionAndPlace) {
    batcher.Queue(std::make_unique<CurrencyParameters>(true, true, 10, 100, "RewardedAd"));
    batcher.Queue(std::make_unique<CurrencyParameters>(true, true, 5, 110, "RewardedAd"));
    batcher.Queue(std::make_unique<CurrencyParameters>(true, false, 7, 115, "RewardedAd"));
    batcher.Queue(std::make_unique<CurrencyParameters>(false, false, 2, 20, "SkipCraftTime"));
    batcher.SendAll();
    EXPECT_EQ(sink.sent, (Strings{"soft_income 15 100 RewardedAd", "soft_outcome 7 115 RewardedAd",
                                  "hard_outcome 2 20 SkipCraftTime"}));
}

// Without batching the send happens inside Queue, with no Step or SendAll. Two equal records stay
// two events, since nothing is held that the second could merge into.
TEST(BatchingOff, EachRecordIsSentAsItIsQueued) {
    RecordingSink sink;
    AnalyticsBatcher batcher(sink, 15.0f, false, false);
    batcher.Queue(Records::MissionCompleted("Chop", "Gather", 5));
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0], R"(mission_completed {"Name":"Chop","Type":"Gather","TokensAmount":5})");
    batcher.Queue(Records::MissionCompleted("Chop", "Gather", 5));
    EXPECT_EQ(sink.sent.size(), 2u);
    EXPECT_EQ(batcher.QueuedCount(), 0u);
}

// ---- records written and keyed without a document tree ----

// A text member and a one-row list holding `text`, as the JSON library writes
// them (texts that are no valid UTF-8 with U+FFFD).
std::string LibraryContext(const std::string& text) {
    using Json = nlohmann::ordered_json;
    // The ordered variant keeps members as they were inserted. The plain json type would sort them
    // and put "Amount" first, and the comparison would fail on order alone.
    Json context = Json::object();
    context["Name"] = text;
    context["Rows"] = Json::array({Json::object({{"Item", text}, {"Amount", -7}})});
    context["Amount"] = 3;
    // The -1 writes everything on one line, false leaves non-ASCII text as it is, and the replace
    // handler keeps dump from throwing on invalid UTF-8, which is its default.
    return context.dump(-1, ' ', false, Json::error_handler_t::replace);
}

struct TextCase {
    const char* name;
    // A std::string and not a char pointer, because one row holds a zero byte in the middle.
    std::string text;
};

class RecordText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RecordText, ContextIsWhatTheJsonLibraryWrites) {
    const std::string& text = GetParam().text;
    AnalyticsRecord record("Kind", "event");
    // Members must go in as LibraryContext adds them. The text is used both as a member and inside
    // a row, so both ways of writing it are compared.
    record.Text("Name", text, true)
        .List("Rows", {{{"Item", text}, {"Amount", -7LL}}}, true)
        .Count("Amount", 3, true);
    EXPECT_EQ(record.Context(), LibraryContext(text));
}

// The zero byte is appended as a char, since a literal converted to a string would end at it.
// "a\x80" and "b" are separate literals because the hex escape would otherwise take the b as
// another digit. The cut sequences lack their last byte, and in the one before ASCII the z that
// follows must survive. The last broken text holds an overlong form and a surrogate, which have
// the shape of UTF-8 but are not valid.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordText,
    ::testing::Values(TextCase{"Empty", ""}, TextCase{"QuotesAndBackslashes", "a\"b\\c"},
                      TextCase{"Controls", std::string("tab\tnew\nnul") + '\0' + "\x01\x1f\x7f"},
                      TextCase{"NonAscii", "Sn\xC3\xB6 \xE2\x9D\x84 \xF0\x9F\x90\xBA"},
                      TextCase{"LoneContinuationByte", "a\x80" "b"},
                      TextCase{"CutSequenceAtTheEnd", "wolf\xE2\x9D"},
                      TextCase{"CutSequenceBeforeAscii", "\xF0\x9F\x90z"},
                      TextCase{"OverlongAndSurrogate", "\xC0\xAF \xED\xA0\x80"},
                      TextCase{"LongAscii", std::string(300, 'w')}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// "A" starts as the number 1 and ends as the text "again", still ahead of "B", so a later value
// may even change the member's type. Rows follow the same rule: "X" goes from 1 to 3 and stays
// before "Y".
TEST(RecordMembers, AMemberNamedTwiceKeepsItsPlaceAndTakesTheLaterValue) {
    AnalyticsRecord record("Kind", "event");
    record.Int("A", 1, false).Text("B", "b", false).Text("A", "again", false);
    record.List("L", {{{"X", 1LL}, {"Y", 2LL}, {"X", 3LL}}}, false);
    EXPECT_EQ(record.Context(), R"({"A":"again","B":"b","L":[{"X":3,"Y":2}]})");
}

struct KeyCase {
    const char* name;
    AnalyticsRecord first;
    AnalyticsRecord second;
    // Whether the two records must end as one in the queue.
    bool merge;
};

KeyCase Keys(const char* name, AnalyticsRecord first, AnalyticsRecord second, bool merge) {
    return KeyCase{name, std::move(first), std::move(second), merge};
}

// The last argument of each member says whether it belongs to the key. The pairs that must stay
// apart would look equal if parts were simply joined: 5 and "5", "ab" with "c" and "a" with "bc",
// kind "Ka" with event "e" and "K" with "ae". Likewise one row of two members is not two rows of
// one. A member outside the key may differ, 1 against 2, and the records still merge.
TEST(RecordKeys, PartsCompareByKindAndContentNeverByTheirJoinedBytes) {
    using Rows = std::vector<AnalyticsRecord::Row>;
    const std::vector<KeyCase> cases = [] {
        std::vector<KeyCase> list;
        list.push_back(Keys("a number and its text", AnalyticsRecord("K", "e").Int("A", 5, true),
                            AnalyticsRecord("K", "e").Text("A", "5", true), false));
        list.push_back(Keys("texts split at another place",
                            AnalyticsRecord("K", "e").Text("A", "ab", true).Text("B", "c", true),
                            AnalyticsRecord("K", "e").Text("A", "a", true).Text("B", "bc", true), false));
        list.push_back(Keys("kind and event split at another place", AnalyticsRecord("Ka", "e"),
                            AnalyticsRecord("K", "ae"), false));
        list.push_back(Keys("rows split at another place",
                            AnalyticsRecord("K", "e").List("L", Rows{{{"A", 1LL}, {"B", 2LL}}}, true),
                            AnalyticsRecord("K", "e").List("L", Rows{{{"A", 1LL}}, {{"B", 2LL}}}, true), false));
        list.push_back(Keys("a member left out of the key", AnalyticsRecord("K", "e").Int("A", 1, false),
                            AnalyticsRecord("K", "e").Int("A", 2, false), true));
        list.push_back(Keys("equal lists built apart",
                            AnalyticsRecord("K", "e").List("L", Rows{{{"Item", std::string("Wood")}}}, true),
                            AnalyticsRecord("K", "e").List("L", Rows{{{"Item", std::string("Wood")}}}, true), true));
        return list;
    }();
    for (const KeyCase& test : cases) {
        RecordingSink sink;
        // A new batcher for each pair, so no record can merge with one from an earlier case.
        AnalyticsBatcher batcher(sink, 15.0f, true, false);
        batcher.Queue(test.first);
        batcher.Queue(test.second);
        EXPECT_EQ(batcher.QueuedCount(), test.merge ? 1u : 2u) << test.name;
    }
}

// Movements and currency changes in the order a busy frame makes them, some
// merging, queued once as records of their own and once as copies of two
// records refilled each time: the same events, byte for byte, round after round.
TEST_F(Batching, CopiesOfRefilledRecordsSendWhatRecordsOfTheirOwnSend) {
    RecordingSink ownSink;
    AnalyticsBatcher own(ownSink, 15.0f, true, false);
    // Both are refilled while earlier fills are still queued. The batcher therefore has to queue
    // copies; if it kept the objects themselves, each refill would change what is waiting.
    AnalyticsRecord movement;
    CurrencyParameters currency(true, true, 0, 0, "");
    const char* resources[] = {"Wood", "Money", "Metal"};
    const char* sources[] = {"GatheringDrop", "TaskCompletion"};
    for (int round = 0; round < 3; ++round) {
        // Rounds of 20, 27 and 34 movements. Resource, source and type repeat after twelve, so
        // movement 12 has the key of movement 0 and the two become amount 14, 1 and 13, with the
        // first total, 0.
        for (int i = 0; i < 20 + round * 7; ++i) {
            const char* type = i % 4 ? "Income" : "Outcome";
            own.Queue(Records::ResourceMovement("E1_TheBeginning", type, resources[i % 3], i + 1, 100 * i,
                                                sources[(i / 3) % 2], "Story"));
            batcher.Queue(Records::ResourceMovement(movement, "E1_TheBeginning", type, resources[i % 3], i + 1, 100 * i,
                                                    sources[(i / 3) % 2], "Story"));
            // Currency changes come in between on every fifth movement. Changes 0 and 10 share a
            // key, as do 5 and 15, so these merge as well.
            if (i % 5 == 0) {
                own.Queue(std::make_unique<CurrencyParameters>(i % 2 == 0, true, i + 1, 10 * i, sources[i % 2]));
                currency.Set(i % 2 == 0, true, i + 1, 10 * i, sources[i % 2]);
                batcher.Queue(currency);
            }
        }
        EXPECT_EQ(batcher.QueuedCount(), own.QueuedCount()) << "round " << round;
        own.SendAll();
        batcher.SendAll();
        EXPECT_EQ(sink.sent, ownSink.sent) << "round " << round;
        ASSERT_FALSE(sink.sent.empty());
        // Both batchers live through all three rounds while the sinks are emptied after each, so
        // anything carried over from a sent round would show in the next comparison.
        sink.sent.clear();
        ownSink.sent.clear();
    }
}

TEST_F(Batching, ARecordQueuedWhileARoundIsSentWaitsForTheNextRound) {
    struct QueueingSink final : RecordingSink {
        AnalyticsBatcher* batcher = nullptr;
        bool sendNested = false;
        void SendEvent(std::string_view eventName, std::string_view context) override {
            RecordingSink::SendEvent(eventName, context);
            // Only missions lead to a new record. The claim queued below comes back through this
            // method when it is sent, and would otherwise queue another without end.
            if (eventName != "mission_completed") return;
            batcher->Queue(Records::ScavengePassRewardClaimed(7));
            if (sendNested) batcher->SendAll();
        }
    };
    for (const bool nested : {false, true}) {
        QueueingSink queueing;
        queueing.sendNested = nested;
        AnalyticsBatcher rounds(queueing, 15.0f, true, false);
        // Set after construction, because the batcher needs the sink to exist first.
        queueing.batcher = &rounds;
        rounds.Queue(Records::MissionCompleted("Chop", "Gather", 5));
        rounds.Queue(Records::MissionCompleted("Dig", "Gather", 5));
        rounds.SendAll();
        if (nested) {
            EXPECT_EQ(queueing.sent, (Strings{R"(mission_completed {"Name":"Chop","Type":"Gather","TokensAmount":5})",
                                              R"(bike_skin_claimed {"BikeSkin":7})",
                                              R"(mission_completed {"Name":"Dig","Type":"Gather","TokensAmount":5})",
                                              R"(bike_skin_claimed {"BikeSkin":7})"}))
                << "a listener's own SendAll sends what it queued at once";
        } else {
            // Just the two missions went out. Each queued an equal claim during the round, and
            // those wait as one record.
            EXPECT_EQ(queueing.sent.size(), 2u);
            EXPECT_EQ(rounds.QueuedCount(), 1u) << "the two claims merged and wait";
        }
        // Sends the waiting claim in the first case and finds nothing in the nested one. Sending a
        // claim queues nothing, so both end empty.
        rounds.SendAll();
        EXPECT_EQ(rounds.QueuedCount(), 0u);
    }
}

TEST_F(Batching, ASinkThatThrowsEndsTheRoundAndTheNextRoundStillSends) {
    struct FailingSink final : RecordingSink {
        bool fail = true;
        void SendEvent(std::string_view eventName, std::string_view context) override {
            // Throws before recording, so a failed event leaves no line in sent.
            if (fail) throw std::runtime_error("offline");
            RecordingSink::SendEvent(eventName, context);
        }
    } failing;
    AnalyticsBatcher rounds(failing, 15.0f, true, false);
    AnalyticsRecord movement;
    rounds.Queue(Records::ResourceMovement(movement, "E1_TheBeginning", "Income", "Wood", 3, 10, "GatheringDrop", "Story"));
    EXPECT_THROW(rounds.SendAll(), std::runtime_error);
    // The exception reaches the caller of SendAll, and the record that failed is dropped, not kept
    // for another try.
    EXPECT_EQ(rounds.QueuedCount(), 0u);
    failing.fail = false;
    rounds.Queue(Records::ResourceMovement(movement, "E1_TheBeginning", "Income", "Wood", 4, 13, "GatheringDrop", "Story"));
    rounds.SendAll();
    // Amount 4 and total 13 are the second record's own. Had the failed one stayed to merge with,
    // this would read 7 and 10.
    EXPECT_EQ(failing.sent, (Strings{R"(resource_movement {"ZoneName":"E1_TheBeginning","ResourceMovementType":"Income",)"
                                     R"("Resource":"Wood","Amount":4,"TotalAmount":13,"Source":"GatheringDrop","GameMode":"Story"})"}));
}

}  // namespace BatcherTestsLocal
