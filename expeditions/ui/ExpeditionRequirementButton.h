#pragma once

#include "platform/core/ClassBase.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::Gameplay {

// The search button of an expedition requirement line: the window button's
// pointer handling (press animation on `_resizingTransform` when set, the
// click sound, onTap and onClick, nothing while not interactable). A line
// never sits in a scrolled list, so no drag reaches a scroll view.
class ExpeditionRequirementButton final : public Brask::UICore::UIButton {
public:
    ENGINE_CLASS(ExpeditionRequirementButton, UIButton)
};

}  // namespace Tundralis::Gameplay
