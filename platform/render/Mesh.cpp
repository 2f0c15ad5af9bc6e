#include "platform/render/Mesh.h"

#include <unordered_map>

namespace Engine {

std::shared_ptr<const Mesh> Mesh::Named(std::string_view name) {
    static std::unordered_map<std::string, std::shared_ptr<const Mesh>> meshes;
    if (name.empty()) return nullptr;
    const std::string key(name);
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
    return meshes.emplace(key, std::make_shared<const Mesh>(key)).first->second;
}

}  // namespace Engine
