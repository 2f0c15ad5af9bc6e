/*
 * Turns a node's JSON fields into literals or blackboard indices while a tree is being loaded.
 * Names and kinds are checked here, once, so that a bound field can later be read by index with no
 * lookup or type check. The first failure is kept as text and makes the later field reads return
 * at once.
 */
#include "platform/bt/BtFieldReader.h"
#include "platform/core/UntrustedJson.h"

#include <nlohmann/json.hpp>

namespace Engine {

// Leaves the value untouched when it returns false.
bool ReadBtValue(const nlohmann::json& json, BtVariableKind kind, BtValue& value) {
    switch (kind) {
    case BtVariableKind::Bool:
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
        return true;
    case BtVariableKind::Int:
        // JSON 2.0 is refused for an int because the parser holds it as a float, while a float
        // accepts the whole number 2.
        if (!json.is_number_integer()) return false;
        if (json.get<long long>() < INT32_MIN || json.get<long long>() > INT32_MAX) return false;
        value = json.get<int>();
        return true;
    case BtVariableKind::Float:
        if (!json.is_number()) return false;
        value = UntrustedJson::Float(json);
        return true;
    case BtVariableKind::Vector3:
        if (!json.is_array() || json.size() != 3) return false;
        for (const auto& part : json)
            if (!part.is_number()) return false;
        value = glm::vec3(UntrustedJson::Float(json[0]),
                          UntrustedJson::Float(json[1]),
                          UntrustedJson::Float(json[2]));
        return true;
    case BtVariableKind::Transform:
        if (!json.is_null()) return false;
        // An empty reference still has to be assigned by its type, since the alternative held is
        // what later tells the variable's kind.
        value = Ref<Transform>();
        return true;
    case BtVariableKind::ObjectList:
        if (!json.is_null() && !(json.is_array() && json.empty())) return false;
        value = BtObjectList();
        return true;
    case BtVariableKind::Object:
        if (!json.is_null()) return false;
        value = Ref<Object>();
        return true;
    }
    return false;
}

template <typename T>
void BtFieldReader::Param(const char* key, BtParam<T>& param, bool required) {
    if (Failed()) return;
    auto found = _node.find(key);
    if (found == _node.end()) {
        if (required) Fail(std::string("field '") + key + "' is missing");
        // The parameter keeps its default: a BtRepeat without "count" stays at 0 and repeats for
        // ever.
        return;
    }
    constexpr BtVariableKind kind = BtKindOf<T>();
    // No kind is authored as a JSON object, so an object here can only be a binding. A second key
    // beside "$var" is refused below.
    if (found->is_object()) {
        auto name = found->find("$var");
        if (name == found->end() || !name->is_string() || found->size() != 1) {
            Fail(std::string("field '") + key + "' is neither a value nor a {\"$var\": name} binding");
            return;
        }
        const std::string& variable = name->template get_ref<const std::string&>();
        const int index = _blackboard.IndexOf(variable);
        if (index < 0) {
            Fail(std::string("field '") + key + "' is bound to unknown variable '" + variable + "'");
            return;
        }
        const BtVariableKind actual = _blackboard.KindAt(static_cast<std::size_t>(index));
        // The kinds must be equal, with no conversion: a float field cannot bind an int variable.
        // ValueAt and SetAt dereference std::get_if unchecked, so a mismatch let through here
        // would dereference null.
        if (actual != kind) {
            Fail(std::string("field '") + key + "' needs a " + BtVariableKindName(kind) + " but variable '" + variable +
                 "' is a " + BtVariableKindName(actual));
            return;
        }
        param.variable = index;
        return;
    }
    BtValue value;
    if (!ReadBtValue(*found, kind, value)) {
        Fail(std::string("field '") + key + "' is not a " + BtVariableKindName(kind));
        return;
    }
    param.literal = std::get<T>(value);
    // BtParam::Get prefers a variable over the literal, so a binding left in place would hide the
    // value just read.
    param.variable = -1;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. There is one line for each alternative of BtValue, and a new kind needs its
// own.
template void BtFieldReader::Param<bool>(const char*, BtParam<bool>&, bool);
template void BtFieldReader::Param<int>(const char*, BtParam<int>&, bool);
template void BtFieldReader::Param<float>(const char*, BtParam<float>&, bool);
template void BtFieldReader::Param<glm::vec3>(const char*, BtParam<glm::vec3>&, bool);
template void BtFieldReader::Param<Ref<Transform>>(const char*, BtParam<Ref<Transform>>&, bool);
template void BtFieldReader::Param<BtObjectList>(const char*, BtParam<BtObjectList>&, bool);
template void BtFieldReader::Param<Ref<Object>>(const char*, BtParam<Ref<Object>>&, bool);

void BtFieldReader::Text(const char* key, std::string& text, bool required) {
    if (Failed()) return;
    auto found = _node.find(key);
    if (found == _node.end()) {
        if (required) Fail(std::string("field '") + key + "' is missing");
        return;
    }
    if (!found->is_string()) {
        Fail(std::string("field '") + key + "' is not a string");
        return;
    }
    text = found->get<std::string>();
}

// Does not look at the variable's kind, so a caller must check KindAt before it uses the index
// with ValueAt or SetAt.
void BtFieldReader::AnyVariable(const char* key, int& variable, bool required) {
    if (Failed()) return;
    auto found = _node.find(key);
    if (found == _node.end()) {
        if (required) Fail(std::string("field '") + key + "' is missing");
        return;
    }
    auto name = found->is_object() ? found->find("$var") : found->end();
    if (!found->is_object() || name == found->end() || !name->is_string() || found->size() != 1) {
        Fail(std::string("field '") + key + "' is not a {\"$var\": name} binding");
        return;
    }
    const std::string& variableName = name->template get_ref<const std::string&>();
    const int index = _blackboard.IndexOf(variableName);
    if (index < 0) {
        Fail(std::string("field '") + key + "' is bound to unknown variable '" + variableName + "'");
        return;
    }
    variable = index;
}

void BtFieldReader::Fail(std::string message) {
    // Keeps the earliest message, so a Bind may go on to its own checks after a failed read, as
    // BtRepeat does. The message must not be empty, or Failed would still answer false.
    if (_error.empty()) _error = std::move(message);
}

}  // namespace Engine
