/*
 * Builds behaviour trees from JSON text, ticks them and passes named events to handlers and
 * blackboard flags. Load asks a cache shared by all trees for the built form of the text, then
 * copies its blackboard, flags and nodes into this tree, so no two trees share nodes. Enable must
 * follow a successful Load before Tick does anything; Disable pauses the tree or resets it.
 * Handlers may add or remove handlers while an event is being sent, since such changes are held
 * back until the outermost send ends. Content errors travel as exceptions up to Load, which logs
 * them and leaves the tree empty.
 */
#include "platform/bt/BehaviourTree.h"

#include <atomic>
#include <exception>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/bt/BtFieldReader.h"
#include "platform/bt/BtStandardTasks.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/UntrustedJson.h"

namespace Engine {

namespace {

// A content error: the node path it concerns and why.
struct TreeError {
    // Empty when the error concerns the document as a whole; Load then leaves the node out of its
    // message.
    std::string node;
    std::string reason;
};

// Fills the blackboard from the optional list of variables. It has to run before the event flags,
// the clock and the nodes are read, because those look variables up by name.
void ReadVariables(const nlohmann::json& document, BtBlackboard& blackboard) {
    auto variables = document.find("variables");
    if (variables == document.end()) return;
    if (!variables->is_array()) throw TreeError{"", "'variables' is not a list"};
    for (std::size_t i = 0; i < variables->size(); ++i) {
        const nlohmann::json& entry = (*variables)[i];
        const std::string where = "variables[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw TreeError{"", where + " is not an object"};
        auto name = entry.find("name");
        auto type = entry.find("type");
        if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
            throw TreeError{"", where + " has no name"};
        const std::string& variableName = name->get_ref<const std::string&>();
        BtVariableKind kind;
        if (type == entry.end() || !type->is_string() || !TryParseBtVariableKind(type->get<std::string>(), kind))
            throw TreeError{"", "variable '" + variableName + "' has unknown kind " +
                                    (type == entry.end() ? std::string("(none)") : UntrustedJson::Quote(*type))};
        BtValue value;
        auto authored = entry.find("value");
        // A missing value is first offered as null, so a kind that accepts null takes it.
        // Otherwise the kind's zero is used: false for a Bool, [0, 0, 0] for a Vector3, 0 for the
        // rest. A value that was written but does not fit is an error, never replaced by zero.
        if (!ReadBtValue(authored == entry.end() ? nlohmann::json() : *authored, kind, value)) {
            if (authored != entry.end())
                throw TreeError{"", "variable '" + variableName + "' has a value that is no " +
                                        BtVariableKindName(kind) + ": " + UntrustedJson::Quote(*authored)};
            ReadBtValue(kind == BtVariableKind::Vector3 ? nlohmann::json::array({0, 0, 0})
                        : kind == BtVariableKind::Bool  ? nlohmann::json(false)
                                                        : nlohmann::json(0),
                        kind, value);
        }
        std::string objectClass;
        auto cls = entry.find("class");
        if (cls != entry.end() && cls->is_string()) objectClass = cls->get<std::string>();
        if (blackboard.Add(variableName, std::move(value), std::move(objectClass)) < 0)
            throw TreeError{"", "variable '" + variableName + "' is declared twice"};
    }
}

// Where a node sits ("root.children[2]"), spelt out only for an error: a
// pool's enemies build their trees one after another.
struct NodePath {
    // Points at the path in the calling ReadNode's frame, so a path is good only during that call.
    // Index 2 under the root spells "root.children[2]".
    const NodePath* parent = nullptr;  // none: the root
    std::size_t index = 0;
    std::string Text() const {
        return parent == nullptr ? std::string("root") : parent->Text() + ".children[" + std::to_string(index) + "]";
    }
};

// Resolves each event's variable name to its blackboard index once, so that sending the event
// needs no search for the variable. Only Bool variables pass, as SendEvent writes a bool at that
// index.
void ReadEventFlags(const nlohmann::json& document, const BtBlackboard& blackboard,
                    std::unordered_map<std::string, std::size_t, BtNameHash, std::equal_to<>>& flags) {
    auto found = document.find("eventFlags");
    if (found == document.end()) return;
    if (!found->is_object()) throw TreeError{"", "'eventFlags' is not an object"};
    for (auto entry = found->begin(); entry != found->end(); ++entry) {
        const std::string where = "event flag of " + UntrustedJson::Quote(nlohmann::json(entry.key()));
        if (entry.key().empty()) throw TreeError{"", "an event flag has no event name"};
        if (!entry.value().is_string()) throw TreeError{"", where + " is not a variable name"};
        const std::string& name = entry.value().get_ref<const std::string&>();
        const int index = blackboard.IndexOf(name);
        if (index < 0) throw TreeError{"", where + " names no variable: " + UntrustedJson::Quote(entry.value())};
        if (blackboard.KindAt(static_cast<std::size_t>(index)) != BtVariableKind::Bool)
            throw TreeError{"", where + ": variable '" + name + "' is no bool"};
        flags.emplace(entry.key(), static_cast<std::size_t>(index));
    }
}

// One node of a built tree in depth-first order, with what copies it.
struct CopyStep {
    const BtNode* node = nullptr;
    // Null when the node cannot be copied; one such step makes Build drop the whole list.
    const TypeRegistry::Copier<BtNode>* copy = nullptr;
};

// Makes the node, binds its fields and then reads its children, each one deeper. Every node enters
// `steps` before its children, which is the order BuiltTree::Copy relies on. Any error throws, and
// the part built so far is freed by its owners.
std::unique_ptr<BtNode> ReadNode(const nlohmann::json& json, const NodePath& path, std::size_t depth,
                                 const TypeRegistry& types, BtBlackboard& blackboard, std::vector<CopyStep>& steps) {
    // The root counts as level 1. The limit also bounds the recursion of Copy and
    // MarkPassingParents, which walk the finished tree.
    if (depth > BehaviourTree::MaxNodeDepth)
        throw TreeError{path.Text(),
                        "nodes nest deeper than " + std::to_string(BehaviourTree::MaxNodeDepth) + " levels"};
    if (!json.is_object()) throw TreeError{path.Text(), "is not an object"};
    auto type = json.find("$type");
    if (type == json.end() || !type->is_string()) throw TreeError{path.Text(), "has no \"$type\""};
    const std::string& typeName = type->get_ref<const std::string&>();
    const auto where = [&path, &typeName] { return path.Text() + " (" + typeName + ")"; };
    std::unique_ptr<BtNode> node;
    const TypeRegistry::TypeInfo* info = types.Find(typeName);
    // The registry also holds types that are no nodes, so a known name is not enough.
    if (info == nullptr || !types.Is(info->type, typeid(BtNode)))
        throw TreeError{where(), "unknown task class '" + typeName + "'"};
    try {
        node = types.CreateAs<BtNode>(*info);
    } catch (const TypeError& error) {
        throw TreeError{where(), error.what()};
    }
    BtFieldReader fields(json, blackboard);
    node->Bind(fields);
    if (fields.Failed()) throw TreeError{where(), fields.Error()};
    const BtNode& made = *node;
    // The copier belongs to the registered type, so it is taken only when the object made is
    // exactly that type; an object of another class gets null.
    steps.push_back(CopyStep{node.get(), typeid(made) == info->type ? TypeRegistry::CopierOf<BtNode>(*info) : nullptr});
    auto children = json.find("children");
    if (children != json.end()) {
        if (!children->is_array()) throw TreeError{where(), "'children' is not a list"};
        // A negative maximum means any number of children.
        const int most = node->MaxChildren();
        if (most >= 0 && children->size() > static_cast<std::size_t>(most))
            throw TreeError{where(), "takes at most " + std::to_string(most) + " children, has " +
                                         std::to_string(children->size())};
        for (std::size_t i = 0; i < children->size(); ++i)
            node->AddChild(ReadNode((*children)[i], NodePath{&path, i}, depth + 1, types, blackboard, steps));
    }
    return node;
}

// A document's tree as built, never ticked: the next tree of the same
// document is copied from it node by node instead of built again (a spawn
// that finds its pool empty builds an enemy's tree on the frame).
struct BuiltTree {
    BtBlackboard blackboard;
    std::unordered_map<std::string, std::size_t, BtNameHash, std::equal_to<>> eventFlags;
    bool repeat = true;
    // Blackboard index of the clock variable, -1 when the document names none.
    int clockVariable = -1;
    std::unique_ptr<BtNode> root;
    // Empty when a node cannot be copied: such a tree is built each time.
    std::vector<CopyStep> steps;
    // Kept so that a tree that cannot be copied, or one built for a registry that has changed, is
    // read again without parsing the text.
    std::shared_ptr<const nlohmann::json> document;

