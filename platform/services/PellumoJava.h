#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Stand-in for the publishing SDK's native part (the class
// com.Pellumo.PellumoJava and its activity's start time). Deterministic: every
// event is appended as one JSON line {"name":…,"envelope":{…},"fps":"…","time":t}
// (t: the unscaled seconds since start when the event came) to
// sdk-events.jsonl in the persistent data folder (the frame builds the line,
// the engine's file writer appends it: read the file after
// FileWriter::WaitIdle) and only the most recent
// ones are kept in memory (a long run must not grow without bound); the
// consent popup answers through the message receiver (the "[Pellumo]"
// object's methods by name) at once; tests change the answers through
// Scripted(). Every call returns at once.
class PellumoJava {
public:
    static constexpr std::string_view kEventsFileName = "sdk-events.jsonl";
    // Events kept in memory; the file holds every one.
    static constexpr std::size_t kRecentEvents = 1000;

    using MessageReceiver = std::function<void(const std::string& method, const std::string& argument)>;

    struct Script {
        // What ShowConsentPopup answers through ConsentPopupCallback; none: it never answers.
        std::optional<std::string> consentReply = std::string("Done");
        // Reads of CheckIdfa that answer true after determineAdvertisingInfo; -1: it never clears.
        int idfaBusyReads = 1;
        std::string idfa = "3f2b8c1e-5d47-4a90-b6e1-0c9d2a7f4e15";
        bool checkIdfaFails = false;
        bool idfaFails = false;
        std::string buildVersionCode = "1";
        std::string installStore = "local";
        int gdprStatus = 0;
        std::string purposeConsents;
        // Process start in Unix seconds; none: the clock when the stand-in was reset.
        std::optional<std::int64_t> applicationStartTimestamp;
    };

    struct SentEvent {
        std::string name;
        std::string envelope;
        std::string fps;
    };

    // The last kRecentEvents events, oldest first. The records and the room
    // of their texts are made once and reused, so a steady run (the 20 s
    // ping) sends without allocating.
    class RecentEvents {
    public:
        class const_iterator {
        public:
            const_iterator(const RecentEvents* events, std::size_t at) : _events(events), _at(at) {}
            const SentEvent& operator*() const { return (*_events)[_at]; }
            const SentEvent* operator->() const { return &(*_events)[_at]; }
            const_iterator& operator++() {
                ++_at;
                return *this;
            }
            bool operator==(const const_iterator& other) const = default;

        private:
            const RecentEvents* _events;
            std::size_t _at;
        };

        std::size_t size() const { return _count; }
        bool empty() const { return _count == 0; }
        const SentEvent& operator[](std::size_t at) const { return _slots[(_first + at) % _slots.size()]; }
        const SentEvent& front() const { return (*this)[0]; }
        const SentEvent& back() const { return (*this)[_count - 1]; }
        const_iterator begin() const { return {this, 0}; }
        const_iterator end() const { return {this, _count}; }

        // The record for a new event: the next free one, or the oldest once
        // all are taken (its texts' room is kept).
        SentEvent& Push();
        // Forgets the events and keeps the records.
        void Clear() { _first = _count = 0; }

    private:
        std::vector<SentEvent> _slots;
        std::size_t _first = 0;
        std::size_t _count = 0;
    };

    static Script& Scripted();
    static void SetMessageReceiver(MessageReceiver receiver);
    // Calls a method of the receiver as the native part does (tests).
    static void SendMessageToReceiver(const std::string& method, const std::string& argument);

    static void Init(std::string_view appToken, std::string_view gameId);
    static void SendEvent(std::string_view eventName, std::string_view envelope, std::string_view fps);
    static std::string getSessionId();
    static int getEventSeq();
    static std::string getBuildVersionCode();
    static std::string getInstallStore();
    static int getGDPRStatus();
    static std::string getIABTCFPurposeConsents();
    static void ShowConsentPopup();
    static void ShowConsentPrivacyOptions();
    static void determineAdvertisingInfo();
    static void showRatePopup();
    static void initializeSocial();
    // Static fields; a scripted failure throws std::runtime_error.
    static bool CheckIdfa();
    static std::string IDFA();
    // com.Pellumo.PellumoActivity.getApplicationStartTimestamp
    static std::int64_t getApplicationStartTimestamp();

    // What the stand-in saw (tests): the last kRecentEvents events, oldest first.
    static const RecentEvents& SentEvents();
    static int CallCount(std::string_view call);
    static const std::string& LastInitAppToken();
    static const std::string& LastInitGameId();
    static std::filesystem::path EventsFilePath();

    // Forgets every call, answer and receiver (the events file stays).
    static void Reset();
};

}  // namespace Engine
