/*
 * Turns the --report text into picked topics, creates a watcher for each and prints their lines.
 * The picks are shared by the whole process and must be set before HostReporter is enabled, since
 * that is when it chooses which watchers to create. After that, each LateUpdate feeds the
 * watchers, which print through PrintLine without asking again.
 */
#include "app/Reporter.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/FieldReader.h"
#include "spine/root/Game.h"

namespace Tundralis::Host {

namespace {
std::vector<std::string>& Picked() {
    static std::vector<std::string> picked;
    return picked;
}
}  // namespace

void ReportTopic::Bind(std::string_view topic, Engine::Ref<Engine::Component> owner) {
    // This is a view, not a copy, so the name must outlive the watcher; OnEnable passes names from
    // the static registry.
    _topic = topic;
    _owner = std::move(owner);
}

void ReportTopic::Print(std::string_view text) const { Reporter::PrintLine(_topic, text); }

void ReportTopics::AddPrintedByHost(std::string name, std::string description, bool byDefault) {
    _topics.push_back({std::move(name), std::move(description), byDefault, nullptr});
}

const ReportTopics::Topic* ReportTopics::Find(std::string_view name) const {
    for (const Topic& topic : _topics)
        if (topic.name == name) return &topic;
    return nullptr;
}

const ReportTopics& ReportTopics::Registered() {
    // Built on first use. RegisterReportTopics must not call Registered itself, as that would
    // re-enter this initialiser.
    static const ReportTopics topics = [] {
        ReportTopics all;
        RegisterReportTopics(all);
        return all;
    }();
    return topics;
}

bool Reporter::ParseTopics(std::string_view text, std::vector<std::string>& topics, std::string& error) {
    const ReportTopics& known = ReportTopics::Registered();
    std::vector<std::string> picked;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further comma, find gives npos and min turns it into the text's end. For
        // "states,tasks" the commas fall at 6 and 12, and start becomes 13, which ends the loop.
        // Empty text or a trailing comma yields an empty name, which is looked up like the others.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = text.substr(start, comma - start);
        start = comma + 1;
        if (name == "all") {
            for (const auto& topic : known.All()) picked.push_back(topic.name);
        } else if (name == "none") {
            // Nothing: "none" alone prints no report lines.
        } else if (known.Find(name) != nullptr) {
            picked.emplace_back(name);
        } else {
            std::string names;
            for (const auto& topic : known.All()) names += (names.empty() ? "" : ", ") + topic.name;
            error = "--report: unknown topic '" + std::string(name) + "' (topics: " + names + ", all, none)";
            return false;
        }
    }
    // In registration order, each once.
    topics.clear();
    for (const auto& topic : known.All())
        if (std::find(picked.begin(), picked.end(), topic.name) != picked.end()) topics.push_back(topic.name);
    return true;
}

std::vector<std::string> Reporter::DefaultTopics() {
    std::vector<std::string> topics;
    for (const auto& topic : ReportTopics::Registered().All())
        if (topic.byDefault) topics.push_back(topic.name);
    return topics;
}

void Reporter::Pick(std::vector<std::string> topics) { Picked() = std::move(topics); }

bool Reporter::IsPicked(std::string_view topic) {
    const auto& picked = Picked();
    return std::find(picked.begin(), picked.end(), topic) != picked.end();
}

void Reporter::Print(std::string_view topic, std::string_view text) {
    if (IsPicked(topic)) PrintLine(topic, text);
}

void Reporter::PrintLine(std::string_view topic, std::string_view text) {
    // A string_view need not end in a null, so the length is passed.
    std::fwrite(topic.data(), 1, topic.size(), stdout);
    std::fputs(": ", stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed line by line, so that a reader on a pipe sees each line at once.
    std::fflush(stdout);
}

HostReporter::HostReporter() = default;
HostReporter::~HostReporter() = default;

void HostReporter::ReadFields(Engine::FieldReader& fields) { fields.Reference("_game", _game); }

void HostReporter::OnEnable() {
    // Enabling again must not attach a second set of watchers, which would print each line twice.
    if (!_game || _attached) return;
    _attached = true;
    const Engine::Ref<Engine::Component> self(this);
    for (const auto& topic : ReportTopics::Registered().All()) {
        if (!topic.create || !Reporter::IsPicked(topic.name)) continue;
        std::unique_ptr<ReportTopic> watcher = topic.create();
        // Bind comes before Attach, because Attach may already subscribe handlers that copy
        // Alive(), or print under the topic.
        watcher->Bind(topic.name, self);
        watcher->Attach(*_game);
        _watchers.push_back(std::move(watcher));
    }
}

void HostReporter::LateUpdate() {
    if (!_game) return;
    for (auto& watcher : _watchers) watcher->Frame();
}

}  // namespace Tundralis::Host
