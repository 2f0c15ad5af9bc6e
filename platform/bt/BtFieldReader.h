#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/bt/BtBlackboard.h"

namespace Engine {

// A node field that is either an authored value or bound to a tree variable.
template <typename T>
struct BtParam {
    T literal{};
    int variable = -1;

    bool IsBound() const { return variable >= 0; }
    const T& Get(const BtBlackboard& blackboard) const {
        return variable >= 0 ? blackboard.ValueAt<T>(static_cast<std::size_t>(variable)) : literal;
    }
    // Writes the bound variable; an unbound field keeps the value locally.
    void Set(BtBlackboard& blackboard, const T& value) {
        if (variable >= 0) blackboard.SetAt<T>(static_cast<std::size_t>(variable), value);
        else literal = value;
    }
};

// Reads one authored node. A field is either a value or {"$var": "name"} naming a
// variable of the field's type. The first error is kept; the tree loader reports
// it with the file and the node.
class BtFieldReader {
public:
    BtFieldReader(const nlohmann::json& node, BtBlackboard& blackboard) : _node(node), _blackboard(blackboard) {}

    // Reads `key` when present; `required` makes its absence an error.
    template <typename T>
    void Param(const char* key, BtParam<T>& param, bool required = false);
    void Text(const char* key, std::string& text, bool required = false);
    // Binds `key` to a variable of any kind ({"$var": name}); `variable` stays
    // -1 when the field is left out. A literal value is an error.
    void AnyVariable(const char* key, int& variable, bool required = false);
    void Fail(std::string message);

    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

private:
    const nlohmann::json& _node;
    BtBlackboard& _blackboard;
    std::string _error;
};

// Reads an authored value of a kind ("value" of a variable, a field's literal).
// Objects and transforms only take null: scene objects are set at run time.
bool ReadBtValue(const nlohmann::json& json, BtVariableKind kind, BtValue& value);

}  // namespace Engine
