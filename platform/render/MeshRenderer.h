#pragma once

#include "platform/camera/Renderer.h"

namespace Engine {

// Draws the MeshFilter's mesh on the same object with its materials.
class MeshRenderer : public Renderer {};

}  // namespace Engine
