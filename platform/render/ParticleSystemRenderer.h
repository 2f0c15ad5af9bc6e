#pragma once

#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// Draws a particle system's particles with its materials.
class ParticleSystemRenderer : public Renderer {
public:
    ENGINE_CLASS(ParticleSystemRenderer, Renderer)
};

}  // namespace Engine
