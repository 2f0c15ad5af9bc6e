#pragma once

namespace Engine {

// Sets rectangles during a layout rebuild: the horizontal pass for the whole
// tree, parents first, then the vertical pass.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace Engine
