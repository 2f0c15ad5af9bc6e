#pragma once

#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// Draws the MeshFilter's mesh on the same object with its materials.
class MeshRenderer : public Renderer {
public:
    ENGINE_CLASS(MeshRenderer, Renderer)
};

}  // namespace Engine
