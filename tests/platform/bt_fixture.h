/*
 * Supplies the shared parts of behaviour tree tests: a scripted leaf, builders for JSON tree text
 * and a fixture that loads and enables a tree. Step, Node and Tree nest as plain strings,
 * innermost first, and Load hands the finished text to the tree with a registry that knows both
 * the runtime's nodes and the leaf. As the tree runs, each leaf callback appends to one journal,
 * so the order of calls can be checked afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bt/BehaviourTree.h"
#include "platform/bt/BtFieldReader.h"
#include "platform/bt/BtTask.h"
#include "platform/bt/RegisterPlatformBtTypes.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

namespace BtTests {

// What the scripted steps did, in order ("a:start", "a:tick", "a:reset", "a:awake").
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A leaf whose answer is authored or read from a variable: 0 running, 1 success, 2 failure.
class ScriptedStep : public Engine::BtActionTask {
public:
    ENGINE_CLASS(ScriptedStep, Engine::BtActionTask)
    void Bind(Engine::BtFieldReader& fields) override {
        fields.Text("name", _name, true);
        fields.Param("answer", _answer);
    }

protected:
    void OnAwake(Engine::BtContext&) override { Journal().push_back(_name + ":awake"); }
    void OnStart(Engine::BtContext&) override { Journal().push_back(_name + ":start"); }
    Engine::BtStatus OnTick(Engine::BtContext& context) override {
        Journal().push_back(_name + ":tick");
        // Read afresh on each tick, so a step tied to a variable can keep running and then finish
        // once the variable changes.
        switch (_answer.Get(*context.blackboard)) {
        case 1: return Engine::BtStatus::Success;
        case 2: return Engine::BtStatus::Failure;
        default: return Engine::BtStatus::Running;
        }
    }
    void OnReset(Engine::BtContext&) override { Journal().push_back(_name + ":reset"); }

private:
    std::string _name;
    Engine::BtParam<int> _answer{1};
};

inline std::string Step(const std::string& name, int answer) {
    return R"({"$type": "Test.Step", "name": ")" + name + R"(", "answer": )" + std::to_string(answer) + "}";
}

inline std::string Node(const std::string& type, const std::vector<std::string>& children, const std::string& fields = "") {
    std::string text = R"({"$type": "Engine.BT.)" + type + "\"" + (fields.empty() ? "" : ", " + fields) + R"(, "children": [)";
    // The separator goes before each child but the first, so no children give [] and two give [a,
    // b].
    for (size_t i = 0; i < children.size(); ++i) text += (i ? ", " : "") + children[i];
    return text + "]}";
}

inline std::string Tree(const std::string& root, const std::string& head = "") {
    return "{" + (head.empty() ? "" : head + ", ") + R"("root": )" + root + "}";
}

// A registry holding the runtime's nodes and the scripted step; a captured log.
class BtFixture : public ::testing::Test {
protected:
    BtFixture() {
        Engine::RegisterPlatformBtTypes(types);
        types.Register<ScriptedStep>("Test.Step");
        // The journal is static and outlives the fixture, so entries of an earlier test in the
        // same process would otherwise remain.
        Journal().clear();
    }

    void Load(const std::string& text) {
        // A failed assertion leaves Load before Enable, but the calling test body still goes on.
        ASSERT_TRUE(tree.Load(text, "test.json", types)) << (log.Entries().empty() ? "" : log.Entries()[0].message);
        tree.Enable();
    }

    Engine::LogCapture log;
    Engine::TypeRegistry types;
    Engine::BehaviourTree tree;
};

}  // namespace BtTests
