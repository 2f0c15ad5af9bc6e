#pragma once

#include <memory>
#include <vector>

#include "platform/bt/BtStatus.h"

namespace Engine {

class BehaviourTree;
class BtBlackboard;
class BtFieldReader;
class GameObject;

// What a node sees while it runs: its tree, the tree's variables and the tree's clock.
struct BtContext {
    BehaviourTree* tree = nullptr;
    BtBlackboard* blackboard = nullptr;
    float time = 0.0f;       // seconds the tree has run (pauses excluded)
    float deltaTime = 0.0f;  // this tick's step
    GameObject* owner = nullptr;  // the scene object that runs the tree, when one does
};

// A node of a behaviour tree. A node starts on the first tick after it was
// idle, runs until it answers success or failure, and is reset (aborted) when
// its tree stops it while it still runs.
class BtNode {
public:
    // The type registry copies nodes as BtNode: a tree built once is copied
    // node by node for the next tree of the same document.
    using RegistryCopyBase = BtNode;

    BtNode() = default;
    virtual ~BtNode() = default;
    BtNode& operator=(const BtNode&) = delete;

    // How many children the node takes (-1: any number).
    virtual int MaxChildren() const { return 0; }
    // Reads the node's authored fields; errors go to the reader.
    virtual void Bind(BtFieldReader& fields) { (void)fields; }

    void Awake(BtContext& context);
    BtStatus Tick(BtContext& context);
    // Aborts the node and its running children; an idle node is left alone.
    void Reset(BtContext& context);

    bool IsRunning() const { return _running; }
    // Whether, when its running child answers running, the node answers
    // running too and does nothing else (composites and decorators that only
    // pass it on).
    virtual bool PassesRunningOn() const { return false; }
    // Every node above this one passes running on: set by the tree once it is built.
    bool UnderPassingParents() const { return _underPassingParents; }
    void SetUnderPassingParents(bool under) { _underPassingParents = under; }
    void AddChild(std::unique_ptr<BtNode> child) { _children.push_back(std::move(child)); }
    const std::vector<std::unique_ptr<BtNode>>& Children() const { return _children; }

protected:
    // A copy of a node as built: its fields, no children, idle.
    BtNode(const BtNode&) : _children(), _running(false), _underPassingParents(false) {}

    virtual void OnAwake(BtContext& context) { (void)context; }
    virtual void OnStart(BtContext& context) { (void)context; }
    virtual BtStatus OnTick(BtContext& context) = 0;
    virtual void OnReset(BtContext& context) { (void)context; }

    std::vector<std::unique_ptr<BtNode>> _children;

private:
    bool _running = false;
    bool _underPassingParents = false;
};

}  // namespace Engine
