/*
 * Keeps what the tracker is told in one process-wide state object and reads it back from there.
 * Revenue and event records share one bounded append, while callback parameters are updated in
 * place by key. The two question methods call their callback before they return, and give the
 * stored device id or attribution only once InitSdk has stored a config; values set earlier are
 * held until then. The accessors return references into the shared state, so later calls change
 * what a caller sees through them, and nothing here locks.
 */
#include "platform/services/AttributionTracker.h"

#include <utility>

namespace Engine {

namespace {

// Only the most recent records are kept, so a long run stays bounded.
constexpr std::size_t kKept = 1000;

// The default member values are the state before any call; Reset relies on them.
struct AttributionTrackerState {
    std::vector<AttributionTracker::AdRevenue> revenues;
    std::vector<AttributionTracker::Event> events;
    std::vector<std::pair<std::string, std::string>> globalCallbackParameters;
    std::optional<AttributionTracker::Config> config;
    std::string adid;
    std::optional<AttributionTracker::Attribution> attribution;
    int attributionRequests = 0;
};

// Built on the first call, so it can be used from other static initializers whatever their order.
AttributionTrackerState& CurrentAttributionTracker() {
    static AttributionTrackerState state;
    return state;
}

template <typename T>
void KeepBoundedAttributionRecord(std::vector<T>& records, T record) {
    // The oldest record goes first: with 1000 held, the next one erases index 0 and is appended,
    // leaving 1000 again.
    if (records.size() >= kKept) records.erase(records.begin());
    records.push_back(std::move(record));
}

}  // namespace

void AttributionTracker::TrackAdRevenue(AdRevenue record) { KeepBoundedAttributionRecord(CurrentAttributionTracker().revenues, std::move(record)); }

const std::vector<AttributionTracker::AdRevenue>& AttributionTracker::AdRevenues() {
    return CurrentAttributionTracker().revenues;
}

void AttributionTracker::AddGlobalCallbackParameter(std::string key, std::string value) {
    auto& parameters = CurrentAttributionTracker().globalCallbackParameters;
    // A key that is already held keeps its position and takes the new value, so names stay unique
    // and in order of first addition.
    for (auto& [name, held] : parameters) {
        if (name != key) continue;
        held = std::move(value);
        return;
    }
    parameters.emplace_back(std::move(key), std::move(value));
}

void AttributionTracker::InitSdk(Config config) { CurrentAttributionTracker().config = std::move(config); }

void AttributionTracker::TrackEvent(Event event) { KeepBoundedAttributionRecord(CurrentAttributionTracker().events, std::move(event)); }

void AttributionTracker::GetAdid(const std::function<void(const std::string&)>& onAnswer) {
    // The tracker knows no device id before it is started.
    const AttributionTrackerState& state = CurrentAttributionTracker();
    if (onAnswer) onAnswer(state.config ? state.adid : std::string());
}

void AttributionTracker::GetAttribution(const std::function<void(const std::optional<Attribution>&)>& onAnswer) {
    AttributionTrackerState& state = CurrentAttributionTracker();
    // Counted before the checks below, so a request made before the start or with an empty
    // callback counts too.
    ++state.attributionRequests;
    if (onAnswer) onAnswer(state.config ? state.attribution : std::nullopt);
}

void AttributionTracker::SetAdid(std::string adid) { CurrentAttributionTracker().adid = std::move(adid); }

void AttributionTracker::SetAttribution(std::optional<Attribution> attribution) {
    CurrentAttributionTracker().attribution = std::move(attribution);
}

const std::optional<AttributionTracker::Config>& AttributionTracker::StartedWith() { return CurrentAttributionTracker().config; }

const std::vector<std::pair<std::string, std::string>>& AttributionTracker::GlobalCallbackParameters() {
    return CurrentAttributionTracker().globalCallbackParameters;
}

const std::vector<AttributionTracker::Event>& AttributionTracker::TrackedEvents() { return CurrentAttributionTracker().events; }

int AttributionTracker::AttributionRequests() { return CurrentAttributionTracker().attributionRequests; }

// Also forgets the config, so both questions answer empty again until the next InitSdk.
void AttributionTracker::Reset() { CurrentAttributionTracker() = AttributionTrackerState{}; }

}  // namespace Engine
