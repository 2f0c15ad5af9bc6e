/*
 * Builds materials from JSON documents and keeps their textures and keywords in short lists
 * searched from the front. Load answers from a process-wide cache or reads the document and hands
 * it to Parse, which fills the material through the same setters that code uses. Callers that load
 * the same path hold the same object, so a change made through one pointer shows for all of them;
 * copy the material first to change it alone.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/UntrustedJson.h"
#include "platform/render/Texture2D.h"

namespace Engine {

Material::Material(const Shader* shader, std::string name) : _shader(shader), _name(std::move(name)) {}

int Material::MainTextureId() {
    // Looked up on the first call and then kept, so the name is resolved once and not during
    // static initialisation.
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

void Material::SetTexture(int id, std::shared_ptr<const Texture2D> texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it)
        if (it->first == id) {
            // A null texture removes the entry, so the list holds no null pointers and a cleared
            // id reads like one never set. The return below must follow at once, since erasing
            // invalidates the iterator.
            if (texture == nullptr) _textures.erase(it);
            else it->second = std::move(texture);
            return;
        }
    if (texture != nullptr) _textures.emplace_back(id, std::move(texture));
}

const Texture2D* Material::GetTexture(int id) const {
    for (const auto& [textureId, texture] : _textures)
        if (textureId == id) return texture.get();
    return nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps a keyword in the list at most once, which is why DisableKeyword can stop
    // after erasing one match.
    if (!IsKeywordEnabled(keyword)) _keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    const auto it = std::find(_keywords.begin(), _keywords.end(), keyword);
    if (it != _keywords.end()) _keywords.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

std::shared_ptr<Material> Material::Parse(const nlohmann::json& document, const std::string& file) {
    if (!document.is_object()) throw ContentError(file, "", "", "a material is a JSON object");
    auto material = std::make_shared<Material>();
    // The fallback name is the file name without folder and last extension: "a/red.json" gives
    // "red". A "name" field replaces it.
    material->_name = std::filesystem::path(file).stem().string();
    // Tracks the section being read so the catch block can name it in the error; set it before
    // touching a new section.
    std::string field;
    try {
        field = "name";
        if (document.contains("name")) material->_name = document.at("name").get<std::string>();
        field = "shader";
        if (document.contains("shader")) material->_shader = Shader::Find(document.at("shader").get<std::string>());
        field = "floats";
        if (document.contains("floats"))
            for (const auto& [name, value] : document.at("floats").items())
                material->SetFloat(name, UntrustedJson::Float(value));
        field = "colors";
        if (document.contains("colors"))
            for (const auto& [name, value] : document.at("colors").items()) {
                const auto channels = value.get<std::vector<float>>();
                // Checked before indexing, and reported with the entry's own name, such as
                // "colors.tint", rather than just the section. Three channels get alpha 1.
                if (channels.size() < 3 || channels.size() > 4)
                    throw ContentError(file, "", "colors." + name, "a colour has 3 or 4 channels");
                material->SetColor(name, Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f));
            }
        field = "keywords";
        if (document.contains("keywords"))
            for (const auto& keyword : document.at("keywords")) material->EnableKeyword(keyword.get<std::string>());
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file, "", field, error.what());
    }
    return material;
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
    static std::unordered_map<std::string, std::shared_ptr<Material>> cache;
    const std::filesystem::path file = ContentPathInside(path);
    const std::string key = file.string();
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    nlohmann::json document;
    ReadContentDocument(file, document);
    auto material = Parse(document, std::string(path));
    // Stored only once parsing has succeeded, so a document that throws is read afresh on the next
    // Load.
    cache.emplace(key, material);
    return material;
}

}  // namespace Engine
