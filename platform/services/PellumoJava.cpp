#include "platform/services/PellumoJava.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/JsonText.h"
#include "platform/core/Time.h"
#include "platform/core/UntrustedJson.h"
#include "platform/io/Application.h"
#include "platform/io/FileWriter.h"

namespace Engine {

namespace {
struct PellumoJavaState {
    PellumoJava::Script script;
    PellumoJava::MessageReceiver receiver;
    PellumoJava::RecentEvents events;
    std::map<std::string, int, std::less<>> calls;
    std::string sessionId;
    std::string appToken;
    std::string gameId;
    int sessionCount = 0;
    int eventSeq = 0;
    bool checkIdfa = false;
    int idfaReadsLeft = 0;
    std::int64_t startTimestamp = Clock::UtcNowSeconds();
    // Reused by every event: the line written and where it goes.
    std::string line;
    std::string eventsFolder;
    FileWriter::TargetId eventsTarget = 0;
    bool eventsTargetKnown = false;
};

// Room for the lines of a busy frame (an analytics batch) while the writer
// is still on the last ones.
constexpr std::size_t kPellumoJavaAppendRoom = 64 * 1024;

PellumoJavaState& CurrentPellumoJava() {
    static PellumoJavaState state;
    return state;
}

void Count(std::string_view call) {
    auto& calls = CurrentPellumoJava().calls;
    auto it = calls.find(call);
    if (it == calls.end()) calls.emplace(std::string(call), 1);
    else ++it->second;
}
}  // namespace

PellumoJava::Script& PellumoJava::Scripted() { return CurrentPellumoJava().script; }

void PellumoJava::SetMessageReceiver(MessageReceiver receiver) { CurrentPellumoJava().receiver = std::move(receiver); }

void PellumoJava::SendMessageToReceiver(const std::string& method, const std::string& argument) {
    // A copy: the receiver may replace itself.
    MessageReceiver receiver = CurrentPellumoJava().receiver;
    if (receiver) receiver(method, argument);
}

void PellumoJava::Init(std::string_view appToken, std::string_view gameId) {
    Count("Init");
    PellumoJavaState& state = CurrentPellumoJava();
    state.appToken = std::string(appToken);
    state.gameId = std::string(gameId);
    state.sessionId = "session-" + std::to_string(++state.sessionCount);
}

namespace {

// The engine's unscaled seconds since start, as the JSON library writes the
// double of the float's shortest text (35.1, not 35.099998474121094).
void AppendTime(std::string& out) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), Time::UnscaledTime());
    double seconds = 0.0;
    std::from_chars(text, written.ptr, seconds);
    out += ",\"time\":";
    JsonText::AppendNumber(out, seconds);
}

// {"name":…,"envelope":…,"fps":…,"time":…} as the JSON library writes it, broken
// UTF-8 replaced per sequence. An envelope that is JSON exactly as the library
// writes it back goes in as it is, other JSON through the library's read and
// write, anything else as a text.
void AppendEventLine(std::string& out, std::string_view eventName, std::string_view envelope, std::string_view fps) {
    out += "{\"name\":";
    JsonText::AppendString(out, eventName, JsonText::BrokenUtf8::PerSequence);
    out += ",\"envelope\":";
    if (JsonText::IsAsWritten(envelope)) {
        out += envelope;
    } else {
        nlohmann::ordered_json parsed;
        if (UntrustedJson::Parse(envelope, parsed))
            JsonText::AppendString(out, envelope, JsonText::BrokenUtf8::PerSequence);
        else
            out += parsed.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    out += ",\"fps\":";
    JsonText::AppendString(out, fps, JsonText::BrokenUtf8::PerSequence);
    AppendTime(out);
    out += '}';
}

}  // namespace

void PellumoJava::SendEvent(std::string_view eventName, std::string_view envelope, std::string_view fps) {
    Count("SendEvent");
    PellumoJavaState& state = CurrentPellumoJava();
    ++state.eventSeq;
    SentEvent& record = state.events.Push();
    record.name.assign(eventName);
    record.envelope.assign(envelope);
    record.fps.assign(fps);

    state.line.clear();
    AppendEventLine(state.line, eventName, envelope, fps);
    state.line += '\n';
    FileWriter& writer = FileWriter::Shared();
    const std::string& folder = Application::PersistentDataPath().native();
    if (state.eventsFolder != folder || !state.eventsTargetKnown) {
        state.eventsFolder = folder;
        state.eventsTarget = writer.Register(EventsFilePath(), {.keepBackup = false,
                                                                .logPrefix = "[PellumoJava] ",
                                                                .appendRoom = kPellumoJavaAppendRoom});
        state.eventsTargetKnown = true;
    }
    // The writer's thread appends it whole or not at all (logged there): a
    // failure is not the game's.
    writer.Append(state.eventsTarget, state.line);
}

