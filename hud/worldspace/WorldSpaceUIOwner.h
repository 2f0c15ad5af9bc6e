#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "player/IWorldSpaceUI.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::UI {

class WorldSpaceUIEntity;
class WorldSpaceUIOwner;

// Shared between an owner and the elements shown on it, so that an element
// outliving its owner reads the owner as gone.
struct WorldSpaceUIOwnerLife {
    WorldSpaceUIOwner* owner = nullptr;
};

// The elements shown on one world-space canvas, by their run-time type. The
// canvas object is active exactly while at least one live element is
// registered; a new owner's canvas starts inactive.
class WorldSpaceUIOwner final : public IWorldSpaceUIOwner {
public:
    // Lists for the element types given are made now rather than on first show.
    explicit WorldSpaceUIOwner(Engine::GameObject& canvas, const std::vector<std::type_index>& types = {});
    ~WorldSpaceUIOwner() override;
    WorldSpaceUIOwner(const WorldSpaceUIOwner&) = delete;
    WorldSpaceUIOwner& operator=(const WorldSpaceUIOwner&) = delete;

    Engine::GameObject* Canvas() const { return _canvas.Get(); }
    void Register(WorldSpaceUIEntity& entity);
    void UnRegister(WorldSpaceUIEntity& entity);

    bool HasView(std::type_index type) const { return GetView(type) != nullptr; }
    // The first live element of that type, or null.
    WorldSpaceUIEntity* GetView(std::type_index type) const;
    template <typename T>
    bool HasView() const {
        return HasView(typeid(T));
    }
    template <typename T>
    T* GetView() const {
        return static_cast<T*>(GetView(typeid(T)));
    }
    // Live elements of every type.
    size_t ViewCount() const;

    const std::shared_ptr<WorldSpaceUIOwnerLife>& Life() const { return _life; }

private:
    using Views = std::vector<Engine::Ref<WorldSpaceUIEntity>>;

    Views* ViewsOf(std::type_index type);
    void CheckCanvas();

    Engine::Ref<Engine::GameObject> _canvas;
    // Few element types per owner: a short list beats a hash map here.
    std::vector<std::pair<std::type_index, Views>> _registry;
    std::shared_ptr<WorldSpaceUIOwnerLife> _life;
};

}  // namespace Tundralis::UI
