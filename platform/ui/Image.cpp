/*
 * Keeps the list of enabled images and the pointer rays' index in step with enabling, disabling,
 * destruction and the raycast flag. _enabledSlot ties these together: it is the image's index in
 * the list, or size_t(-1) while it is not listed, which makes repeated enabling or leaving
 * harmless.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

void Image::ReadFields(FieldReader& fields) {
    _sprite = fields.String("sprite", _sprite);
    _color = fields.ColorValue("color", _color);
    SetFillAmount(fields.Float("fillAmount", _fillAmount));
    SetRaycastTarget(fields.Bool("raycastTarget", _raycastTarget));
}

Image::~Image() { LeaveEnabled(); }

void Image::OnEnable() {
    if (_enabledSlot != static_cast<std::size_t>(-1)) return;
    _enabledSlot = _enabledImages.size();
    _enabledIn = Runtime::TryCurrent();
    _enabledImages.push_back(this);
    if (_raycastTarget) PointerTargets::Join(_pointerTarget);
}

void Image::SetRaycastTarget(bool target) {
    if (target == _raycastTarget) return;
    _raycastTarget = target;
    if (_enabledSlot == static_cast<std::size_t>(-1)) return;
    if (target) PointerTargets::Join(_pointerTarget);
    else PointerTargets::Leave(_pointerTarget);
}

void Image::OnDisable() { LeaveEnabled(); }

// Removes in constant time by moving the last image into the freed slot, so list order is not
// kept: leaving A from [A, B, C] gives [C, B] with C at slot 0. The own slot is reset last,
// because last may be this image.
void Image::LeaveEnabled() {
    if (_enabledSlot == static_cast<std::size_t>(-1)) return;
    PointerTargets::Leave(_pointerTarget);
    Image* last = _enabledImages.back();
    _enabledImages[_enabledSlot] = last;
    last->_enabledSlot = _enabledSlot;
    _enabledImages.pop_back();
    _enabledSlot = static_cast<std::size_t>(-1);
    _enabledIn = nullptr;
}

// Walks upward, so each canvas found higher up pushes the former root into nested: canvases C, B,
// A from near to far give nested [C, B] and root A.
const Image::CanvasPlace& Image::LookUpPlace() const {
    _placeVersion = GameObject::HierarchyVersion();
    _place.rect = GetComponent<RectTransform>();
    _place.root = nullptr;
    _place.nested.clear();
    for (const GameObject* node = GetGameObject(); node != nullptr; node = node->GetParent()) {
        Canvas* canvas = node->GetComponent<Canvas>();
        if (canvas == nullptr) continue;
        if (_place.root != nullptr) _place.nested.push_back(_place.root);
        _place.root = canvas;
    }
    if (const GameObject* object = GetGameObject()) _place.groups.Collect(*object);
    else _place.groups.entries.clear();
    return _place;
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace Engine
