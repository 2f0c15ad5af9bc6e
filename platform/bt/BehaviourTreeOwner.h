#pragma once

#include <string>

#include "platform/bt/BehaviourTree.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

// A scene object's behaviour tree: read from a tree document under the
// content folder and ticked each frame with the scaled delta while it runs.
// Fields: "asset" (the document's path relative to the content folder). A
// document that cannot be read fails the object's content, naming the file
// and the node; the tree stays empty.
class BehaviourTreeOwner : public Component {
public:
    ENGINE_CLASS(BehaviourTreeOwner, Component)
    void ReadFields(FieldReader& fields) override;
    void Awake() override;
    void Update() override;

    // Reads the document at that path under the content folder; false (logged) when it cannot.
    bool LoadAsset(const std::string& path);
    const std::string& Asset() const { return _asset; }

    BehaviourTree& Tree() { return _tree; }
    const BehaviourTree& Tree() const { return _tree; }

private:
    BehaviourTree _tree;
    std::string _asset;
};

}  // namespace Engine
