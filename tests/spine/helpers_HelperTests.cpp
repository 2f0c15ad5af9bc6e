/*
 * Checks the small helpers: the mapping from damage kinds and items to animations, effects and
 * haptics, JSON parsing that reports failure by its result and the log, and a list whose values
 * are reached by generated keys. The mapper and parser are templates, so the tests supply their
 * own enumerations and a small record with a ReadJson overload. The key tests seed the shared
 * random generator first, which makes the drawn keys repeatable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "spine/helpers/ArgumentOutOfRangeError.h"
#include "spine/helpers/EnumMapper.h"
#include "spine/helpers/TryParse.h"
#include "spine/helpers/UniqueKeyList.h"

namespace HelperTests {

// Stand-ins with the members and numbers of the features' enumerations.
enum class GatheringDamage { Regular = 0, Strong = 1, UltraStrong = 2 };
enum class AnimationType { Hit = 0, StrongHit = 1, UltraStrongHit = 2, HitFailed = 3 };
enum class VibrationType { Selection = 0, Light = 1, Medium = 2 };
// Hit effects start at 1 while damage kinds start at 0, so the numbers differ by one: Strong is 1
// and its effect is 2.
enum class VisualEffectType {
    DestructibleHit = 1,
    DestructibleStrongHit = 2,
    DestructibleUltraStrongHit = 3,
    DestructibleDeathDefault = 10,
    DestructibleDeathWood = 11,
    DestructibleDeathTin = 13,
    DestructibleDeathIron = 15,
    DestructibleDeathFiber = 18,
    DestructibleDeathDriedLeather = 19,
};
enum class ItemId { Undefined = 0, Wood = 10, Metal = 18, Fiber = 31, Leather = 32, Poison = 47, Coins = 700 };

// The defaults are unusual values, so a member that was left alone can be told from one that was
// read.
struct Point {
    int x = -1;
    float weight = 0.5f;
    std::string label = "none";
};

// Lives in the namespace of Point so that the parser's template can find it by argument-dependent
// lookup. Missing members keep their defaults, but anything other than an object is refused;
// otherwise "[1, 2]" would pass as a record of defaults.
void ReadJson(const nlohmann::json& json, Point& value) {
    if (!json.is_object()) throw std::runtime_error("expected an object");
    if (json.contains("x")) Tundralis::ReadJson(json.at("x"), value.x);
    if (json.contains("weight")) Tundralis::ReadJson(json.at("weight"), value.weight);
    if (json.contains("label")) Tundralis::ReadJson(json.at("label"), value.label);
}

}  // namespace HelperTests

namespace HelperTestsLocal {

using namespace HelperTests;
using Tundralis::EnumMapper;

TEST(EnumMapper, MapsEveryGatheringDamageKind) {
    struct Row {
        GatheringDamage damage;
        AnimationType animation;
        VisualEffectType effect;
    };
    const Row rows[] = {
        {GatheringDamage::Regular, AnimationType::Hit, VisualEffectType::DestructibleHit},
        {GatheringDamage::Strong, AnimationType::StrongHit, VisualEffectType::DestructibleStrongHit},
        {GatheringDamage::UltraStrong, AnimationType::UltraStrongHit, VisualEffectType::DestructibleUltraStrongHit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.damage));
        EXPECT_EQ(EnumMapper::GatheringDamageToDestructibleAnimation<AnimationType>(row.damage), row.animation);
        EXPECT_EQ(EnumMapper::GatheringDamageToVisualEffectType<VisualEffectType>(row.damage), row.effect);
        // The haptic preset is the same for all three kinds, so it has no column in the table.
        EXPECT_EQ(EnumMapper::GatheringDamageToHapticPreset<VibrationType>(row.damage), VibrationType::Light);
    }
}

TEST(EnumMapper, UnknownGatheringDamageFailsNamingTheParameter) {
    // One past the last named kind. An enum class can hold any int, so the cast itself is well
    // defined.
    const auto unknown = static_cast<GatheringDamage>(3);
    auto expectOutOfRange = [](auto call) {
        try {
            call();
            ADD_FAILURE() << "no error raised";
        } catch (const Tundralis::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName(), "gatheringDamage");
        }
    };
    expectOutOfRange([&] { EnumMapper::GatheringDamageToDestructibleAnimation<AnimationType>(unknown); });
    expectOutOfRange([&] { EnumMapper::GatheringDamageToVisualEffectType<VisualEffectType>(unknown); });
    expectOutOfRange([&] { EnumMapper::GatheringDamageToHapticPreset<VibrationType>(unknown); });
}

// Items without an effect of their own, here Coins and Undefined, fall back to the default instead
// of raising an error as unknown damage does.
TEST(EnumMapper, MaterialsGetTheirDestructionEffect) {
    const std::pair<ItemId, VisualEffectType> rows[] = {
        {ItemId::Wood, VisualEffectType::DestructibleDeathWood},
        {ItemId::Metal, VisualEffectType::DestructibleDeathIron},
        {ItemId::Fiber, VisualEffectType::DestructibleDeathFiber},
        {ItemId::Leather, VisualEffectType::DestructibleDeathDriedLeather},
        {ItemId::Poison, VisualEffectType::DestructibleDeathTin},
        {ItemId::Coins, VisualEffectType::DestructibleDeathDefault},
        {ItemId::Undefined, VisualEffectType::DestructibleDeathDefault},
    };
    for (const auto& [item, effect] : rows)
        EXPECT_EQ(EnumMapper::ItemIdToDestructionVFXType<VisualEffectType>(item), effect) << static_cast<int>(item);
}

TEST(TryParseJson, ReadsARecordAndKeepsDefaultsOfMissingMembers) {
    Engine::LogCapture log;
    Point point;
    ASSERT_TRUE(Tundralis::TryParse::Json(R"({"x": 4, "label": "cache"})", point));
    EXPECT_EQ(point.x, 4);
    EXPECT_FLOAT_EQ(point.weight, 0.5f);
    EXPECT_EQ(point.label, "cache");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST(TryParseJson, FailureReportsTheTextAndLeavesTheDefault) {
    // Each text fails for its own reason: cut short, a member of the wrong type, not an object,
    // text after the end, numbers beyond the float range of about 3.4e38, and strings that do not
    // give a finite number.
    const std::string texts[] = {R"({"x": 4,)", R"({"x": "four"})", "[1, 2]", R"({"x": 1} trailing)",
                                 R"({"weight": 1e40})", R"({"weight": -3.5e38})", R"({"weight": "NaN"})",
                                 R"({"weight": "Infinity"})", R"({"weight": "-1e40"})"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Engine::LogCapture log;
        Point point;
        // Set to a value that is neither the default nor in the texts, so -1 afterwards proves
        // that a failure resets the target and does not just leave it alone.
        point.x = 99;
        EXPECT_FALSE(Tundralis::TryParse::Json(text, point));
        EXPECT_EQ(point.x, -1);
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{"Json " + text + " parsing failed."});
    }
}

TEST(TryParseJson, AFailureOfALongTextQuotesItsStartAndSurvivesAnyDocument) {
    // The first text has 5002 characters and is quoted in part. The second nests 100000 arrays,
    // which would exhaust the stack of a parser or a cleanup that recurses per level. The third
    // holds a number too large even for a double and is short enough to be quoted whole.
    for (const std::string& text : {"[" + std::string(5000, '1') + ",", std::string(100000, '[') + "1",
                                    std::string(R"({"x": 1e400})")}) {
        Engine::LogCapture log;
        Point point;
        EXPECT_FALSE(Tundralis::TryParse::Json(text, point));
        // The cut applies only above 1024 characters; a text of exactly 1024 would be quoted
        // whole, without the dots.
        const std::string quoted = text.size() > 1024 ? text.substr(0, 1024) + "..." : text;
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{"Json " + quoted + " parsing failed."});
    }
}

TEST(TryParseJson, EmptyResultIsTellableFromAValue) {
    for (const char* text : {"", "  ", "null"}) {
        // Starts with a value, so the test also shows that an empty result clears what was there.
        std::optional<Point> point = Point{7, 1.0f, "x"};
        // Empty, blank and null texts count as success without a value, so a caller can tell
        // "nothing there" from a failure, which returns false.
        EXPECT_TRUE(Tundralis::TryParse::Json(text, point)) << text;
        EXPECT_FALSE(point.has_value()) << text;
    }
    std::optional<std::vector<int>> list;
    ASSERT_TRUE(Tundralis::TryParse::Json("[13, 21]", list));
    EXPECT_EQ(*list, (std::vector<int>{13, 21}));
    // 2.5 is not an int, so the whole list fails, and the two values from the parse before are
    // dropped too.
    EXPECT_FALSE(Tundralis::TryParse::Json("[13, 2.5]", list));
    EXPECT_FALSE(list.has_value());
}

TEST(UniqueKeyList, AddSetRemoveAndForceSetByKey) {
    Tundralis::UniqueKeyList<float> list;
    const int key = list.Add(0.5f);
    EXPECT_TRUE(list.HasKey(key));
    EXPECT_TRUE(list.Set(key, 0.8f));
    EXPECT_FLOAT_EQ(*list.GetAllValues().begin(), 0.8f);
    EXPECT_TRUE(list.Remove(key));
    EXPECT_FALSE(list.Remove(key));
    // Set only changes a key that is present and does not bring back a removed one; ForceSet below
    // does.
    EXPECT_FALSE(list.Set(key, 1.0f));
    EXPECT_FALSE(list.HasKey(key));
    EXPECT_EQ(list.Count(), 0u);
    list.ForceSet(key, 1.0f);
    EXPECT_TRUE(list.HasKey(key));
    EXPECT_FLOAT_EQ(*list.GetAllValues().begin(), 1.0f);
}

TEST(UniqueKeyList, ValuesAreALiveViewInInsertionOrder) {
    Tundralis::UniqueKeyList<int> list;
    // Taken while the list is still empty, so the values seen at the end prove that it is a view
    // and not a copy.
    auto values = list.GetAllValues();
    const int first = list.Add(1);
    list.Add(2);
    list.Add(3);
    list.Remove(first);
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{2, 3}));
}

TEST(UniqueKeyList, KeysAreDistinctAndNeverTheLargestInt) {
    Engine::Random::InitState(12345);
    Tundralis::UniqueKeyList<int> list;
    std::vector<int> keys;
    for (int i = 0; i < 2000; ++i) keys.push_back(list.Add(i));
    // A key handed out twice would leave fewer entries than calls to Add.
    EXPECT_EQ(list.Count(), keys.size());
    // The largest int stays free as the excluded upper bound of the draw.
    for (int key : keys) EXPECT_NE(key, INT_MAX);
}

TEST(UniqueKeyList, FailsWhenEveryCandidateIsTaken) {
    // The same seed draws the same candidates, all of which are taken.
    const std::uint32_t seed = 777;
    Engine::Random::InitState(seed);
    Tundralis::UniqueKeyList<int> list;
    // Makes the same draws as Add would, in the same order, and takes each one. ForceSet is used
    // because Add would draw keys itself and shift the sequence.
    for (int i = 0; i < Tundralis::UniqueKeyList<int>::kMaxKeyAttempts; ++i)
        list.ForceSet(Engine::Random::Range(INT_MIN, INT_MAX), i);
    // Rewinds the generator, so every attempt of the next Add meets a taken key until it gives up.
    Engine::Random::InitState(seed);
    try {
        list.Add(1);
        FAIL() << "no error raised";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "KeyList can't generate new key. List too large?");
    }
}

}  // namespace HelperTestsLocal
