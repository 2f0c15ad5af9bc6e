#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Camera;
class Renderer;
class Transform;
}

namespace Brask::UICore {

// Marks a world object that world-anchored windows stand over: where their
// anchor is (the object plus an offset in canvas units) and whether the
// gameplay camera can currently see the object.
class UIOwner : public Engine::Component {
public:
    ENGINE_CLASS(UIOwner, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Manual invisibility first; a renderer list found broken on creation
    // counts as always visible; otherwise the first renderer seen by any
    // camera makes it visible.
    bool IsVisible() const;

    glm::vec3 UIOffset() const { return _uiOffset; }
    void SetOffSet(const glm::vec3& offset) { _uiOffset = offset; }

    // While set the owner counts as invisible whatever its renderers say.
    bool SetInvisibleManually() const { return _setInvisibleManually; }
    void SetInvisibleManually(bool invisible) { _setInvisibleManually = invisible; }

    // These three leave the verdict on the list made on creation as it is.
    void AddRenderer(Engine::Renderer* renderer);
    void ClearRenderers() { _renderers.clear(); }
    // Every renderer on the object and below it, inactive ones included.
    void GetRenderers();

    void SetEmptyRenderersListAllowed(bool allowed) { _isEmptyRenderersListAllowed = allowed; }
    bool IsRenderersListCorrupted() const { return _isRenderersListCorrupted; }

protected:
    void Awake() override;

private:
    // The renderers' walk, kept with what it read: each renderer it asked
    // (up to the first seen), its enabled flag, layer, local bounds and its
    // transform's change count, and each enabled camera's culling mask and
    // view version (which moves with its pose and its lens). The answer
    // holds while all of them do.
    struct SeenRenderer {
        const Engine::Renderer* renderer = nullptr;
        const Engine::Transform* transform = nullptr;
        std::uint32_t transformCount = 0;
        int layer = 0;
        bool enabled = false;
        Engine::Bounds bounds;
    };
    struct SeenCamera {
        const Engine::Camera* camera = nullptr;
        std::uint64_t view = 0;
        int cullingMask = 0;
    };
    static SeenCamera SeeCamera(const Engine::Camera& camera);
    static bool SameCamera(const SeenCamera& a, const SeenCamera& b);
    bool SeenStillHolds() const;
    void RememberSeen(size_t asked, bool visible) const;

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    mutable std::vector<SeenRenderer> _seenRenderers;
    mutable std::vector<SeenCamera> _seenCameras;
    mutable bool _seenValid = false;
    mutable bool _seenVisible = false;
    glm::vec3 _uiOffset{0.0f};
    bool _isEmptyRenderersListAllowed = false;
    bool _setInvisibleManually = false;
    bool _isRenderersListCorrupted = false;
};

}  // namespace Brask::UICore
