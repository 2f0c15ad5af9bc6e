#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "spine/scenes/Scene.h"
#include "spine/settings/ITaskNumberingSource.h"

namespace Tundralis {

// The saved story progress the numbering depends on.
struct SavedStoryProgress {
    std::string currentTaskGuid;  // empty when none
    std::unordered_set<std::string> completedTaskGuids;
};

// Numbers the story from 0 without gaps: scene after scene in story order,
// each base task followed by the blocks inserted after it. Blocks anchor in
// the current scene when they can and move behind the current task once the
// player has passed their anchor; inserted tasks already completed are left
// out. A GUID keeps the number of its first registration.
class AbsoluteTaskNumbering {
public:
    struct Result {
        std::unordered_map<std::string, int> numbers;
        int lastNumber = -1;  // -1 when no task was numbered
    };

    static Result Build(const ITaskNumberingSource& tasks, const std::vector<Scene>& scenesSequence,
                        const SavedStoryProgress& progress);
};

}  // namespace Tundralis
