/*
 * Pages a horizontal strip by moving its content to multiples of the viewport width. Arrows, drags
 * and outside calls all end in SnapTo, which records the target page, updates the knobs and raises
 * OnSwitched, while Update glides the content there over the following frames. The content
 * component gives the pages their width when enabled, and the gallery measures the page width and
 * count in Start, so snapping relies on Start having run.
 */
#include "expeditions/ui/ExpeditionWindowGallery.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

void ExpeditionWindowGalleryItemKnob::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_active", _active);
    fields.Reference("_inactive", _inactive);
}

void ExpeditionWindowGalleryItemKnob::Toggle(bool on) {
    if (Engine::GameObject* active = _active.Get()) active->SetActive(on);
    if (Engine::GameObject* inactive = _inactive.Get()) inactive->SetActive(!on);
}

void ExpeditionWindowGalleryContent::ReadFields(Engine::FieldReader& fields) { fields.Reference("_viewport", _viewport); }

void ExpeditionWindowGalleryContent::OnEnable() {
    Engine::RectTransform* viewport = _viewport.Get();
    auto* self = GetGameObject()->GetComponent<Engine::RectTransform>();
    if (viewport == nullptr || self == nullptr) return;
    const float width = viewport->GetSize().x;
    Engine::Transform* transform = GetTransform();
    const int count = transform->GetChildCount();
    for (int i = 0; i < count; ++i)
        if (auto* child = transform->GetChild(i)->GetGameObject()->GetComponent<Engine::RectTransform>())
            child->SetSizeDelta({width, child->GetSizeDelta().y});
    // Each direct child counts towards the width, even one without a RectTransform: three children
    // in an 800 wide viewport give a strip of 2400.
    self->SetSizeDelta({width * static_cast<float>(count), self->GetSizeDelta().y});
}

void ExpeditionWindowGallery::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_scrollRect", _scrollRect);
    fields.Reference("_content", _content);
    _snapSpeed = fields.Float("_snapSpeed", _snapSpeed);
    fields.References("_knobs", _knobs);
    fields.Reference("_leftArrow", _leftArrow);
    fields.Reference("_rightArrow", _rightArrow);
    _targetIndex = fields.Int("_targetIndex", _targetIndex);
}

int ExpeditionWindowGallery::NearestPage(float contentX, float pageWidth, int pageCount) {
    // Guards the division below and keeps the clamp's upper bound from falling under its lower
    // one.
    if (pageWidth <= 0.0f || pageCount <= 0) return 0;
    // The content moves left as pages advance, hence the minus. With 800 wide pages, -1200 is 1.5
    // pages and gives page 2, while -400 is 0.5 and gives page 0.
    const int nearest = static_cast<int>(std::nearbyint(-contentX / pageWidth));
    return std::clamp(nearest, 0, pageCount - 1);
}

void ExpeditionWindowGallery::Start() {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* viewport = scroll != nullptr ? scroll->GetViewport() : nullptr;
    _itemWidth = viewport != nullptr ? viewport->GetSize().x : 0.0f;
    _totalItems = _content.Get() != nullptr ? _content.Get()->GetTransform()->GetChildCount() : 0;
    _targetIndex = std::clamp(_targetIndex, 0, std::max(0, _totalItems - 1));
    // No page counts as shown yet, so the snap below lights the first knob and raises OnSwitched
    // even for page 0.
    _currentSnappedIndex = -1;
    SnapTo(_targetIndex, true);
}

float ExpeditionWindowGallery::ContentX() const {
    Engine::RectTransform* content = _content.Get();
    return content != nullptr ? content->GetAnchoredPosition().x : 0.0f;
}

void ExpeditionWindowGallery::SetContentX(float x) {
    if (Engine::RectTransform* content = _content.Get()) content->SetAnchoredPosition({x, content->GetAnchoredPosition().y});
}

void ExpeditionWindowGallery::SnapToIndex(int index, bool instant) {
    SnapTo(std::clamp(index, 0, std::max(0, _totalItems - 1)), instant);
}

// Takes the index as given; SnapToIndex is the variant that clamps it. The switch is announced at
// once, not when the glide ends.
void ExpeditionWindowGallery::SnapTo(int index, bool instant) {
    _targetIndex = index;
    if (instant) {
        SetContentX(-static_cast<float>(index) * _itemWidth);
        _isSnapping = false;
    } else {
        _isSnapping = true;
    }
    // Update calls back with the same index when the glide arrives, and this return keeps that
    // from raising OnSwitched twice.
    if (index == _currentSnappedIndex) return;
    // Must come before the index is stored, because SwitchKnobs reads the old one to turn its knob
    // off.
    SwitchKnobs(index);
    _currentSnappedIndex = index;
    OnSwitched.Raise(index);
}

void ExpeditionWindowGallery::SwitchKnobs(int index) {
    // Knobs work only when there is one for each page and more than one page; otherwise they are
    // left untouched.
    if (_knobs.size() <= 1 || static_cast<int>(_knobs.size()) != _totalItems) return;
    if (_currentSnappedIndex >= 0)
        if (auto* previous = _knobs[static_cast<size_t>(_currentSnappedIndex)].Get()) previous->Toggle(false);
    if (index >= 0 && index < static_cast<int>(_knobs.size()))
        if (auto* next = _knobs[static_cast<size_t>(index)].Get()) next->Toggle(true);
}

void ExpeditionWindowGallery::Update() {
    if (!_isSnapping) return;
    const float target = -static_cast<float>(_targetIndex) * _itemWidth;
    const float x = ContentX();
    // Covers a share of the remaining distance each frame: speed 10 and 0.02 seconds give 0.2, so
    // from 0 towards -800 the strip moves to -160. The upper limit of 1 stops a long frame from
    // overshooting.
    const float step = std::clamp(_snapSpeed * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    const float next = x + (target - x) * step;
    if (std::abs(target - next) < 0.1f) {
        // The share never quite closes the gap, so the last 0.1 is jumped, which also ends the
        // snapping.
        SnapTo(_targetIndex, true);
        return;
    }
    SetContentX(next);
}

void ExpeditionWindowGallery::ShowPrevious() {
    // Steps from the target and not from the visible position, so quick clicks add up during a
    // glide. The ends do not wrap.
    if (_targetIndex > 0) SnapToIndex(_targetIndex - 1, false);
}

void ExpeditionWindowGallery::ShowNext() {
    if (_targetIndex < _totalItems - 1) SnapToIndex(_targetIndex + 1, false);
}

// Stops the glide so that Update does not pull the strip against the pointer.
void ExpeditionWindowGallery::OnBeginDrag(Engine::PointerEventData&) { _isSnapping = false; }

void ExpeditionWindowGallery::OnEndDrag(Engine::PointerEventData&) {
    // Letting go near the page already current still glides back to it, but raises no event.
    SnapTo(NearestPage(ContentX(), _itemWidth, _totalItems), false);
}

void ExpeditionWindowGallery::OnEnable() {
    _left.Listen(_leftArrow.Get(), {this, &ExpeditionWindowGallery::ShowPrevious});
    _right.Listen(_rightArrow.Get(), {this, &ExpeditionWindowGallery::ShowNext});
}

void ExpeditionWindowGallery::OnDisable() {
    _left.Stop();
    _right.Stop();
}

}  // namespace Tundralis::Gameplay
