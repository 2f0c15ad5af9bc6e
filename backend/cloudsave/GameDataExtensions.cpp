/*
 * Turns cloud texts into snapshots and reads from a snapshot the two measures of progress, play
 * time and completed tasks. Both measures go through one group lookup, which throws when the group
 * is missing.
 */
#include "backend/cloudsave/GameDataExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tundralis::CloudSave {

namespace {

bool IsJsonNull(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text is not the JSON null: it goes on to the parser.
    if (first == std::string_view::npos) return false;
    const auto last = text.find_last_not_of(" \t\r\n");
    // For a space, null and a line feed, first is 1 and last is 4, so the four characters between
    // are compared.
    return text.substr(first, last - first + 1) == "null";
}

}  // namespace

std::optional<Brask::DataByGroups> GameDataExtensions::ToDataByGroups(std::string_view json) {
    if (IsJsonNull(json)) return std::nullopt;
    return Brask::DataByGroups::FromJson(json);
}

std::int32_t GameDataExtensions::ToTasksCount(std::string_view completedTasks) {
    if (completedTasks.empty()) return 0;
    // One more entry than commas: "a,b,,c" has three commas and counts 4, and "a," counts 2.
    return static_cast<std::int32_t>(std::count(completedTasks.begin(), completedTasks.end(), ',')) + 1;
}

namespace {

const Brask::ModelDataUpdates& GroupOf(const Brask::DataByGroups& snapshot, Brask::DataGroupKey group) {
    // A missing group must not read as 0, or a broken save would pass for one without progress.
    const auto it = snapshot.DataByGroup().find(group);
    if (it == snapshot.DataByGroup().end())
        throw std::out_of_range("The save has no " + std::string(Brask::ToString(group)) + " group");
    return it->second;
}

}  // namespace

std::int64_t GameDataExtensions::PlayTimeOf(const Brask::DataByGroups& snapshot) {
    return GroupOf(snapshot, Brask::DataGroupKey::PlayTimeModel).GetLong(Brask::SimpleDataKey::PlayTimeStat, 0, false);
}

std::int32_t GameDataExtensions::CompletedTasksOf(const Brask::DataByGroups& snapshot) {
    const std::string tasks = GroupOf(snapshot, Brask::DataGroupKey::GameplaySessionModel)
                                  .GetString(Brask::SimpleDataKey::CompletedTasksGuids, std::string(), false);
    return ToTasksCount(tasks);
}

}  // namespace Tundralis::CloudSave
