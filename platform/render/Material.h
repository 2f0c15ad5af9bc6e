#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/core/Color.h"
#include "platform/render/MaterialProperties.h"
#include "platform/render/Shader.h"

namespace Engine {

class Texture2D;

// A material: a shader by name, float/colour/vector properties by id and
// local keywords, and textures by id (set by code; "_MainTex" is the main
// one). Nothing draws; the game and tests read the values back.
// Renderers share materials (Renderer::SharedMaterials) until one asks for
// its own instance. Documents under content/ read as
// {"shader": name, "floats": {name: n}, "colors": {name: [r, g, b, a]}, "keywords": [name]}.
class Material {
public:
    explicit Material(const Shader* shader = nullptr, std::string name = {});
    // A copy: shader, properties and keywords; the name is the source's.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    // Throws ContentError naming the file and field on a bad document.
    static std::shared_ptr<Material> Parse(const nlohmann::json& document, const std::string& file);
    // A content document by path, read once per process and shared.
    static std::shared_ptr<Material> Load(std::string_view path);

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const Shader* GetShader() const { return _shader; }
    void SetShader(const Shader* shader) { _shader = shader; }

    void SetFloat(int id, float value) { _properties.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const { return _properties.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetColor(int id, const Color& value) { _properties.SetColor(id, value); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int id) const { return _properties.GetColor(id); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetVector(int id, const glm::vec4& value) { _properties.SetVector(id, value); }
    glm::vec4 GetVector(int id) const { return _properties.GetVector(id); }
    bool HasFloat(int id) const { return _properties.Has(id, MaterialProperties::Kind::Float); }
    bool HasColor(int id) const { return _properties.Has(id, MaterialProperties::Kind::Color); }
    // Any kind of property under that id.
    bool HasProperty(int id) const {
        return HasFloat(id) || HasColor(id) || _properties.Has(id, MaterialProperties::Kind::Vector);
    }

    // Null for an id without a texture.
    void SetTexture(int id, std::shared_ptr<const Texture2D> texture);
    void SetTexture(std::string_view name, std::shared_ptr<const Texture2D> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    const Texture2D* GetTexture(int id) const;
    const Texture2D* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    const Texture2D* GetMainTexture() const { return GetTexture(MainTextureId()); }
    void SetMainTexture(std::shared_ptr<const Texture2D> texture) { SetTexture(MainTextureId(), std::move(texture)); }
    static int MainTextureId();

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& EnabledKeywords() const { return _keywords; }

private:
    const Shader* _shader = nullptr;
    std::string _name;
    MaterialProperties _properties;
    std::vector<std::string> _keywords;
    std::vector<std::pair<int, std::shared_ptr<const Texture2D>>> _textures;
};

}  // namespace Engine
