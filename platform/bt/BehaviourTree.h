#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/bt/BtBlackboard.h"
#include "platform/bt/BtNode.h"
#include "platform/bt/BtStatus.h"

namespace Engine {

class BtWait;
class GameObject;
class TypeRegistry;

enum class BtTreeState { Stopped, Running, Paused };
// Names a handler added with On, to remove it; 0 is no handler.
using BtHandlerId = std::uint32_t;
// Pause keeps where every node is; Stop aborts the running nodes and the next
// Enable starts from the root with the clock at zero.
enum class BtDisableMode { Pause, Stop };

// A behaviour tree read from JSON:
//   {"clockVariable": "name", "repeat": true,
//    "eventFlags": {"<event>": "<bool variable>"},
//    "variables": [{"name": "n", "type": "bool|int|float|vector3|transform|objectList|object",
//                   "value": ..., "class": "for objects"}],
//    "root": {"$type": "<registered node class>", "children": [...], "<field>": value | {"$var": "n"}}}
// A tree that cannot be read logs one error naming the file and the node and is
// left empty (no variables, no nodes); ticking it does nothing.
class BehaviourTree {
public:
    static constexpr std::size_t MaxNodeDepth = 64;

    BehaviourTree();
    ~BehaviourTree();
    BehaviourTree(const BehaviourTree&) = delete;
    BehaviourTree& operator=(const BehaviourTree&) = delete;

    // Replaces the tree; false (and an empty, stopped tree) on bad content.
    bool Load(std::string_view text, std::string_view fileName, const TypeRegistry& types);
    // Moves on with every Load: what was read of the old variables no longer holds.
    std::uint32_t Generation() const { return _generation; }
    bool IsEmpty() const { return _root == nullptr; }
    const std::string& FileName() const { return _fileName; }

    void Enable();
    void Disable(BtDisableMode mode);
    BtTreeState State() const { return _state; }

    // One frame: advances the tree's clock and ticks the root. A finished root
    // starts again next tick when the asset repeats, else the tree stops.
    BtStatus Tick(float deltaTime);
    BtStatus LastStatus() const { return _lastStatus; }
    float Clock() const { return _context.time; }

    // The scene object running the tree, which its nodes see as their owner.
    void SetOwner(GameObject* owner) { _context.owner = owner; }
    GameObject* Owner() const { return _context.owner; }
    BtBlackboard& Blackboard() { return _blackboard; }
    const BtBlackboard& Blackboard() const { return _blackboard; }
    BtNode* Root() const { return _root.get(); }

    // Events by name: handlers take no arguments and run at once, in the order added.
    // An event of the asset's "eventFlags" also sets its bool variable, so the
    // tree's nodes see on their next tick an event sent between two ticks.
    BtHandlerId On(std::string_view event, std::function<void()> handler);
    // Removes a handler (one removed while its event is sent does not run
    // after it); false for an unknown or removed id.
    bool Off(BtHandlerId id);
    // The number of handlers run (a flag set is no handler).
    std::size_t SendEvent(std::string_view event);
    // An event's handlers and flag as a sender that sends the same name each
    // tick finds them once: the key holds while the tree's event names (its
    // flags and the events with handlers) stay the same. One key, one name.
    class EventKey {
    private:
        friend class BehaviourTree;
        std::uint64_t names = 0;  // the tree's names it was found with (0: not yet)
        long flag = -1;
        void* handlers = nullptr;
    };
    std::size_t SendEvent(std::string_view event, EventKey& key);

    // For a wait whose every parent passes running on, as it answers running:
    // the next ticks answer running at once while it still waits.
    void WaitOn(const BtWait& wait) { _waiting = &wait; }

private:
    void Clear();
    void WriteClock();

    std::string _fileName;
    std::unique_ptr<BtNode> _root;
    BtBlackboard _blackboard;
    BtContext _context;
    BtTreeState _state = BtTreeState::Stopped;
    BtStatus _lastStatus = BtStatus::Failure;
    bool _repeat = true;
    bool _awake = false;
    int _clockVariable = -1;
    struct Handler {
        BtHandlerId id = 0;
        std::function<void()> run;
    };
    void CompactHandlers();
    std::size_t RunHandlers(std::vector<Handler>& handlers);
    // A flag or an event with handlers came or went: keys look again.
    void EventNamesChanged();

    // Handlers added while an event is sent wait here, so no running handler moves.
    std::vector<std::pair<std::string, Handler>> _pendingHandlers;
    std::unordered_map<std::string, std::vector<Handler>, BtNameHash, std::equal_to<>> _handlers;
    // Event name to the blackboard index of the bool it sets.
    std::unordered_map<std::string, std::size_t, BtNameHash, std::equal_to<>> _eventFlags;
    BtHandlerId _nextHandlerId = 1;
    int _sending = 0;
    bool _removedHandlers = false;
    std::uint32_t _generation = 0;
    // Unique among all trees, so a key never matches another tree's names.
    std::uint64_t _eventNames = 0;
    // The wait the last tick ended on (see WaitOn); none after a stop or a load.
    const BtWait* _waiting = nullptr;
};

}  // namespace Engine
