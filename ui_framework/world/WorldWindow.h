#pragma once

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/UIEntity.h"

namespace Engine {
class RectTransform;
}

namespace Brask::UICore {

// A view drawn on the screen canvas and moved every frame over the world
// object that carries its UIOwner. Feature windows derive from it.
class WorldWindow : public UIEntity {
public:
    ENGINE_CLASS(WorldWindow, UIEntity)
    void ReadFields(Engine::FieldReader& fields) override;

    glm::vec3 Offset() const { return _offset; }
    Engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }
    bool IsPositionInitialized() const { return _isPositionInitialized; }
    bool IsOwnerVisible() const { return _isOwnerVisible; }

    // Applies the owner's visibility: the canvas is switched, the object stays
    // active so the lifecycle is untouched.
    void SetupVisibility(bool isVisible);
    void OnPositionInitialized() { _isPositionInitialized = true; }
    // Drawn above the other world windows; only while the owner is visible.
    void MoveToTheTop();

    // Subclasses call it from their initialisation with their view model's offset.
    virtual void OverrideOffset(const glm::vec3& offset) { _offset = offset; }

    void SetRectTransform(Engine::RectTransform* rectTransform);

protected:
    // Every show places the window before anything else. Subclasses
    // overriding it call this one.
    void OnShowingStarted() override { _isPositionInitialized = false; }

    // For subclasses to pause or resume their own animations.
    virtual void OnBecomeVisible() {}
    virtual void OnBecomeInvisible() {}

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    glm::vec3 _offset{0.0f};
    bool _isOwnerVisible = false;
    bool _isPositionInitialized = false;
};

}  // namespace Brask::UICore
