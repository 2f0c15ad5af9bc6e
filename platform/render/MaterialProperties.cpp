/*
 * Holds floats, colours and vectors alike as four-component values in one unsorted list, keyed by
 * id and kind together.
 */
#include "platform/render/MaterialProperties.h"

namespace Engine {

void MaterialProperties::Set(int id, Kind kind, const glm::vec4& value) {
    // One id may hold a float and a colour side by side. Overwriting a match keeps one entry per
    // pair, so the first hit in Find is the only one.
    for (Value& entry : _values)
        if (entry.id == id && entry.kind == kind) {
            entry.value = value;
            return;
        }
    _values.push_back(Value{id, kind, value});
}

// The pointer is good only until the list next changes, as adding an entry can move the storage.
const MaterialProperties::Value* MaterialProperties::Find(int id, Kind kind) const {
    for (const Value& entry : _values)
        if (entry.id == id && entry.kind == kind) return &entry;
    return nullptr;
}

float MaterialProperties::GetFloat(int id) const {
    const Value* entry = Find(id, Kind::Float);
    return entry == nullptr ? 0.0f : entry->value.x;
}

Color MaterialProperties::GetColor(int id) const {
    const Value* entry = Find(id, Kind::Color);
    return entry == nullptr ? Color::Clear() : Color(entry->value.x, entry->value.y, entry->value.z, entry->value.w);
}

glm::vec4 MaterialProperties::GetVector(int id) const {
    const Value* entry = Find(id, Kind::Vector);
    return entry == nullptr ? glm::vec4(0.0f) : entry->value;
}

}  // namespace Engine
