#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Runtime;

// A loaded scene: owns its root objects, kept in authored order.
class Scene {
public:
    const std::string& GetName() const { return _name; }
    int GetHandle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }

    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return _roots; }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;
    int GetRootCount() const { return static_cast<int>(_roots.size()); }
    // "Root/Child/Grandchild", or null.
    GameObject* FindByPath(std::string_view path) const;

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;

    // Out of line: the roots' clean-up on a throw needs the whole GameObject.
    Scene(std::string name, int handle);

    std::string _name;
    int _handle;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine
