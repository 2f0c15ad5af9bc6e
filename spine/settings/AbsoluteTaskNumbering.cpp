/*
 * Gives the tasks of a story one running number across a sequence of scenes. Build collects each
 * scene's base list, finds the scene of the current task, picks an anchor task for each
 * independent block, and then walks the scenes in order, inserting a block's open tasks behind its
 * anchor or behind the current task. A single Numberer serves all scenes, so numbering continues
 * from one to the next and a task keeps the first number it gets.
 */
#include "spine/settings/AbsoluteTaskNumbering.h"

#include <optional>

namespace Tundralis {

namespace {

struct Anchor {
    Scene scene;
    std::string guid;
};

// Numbers start at 0 and have no gaps, since empty and repeated guids use none up: registering a,
// an empty guid, a and b gives a 0 and b 1, with lastNumber 1.
class Numberer {
public:
    explicit Numberer(AbsoluteTaskNumbering::Result& result) : _result(result) {}

    void Register(const std::string& guid) {
        if (guid.empty() || IsNumbered(guid)) return;
        _result.numbers.emplace(guid, _next);
        _result.lastNumber = _next;
        ++_next;
    }

    bool IsNumbered(const std::string& guid) const { return _result.numbers.count(guid) != 0; }

private:
    AbsoluteTaskNumbering::Result& _result;
    int _next = 0;
};

}  // namespace

AbsoluteTaskNumbering::Result AbsoluteTaskNumbering::Build(const ITaskNumberingSource& tasks,
                                                           const std::vector<Scene>& scenesSequence,
                                                           const SavedStoryProgress& progress) {
    Result result;
    Numberer numberer(result);
    const std::string& current = progress.currentTaskGuid;

    // Each scene's base list is asked for once.
    std::vector<std::optional<std::vector<std::string>>> baseLists(scenesSequence.size());
    for (size_t i = 0; i < scenesSequence.size(); ++i) {
        std::vector<std::string> guids;
        if (tasks.TryGetSceneTaskGuids(scenesSequence[i], guids)) baseLists[i] = std::move(guids);
    }

    // The first scene in the sequence whose base list holds the current task. It stays unset when
    // none does, and blocks then take their anchor from the first scene that offers one.
    std::optional<Scene> currentScene;
    if (!current.empty()) {
        for (size_t i = 0; i < scenesSequence.size() && !currentScene; ++i) {
            if (!baseLists[i]) continue;
            for (const std::string& guid : *baseLists[i])
                if (guid == current) {
                    currentScene = scenesSequence[i];
                    break;
                }
        }
    }

    const size_t blockCount = tasks.IndependentBlockCount();
    std::vector<std::optional<std::vector<std::string>>> blockTasks(blockCount);
    std::vector<std::optional<Anchor>> anchors(blockCount);
    for (size_t block = 0; block < blockCount; ++block) {
        std::vector<std::string> guids;
        if (!tasks.TryGetBlockTaskGuids(block, guids)) continue;
        blockTasks[block] = std::move(guids);
        std::string anchorGuid;
        // The player's scene takes precedence over sequence order: if a block has anchors in the
        // first and second scenes and the current task is in the second, the block is placed in
        // the second.
        if (currentScene && tasks.TryGetBlockAnchorGuid(block, *currentScene, anchorGuid)) {
            anchors[block] = Anchor{*currentScene, anchorGuid};
            continue;
        }
        for (Scene scene : scenesSequence)
            if (tasks.TryGetBlockAnchorGuid(block, scene, anchorGuid)) {
                anchors[block] = Anchor{scene, anchorGuid};
                break;
            }
    }

    for (size_t sceneIndex = 0; sceneIndex < scenesSequence.size(); ++sceneIndex) {
        if (!baseLists[sceneIndex] || baseLists[sceneIndex]->empty()) continue;
        const Scene scene = scenesSequence[sceneIndex];
        const std::vector<std::string>& baseList = *baseLists[sceneIndex];

        // Maps a guid to its place in the base list; emplace keeps the first place of a repeated
        // guid.
        std::unordered_map<std::string, size_t> positions;
        for (size_t i = 0; i < baseList.size(); ++i)
            if (!baseList[i].empty()) positions.emplace(baseList[i], i);

        // Block tasks waiting to be numbered, keyed by the base task they follow. Blocks sharing a
        // key line up in block order.
        std::unordered_map<std::string, std::vector<std::string>> queues;
        auto enqueue = [&](const std::string& after, const std::vector<std::string>& guids, size_t from) {
            std::vector<std::string>& queue = queues[after];
            for (size_t i = from; i < guids.size(); ++i) {
                const std::string& guid = guids[i];
                // Completed tasks are left out of blocks only; those in the base list still get a
                // number. A guid queued twice in this scene passes here, and Register drops the
                // repeat.
                if (guid.empty() || progress.completedTaskGuids.count(guid) || numberer.IsNumbered(guid)) continue;
                queue.push_back(guid);
            }
        };

        for (size_t block = 0; block < blockCount; ++block) {
            if (!anchors[block] || anchors[block]->scene != scene || anchors[block]->guid.empty()) continue;
            const std::vector<std::string>& blockList = *blockTasks[block];
            if (blockList.empty()) continue;
            const std::string& anchorGuid = anchors[block]->guid;

            if (currentScene == scene && !current.empty()) {
                size_t currentInBlock = 0;
                while (currentInBlock < blockList.size() && blockList[currentInBlock] != current) ++currentInBlock;
                // For a block x, y, z with y as the current task, only z is queued, behind y. The
                // base list of currentScene holds the current task, so the final walk does reach
                // this queue.
                if (currentInBlock < blockList.size()) {
                    // The player is inside the block: what is left of it follows the current task.
                    enqueue(current, blockList, currentInBlock + 1);
                    continue;
                }
            }

            auto anchorPosition = positions.find(anchorGuid);
            // An anchor that is not in this scene's base list gives the block no place, so its
            // tasks are not queued.
            if (anchorPosition == positions.end()) continue;
            auto currentPosition = current.empty() ? positions.end() : positions.find(current);
            // With base list a, b, c and anchor b, a current task a (0 < 1) leaves the block
            // behind b, while c (2) moves it behind c. If the current task is the anchor itself,
            // both branches name the same task. A current task outside this scene also leaves the
            // block at its anchor.
            if (currentPosition == positions.end() || currentPosition->second < anchorPosition->second)
                enqueue(anchorGuid, blockList, 0);
            else
                enqueue(current, blockList, 0);  // passed the anchor: the block comes after the current task
        }

        // Each base task is numbered before the queue behind it: base list a, b with x queued
        // after a gives a 0, x 1, b 2. If x also comes later in the base list, it keeps the 1.
        for (const std::string& guid : baseList) {
            numberer.Register(guid);
            if (guid.empty()) continue;
            auto queue = queues.find(guid);
            if (queue == queues.end()) continue;
            for (const std::string& queued : queue->second) numberer.Register(queued);
        }
    }
    return result;
}

}  // namespace Tundralis