    bool Copyable() const { return !steps.empty(); }
    // `at` is one cursor shared by the whole recursion and starts at 0. For a root with children A
    // and C, where A has a child B, the steps are root, A, B, C: copying A uses up B's step, so
    // the cursor stands at C when the root's loop goes on.
    std::unique_ptr<BtNode> Copy(std::size_t& at) const {
        const CopyStep& step = steps[at++];
        std::unique_ptr<BtNode> node = (*step.copy)(*step.node);
        for (std::size_t i = 0; i < step.node->Children().size(); ++i) node->AddChild(Copy(at));
        return node;
    }
};

// Reads the parts in order of need: variables first, then the flags and the clock that name them,
// and last the nodes, which bind to the same blackboard. The result is handed out as const, since
// later trees are copied from it.
std::shared_ptr<const BuiltTree> Build(std::shared_ptr<const nlohmann::json> parsed, const TypeRegistry& types) {
    auto built = std::make_shared<BuiltTree>();
    built->document = std::move(parsed);
    const nlohmann::json& document = *built->document;
    if (!document.is_object()) throw TreeError{"", "the document is not an object"};
    ReadVariables(document, built->blackboard);
    ReadEventFlags(document, built->blackboard, built->eventFlags);
    auto repeat = document.find("repeat");
    if (repeat != document.end()) {
        if (!repeat->is_boolean()) throw TreeError{"", "'repeat' is not true or false"};
        built->repeat = repeat->get<bool>();
    }
    auto clock = document.find("clockVariable");
    if (clock != document.end()) {
        if (!clock->is_string() || clock->get_ref<const std::string&>().empty())
            throw TreeError{"", "'clockVariable' is not a variable name"};
        const std::string& name = clock->get_ref<const std::string&>();
        built->clockVariable = built->blackboard.IndexOf(name);
        // A clock variable that was not declared is added as a float at 0; a declared one must be
        // a float already, because WriteClock stores one.
        if (built->clockVariable < 0) built->clockVariable = built->blackboard.Add(name, 0.0f);
        else if (built->blackboard.KindAt(static_cast<std::size_t>(built->clockVariable)) != BtVariableKind::Float)
            throw TreeError{"", "clock variable '" + name + "' is no float"};
    }
    auto root = document.find("root");
    if (root == document.end()) throw TreeError{"", "there is no \"root\" node"};
    built->root = ReadNode(*root, NodePath{}, 1, types, built->blackboard, built->steps);
    for (const CopyStep& step : built->steps)
        if (step.copy == nullptr) {
            // Copy needs a copier for every node, so a single null empties the list and Copyable
            // turns false.
            built->steps.clear();
            break;
        }
    return built;
}

// Documents already read, by their text: a pool that makes dozens of enemies
// with the same tree parses and builds it once (the loading frame that fills
// the pools spent a third of its time parsing). Keyed by the whole text, so a
// changed document is read afresh, and by the registry and its generation, so
// a type registered or cleared since builds anew; documents that fail are
// never kept.
class BuiltTrees {
public:
    static constexpr std::size_t MaxKept = 64;

