/*
 * Keeps a tree's variables in a vector and finds them by name through a map from name to vector
 * index. Add extends both and Clear empties both, so an index found once stays right until Clear.
 * A variable's kind is not stored apart: it is the index of the alternative its variant holds,
 * which the listing and the error reports cast back to a BtVariableKind.
 */
#include "platform/bt/BtBlackboard.h"

#include <cstdio>

#include "platform/bt/BtStatus.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

// Indexed by the enum's number, so the order must follow BtVariableKind and BtValue's
// alternatives. Parsing goes the other way: "float" is found at index 2, which is
// BtVariableKind::Float.
constexpr const char* KindNames[] = {"bool", "int", "float", "vector3", "transform", "objectList", "object"};

std::string ObjectText(const Object* object) { return object == nullptr ? "null" : object->GetName(); }

std::string ValueText(const BtValue& value) {
    // Room for three %g floats: one takes at most 12 characters, as in -1.17549e-38, so a vector
    // with its brackets and commas needs about 42.
    char buffer[96];
    switch (static_cast<BtVariableKind>(value.index())) {
    case BtVariableKind::Bool: return std::get<bool>(value) ? "true" : "false";
    case BtVariableKind::Int: return std::to_string(std::get<int>(value));
    case BtVariableKind::Float:
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(std::get<float>(value)));
        return buffer;
    case BtVariableKind::Vector3: {
        const glm::vec3& v = std::get<glm::vec3>(value);
        std::snprintf(buffer, sizeof buffer, "(%g, %g, %g)", static_cast<double>(v.x), static_cast<double>(v.y),
                      static_cast<double>(v.z));
        return buffer;
    }
    case BtVariableKind::Transform: return ObjectText(std::get<Ref<Transform>>(value).Get());
    case BtVariableKind::ObjectList: {
        std::string text = "[";
        for (const Ref<Object>& item : std::get<BtObjectList>(value)) {
            // The opening bracket is one character, so the first item gets no comma: two null
            // items give [null, null].
            if (text.size() > 1) text += ", ";
            text += ObjectText(item.Get());
        }
        return text + "]";
    }
    case BtVariableKind::Object: return ObjectText(std::get<Ref<Object>>(value).Get());
    }
    return {};
}

}  // namespace

const char* BtStatusName(BtStatus status) {
    switch (status) {
    case BtStatus::Running: return "Running";
    case BtStatus::Success: return "Success";
    case BtStatus::Failure: return "Failure";
    }
    return "?";
}

const char* BtVariableKindName(BtVariableKind kind) { return KindNames[static_cast<int>(kind)]; }

bool TryParseBtVariableKind(std::string_view text, BtVariableKind& kind) {
    for (int i = 0; i < static_cast<int>(std::size(KindNames)); ++i)
        if (text == KindNames[i]) {
            kind = static_cast<BtVariableKind>(i);
            return true;
        }
    return false;
}

int BtBlackboard::Add(std::string name, BtValue authored, std::string objectClass) {
    // A taken name leaves both containers as they are, so the first variable keeps its index and
    // value.
    if (_byName.find(name) != _byName.end()) return -1;
    const std::size_t index = _variables.size();
    // Must come before the next line, which moves the name away.
    _byName.emplace(name, index);
    _variables.push_back(Variable{std::move(name), std::move(objectClass), authored, authored});
    return static_cast<int>(index);
}

int BtBlackboard::IndexOf(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? -1 : static_cast<int>(found->second);
}

void BtBlackboard::ResetToAuthored() {
    // Set and SetAt write only within the alternative already held, so a reset changes no
    // variable's kind and bound indices still fit.
    for (Variable& variable : _variables) variable.value = variable.authored;
}

void BtBlackboard::Clear() {
    _variables.clear();
    _byName.clear();
}

std::vector<BtVariableInfo> BtBlackboard::List() const {
    std::vector<BtVariableInfo> lines;
    lines.reserve(_variables.size());
    for (const Variable& variable : _variables) {
        const auto kind = static_cast<BtVariableKind>(variable.value.index());
        std::string type = (kind == BtVariableKind::Object && !variable.objectClass.empty()) ? variable.objectClass
                                                                                             : BtVariableKindName(kind);
        lines.push_back(BtVariableInfo{variable.name, std::move(type), ValueText(variable.value)});
    }
    return lines;
}

void BtBlackboard::ReportMissing(std::string_view name) const {
    Log::Error("Blackboard has no variable '" + std::string(name) + "'");
}

void BtBlackboard::ReportWrongType(std::string_view name, BtVariableKind asked) const {
    // The name must exist, as Set makes sure before it calls this; a -1 would become a huge index
    // below.
    const int index = IndexOf(name);
    Log::Error("Blackboard variable '" + std::string(name) + "' is a " +
               BtVariableKindName(KindAt(static_cast<std::size_t>(index))) + ", not a " + BtVariableKindName(asked));
}

}  // namespace Engine
