/*
 * Wraps a MaterialProperties list so that values can be set and read by id, and floats also by
 * shader property name. Setting the same id and kind again overwrites the earlier value.
 */
#pragma once

#include <string_view>

#include "platform/render/MaterialProperties.h"
#include "platform/render/Shader.h"

namespace Engine {

// Per-renderer values drawn over its materials without copying them
// (Renderer::GetPropertyBlock / SetPropertyBlock copy the values in and out).
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { _properties.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // Returns 0 for an id without a float; ask HasFloat to tell that from a stored 0.
    float GetFloat(int id) const { return _properties.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetColor(int id, const Color& value) { _properties.SetColor(id, value); }
    Color GetColor(int id) const { return _properties.GetColor(id); }
    void SetVector(int id, const glm::vec4& value) { _properties.SetVector(id, value); }
    glm::vec4 GetVector(int id) const { return _properties.GetVector(id); }
    bool HasFloat(int id) const { return _properties.Has(id, MaterialProperties::Kind::Float); }
    // Counts entries, not values: a float set to 0 still makes the block non-empty until Clear.
    bool IsEmpty() const { return _properties.Empty(); }
    void Clear() { _properties.Clear(); }

private:
    // Lets Renderer reach the stored list directly, past the forwarding calls.
    friend class Renderer;
    MaterialProperties _properties;
};

}  // namespace Engine
