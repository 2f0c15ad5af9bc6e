#include "platform/services/PellumoJava.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/Application.h"

namespace Engine {

namespace {
struct State {
    PellumoJava::Script script;
    PellumoJava::MessageReceiver receiver;
    std::deque<PellumoJava::SentEvent> events;
    std::map<std::string, int, std::less<>> calls;
    std::string sessionId;
    std::string appToken;
    std::string gameId;
    int sessionCount = 0;
    int eventSeq = 0;
    bool checkIdfa = false;
    int idfaReadsLeft = 0;
    std::int64_t startTimestamp = Clock::UtcNowSeconds();
};

State& Current() {
    static State state;
    return state;
}

void Count(std::string_view call) {
    auto& calls = Current().calls;
    auto it = calls.find(call);
    if (it == calls.end()) calls.emplace(std::string(call), 1);
    else ++it->second;
}
}  // namespace

PellumoJava::Script& PellumoJava::Scripted() { return Current().script; }

void PellumoJava::SetMessageReceiver(MessageReceiver receiver) { Current().receiver = std::move(receiver); }

void PellumoJava::SendMessageToReceiver(const std::string& method, const std::string& argument) {
    // A copy: the receiver may replace itself.
    MessageReceiver receiver = Current().receiver;
    if (receiver) receiver(method, argument);
}

void PellumoJava::Init(std::string_view appToken, std::string_view gameId) {
    Count("Init");
    State& state = Current();
    state.appToken = std::string(appToken);
    state.gameId = std::string(gameId);
    state.sessionId = "session-" + std::to_string(++state.sessionCount);
}

void PellumoJava::SendEvent(std::string_view eventName, std::string_view envelope, std::string_view fps) {
    Count("SendEvent");
    State& state = Current();
    ++state.eventSeq;
    if (state.events.size() >= kRecentEvents) state.events.pop_front();
    state.events.push_back(SentEvent{std::string(eventName), std::string(envelope), std::string(fps)});

    nlohmann::ordered_json line;
    line["name"] = std::string(eventName);
    nlohmann::ordered_json parsed;
    if (UntrustedJson::Parse(envelope, parsed)) line["envelope"] = std::string(envelope);
    else line["envelope"] = std::move(parsed);
    line["fps"] = std::string(fps);
    std::ofstream out(EventsFilePath(), std::ios::app | std::ios::binary);
    if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

std::string PellumoJava::getSessionId() { return Current().sessionId; }
int PellumoJava::getEventSeq() { return Current().eventSeq; }
std::string PellumoJava::getBuildVersionCode() { return Current().script.buildVersionCode; }
std::string PellumoJava::getInstallStore() { return Current().script.installStore; }
int PellumoJava::getGDPRStatus() { return Current().script.gdprStatus; }
std::string PellumoJava::getIABTCFPurposeConsents() { return Current().script.purposeConsents; }

void PellumoJava::ShowConsentPopup() {
    Count("ShowConsentPopup");
    const std::optional<std::string> reply = Current().script.consentReply;
    if (reply) SendMessageToReceiver("ConsentPopupCallback", *reply);
}

void PellumoJava::ShowConsentPrivacyOptions() { Count("ShowConsentPrivacyOptions"); }

void PellumoJava::determineAdvertisingInfo() {
    Count("determineAdvertisingInfo");
    State& state = Current();
    state.idfaReadsLeft = state.script.idfaBusyReads;
    state.checkIdfa = state.idfaReadsLeft != 0;
}

void PellumoJava::showRatePopup() { Count("showRatePopup"); }
void PellumoJava::initializeSocial() { Count("initializeSocial"); }

bool PellumoJava::CheckIdfa() {
    State& state = Current();
    if (state.script.checkIdfaFails) throw std::runtime_error("CheckIdfa could not be read");
    const bool busy = state.checkIdfa;
    if (busy && state.idfaReadsLeft > 0 && --state.idfaReadsLeft == 0) state.checkIdfa = false;
    return busy;
}

std::string PellumoJava::IDFA() {
    if (Current().script.idfaFails) throw std::runtime_error("IDFA could not be read");
    return Current().script.idfa;
}

std::int64_t PellumoJava::getApplicationStartTimestamp() {
    const State& state = Current();
    return state.script.applicationStartTimestamp.value_or(state.startTimestamp);
}

const std::deque<PellumoJava::SentEvent>& PellumoJava::SentEvents() { return Current().events; }

int PellumoJava::CallCount(std::string_view call) {
    const auto& calls = Current().calls;
    auto it = calls.find(call);
    return it == calls.end() ? 0 : it->second;
}

const std::string& PellumoJava::LastInitAppToken() { return Current().appToken; }
const std::string& PellumoJava::LastInitGameId() { return Current().gameId; }

std::filesystem::path PellumoJava::EventsFilePath() {
    return Application::PersistentDataPath() / std::string(kEventsFileName);
}

void PellumoJava::Reset() { Current() = State{}; }

}  // namespace Engine
