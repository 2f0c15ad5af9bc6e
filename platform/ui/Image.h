#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroupUtility.h"
#include "platform/ui/PointerTargets.h"

namespace Engine {

class Canvas;
class RectTransform;
class Runtime;

// A picture on the UI. Headless: the sprite is its name.
class Image final : public Component {
public:
    ENGINE_CLASS(Image, Component)
    void ReadFields(FieldReader& fields) override;

    const std::string& GetSprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // The shown part of a filled image, clamped to 0..1.
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    bool GetRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target);

    ~Image() override;

    // Every image enabled on an active object (from OnEnable to OnDisable),
    // the pointer rays' candidates: a touch never walks the scene.
    static std::span<Image* const> Enabled() { return _enabledImages; }
    // The runtime that enabled it (rays cast in one runtime skip another's).
    Runtime* EnabledIn() const { return _enabledIn; }

    // What a ray asks of the element, looked up once per hierarchy version
    // (reparenting, components joining or leaving): its rectangle, its root
    // canvas (the topmost canvas at or above it), the nested canvases
    // between, deepest first, and the canvas groups at and above it.
    struct CanvasPlace {
        const RectTransform* rect = nullptr;
        Canvas* root = nullptr;
        std::vector<const Canvas*> nested;
        CanvasGroupChain groups;
    };
    const CanvasPlace& Place() const {
        return _placeVersion == GameObject::HierarchyVersion() ? _place : LookUpPlace();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LeaveEnabled();
    const CanvasPlace& LookUpPlace() const;

    static inline std::vector<Image*> _enabledImages;
    std::size_t _enabledSlot = static_cast<std::size_t>(-1);
    Runtime* _enabledIn = nullptr;
    mutable CanvasPlace _place;
    mutable std::uint64_t _placeVersion = 0;

    std::string _sprite;
    Color _color = Color::White();
    float _fillAmount = 1.0f;
    bool _raycastTarget = true;
    // In the pointer rays' index while enabled with its raycast flag.
    PointerTarget _pointerTarget{*this};
};

}  // namespace Engine
