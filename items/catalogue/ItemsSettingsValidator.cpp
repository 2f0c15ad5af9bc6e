/*
 * Groups the entries of each tool list by id and looks for empty icons, writing the findings to
 * the log as errors. Validate runs two steps per list; each clears the shared text, appends its
 * findings and hands it to PrintError, so a step logs at most one message. Lists are checked
 * separately, so an id used in both lists is not reported.
 */
#include "items/catalogue/ItemsSettingsValidator.h"

#include <string>
#include <vector>

#include "framework/TextFormat.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

namespace {

// Shared by the steps; each step starts it afresh.
std::string& Builder() {
    static std::string text;
    return text;
}

// The steps end their text with a newline even when they found nothing, so the trimmed check is
// what keeps a clean list silent.
void PrintError() {
    const std::string& text = Builder();
    if (text.empty() || Engine::Invariant::Trim(text).empty()) return;
    Engine::Log::Error(text);
}

template <typename T>
void ValidateIds(const ItemsSettings::List<T>& list) {
    Builder().clear();
    // Holds plain pointers into the list, which must stay unchanged until the step ends; entries
    // must not be null.
    Engine::OrderedMap<ItemId, std::vector<const T*>> byId;
    for (const auto& entry : list) byId[entry->Id()].push_back(entry.get());
    for (const auto& [id, entries] : byId) {
        if (entries.size() < 2) continue;
        // Two entries sharing an id, with plural names Axes and Picks, give "Multiple items with
        // the same id <id>: Axes, Picks, "; further repeated ids follow in the same message.
        Builder() += Brask::TextFormat::Format("Multiple items with the same id {0}: ", ItemIdText(id));
        for (const T* entry : entries) Builder() += entry->NamePlural() + ", ";
    }
    Builder() += "\n";
    PrintError();
}

template <typename T>
void ValidateIcons(const ItemsSettings::List<T>& list) {
    Builder().clear();
    for (const auto& entry : list)
        if (entry->Icon().empty())
            Builder() += Brask::TextFormat::Format("Icon is not set for item {0} ({1});", ItemIdText(entry->Id()),
                                                   entry->NamePlural());
    Builder() += "\n";
    PrintError();
}

}  // namespace

void ItemsSettingsValidator::Validate(const ItemsSettings& settings) {
    ValidateIds(settings.GatheringTools());
    ValidateIcons(settings.GatheringTools());
    ValidateIds(settings.ShovelTools());
    ValidateIcons(settings.ShovelTools());
}

}  // namespace Tundralis
