#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"

namespace Engine {

// Named float, colour and vector values by property id (Shader::PropertyToID);
// the storage shared by materials and property blocks. A handful of values
// each, so a short list beats a map.
class MaterialProperties {
public:
    enum class Kind { Float = 0, Color = 1, Vector = 2 };

    void SetFloat(int id, float value) { Set(id, Kind::Float, glm::vec4(value, 0, 0, 0)); }
    void SetColor(int id, const Color& value) { Set(id, Kind::Color, glm::vec4(value.r, value.g, value.b, value.a)); }
    void SetVector(int id, const glm::vec4& value) { Set(id, Kind::Vector, value); }
    // The type's zero (clear colour) when unset.
    float GetFloat(int id) const;
    Color GetColor(int id) const;
    glm::vec4 GetVector(int id) const;
    bool Has(int id, Kind kind) const { return Find(id, kind) != nullptr; }
    bool Empty() const { return _values.empty(); }
    void Clear() { _values.clear(); }

private:
    struct Value {
        int id;
        Kind kind;
        glm::vec4 value;
    };
    void Set(int id, Kind kind, const glm::vec4& value);
    const Value* Find(int id, Kind kind) const;

    std::vector<Value> _values;
};

}  // namespace Engine