    // Returns the kept tree when text, registry and generation all match; when only the text
    // matches, it builds again from the kept JSON. The lock is not held while parsing or building,
    // so two threads may build the same text at once, and the later one replaces the entry. An
    // error throws before anything is stored.
    std::shared_ptr<const BuiltTree> Get(std::string_view text, const TypeRegistry& types) {
        std::shared_ptr<const nlohmann::json> document;
        {
            std::lock_guard lock(_mutex);
            if (auto found = _kept.find(text); found != _kept.end()) {
                const Kept& kept = found->second;
                if (kept.types == &types && kept.generation == types.Generation()) return kept.built;
                document = kept.built->document;
            }
        }
        if (document == nullptr) {
            auto parsed = std::make_shared<nlohmann::json>();
            if (std::optional<std::string> error = UntrustedJson::Parse(text, *parsed))
                throw TreeError{"", *error};
            document = std::move(parsed);
        }
        std::shared_ptr<const BuiltTree> built = Build(std::move(document), types);
        std::lock_guard lock(_mutex);
        // At 64 entries everything is dropped rather than the oldest. Trees still in use live on
        // through their shared pointers.
        if (_kept.size() >= MaxKept) _kept.clear();
        _kept.insert_or_assign(std::string(text), Kept{built, &types, types.Generation()});
        return built;
    }

private:
    struct Kept {
        std::shared_ptr<const BuiltTree> built;
        // Only compared as an address, never followed.
        const TypeRegistry* types = nullptr;
        std::uint64_t generation = 0;
    };
    std::mutex _mutex;
    // std::less<> lets find take the string_view without making a string of it.
    std::map<std::string, Kept, std::less<>> _kept;
};

// Depth as built: at most MaxNodeDepth.
void MarkPassingParents(BtNode& node, bool under) {
    // A node is marked when every node above it passes a running status on. A parent that does not
    // pass it on may be marked itself, but everything below it gets false.
    node.SetUnderPassingParents(under);
    const bool passes = under && node.PassesRunningOn();
    for (const auto& child : node.Children()) MarkPassingParents(*child, passes);
}

// One cache for the whole program, made on first use.
BuiltTrees& Built() {
    static BuiltTrees trees;
    return trees;
}

}  // namespace

BehaviourTree::BehaviourTree() {
    // The context points into this object, so it holds only while the tree stays at its address.
    _context.tree = this;
    _context.blackboard = &_blackboard;
}

BehaviourTree::~BehaviourTree() = default;

// Gives this tree a new number, which makes every EventKey filled before look its event up again.
// The counter is shared by all trees, so a key filled by one tree never matches the number of
// another.
void BehaviourTree::EventNamesChanged() {
    static std::atomic<std::uint64_t> last{0};
    _eventNames = ++last;
}

// Takes the tree back to its unloaded state but keeps the event handlers, which therefore survive
// a new Load. The nodes are reset while they and the blackboard still exist, and a paused tree is
// reset as well.
void BehaviourTree::Clear() {
    _waiting = nullptr;
    if (_root && _state != BtTreeState::Stopped) _root->Reset(_context);
    _root.reset();
    _blackboard.Clear();
    _eventFlags.clear();
    EventNamesChanged();
    _state = BtTreeState::Stopped;
    _lastStatus = BtStatus::Failure;
    _repeat = true;
    _awake = false;
    _clockVariable = -1;
    _context.time = 0.0f;
    _context.deltaTime = 0.0f;
}

// The old tree is gone before the new text is read, so a failed load leaves none. The generation
// goes up in both cases.
bool BehaviourTree::Load(std::string_view text, std::string_view fileName, const TypeRegistry& types) {
    Clear();
    ++_generation;
    _fileName = std::string(fileName);
    try {
        const std::shared_ptr<const BuiltTree> built = Built().Get(text, types);
        _blackboard = built->blackboard;
        _eventFlags = built->eventFlags;
        EventNamesChanged();
        _repeat = built->repeat;
        _clockVariable = built->clockVariable;
        // Copying follows the recorded steps from the first one. Without them the nodes are read
        // again from the kept JSON and bound to this tree's own blackboard; the steps gathered on
        // the way are thrown away.
        if (built->Copyable()) {
            std::size_t at = 0;
            _root = built->Copy(at);
        } else {
            std::vector<CopyStep> steps;
            _root = ReadNode(*built->document->find("root"), NodePath{}, 1, types, _blackboard, steps);
        }
        // The cached tree is never marked, so each new tree needs this, copied or read.
        MarkPassingParents(*_root, true);
        return true;
    } catch (const TreeError& error) {
        Log::Error("Behaviour tree '" + _fileName + "'" + (error.node.empty() ? "" : ": node " + error.node) + ": " +
                   error.reason);
    } catch (const std::exception& error) {
        Log::Error("Behaviour tree '" + _fileName + "': " + UntrustedJson::Reason(error));
    }
    std::string name = std::move(_fileName);
    Clear();
    _fileName = std::move(name);
    return false;
}

// Awake runs once per load, at the first Enable; `_awake` is cleared only by Clear. From Paused
// the tree goes on where it was.
void BehaviourTree::Enable() {
    if (_root == nullptr || _state == BtTreeState::Running) return;
    if (!_awake) {
        _awake = true;
        _root->Awake(_context);
    }
    _state = BtTreeState::Running;
}

// Pause changes nothing but the state, so the running nodes and the time are kept for the next
// Enable. The other way resets the nodes and sets the clock back to 0.
void BehaviourTree::Disable(BtDisableMode mode) {
    if (_root == nullptr || _state == BtTreeState::Stopped) return;
    if (mode == BtDisableMode::Pause) {
        _state = BtTreeState::Paused;
        return;
    }
    _waiting = nullptr;
    _root->Reset(_context);
    _state = BtTreeState::Stopped;
    _context.time = 0.0f;
    WriteClock();
}

// A tree that is not running returns its last status and its time stands still. Otherwise the time
// moves first, so nodes and the clock variable show the present tick: two ticks of 0.5 make the
// second see 1.0.
BtStatus BehaviourTree::Tick(float deltaTime) {
    if (_state != BtTreeState::Running) return _lastStatus;
    _context.deltaTime = deltaTime;
    _context.time += deltaTime;
    WriteClock();
    // Its parents would only pass its running on: the tick would change nothing.
    if (_waiting != nullptr && _waiting->StillWaiting(_context)) return _lastStatus = BtStatus::Running;
    // Forgotten before the full tick, so the shortcut above applies next time only if a node is
    // set as waiting again.
    _waiting = nullptr;
    _lastStatus = _root->Tick(_context);
    // A repeating tree stays Running after it ends, and the next tick enters the root again.
    if (_lastStatus != BtStatus::Running && !_repeat) _state = BtTreeState::Stopped;
    return _lastStatus;
}

void BehaviourTree::WriteClock() {
    if (_clockVariable >= 0) _blackboard.SetAt<float>(static_cast<std::size_t>(_clockVariable), _context.time);
}

// Returns the id that Off takes. During a send the handler goes to the pending list, because
// growing a vector that is being walked could move the function that is running.
BtHandlerId BehaviourTree::On(std::string_view event, std::function<void()> handler) {
    const BtHandlerId id = _nextHandlerId++;
    if (_sending > 0) {
        _pendingHandlers.emplace_back(std::string(event), Handler{id, std::move(handler)});
        return id;
    }
    CompactHandlers();
    auto found = _handlers.find(event);
    if (found == _handlers.end()) {
        found = _handlers.emplace(std::string(event), std::vector<Handler>()).first;
        // Needed only for a new event name: a key may remember that the event had no handlers.
        // Adding to a list that exists leaves the list where it is.
        EventNamesChanged();
    }
    found->second.push_back(Handler{id, std::move(handler)});
    return id;
}

// Id 0 marks a removed handler, so it can never be asked for. Returns false when no handler has
// the id.
bool BehaviourTree::Off(BtHandlerId id) {
    if (id == 0) return false;
    for (auto& pending : _pendingHandlers)
        if (pending.second.id == id) {
            // Only marked here; CompactHandlers leaves it out when it moves the pending ones over.
            pending.second.id = 0;
            return true;
        }
    for (auto& entry : _handlers)
        for (Handler& handler : entry.second)
            if (handler.id == id) {
                // Left in place while an event is sent: the sender walks by index.
                handler.id = 0;
                // During a send this may be the very function that is running, so it is destroyed
                // only later, by CompactHandlers.
                if (_sending == 0) handler.run = nullptr;
                _removedHandlers = true;
                CompactHandlers();
                return true;
            }
    return false;
}

// Carries out the additions and removals held back during a send, and does nothing while one is
// under way. Lists that become empty stay in the map, so the pointers in EventKeys remain good.
void BehaviourTree::CompactHandlers() {
    if (_sending > 0) return;
    if (!_pendingHandlers.empty()) {
        std::vector<std::pair<std::string, Handler>> pending = std::move(_pendingHandlers);
        _pendingHandlers.clear();
        for (auto& entry : pending) {
            if (entry.second.id == 0) continue;
            auto found = _handlers.find(entry.first);
            if (found == _handlers.end()) {
                found = _handlers.emplace(entry.first, std::vector<Handler>()).first;
                EventNamesChanged();
            }
            found->second.push_back(std::move(entry.second));
        }
    }
    if (!_removedHandlers) return;
    _removedHandlers = false;
    for (auto& entry : _handlers)
        std::erase_if(entry.second, [](const Handler& handler) { return handler.id == 0; });
}

// The flag is set before the handlers run, so they already read true, and it is set even when the
// event has no handlers. Returns how many handlers ran.
std::size_t BehaviourTree::SendEvent(std::string_view event) {
    if (auto flag = _eventFlags.find(event); flag != _eventFlags.end()) _blackboard.SetAt<bool>(flag->second, true);
    auto found = _handlers.find(event);
    if (found == _handlers.end()) return 0;
    return RunHandlers(found->second);
}

// Does the same without searching by name as long as the key is current. A key belongs to one
// event name: with an unchanged number, `event` is not looked at. A flag of -1 and null handlers
// record that there are none, so that answer is remembered too.
std::size_t BehaviourTree::SendEvent(std::string_view event, EventKey& key) {
    // The maps' entries stay where they are until the names change.
    if (key.names != _eventNames) {
        const auto flag = _eventFlags.find(event);
        key.flag = flag != _eventFlags.end() ? static_cast<long>(flag->second) : -1;
        const auto found = _handlers.find(event);
        key.handlers = found != _handlers.end() ? &found->second : nullptr;
        key.names = _eventNames;
    }
    if (key.flag >= 0) _blackboard.SetAt<bool>(static_cast<std::size_t>(key.flag), true);
    if (key.handlers == nullptr) return 0;
    return RunHandlers(*static_cast<std::vector<Handler>*>(key.handlers));
}

std::size_t BehaviourTree::RunHandlers(std::vector<Handler>& handlers) {
    // By index: a handler may add handlers to the same event (they run from the next send).
    const std::size_t count = handlers.size();
    std::size_t ran = 0;
    // Counts nested sends: a handler that sends another event takes it from 1 to 2, and changes
    // wait until it is back at 0.
    ++_sending;
    try {
        for (std::size_t i = 0; i < count; ++i) {
            // Removed by an earlier handler of this send, so it is neither run nor counted.
            if (handlers[i].id == 0) continue;
            ++ran;
            // Stays in place: removals during the send only mark it, additions wait.
            handlers[i].run();
        }
    } catch (...) {
        // An exception ends the send and the remaining handlers do not run. The count must still
        // come down, or later additions would stay pending.
        --_sending;
        CompactHandlers();
        throw;
    }
    --_sending;
    CompactHandlers();
    return ran;
}

}  // namespace Engine
