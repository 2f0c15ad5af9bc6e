/*
 * Gives one object fixed layout sizes, which a rebuild reads through ILayoutElement, and lets it
 * opt out of its parent's group through ILayoutIgnorer. The size setters go through Change, which
 * marks the layout for rebuild when a value differs. Enabling and disabling mark it too, because
 * both alter what the parent has to place.
 */
#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutIgnorer.h"

namespace Engine {

// Authored sizes of one element (−1: no opinion) and its wish to be left out
// of its parent's layout group.
class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    ENGINE_CLASS(LayoutElement, Component)
    void ReadFields(FieldReader& fields) override;

    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    // Nothing to work out in either pass: the getters return the stored fields, which do not
    // depend on children.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return _minWidth; }
    float preferredWidth() const override { return _preferredWidth; }
    float flexibleWidth() const override { return _flexibleWidth; }
    float minHeight() const override { return _minHeight; }
    float preferredHeight() const override { return _preferredHeight; }
    float flexibleHeight() const override { return _flexibleHeight; }
    int layoutPriority() const override { return _layoutPriority; }

    void SetMinWidth(float value) { Change(_minWidth, value); }
    void SetPreferredWidth(float value) { Change(_preferredWidth, value); }
    void SetFlexibleWidth(float value) { Change(_flexibleWidth, value); }
    void SetMinHeight(float value) { Change(_minHeight, value); }
    void SetPreferredHeight(float value) { Change(_preferredHeight, value); }
    void SetFlexibleHeight(float value) { Change(_flexibleHeight, value); }
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    // Takes the field by reference, so it must be given a member of this object: SetDirty marks
    // this element's own rectangle.
    void Change(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    // Above the 0 that LayoutGroup reports, so on an object carrying both, the authored sizes come
    // before the group's totals.
    int _layoutPriority = 1;
};

}  // namespace Engine
