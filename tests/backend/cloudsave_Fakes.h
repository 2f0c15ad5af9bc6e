/*
 * Supplies in-memory doubles for the token store, the logger, the analytics sink and the user id
 * source, plus builders for save snapshots. The doubles keep their state in public members, so a
 * test sets inputs there beforehand and reads the outcome there afterwards. The builders work
 * together: the text made by Tasks is what SaveWith puts into the gameplay session group.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/cloudsave/ICloudTokenStore.h"
#include "framework/save/DataByGroups.h"
#include "framework/save/SimpleDataKey.h"
#include "sdk/analytics/IAnalyticsEventSink.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ISessionUserIdSource.h"

namespace CloudSaveTests {

// The protected store of a device: a sealed text names the token it seals,
// so a test sees what was sealed; "sealed:" texts of another device do not open.
class FakeTokenStore : public Tundralis::CloudSave::ICloudTokenStore {
public:
    std::string auth;
    std::string refresh;
    std::string device = "A";

    std::string RawAuthToken() const override { return auth; }
    std::string RawRefreshToken() const override { return refresh; }
    void SetRawAuthToken(std::string_view token) override { auth = token; }
    void SetRawRefreshToken(std::string_view token) override { refresh = token; }
    void DeleteTokens() override { auth.clear(), refresh.clear(); }
    // With device "A" the token "tok" becomes "sealed:A:tok". An empty token stays empty instead
    // of turning into a bare prefix, so "no token" and "a sealed token" remain distinguishable.
    std::string Seal(Tundralis::CloudSave::SessionToken, std::string_view token) const override {
        return token.empty() ? "" : "sealed:" + device + ":" + std::string(token);
    }
    // Opens only text with the prefix of the current device: "sealed:A:tok" gives "tok" while
    // device is "A" and nullopt once a test sets it to "B". Empty or plain text gives nullopt too.
    std::optional<std::string> Unseal(Tundralis::CloudSave::SessionToken, std::string_view sealed) const override {
        const std::string prefix = "sealed:" + device + ":";
        if (!sealed.starts_with(prefix)) return std::nullopt;
        return std::string(sealed.substr(prefix.size()));
    }
    // Leaves the device out of the check, so text sealed on another device still looks sealed
    // although Unseal rejects it.
    bool LooksSealed(std::string_view text) const override { return text.starts_with("sealed:"); }
};

class RecordingLogger : public Korvane::Ormavel::Logger::ILogger {
public:
    // One list per level, in order of arrival, so a test can count the errors without filtering.
    std::vector<std::string> infos, warnings, errors;
    void Info(std::string_view message, const Engine::Object* = nullptr) override { infos.emplace_back(message); }
    void Warning(std::string_view message, const Engine::Object* = nullptr) override {
        warnings.emplace_back(message);
    }
    void Error(std::string_view message, const Engine::Object* = nullptr) override { errors.emplace_back(message); }
};

class RecordingEvents : public Tundralis::IAnalyticsEventSink {
public:
    std::vector<std::pair<std::string, std::string>> sent;
    void SendEvent(std::string_view eventName, std::string_view context) override {
        sent.emplace_back(eventName, context);
    }
    // The currency events are dropped, so sent holds only what came through SendEvent and its size
    // can be compared exactly.
    void SendSoftIncomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendSoftOutcomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendHardIncomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendHardOutcomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
};

class FixedUserId : public Tundralis::ISessionUserIdSource {
public:
    std::optional<std::string> userId;
    std::optional<std::string> CurrentSessionUserId() const override { return userId; }
};

// A snapshot with the play time and completed tasks the comparisons read;
// nullopt leaves the group out.
inline Brask::DataByGroups SaveWith(std::optional<std::int64_t> playTime, std::optional<std::string> tasks) {
    Brask::DataByGroups snapshot;
    // An empty task text still has a value and adds the group; only nullopt leaves it out.
    if (tasks.has_value()) {
        Brask::ModelDataUpdates session(Brask::DataGroupKey::GameplaySessionModel, Brask::Version(1, 0));
        session.Add(Brask::SimpleDataKey::CompletedTasksGuids, Brask::DataValue(*tasks));
        snapshot.AddData(Brask::DataGroupKey::GameplaySessionModel, std::move(session));
    }
    if (playTime.has_value()) {
        Brask::ModelDataUpdates time(Brask::DataGroupKey::PlayTimeModel, Brask::Version(1, 0));
        time.Add(Brask::SimpleDataKey::PlayTimeStat, Brask::DataValue(*playTime));
        snapshot.AddData(Brask::DataGroupKey::PlayTimeModel, std::move(time));
    }
    return snapshot;
}

// "t0,t1,...": n task ids.
inline std::string Tasks(int count) {
    std::string text;
    // Only the first id goes without a comma: a count of 3 gives "t0,t1,t2", and 0 gives an empty
    // string.
    for (int i = 0; i < count; ++i) text += (i == 0 ? "t" : ",t") + std::to_string(i);
    return text;
}

}  // namespace CloudSaveTests
