#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace Engine {

// The kinds a tree variable can hold; the order is the order of BtValue's alternatives.
enum class BtVariableKind { Bool, Int, Float, Vector3, Transform, ObjectList, Object };

using BtObjectList = std::vector<Ref<Object>>;
using BtValue = std::variant<bool, int, float, glm::vec3, Ref<Transform>, BtObjectList, Ref<Object>>;

const char* BtVariableKindName(BtVariableKind kind);
bool TryParseBtVariableKind(std::string_view text, BtVariableKind& kind);

template <typename T>
constexpr BtVariableKind BtKindOf() {
    if constexpr (std::is_same_v<T, bool>) return BtVariableKind::Bool;
    else if constexpr (std::is_same_v<T, int>) return BtVariableKind::Int;
    else if constexpr (std::is_same_v<T, float>) return BtVariableKind::Float;
    else if constexpr (std::is_same_v<T, glm::vec3>) return BtVariableKind::Vector3;
    else if constexpr (std::is_same_v<T, Ref<Transform>>) return BtVariableKind::Transform;
    else if constexpr (std::is_same_v<T, BtObjectList>) return BtVariableKind::ObjectList;
    else {
        static_assert(std::is_same_v<T, Ref<Object>>, "not a tree variable type");
        return BtVariableKind::Object;
    }
}

// Lets maps keyed by names be searched with a string_view, without allocating.
struct BtNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// One line of a blackboard listing.
struct BtVariableInfo {
    std::string name;
    std::string type;   // the kind, or the class an object variable holds
    std::string value;  // readable text of the current value
};

// A tree's named variables. Each keeps the value its asset authored, so a tree
// reused for a new life can start from it again. Lookups by name allocate
// nothing; a missing name or a wrong type is logged and changes nothing.
class BtBlackboard {
public:
    struct Variable {
        std::string name;
        std::string objectClass;  // object variables: the class they hold (may be empty)
        BtValue value;
        BtValue authored;
    };

    // The index of the new variable, or -1 when the name is taken.
    int Add(std::string name, BtValue authored, std::string objectClass = {});
    int IndexOf(std::string_view name) const;
    std::size_t Count() const { return _variables.size(); }
    const Variable& At(std::size_t index) const { return _variables[index]; }
    BtVariableKind KindAt(std::size_t index) const { return static_cast<BtVariableKind>(_variables[index].value.index()); }

    template <typename T>
    const T* Get(std::string_view name) const {
        const int index = IndexOf(name);
        return index < 0 ? nullptr : std::get_if<T>(&_variables[static_cast<std::size_t>(index)].value);
    }
    // The object an object variable holds, as U, or null.
    template <typename U>
    U* GetObject(std::string_view name) const {
        const Ref<Object>* ref = Get<Ref<Object>>(name);
        return ref == nullptr ? nullptr : dynamic_cast<U*>(ref->Get());
    }
    template <typename T>
    bool Set(std::string_view name, const T& value) {
        const int index = IndexOf(name);
        if (index < 0) {
            ReportMissing(name);
            return false;
        }
        T* slot = std::get_if<T>(&_variables[static_cast<std::size_t>(index)].value);
        if (slot == nullptr) {
            ReportWrongType(name, BtKindOf<T>());
            return false;
        }
        *slot = value;
        return true;
    }
    // For bound fields: the index is known to hold a T.
    template <typename T>
    const T& ValueAt(std::size_t index) const { return *std::get_if<T>(&_variables[index].value); }
    template <typename T>
    void SetAt(std::size_t index, const T& value) { *std::get_if<T>(&_variables[index].value) = value; }

    void ResetToAuthored();
    void Clear();
    std::vector<BtVariableInfo> List() const;

private:
    void ReportMissing(std::string_view name) const;
    void ReportWrongType(std::string_view name, BtVariableKind asked) const;

    std::vector<Variable> _variables;
    std::unordered_map<std::string, std::size_t, BtNameHash, std::equal_to<>> _byName;
};

}  // namespace Engine
