#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::Gameplay {

// A knob of the gallery: its active look on the current page, its inactive look otherwise.
class ExpeditionWindowGalleryItemKnob : public Engine::Component {
public:
    ENGINE_CLASS(ExpeditionWindowGalleryItemKnob, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void Toggle(bool on);

private:
    Engine::Ref<Engine::GameObject> _active;
    Engine::Ref<Engine::GameObject> _inactive;
};

// The strip of pages inside the gallery's viewport: every page as wide as
// the viewport, the strip as wide as all of them.
class ExpeditionWindowGalleryContent : public Engine::Component {
public:
    ENGINE_CLASS(ExpeditionWindowGalleryContent, Component)
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::RectTransform> _viewport;
};

// A horizontally paged strip of the navigation window: arrows, knobs, drag
// and a smooth snap to the page.
class ExpeditionWindowGallery : public Engine::Component,
                                public Engine::EventSystems::IBeginDragHandler,
                                public Engine::EventSystems::IEndDragHandler {
public:
    ENGINE_CLASS(ExpeditionWindowGallery, Component)
    static constexpr float DefaultSnapSpeed = 10.0f;

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Event<int> OnSwitched;

    // The page nearest to the strip's position, halves to even, within the pages.
    static int NearestPage(float contentX, float pageWidth, int pageCount);
    void SnapToIndex(int index, bool instant);
    void SnapTo(int index, bool instant);
    void ShowPrevious();
    void ShowNext();
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    int TargetIndex() const { return _targetIndex; }
    int CurrentSnappedIndex() const { return _currentSnappedIndex; }
    bool IsSnapping() const { return _isSnapping; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float ContentX() const;
    void SetContentX(float x);
    void SwitchKnobs(int index);

    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::RectTransform> _content;
    float _snapSpeed = DefaultSnapSpeed;
    std::vector<Engine::Ref<ExpeditionWindowGalleryItemKnob>> _knobs;
    Engine::Ref<Brask::UICore::UIButton> _leftArrow;
    Engine::Ref<Brask::UICore::UIButton> _rightArrow;
    int _totalItems = 0;
    int _targetIndex = 0;
    float _itemWidth = 0.0f;
    bool _isSnapping = false;
    int _currentSnappedIndex = -1;
    Brask::UICore::ButtonClickListening _left;
    Brask::UICore::ButtonClickListening _right;
};

}  // namespace Tundralis::Gameplay
