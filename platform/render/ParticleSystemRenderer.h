#pragma once

#include "platform/camera/Renderer.h"

namespace Engine {

// Draws a particle system's particles with its materials.
class ParticleSystemRenderer : public Renderer {};

}  // namespace Engine
