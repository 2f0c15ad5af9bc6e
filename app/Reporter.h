#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ReportTopic.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Host {

// The host's one printer. Every line it prints starts with its topic
// ("states: ...", "status: ..."); --report picks the topics.
class ReportTopics {
public:
    struct Topic {
        std::string name;
        std::string description;
        bool byDefault = false;
        // Empty for a topic whose lines the host prints itself (input).
        std::function<std::unique_ptr<ReportTopic>()> create;
    };

    // A topic watched by T (a ReportTopic).
    template <typename T>
    void Add(std::string name, std::string description, bool byDefault) {
        _topics.push_back({std::move(name), std::move(description), byDefault,
                           [] { return std::unique_ptr<ReportTopic>(new T()); }});
    }
    void AddPrintedByHost(std::string name, std::string description, bool byDefault);

    const std::vector<Topic>& All() const { return _topics; }
    const Topic* Find(std::string_view name) const;

    // The host's topics, registered once (ReportTopics.cpp).
    static const ReportTopics& Registered();

private:
    std::vector<Topic> _topics;
};

// Every topic of the host, in the order --help lists them.
void RegisterReportTopics(ReportTopics& topics);

class Reporter {
public:
    // "states,tasks", "all" or "none" into topic names; false with `error`
    // on an unknown topic.
    static bool ParseTopics(std::string_view text, std::vector<std::string>& topics, std::string& error);
    static std::vector<std::string> DefaultTopics();

    // The topics this run prints (none until the host picks them).
    static void Pick(std::vector<std::string> topics);
    static bool IsPicked(std::string_view topic);
    // Prints "<topic>: <text>" if the topic is picked.
    static void Print(std::string_view topic, std::string_view text);
    // Prints without asking; for watchers, which exist only when picked.
    static void PrintLine(std::string_view topic, std::string_view text);
};

// The host's component in the persistent scene. It sits before the root so
// that the watchers hear the first state switch. It only listens; the game
// runs the same without it.
class HostReporter : public Engine::Component {
public:
    ENGINE_CLASS(HostReporter, Component)
    HostReporter();
    ~HostReporter() override;
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Engine::Ref<Game> _game;  // the root, from the scene
    bool _attached = false;
    std::vector<std::unique_ptr<ReportTopic>> _watchers;
};

}  // namespace Tundralis::Host
