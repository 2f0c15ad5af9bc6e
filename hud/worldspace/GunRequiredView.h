#pragma once

#include <optional>

#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Engine {
class CanvasGroup;
}

namespace Tundralis::UI {

// The badge over a path blockage that only a gun clears; fades in and out.
class GunRequiredView final : public WorldSpaceUIEntity {
public:
    ENGINE_CLASS(GunRequiredView, WorldSpaceUIEntity)
    // Fields: "_canvasGroup".
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    std::optional<Engine::Sequence> PlayShowAnimation() override;
    std::optional<Engine::Sequence> PlayHideAnimation(HideCompletion completion) override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Tundralis::UI
