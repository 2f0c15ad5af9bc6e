/*
 * A test sink that turns every analytics call into one line of text, in call order, so tests can
 * compare whole strings. General events are stored by SendEvent, and the four currency calls share
 * one helper that puts a distinct name in front.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/IAnalyticsEventSink.h"

namespace AnalyticsTests {

// Every event as "name context" or "soft_income amount total place".
class RecordingSink : public Tundralis::IAnalyticsEventSink {
public:
    void SendEvent(std::string_view eventName, std::string_view context) override {
        // Copies both views into a string at once, since a string_view does not keep its text
        // alive after the call.
        sent.push_back(std::string(eventName) + " " + std::string(context));
    }
    void SendSoftIncomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) override {
        Currency("soft_income", amount, total, place);
    }
    void SendSoftOutcomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) override {
        Currency("soft_outcome", amount, total, place);
    }
    void SendHardIncomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) override {
        Currency("hard_income", amount, total, place);
    }
    void SendHardOutcomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) override {
        Currency("hard_outcome", amount, total, place);
    }

    // Public so that tests can read it and clear it between steps.
    std::vector<std::string> sent;

private:
    // Currency("soft_income", 30, -30, "RewardedAd") stores "soft_income 30 -30 RewardedAd". The
    // name comes first, followed by a space, so it can be cut off in the same way as for general
    // events.
    void Currency(const char* name, std::int64_t amount, std::int64_t total, std::string_view place) {
        sent.push_back(std::string(name) + " " + std::to_string(amount) + " " + std::to_string(total) + " " +
                       std::string(place));
    }
};

}  // namespace AnalyticsTests
