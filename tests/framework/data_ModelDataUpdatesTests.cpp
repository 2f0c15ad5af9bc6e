/*
 * Checks an ordered bag of keyed values that models fill and saves read back: typed getters with
 * defaults, change tracking, copies that share values, versions and the logging of damaged texts.
 * Values enter through Add, AddText or AddHeld and leave through getters that can also parse a
 * held text. The change tests follow one cycle: BeginGathering, re-add or touch the keys,
 * EndGathering to learn whether the held keys all came once, then TakeChanges, after which later
 * differences count afresh. The tests build their own bags, so none depends on a bag another has
 * filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SavedText.h"
#include "framework/save/Version.h"
#include "platform/core/Log.h"

namespace ModelDataUpdatesTestsLocal {

using namespace Brask;

// The value goes in as a text, the way a loaded save holds it, so the getters have to parse it
// instead of handing back a number.
ModelDataUpdates Holding(const std::string& text) {
    ModelDataUpdates updates(DataGroupKey::StoreModel, "1.0");
    updates.Add("key", text);
    return updates;
}

TEST(ModelDataUpdatesGetters, IntegersArePlainDecimalsWithinRange) {
    struct Case {
        const char* text;
        // No text in the table stands for 7, so an expected 7 means the text was refused. Outer
        // white space and one leading sign are accepted; a decimal point, group commas, an
        // exponent and hex are not. One past either end of the range gives the default and does
        // not wrap around.
        std::int32_t expected;  // with default 7
    } cases[] = {
        {"12", 12},          {"12.0", 7},        {" 12 ", 12},     {"1,200", 7},     {"+5", 5},
        {"-3", -3},          {"\t-0\n", 0},      {"2147483647", 2147483647},       {"2147483648", 7},
        {"-2147483648", -2147483647 - 1},        {"-2147483649", 7}, {"1e3", 7},  {"abc", 7},
        {"", 7},             {"+-5", 7},         {"- 5", 7},       {"5 5", 7},       {"0x10", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(Holding(c.text).GetInt("key", 7), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(Holding("9223372036854775807").GetLong("key", 7), std::numeric_limits<std::int64_t>::max());
    // One more than the largest 64-bit value: refused like the 32-bit overflow above, neither
    // clamped nor wrapped.
    EXPECT_EQ(Holding("9223372036854775808").GetLong("key", 7), 7);
    EXPECT_EQ(Holding(" -1700000000000 ").GetLong("key", 7), -1700000000000);
    EXPECT_EQ(Holding("12.5").GetLong("key", 7), 7);
}

TEST(ModelDataUpdatesGetters, FloatsReadInvariantNumbersInEveryStyle) {
    struct Case {
        const char* text;
        // Unlike the integers, floats take group commas wherever they stand after the first digit
        // and before the point: "1,2,3.5" is 123.5 and "1,5" is 15, while ",5" and "1.5,0" are
        // refused. A trailing minus or a pair of parentheses negates, but not together with a
        // leading sign. The bytes C2 A4 are the UTF-8 currency sign; that literal is split because
        // a hex escape would otherwise swallow the digit 3 after it.
        float expected;  // with default -99
    } cases[] = {
        {"1.5", 1.5f},        {"1,500", 1500.0f},   {"1e3", 1000.0f},   {"abc", -99.0f},    {"12.0", 12.0f},
        {" 12 ", 12.0f},      {"1,200", 1200.0f},   {"1,2,3.5", 123.5f}, {",5", -99.0f},    {"1.5,0", -99.0f},
        {".5", 0.5f},         {"5.", 5.0f},         {".", -99.0f},      {"-2.25", -2.25f},  {"+2.25", 2.25f},
        {"2.25-", -2.25f},    {"(2.25)", -2.25f},   {"(2.25", -99.0f},  {"-(2)", -99.0f},   {"1E-2", 0.01f},
        {"1e+2", 100.0f},     {"1e", -99.0f},       {"\xC2\xA4" "3.5", 3.5f},  {"3.5\xC2\xA4", 3.5f},
        {"1.5.2", -99.0f},    {"1,5", 15.0f},       {"", -99.0f},       {"- 1", -99.0f},    {"1 000", -99.0f},
        {"3.4028235E+38", 3.4028235e38f},           {"1.17549435E-38", 1.17549435e-38f},
    };
    // Compared without tolerance, so the parser has to round to the nearest float, also at the
    // largest and the smallest normal value.
    for (const auto& c : cases) EXPECT_EQ(Holding(c.text).GetFloat("key", -99.0f), c.expected) << '"' << c.text << '"';

    // NaN is unequal to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(Holding("NaN").GetFloat("key", 0.0f)));
    EXPECT_EQ(Holding("Infinity").GetFloat("key", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Holding(" -Infinity ").GetFloat("key", 0.0f), -std::numeric_limits<float>::infinity());
    // A float outside the range is not an unreadable text: 1e39 becomes infinity and 1e-50 becomes
    // zero, not the default, whereas the integer getters fall back to theirs.
    EXPECT_EQ(Holding("1e39").GetFloat("key", 0.0f), std::numeric_limits<float>::infinity()) << "too large";
    EXPECT_EQ(Holding("1e-50").GetFloat("key", 5.0f), 0.0f) << "too small";
}

TEST(ModelDataUpdatesGetters, FlagsAreTrueOrFalseInAnyCaseAndTextsAreThemselves) {
    struct Case {
        const char* text;
        // "1" stands in the table with both defaults: the answer follows the default each time,
        // which shows that the text is not read as a flag at all.
        bool defaultValue;
        bool expected;
    } cases[] = {
        {"true", false, true},  {" TRUE ", false, true}, {"False", true, false}, {"fALSE", true, false},
        {"1", false, false},    {"1", true, true},       {"yes", true, true},    {"", false, false},
        {"True!", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Holding(c.text).GetBool("key", c.defaultValue), c.expected) << '"' << c.text << '"';

    EXPECT_EQ(Holding("").GetString("key", "default"), "") << "a present empty text is not the default";
    EXPECT_EQ(Holding(" spaced ").GetString("key", "default"), " spaced ");
    EXPECT_EQ(Holding("x").GetString("missing", "default"), "default");
    EXPECT_EQ(Holding("x").GetInt("missing", 7), 7);
}

TEST(ModelDataUpdatesGetters, SimpleKeysReadTheirTexts) {
    ModelDataUpdates updates(DataGroupKey::AudioModel, "0.0");
    updates.Add(SimpleDataKey::IsSoundEnabled, "False");
    // Added by its name and read below by its enumerator: both forms of key reach the same entry.
    // The defaults passed below are the opposite of the stored flags, so falling back to one would
    // fail the test.
    updates.Add("IsMusicEnabled", true);
    EXPECT_FALSE(updates.GetBool(SimpleDataKey::IsSoundEnabled, true));
    EXPECT_TRUE(updates.GetBool(SimpleDataKey::IsMusicEnabled, false));
    EXPECT_EQ(updates.GetString(SimpleDataKey::IsMusicEnabled, ""), "True");
    EXPECT_TRUE(updates.ContainsKey("IsSoundEnabled"));
}

TEST(ModelDataUpdatesValues, ModelValuesAreReadBackExactlyInTheirInvariantText) {
    // Floats near 0.8 lie about 6e-8 apart, so this subtraction lands on the one just below 0.8f.
    // Its text needs all eight digits of 0.79999995; shortened to 0.8 it would read back as its
    // neighbour.
    const float odd = 0.8f - 0.00000005f;
    ModelDataUpdates updates(DataGroupKey::StatisticsModel, "1.0");
    updates.Add("odd", odd);
    updates.Add("tenth", 0.1f);
    updates.Add("max", std::numeric_limits<float>::max());
    // The smallest float above zero, which would come back as 0 if denormal values were flushed on
    // the way.
    updates.Add("tiny", std::numeric_limits<float>::denorm_min());
    updates.Add("nan", std::numeric_limits<float>::quiet_NaN());
    updates.Add("big", std::int64_t{1700000000123});
    updates.Add("count", 42);
    updates.Add("flag", false);

    EXPECT_EQ(updates.GetString("odd", ""), "0.79999995");
    EXPECT_EQ(updates.GetString("tenth", ""), "0.1");
    EXPECT_EQ(updates.GetString("flag", ""), "False");
    EXPECT_EQ(updates.GetFloat("odd", 0.0f), odd);
    EXPECT_EQ(updates.GetFloat("tenth", 0.0f), 0.1f);
    EXPECT_EQ(updates.GetFloat("max", 0.0f), std::numeric_limits<float>::max());
    EXPECT_EQ(updates.GetFloat("tiny", 0.0f), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(updates.GetFloat("nan", 0.0f)));
    EXPECT_EQ(updates.GetLong("big", 0), 1700000000123);
    // The held long is not cut down to its low 32 bits: a value that does not fit counts as
    // unreadable and gives the default.
    EXPECT_EQ(updates.GetInt("big", -1), -1) << "out of 32-bit range";
    EXPECT_EQ(updates.GetInt("count", 0), 42);
    EXPECT_EQ(updates.GetFloat("count", 0.0f), 42.0f);
    EXPECT_FALSE(updates.GetBool("flag", true));
}

TEST(ModelDataUpdatesValues, AddReplacesInPlaceAndClearEmpties) {
    ModelDataUpdates updates(DataGroupKey::InventoryModel, "0.0");
    updates.Add("a", "1");
    updates.Add("b", "2");
    // Replaces the value but keeps the place, so "a" still comes before "b" in the walk below.
    // Moving a replaced key to the end would give "b=2;a=3;".
    updates.Add("a", "3");
    std::string order;
    for (const auto& [key, value] : updates) order += key + "=" + value.ToText() + ";";
    EXPECT_EQ(order, "a=3;b=2;");
    updates.Clear();
    EXPECT_EQ(updates.Count(), 0u);
    EXPECT_NO_THROW(updates.VerifyDataUpdates());
}

// Changed() lists slots, which EntryAt turns into keys. The result is also empty when the whole
// bag counts as changed, so an empty list means "nothing changed" only once AllChanged() is known
// to be false.
std::vector<std::string> ChangedKeys(const ModelDataUpdates& updates) {
    std::vector<std::string> keys;
    for (std::size_t slot : updates.Changed()) keys.push_back(updates.EntryAt(slot).first);
    return keys;
}

TEST(ModelDataUpdatesChanges, OnlyNewKeysAndDifferentValuesCountAsChangedUntilTaken) {
    ModelDataUpdates updates(DataGroupKey::StoreModel, "1.0");
    updates.Add("a", 1);
    updates.Add("b", "text");
    EXPECT_TRUE(updates.AllChanged()) << "a new bag is all changed";
    // Takes the bag out of its all-changed state: from here on, changes are listed one by one.
    updates.TakeChanges();
    EXPECT_FALSE(updates.VersionChanged());

    updates.BeginGathering();
    // The result of Add tells whether the key is new, not whether its value changed. The different
    // value of "b" in the next line therefore shows up in the list of changes, not in a return
    // value.
    EXPECT_FALSE(updates.Add("a", 1)) << "a held key is not new";
    updates.Add("b", "other");
    EXPECT_TRUE(updates.Add("c", true));
    updates.SetDataVersion(Version(1, 0));
    // Complete although "c" is new: what counts is that the keys held before, "a" and "b", came
    // once each.
    EXPECT_TRUE(updates.EndGathering());
    EXPECT_FALSE(updates.AllChanged());
    EXPECT_EQ(ChangedKeys(updates), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(updates.VersionChanged()) << "the same version";
    updates.SetDataVersion(Version(1, 1));
    EXPECT_TRUE(updates.VersionChanged());

    // The source has "b", "c" and its version marked at this point. The copy does not take over
    // that list but starts as all changed, and taking the source's changes afterwards concerns the
    // source alone.
    ModelDataUpdates copy = updates;
    EXPECT_TRUE(copy.AllChanged()) << "a copy's changes are its own";
    updates.TakeChanges();
    EXPECT_TRUE(ChangedKeys(updates).empty());
    // The bag holds the int 1, so the text "1" is a value of another kind and marks the key,
    // although GetInt would read 1 from both.
    updates.Add("a", "1");
    EXPECT_EQ(ChangedKeys(updates), (std::vector<std::string>{"a"})) << "a text is not the number it reads as";
}

// The changed places are listed in order as the list grows past its room,
// go with a moved bag, and give way to all changed once changes left untaken
// outnumber the values.
TEST(ModelDataUpdatesChanges, ChangesAreListedInOrderUntilTheyOutnumberTheValues) {
    constexpr int Count = 40;
    ModelDataUpdates updates(DataGroupKey::StoreModel, "1.0");
    std::vector<std::string> keys;
    for (int i = 0; i < Count; ++i) {
        keys.push_back("key" + std::to_string(i));
        updates.Add(keys.back(), i);
    }
    updates.TakeChanges();
    // The last round changes all 40 values and still gets a list: 40 changes do not outnumber 40
    // values.
    for (const int changed : {1, 17, 33, Count}) {
        SCOPED_TRACE(changed);
        updates.BeginGathering();
        // Changed keys get negative values, which cannot equal the i they held: with 17 changed,
        // key0 goes from 0 to -18. The remaining keys are re-added with their own i, so the
        // gathering is complete and they stay out of the list.
        for (int i = 0; i < Count; ++i) updates.AddHeld(keys[static_cast<std::size_t>(i)], i < changed ? -i - 1 - changed : i);
        EXPECT_TRUE(updates.EndGathering());
        ASSERT_FALSE(updates.AllChanged());
        EXPECT_EQ(ChangedKeys(updates), std::vector<std::string>(keys.begin(), keys.begin() + changed));
        updates.TakeChanges();
        updates.BeginGathering();
        // Puts i back under all the keys and takes the changes, so the next round starts from the
        // same unmarked bag.
        for (int i = 0; i < Count; ++i) updates.AddHeld(keys[static_cast<std::size_t>(i)], i);
        updates.TakeChanges();
    }
    // Every value changed twice without a take: the list would outgrow the map.
    updates.BeginGathering();
    for (int i = 0; i < Count; ++i) updates.AddHeld(keys[static_cast<std::size_t>(i)], i + 100);
    // Moved with 40 untaken changes, which have to arrive with the values and leave no trace in
    // the source.
    ModelDataUpdates moved = std::move(updates);
    EXPECT_TRUE(updates.AllChanged()) << "the moved-from bag is empty and all changed";
    EXPECT_TRUE(ChangedKeys(updates).empty());
    EXPECT_EQ(ChangedKeys(moved), keys);
    // Starting a gathering does not drop changes left untaken. The 40 from before the move still
    // stand, so the second round of 40 exceeds the number of values and the bag gives up its list.
    moved.BeginGathering();
    for (int i = 0; i < Count; ++i) moved.AddHeld(keys[static_cast<std::size_t>(i)], i + 200);
    EXPECT_TRUE(moved.AllChanged());
    EXPECT_TRUE(ChangedKeys(moved).empty());
    EXPECT_EQ(moved.GetInt(keys.back(), 0), Count - 1 + 200);
}

TEST(ModelDataUpdatesChanges, AGatheringThatLeavesOutOrRepeatsAKeyIsNotComplete) {
    ModelDataUpdates updates(DataGroupKey::StoreModel, "1.0");
    updates.Add("a", 1);
    updates.Add("b", 2);
    struct Case {
        const char* name;
        std::vector<const char*> added;
        bool complete;
    } cases[] = {
        {"every key once", {"a", "b"}, true},
        {"one left out", {"a"}, false},
        {"one twice", {"a", "b", "b"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the count of keys anew, so an incomplete case does not spoil the one after it.
        updates.BeginGathering();
        // The value 1 differs from the 2 first held under "b", yet the first case is complete:
        // completeness is about the keys, not about what they hold.
        for (const char* key : c.added) updates.Add(key, 1);
        EXPECT_EQ(updates.EndGathering(), c.complete);
    }
}

// A kept text re-added is compared, not copied: only a different text, or
// a value of another kind, is a change.
TEST(ModelDataUpdatesChanges, AKeptTextCountsAsChangedOnlyWhenItDiffers) {
    ModelDataUpdates updates(DataGroupKey::StoreModel, "1.0");
    EXPECT_TRUE(updates.AddText("record", R"({"hp":[40,20]})"));
    updates.Add("number", 7);
    updates.TakeChanges();
    const std::string kept = R"({"hp":[40,20]})";
    updates.BeginGathering();
    EXPECT_FALSE(updates.AddText("record", kept));
    // Turns the held int 7 into the text "7". That is a change of kind and marks the key; when the
    // same text is added in the next gathering, it is equal and stays unmarked.
    EXPECT_FALSE(updates.AddText("number", "7")) << "the number held is not its text";
    EXPECT_TRUE(updates.EndGathering());
    EXPECT_EQ(ChangedKeys(updates), (std::vector<std::string>{"number"}));
    EXPECT_EQ(updates.GetString("number", ""), "7");
    updates.TakeChanges();
    updates.BeginGathering();
    // As long as the text it replaces, so comparing lengths would not notice the change from 40 to
    // 10.
    updates.AddText("record", R"({"hp":[10,20]})");
    updates.AddText("number", "7");
    // Asked before EndGathering: a change is listed as soon as the value is added, not when the
    // gathering closes.
    EXPECT_EQ(ChangedKeys(updates), (std::vector<std::string>{"record"}));
    EXPECT_EQ(updates.GetString("record", ""), R"({"hp":[10,20]})");
}

// A gathering finds keys fastest in the bag's order, but any order, a moved
// bag and keys touched unchanged must give the same changes.
TEST(ModelDataUpdatesChanges, GatheringsInAnyOrderFindTheHeldKeys) {
    struct Case {
        const char* name;
        // The bag starts with a=1, b=2, c=3 and d=4, so a pair is a change where its number
        // differs from these or its key is new. In "reversed", "b" gets 7 instead of 2 and is the
        // only one listed.
        std::vector<std::pair<const char*, int>> added;  // a negative value: Touch
        std::vector<std::string> changed;
        bool complete;
    } cases[] = {
        {"in the bag's order", {{"a", 1}, {"b", 2}, {"c", 9}, {"d", 4}}, {"c"}, true},
        {"reversed", {{"d", 4}, {"c", 3}, {"b", 7}, {"a", 1}}, {"b"}, true},
        {"skipping ahead and back", {{"c", 3}, {"a", 5}, {"d", 4}, {"b", 2}}, {"a"}, true},
        {"touched in between", {{"a", -1}, {"b", 8}, {"c", -1}, {"d", 4}}, {"b"}, true},
        {"a new key in the middle", {{"a", 1}, {"e", 5}, {"b", 2}, {"c", 3}, {"d", 4}}, {"e"}, true},
    };
    // Numbers re-added as values, and through the inline path for held types.
    for (const bool inline_ : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inline_ ? ", inline" : ""));
            ModelDataUpdates held(DataGroupKey::StoreModel, "1.0");
            // Gives the keys their place in the alphabet: 'a' becomes 1 and 'd' becomes 4.
            for (const char* key : {"a", "b", "c", "d"}) held.Add(key, key[0] - 'a' + 1);
            held.BeginGathering();
            held.Add("a", 1);  // a cursor left inside the bag that is moved away
            ModelDataUpdates updates = std::move(held);
            // Clears the marks left from filling the bag, so the lists compared below hold this
            // gathering's changes alone.
            updates.TakeChanges();
            updates.BeginGathering();
            for (const auto& [key, value] : c.added) {
                // Touch counts a held key as gathered without giving a value, and answers whether
                // the key is held. The case that uses it ends complete with "a" and "c" merely
                // touched, and neither is listed as changed.
                if (value < 0) EXPECT_TRUE(updates.Touch(key));
                else if (inline_) updates.AddHeld(key, value);
                else updates.Add(key, value);
            }
            EXPECT_EQ(updates.EndGathering(), c.complete);
            EXPECT_EQ(ChangedKeys(updates), c.changed);
            EXPECT_FALSE(updates.Touch("absent"));
        }
}

// The inline path must answer as == of the values would: another kind held
// (a loaded text, a long for an int) is a change, NaN never equals itself.
TEST(ModelDataUpdatesChanges, AHeldTypeReAddedInlineIsAChangeExactlyWhenTheValuesDiffer) {
    struct Case {
        const char* name;
        DataValue held;
        // A function for each case, because the type handed to AddHeld matters: the int 5 and the
        // long 5 have the same text, but one over the other is a change. NaN over NaN is a change
        // too, so a value that stays NaN is marked at each gathering.
        std::function<bool(ModelDataUpdates&)> readd;  // answers whether the key was new
        bool changed;
        const char* text;  // the value's text after
    } cases[] = {
        {"the same int", 5, [](ModelDataUpdates& u) { return u.AddHeld("v", 5); }, false, "5"},
        {"another int", 5, [](ModelDataUpdates& u) { return u.AddHeld("v", 6); }, true, "6"},
        {"an int over its loaded text", "5", [](ModelDataUpdates& u) { return u.AddHeld("v", 5); }, true, "5"},
        {"a long over the same int", 5,
         [](ModelDataUpdates& u) { return u.AddHeld("v", std::int64_t{5}); }, true, "5"},
        {"the same float", 0.25f, [](ModelDataUpdates& u) { return u.AddHeld("v", 0.25f); }, false, "0.25"},
        {"NaN again", std::nanf(""),
         [](ModelDataUpdates& u) { return u.AddHeld("v", std::nanf("")); }, true, "NaN"},
        {"the same flag", true, [](ModelDataUpdates& u) { return u.AddHeld("v", true); }, false, "True"},
        {"a double over a text", "x", [](ModelDataUpdates& u) { return u.AddHeld("v", 1.5); }, true, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelDataUpdates updates(DataGroupKey::StoreModel, "1.0");
        // An unchanged neighbour ahead of "v": it has to stay out of the list, and its key takes
        // part in the complete gathering checked below.
        updates.Add("before", 1);
        updates.Add("v", c.held);
        updates.TakeChanges();
        updates.BeginGathering();
        EXPECT_FALSE(updates.AddHeld("before", 1));
        // False in all the cases, also where the value changes, since "v" is already held.
        EXPECT_FALSE(c.readd(updates));
        EXPECT_TRUE(updates.EndGathering());
        EXPECT_EQ(ChangedKeys(updates), c.changed ? std::vector<std::string>{"v"} : std::vector<std::string>{});
        EXPECT_EQ(updates.GetString("v", ""), c.text);
    }
    ModelDataUpdates updates(DataGroupKey::StoreModel, "1.0");
    // The bag is empty, but a new bag counts as all changed; without this call the added key would
    // not be listed by name.
    updates.TakeChanges();
    EXPECT_TRUE(updates.AddHeld("new", 3)) << "a key not held is added";
    EXPECT_EQ(ChangedKeys(updates), std::vector<std::string>{"new"});
}

// Copies share their values until one side changes one; whichever side
// changes, the other keeps what it held, and a re-added equal value shares on.
TEST(ModelDataUpdatesCopies, EachSideKeepsItsValuesWhicheverChanges) {
    struct Case {
        const char* name;
        // Applied to one of two bags that share the values a=1, b="text" and c=2.5. The remaining
        // fields describe the bag it was applied to; the other one must still read as before.
        std::function<void(ModelDataUpdates&)> change;
        const char* a;       // the changed side's "a" afterwards ("-" when absent)
        std::size_t count;   // and its number of values
        bool stillShared;
    } cases[] = {
        {"the same values re-added", [](ModelDataUpdates& u) {
             // The three values come back by three routes, AddHeld, AddText and Add. None of them
             // may split the shared values when what it brings is equal.
             u.BeginGathering();
             u.AddHeld("a", 1);
             u.AddText("b", "text");
             u.Add("c", DataValue(2.5f));
         }, "1", 3, true},
        {"a number changed inline", [](ModelDataUpdates& u) { u.AddHeld("a", 7); }, "7", 3, false},
        {"a text changed in place", [](ModelDataUpdates& u) { u.AddText("b", "other"); }, "1", 3, false},
        {"a text changed in place to one of its length", [](ModelDataUpdates& u) { u.AddText("b", "TEXT"); }, "1", 3,
         false},
        {"a value replaced out of order", [](ModelDataUpdates& u) { u.Add("a", DataValue("x")); }, "x", 3, false},
        {"a key added", [](ModelDataUpdates& u) { u.Add("d", 4); }, "1", 4, false},
        {"emptied", [](ModelDataUpdates& u) { u.Clear(); }, "-", 0, false},
    };
    // Run in both directions, because the bag that was filled first has no special claim: a change
    // to the original must not reach the copy either.
    for (const bool changeTheCopy : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (changeTheCopy ? ", on the copy" : ", on the original"));
            ModelDataUpdates original(DataGroupKey::StoreModel, "1.0");
            original.Add("a", 1);
            original.Add("b", "text");
            original.Add("c", 2.5f);
            // Slot 1 holds "b". The 42 is a mark that can be recognised later, on the side left
            // alone as well as on the one that had to copy the values.
            original.HintAt(1).generation = 42;  // as the store would leave it
            ModelDataUpdates copy = original;
            EXPECT_TRUE(copy.SharesValuesWith(original));

            ModelDataUpdates& changed = changeTheCopy ? copy : original;
            const ModelDataUpdates& other = changeTheCopy ? original : copy;
            c.change(changed);
            EXPECT_EQ(changed.SharesValuesWith(other), c.stillShared);
            EXPECT_EQ(changed.GetString("a", "-", false), c.a);
            EXPECT_EQ(changed.Count(), c.count);
            EXPECT_EQ(other.GetString("a", ""), "1");
            EXPECT_EQ(other.GetString("b", ""), "text");
            EXPECT_EQ(other.Count(), 3u);
            EXPECT_EQ(other.HintAt(1).generation, 42u) << "the hints stay";
            // An emptied bag has no slot 1 to ask, so the mark is looked for where three values
            // remain.
            if (c.count == 3) {
                EXPECT_EQ(changed.HintAt(1).generation, 42u) << "and come along a copy of the values";
            }
        }
}

TEST(ModelDataUpdatesCopies, AMovedFromBagIsEmptyAndFillsAgainOnItsOwn) {
    ModelDataUpdates source(DataGroupKey::StoreModel, "1.0");
    source.Add("a", 1);
    ModelDataUpdates copy = source;
    // The move hands over the values still shared with the copy; it does not duplicate them.
    ModelDataUpdates moved = std::move(source);
    EXPECT_TRUE(moved.SharesValuesWith(copy));
    EXPECT_EQ(moved.GetInt("a", 0), 1);
    EXPECT_EQ(source.Count(), 0u);  // NOLINT(bugprone-use-after-move): left empty on purpose
    // The moved-from bag takes new values into storage of its own: "b" must not turn up in the two
    // bags that share the old ones.
    EXPECT_TRUE(source.Add("b", 2));
    EXPECT_EQ(source.GetInt("b", 0), 2);
    EXPECT_FALSE(moved.ContainsKey("b"));
    EXPECT_FALSE(copy.ContainsKey("b"));

    ModelDataUpdates assigned(DataGroupKey::AudioModel, "0.0");
    // Assigned over a bag that already has a group and a version; the values arrive, and the
    // source is left empty as after a move construction.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetInt("a", 0), 1);
    EXPECT_EQ(moved.Count(), 0u);  // NOLINT(bugprone-use-after-move)
    // A write on one side of values still shared with the copy, so this bag has to part from them
    // first.
    assigned.AddHeld("a", 5);
    EXPECT_EQ(copy.GetInt("a", 0), 1) << "the copy kept its value";
}

TEST(ModelDataUpdatesVersion, VersionsHaveTwoToFourNumbersElseZeroZero) {
    struct Case {
        // Blanks around the numbers are accepted and dropped, so " 2 . 10 " becomes "2.10". One
        // number, five numbers, an empty part, a negative part or one too large for an int makes
        // the whole text 0.0; no valid beginning is kept.
        const char* text;
        const char* expected;
    } cases[] = {
        {"1.2", "1.2"},     {"1.2.3", "1.2.3"}, {"1.2.3.4", "1.2.3.4"}, {"0.0", "0.0"},  {" 2 . 10 ", "2.10"},
        {"abc", "0.0"},     {"1", "0.0"},       {"1.2.3.4.5", "0.0"},   {"1.-2", "0.0"}, {"", "0.0"},
        {"1..2", "0.0"},    {"1.2.", "0.0"},    {"1.x", "0.0"},         {"99999999999.1", "0.0"},
    };
    for (const auto& c : cases) {
        ModelDataUpdates updates(DataGroupKey::InventoryModel, c.text);
        EXPECT_EQ(updates.DataVersion().ToString(), c.expected) << '"' << c.text << '"';
    }
    ModelDataUpdates bad(DataGroupKey::ScavengesModel, "abc");
    EXPECT_EQ(bad.DataVersion(), Version(0, 0));
    // The key comes from the group's name alone, so a bad version text does not disturb it.
    EXPECT_EQ(bad.DataVersionKey(), "DataVersion_ScavengesModel");
    EXPECT_EQ(bad.DataGroupKey(), DataGroupKey::ScavengesModel);

    // A part left out ranks below a zero written out, so 1.0 comes before 1.0.0. Parts compare as
    // numbers: 9 is less than 10, although "10" sorts before "9" as text.
    EXPECT_LT(Version(1, 0), Version(1, 0, 0));
    EXPECT_LT(Version(1, 9), Version(1, 10));
    EXPECT_LT(Version(0, 0), Version(0, 1));
}

}  // namespace ModelDataUpdatesTestsLocal

namespace ModelDataUpdatesTestsLocal {

// A saved text its reader cannot take keeps the reader's default, and the
// load says so once, with the key and the text (cut to 80 bytes).
TEST(ModelDataUpdatesDamagedValues, KeepTheDefaultAndAreLoggedOnceALoadWithKeyAndText) {
    using Read = std::function<std::string(const ModelDataUpdates&, const std::string& key)>;
    struct Case {
        const char* key;
        std::string text;
        // Returned as text so that one table can hold readers of ints, counts, longs, flags and
        // floats.
        Read read;             // answers what the reader took, as text
        std::string expected;  // the default
        std::string logged;
    };
    const Read asInt = [](const ModelDataUpdates& data, const std::string& key) {
        return std::to_string(data.GetInt(key, 0, false));
    };
    // GetCount takes the range from 0 to the largest int. "-5", which GetInt would accept, is
    // refused here and logged with wording of its own.
    const Read asCount = [](const ModelDataUpdates& data, const std::string& key) {
        return std::to_string(data.GetCount(key, 0));
    };
    const Read asLong = [](const ModelDataUpdates& data, const std::string& key) {
        return std::to_string(data.GetLong(key, 0, false));
    };
    const Read asFlag = [](const ModelDataUpdates& data, const std::string& key) {
        return SavedText::FromBool(data.GetBool(key, true, false));
    };
    const Read asFloat = [](const ModelDataUpdates& data, const std::string& key) {
        return SavedText::FromFloat(data.GetFloat(key, 1.5f, false));
    };
    const std::string longText(200, 'x');
    // The expected messages are raw strings: the value "loud\n" holds a real line break, while the
    // log must show a backslash and an n, which keeps the message on one line. The long text of
    // 200 characters is cut to 80 and marked with dots.
    const std::vector<Case> cases = {
        {"Resource_10", "abc", asInt, "0", R"(cannot be read as an int: "abc"; the default 0 is used)"},
        {"Resource_10", "1e20", asInt, "0", R"(cannot be read as an int: "1e20"; the default 0 is used)"},
        {"Resource_10", "2147483648", asInt, "0", R"(cannot be read as an int: "2147483648"; the default 0 is used)"},
        {"Resource_10", "-5", asCount, "0", R"(cannot be read as a whole number from 0 on: "-5"; the default 0 is used)"},
        {"Resource_10", "abc", asCount, "0", R"(cannot be read as a whole number from 0 on: "abc"; the default 0 is used)"},
        {"CurrentSceneIndex", "2147483648", asCount, "0",
         R"(cannot be read as a whole number from 0 on: "2147483648"; the default 0 is used)"},
        {"PlayTimeStat", "1e400", asLong, "0", R"(cannot be read as a long: "1e400"; the default 0 is used)"},
        {"IsSoundEnabled", "yes", asFlag, "True", R"(cannot be read as a flag: "yes"; the default True is used)"},
        {"Volume", "loud\n", asFloat, "1.5", R"(cannot be read as a float: "loud\n"; the default 1.5 is used)"},
        {"Resource_10", longText, asInt, "0",
         "cannot be read as an int: \"" + std::string(80, 'x') + "...\"; the default 0 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModelDataUpdates loaded(DataGroupKey::InventoryModel, "1.0");
        loaded.Add(c.key, c.text);
        Engine::LogCapture log;
        EXPECT_EQ(c.read(loaded, c.key), c.expected);
        // Still gives the default but must not log again. The comparison below is with a list of
        // exactly one message, so a second one would fail it.
        EXPECT_EQ(c.read(loaded, c.key), c.expected) << "read twice in one load";
        EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
                  std::vector<std::string>{std::string("Saved value of ") + c.key + " " + c.logged});

        // The next load says it again.
        ModelDataUpdates again(DataGroupKey::InventoryModel, "1.0");
        // The memory of what was logged belongs to the bag: a second bag with the same key and
        // text warns again, which makes two in the same capture. The rows above rely on this too,
        // as many of them share the key "Resource_10".
        again.Add(c.key, c.text);
        c.read(again, c.key);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    }
}

TEST(ModelDataUpdatesDamagedValues, AMissingKeyOrAReadableTextSaysNothing) {
    ModelDataUpdates loaded(DataGroupKey::InventoryModel, "1.0");
    loaded.Add("Resource_10", std::string("12"));
    Engine::LogCapture log;
    EXPECT_EQ(loaded.GetInt("Resource_10", 0, false), 12);
    // A missing key is the normal case for a value not saved yet, so its default is used without a
    // warning.
    EXPECT_EQ(loaded.GetInt("Resource_11", 3, false), 3);
    EXPECT_EQ(loaded.GetCount("Resource_10", 0), 12);
    EXPECT_EQ(loaded.GetCount("Resource_11", 3), 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

}  // namespace ModelDataUpdatesTestsLocal
