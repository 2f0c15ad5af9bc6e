#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Engine {

// Fades and gates a whole subtree of UI: its alpha multiplies the children's,
// and it can stop them taking input or catching pointer rays.
class CanvasGroup final : public Component {
public:
    ENGINE_CLASS(CanvasGroup, Component)
    void ReadFields(FieldReader& fields) override;

    float GetAlpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);

    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
