#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Canvas;
}

namespace Tundralis::UI {

// Marks the root of a world-space canvas template and names its canvas.
class WorldSpaceCanvas final : public Engine::Component {
public:
    ENGINE_CLASS(WorldSpaceCanvas, Component)
    // Fields: "_canvas" (the object's own canvas when left empty).
    void ReadFields(Engine::FieldReader& fields) override;
    Engine::Canvas* Canvas() const;

private:
    Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace Tundralis::UI
