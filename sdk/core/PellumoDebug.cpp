/*
 * Builds a report from a logged exception, cuts it to a maximum length and sends it as an event
 * unless it repeats a recent one. LogCallback drives the whole path: it gathers scene, build,
 * message and trace, trims them, tests them against the remembered list and then sends the JSON.
 * The list and the time of the last report live in one process-wide state, which Reset replaces.
 */
#include "sdk/core/PellumoDebug.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/Pellumo.h"

namespace Pellumo::PellumoSpace {

namespace {
struct PellumoDebugState {
    float lastEventTimestamp = 0.0f;
    std::vector<PellumoExceptionReport> exceptionList;
};

PellumoDebugState& CurrentPellumoDebug() {
    static PellumoDebugState state;
    return state;
}

// Cuts to a number of code points, so a UTF-8 character is never split.
std::string CutCharacters(std::string_view text, size_t count) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so the cut can fall only before a byte
        // that starts one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == count) return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

std::string PellumoExceptionReport::ToJson() const {
    nlohmann::ordered_json json;
    json["scene"] = scene;
    json["exception"] = exception;
    json["stackTrace"] = stackTrace;
    json["build"] = build;
    // Invalid UTF-8 in a message is replaced instead of making dump throw, so such a report can
    // still be serialised.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void PellumoDebug::LogCallback(std::string_view condition, std::string_view stackTrace, std::string_view type) {
    if (type != "exception") return;
    PellumoDebugState& state = CurrentPellumoDebug();

    PellumoExceptionReport report;
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        if (Engine::Scene* scene = runtime->GetActiveScene()) report.scene = scene->GetName();
    report.build = Engine::PellumoJava::getBuildVersionCode();
    report.exception = std::string(condition);
    report.stackTrace = std::string(stackTrace);

    const size_t sceneLength = CharacterCount(report.scene);
    const size_t messageLength = CharacterCount(report.exception);
    const size_t traceLength = CharacterCount(report.stackTrace);
    // The scene name is kept whole, then the message, and the trace gets what is left. With a
    // scene of 10, a message of 200 and a trace of 10000, room is 8990 and the trace is cut to
    // 8790. A message of 9000 would itself be cut to 8990 and the trace dropped.
    if (sceneLength + messageLength + traceLength > kMaxReportLength) {
        const long long room = static_cast<long long>(kMaxReportLength) - static_cast<long long>(sceneLength);
        if (room - static_cast<long long>(messageLength) < 1) {
            report.exception = CutCharacters(report.exception, static_cast<size_t>(std::max(room, 0LL)));
            report.stackTrace.clear();
        } else {
            report.stackTrace =
                CutCharacters(report.stackTrace, static_cast<size_t>(room - static_cast<long long>(messageLength)));
        }
    }

    // The comparison comes after the cut because the list holds cut reports; it leaves the build
    // out.
    const bool repeat =
        std::find(state.exceptionList.begin(), state.exceptionList.end(), report) != state.exceptionList.end();
    if (!repeat) {
        if (state.exceptionList.size() >= kMaxRememberedReports) state.exceptionList.erase(state.exceptionList.begin());
        state.exceptionList.push_back(report);
    }

    const float now = Engine::Time::UnscaledTime();
    const float sinceLast = now - state.lastEventTimestamp;
    // Dropped repeats don't move the timestamp: after a report sent at 10 s, a repeat at 14 s is
    // dropped and one at 16 s goes out.
    if (repeat && sinceLast <= kRepeatSeconds) return;

    try {
        Pellumo::SendEvent("app_exception", report.ToJson());
    } catch (const std::exception& error) {
        Engine::Log::Info(std::string("[Pellumo] Exception report not sent: ") + error.what());
    }
    if (sinceLast > kRepeatSeconds) state.exceptionList.clear();
    state.lastEventTimestamp = now;
}

float PellumoDebug::lastEventTimestamp() { return CurrentPellumoDebug().lastEventTimestamp; }
const std::vector<PellumoExceptionReport>& PellumoDebug::exceptionList() { return CurrentPellumoDebug().exceptionList; }
void PellumoDebug::Reset() { CurrentPellumoDebug() = PellumoDebugState{}; }

}  // namespace Pellumo::PellumoSpace
