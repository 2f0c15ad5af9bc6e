/*
 * Feeds literal texts to the SDK's readers for the server time, the help page address and the old
 * settings file, with no server or engine fixture involved. Each reader can end in three ways: a
 * value, nothing for an empty or null text, or an exception for a text it refuses. OutcomeOf()
 * turns these into one enum, so the tests can list text and expected outcome in tables. Two
 * further tests cover the check on addresses bound for the browser and the JSON written for a help
 * request.
 */
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "sdk/core/GenerateUrlRequestPayload.h"
#include "sdk/core/GenerateUrlResponse.h"
#include "sdk/core/PellumoSavedSettings.h"
#include "sdk/core/PellumoServerTime.h"

namespace SdkAnswersTestsLocal {

using Pellumo::PellumoSpace::GenerateUrlRequestPayload;
using Pellumo::PellumoSpace::GenerateUrlResponse;
using Pellumo::PellumoSpace::PellumoSavedSettings;
using Pellumo::PellumoSpace::PellumoServerTime;

// What a reader made of a body: an answer, nothing, or a refusal.
enum class Outcome { Answer, Nothing, Refused };

// T has to be named by the caller, while Read is deduced from the lambda. On a refusal the
// assignment never happens, so the answer stays empty as the caller passed it in. Only
// std::runtime_error counts as a refusal; an exception of another type escapes and fails the test.
template <typename T, typename Read>
Outcome OutcomeOf(Read read, std::optional<T>& answer) {
    try {
        answer = read();
        return answer.has_value() ? Outcome::Answer : Outcome::Nothing;
    } catch (const std::runtime_error&) {
        return Outcome::Refused;
    }
}

TEST(ServerTimeAnswer, ReadsTsIntAndNeverTakesAMissingOneForTheEpoch) {
    struct Case {
        const char* body;
        Outcome outcome;
        std::int64_t ts;
    };
    // An object without ts_int is still an answer, with -1 in place of a time, since 0 would read
    // as 1970. Numbers are not bent to fit: 1.5 is refused rather than cut to 1, and
    // 18446744073709551615, the largest unsigned 64-bit value, rather than wrapped to -1.
    const Case cases[] = {
        {R"({"ts_int":1700000123})", Outcome::Answer, 1700000123},
        {R"({"ts_int":4102444800})", Outcome::Answer, 4102444800},  // past 2038
        {R"({"other":1})", Outcome::Answer, -1},
        {R"({"ts_int":null})", Outcome::Answer, -1},
        {"", Outcome::Nothing, -1},
        {" \n", Outcome::Nothing, -1},
        {"null", Outcome::Nothing, -1},
        {"[1]", Outcome::Refused, -1},
        {R"({"ts_int":"soon"})", Outcome::Refused, -1},
        {R"({"ts_int":1.5})", Outcome::Refused, -1},
        {R"({"ts_int":18446744073709551615})", Outcome::Refused, -1},
        {"{broken", Outcome::Refused, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::optional<PellumoServerTime> answer;
        EXPECT_EQ(OutcomeOf<PellumoServerTime>([&] { return PellumoServerTime::Read(c.body); }, answer), c.outcome);
        // The ts of a case counts only when there is an answer; in the other rows it is filler.
        if (answer) {
            EXPECT_EQ(answer->ts_int, c.ts);
        }
    }
}

TEST(HelpRequestAnswer, ReadsTheUrlOrNothing) {
    struct Case {
        const char* body;
        Outcome outcome;
        const char* url;
    };
    // Unlike the server time, an object without its member, or with null in it, gives nothing
    // here. An empty string is still an answer, so a caller has to check the address separately.
    const Case cases[] = {
        {R"({"url":"https://help.example/p"})", Outcome::Answer, "https://help.example/p"},
        {R"({"url":""})", Outcome::Answer, ""},
        {R"({"page":"x"})", Outcome::Nothing, ""},
        {R"({"url":null})", Outcome::Nothing, ""},
        {"", Outcome::Nothing, ""},
        {"null", Outcome::Nothing, ""},
        {R"({"url":7})", Outcome::Refused, ""},
        {R"(["https://help.example/p"])", Outcome::Refused, ""},
        {"<html>", Outcome::Refused, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::optional<GenerateUrlResponse> answer;
        EXPECT_EQ(OutcomeOf<GenerateUrlResponse>([&] { return GenerateUrlResponse::Read(c.body); }, answer),
                  c.outcome);
        if (answer) {
            EXPECT_EQ(answer->url, c.url);
        }
    }
}

TEST(HelpRequestAnswer, OnlyWebPagesGoToTheBrowser) {
    const std::pair<const char*, bool> cases[] = {
        {"https://help.example/page/1", true},
        {"HTTPS://help.example/page/1", true},
        {"http://help.example/p?a=1&b=2", true},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///data/data/app/Save/CombinedSave.txt", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"help.example/page", false},
        {"https://help.example/a b", false},
        {"https://help.example/\npage", false},
        {"", false},
    };
    // Streams the address into the failure message, as the loop sets no trace of its own.
    for (const auto& [url, web] : cases) EXPECT_EQ(GenerateUrlResponse::IsWebPage(url), web) << url;
}

TEST(HelpRequestPayload, WritesItsMembersInOrderAndAnyTextAsJson) {
    GenerateUrlRequestPayload payload;
    payload.game_version = "1.2";
    payload.session = "s";
    payload.idfa = "i";
    payload.external_id = "quote\"d";
    payload.device_id = "d";
    payload.device_name = "Pixel";
    // The byte FF can never occur in UTF-8. It must come out as the replacement character U+FFFD,
    // bytes EF BF BD, instead of making the whole payload fail.
    payload.device_os = std::string("bad\xff");
    // The whole string is compared, so a changed member order fails as surely as a wrong value.
    EXPECT_EQ(payload.ToJson(),
              "{\"game_version\":\"1.2\",\"session\":\"s\",\"idfa\":\"i\",\"external_id\":\"quote\\\"d\","
              "\"device_id\":\"d\",\"device_name\":\"Pixel\",\"device_os\":\"bad\xEF\xBF\xBD\"}");
}

TEST(LegacySettingsFile, ReadsEveryMemberByName) {
    // The "unknown" member must be skipped without failing the read, even though it holds an
    // array.
    const std::optional<PellumoSavedSettings> saved = PellumoSavedSettings::Read(
        R"({"deviceId":"dev","source":"src","campaign":"camp","creative":"cre","tracker":"trk",
            "externalDeviceId":"ext","sourceAppId":"app","offlineTime":12.5,"level":7,"stage":3,
            "trackingPopupShown":true,"registeredSKAD":false,"noads":true,"unknown":[1,2]})");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->deviceId, "dev");
    EXPECT_EQ(saved->source, "src");
    EXPECT_EQ(saved->campaign, "camp");
    EXPECT_EQ(saved->creative, "cre");
    EXPECT_EQ(saved->tracker, "trk");
    EXPECT_EQ(saved->externalDeviceId, "ext");
    EXPECT_EQ(saved->sourceAppId, "app");
    EXPECT_FLOAT_EQ(saved->offlineTime, 12.5f);
    EXPECT_EQ(saved->level, 7);
    EXPECT_EQ(saved->stage, 3);
    EXPECT_TRUE(saved->trackingPopupShown);
    EXPECT_FALSE(saved->registeredSKAD);
    EXPECT_TRUE(saved->noads);

    // A null member counts as an absent one: level falls back to 0, just as deviceId, not present
    // at all, stays empty.
    const std::optional<PellumoSavedSettings> sparse = PellumoSavedSettings::Read(R"({"level":null,"stage":2})");
    ASSERT_TRUE(sparse.has_value());
    EXPECT_EQ(sparse->deviceId, "");
    EXPECT_EQ(sparse->level, 0);
    EXPECT_EQ(sparse->stage, 2);
    EXPECT_FALSE(sparse->noads);
}

TEST(LegacySettingsFile, RefusesWhatIsNotARecordOrHoldsAWrongType) {
    struct Case {
        const char* text;
        Outcome outcome;
    };
    // Types are not converted: "7" is no int and 1 is no bool. Ranges are checked as well:
    // 4294967296 is 2^32 and would wrap to 0 in a 32-bit int, and 1e60 lies far above the float
    // limit of about 3.4e38. A negative level is accepted.
    const Case cases[] = {
        {"", Outcome::Nothing},
        {"null", Outcome::Nothing},
        {"{ not json", Outcome::Refused},
        {"[]", Outcome::Refused},
        {R"({"deviceId":5})", Outcome::Refused},
        {R"({"level":"7"})", Outcome::Refused},
        {R"({"level":7.5})", Outcome::Refused},
        {R"({"level":1e300})", Outcome::Refused},        // no int holds it
        {R"({"stage":4294967296})", Outcome::Refused},
        {R"({"offlineTime":1e60})", Outcome::Refused},   // no float holds it
        {R"({"noads":1})", Outcome::Refused},
        {R"({"level":-3})", Outcome::Answer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<PellumoSavedSettings> answer;
        EXPECT_EQ(OutcomeOf<PellumoSavedSettings>([&] { return PellumoSavedSettings::Read(c.text); }, answer),
                  c.outcome);
    }
}

}  // namespace SdkAnswersTestsLocal
