/*
 * Resolves a template's canvas: the assigned reference wins, otherwise the component on the same
 * object is looked up, which may find none.
 */
#include "hud/worldspace/WorldSpaceCanvas.h"

#include "platform/core/FieldReader.h"
#include "platform/ui/Canvas.h"

namespace Tundralis::UI {

void WorldSpaceCanvas::ReadFields(Engine::FieldReader& fields) { fields.Reference("_canvas", _canvas); }

Engine::Canvas* WorldSpaceCanvas::Canvas() const {
    if (Engine::Canvas* canvas = _canvas.Get()) return canvas;
    return GetComponent<Engine::Canvas>();
}

}  // namespace Tundralis::UI
