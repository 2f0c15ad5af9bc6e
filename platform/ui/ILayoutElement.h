#pragma once

namespace Engine {

// Reports the sizes an element asks for. The calculate passes run children
// first (horizontal for the whole tree, then vertical) before the sizes are read.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    // A negative value says "no opinion".
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among the elements of one object only those of the highest priority count.
    virtual int layoutPriority() const = 0;
};

}  // namespace Engine