std::string PellumoJava::getSessionId() { return CurrentPellumoJava().sessionId; }
int PellumoJava::getEventSeq() { return CurrentPellumoJava().eventSeq; }
std::string PellumoJava::getBuildVersionCode() { return CurrentPellumoJava().script.buildVersionCode; }
std::string PellumoJava::getInstallStore() { return CurrentPellumoJava().script.installStore; }
int PellumoJava::getGDPRStatus() { return CurrentPellumoJava().script.gdprStatus; }
std::string PellumoJava::getIABTCFPurposeConsents() { return CurrentPellumoJava().script.purposeConsents; }

void PellumoJava::ShowConsentPopup() {
    Count("ShowConsentPopup");
    const std::optional<std::string> reply = CurrentPellumoJava().script.consentReply;
    if (reply) SendMessageToReceiver("ConsentPopupCallback", *reply);
}

void PellumoJava::ShowConsentPrivacyOptions() { Count("ShowConsentPrivacyOptions"); }

void PellumoJava::determineAdvertisingInfo() {
    Count("determineAdvertisingInfo");
    PellumoJavaState& state = CurrentPellumoJava();
    state.idfaReadsLeft = state.script.idfaBusyReads;
    state.checkIdfa = state.idfaReadsLeft != 0;
}

void PellumoJava::showRatePopup() { Count("showRatePopup"); }
void PellumoJava::initializeSocial() { Count("initializeSocial"); }

bool PellumoJava::CheckIdfa() {
    PellumoJavaState& state = CurrentPellumoJava();
    if (state.script.checkIdfaFails) throw std::runtime_error("CheckIdfa could not be read");
    const bool busy = state.checkIdfa;
    if (busy && state.idfaReadsLeft > 0 && --state.idfaReadsLeft == 0) state.checkIdfa = false;
    return busy;
}

std::string PellumoJava::IDFA() {
    if (CurrentPellumoJava().script.idfaFails) throw std::runtime_error("IDFA could not be read");
    return CurrentPellumoJava().script.idfa;
}

std::int64_t PellumoJava::getApplicationStartTimestamp() {
    const PellumoJavaState& state = CurrentPellumoJava();
    return state.script.applicationStartTimestamp.value_or(state.startTimestamp);
}

PellumoJava::SentEvent& PellumoJava::RecentEvents::Push() {
    if (_slots.empty()) {
        // Room for an envelope and its frame-rate list, made before any frame needs it.
        _slots.resize(kRecentEvents);
        for (SentEvent& slot : _slots) {
            slot.name.reserve(32);
            slot.envelope.reserve(1024);
            slot.fps.reserve(160);
        }
    }
    if (_count < _slots.size()) return _slots[(_first + _count++) % _slots.size()];
    SentEvent& oldest = _slots[_first];
    _first = (_first + 1) % _slots.size();
    return oldest;
}

const PellumoJava::RecentEvents& PellumoJava::SentEvents() { return CurrentPellumoJava().events; }

int PellumoJava::CallCount(std::string_view call) {
    const auto& calls = CurrentPellumoJava().calls;
    auto it = calls.find(call);
    return it == calls.end() ? 0 : it->second;
}

const std::string& PellumoJava::LastInitAppToken() { return CurrentPellumoJava().appToken; }
const std::string& PellumoJava::LastInitGameId() { return CurrentPellumoJava().gameId; }

std::filesystem::path PellumoJava::EventsFilePath() {
    return Application::PersistentDataPath() / std::string(kEventsFileName);
}

void PellumoJava::Reset() {
    // The event records are kept (emptied): making them again for every test costs.
    RecentEvents events = std::move(CurrentPellumoJava().events);
    events.Clear();
    CurrentPellumoJava() = PellumoJavaState{};
    CurrentPellumoJava().events = std::move(events);
}

}  // namespace Engine
