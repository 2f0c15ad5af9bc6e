/*
 * Keeps one static set of memory and GPU figures, which the setters overwrite and the getters
 * return by value. Numbers are stored as given, without a range check, so a zero comes back as
 * zero.
 */
#include "platform/services/GraphicsDevice.h"

namespace Engine {

namespace {
struct GraphicsDeviceValues {
    int systemMemorySize = 8192;
    // Shader model 5.0 in the times-ten form.
    int graphicsShaderLevel = 50;
    int maxTextureSize = 8192;
};

GraphicsDeviceValues& CurrentGraphicsDevice() {
    static GraphicsDeviceValues values;
    return values;
}
}  // namespace

int GraphicsDevice::SystemMemorySize() { return CurrentGraphicsDevice().systemMemorySize; }
int GraphicsDevice::GraphicsShaderLevel() { return CurrentGraphicsDevice().graphicsShaderLevel; }
int GraphicsDevice::MaxTextureSize() { return CurrentGraphicsDevice().maxTextureSize; }

void GraphicsDevice::SetSystemMemorySize(int megabytes) { CurrentGraphicsDevice().systemMemorySize = megabytes; }
void GraphicsDevice::SetGraphicsShaderLevel(int level) { CurrentGraphicsDevice().graphicsShaderLevel = level; }
void GraphicsDevice::SetMaxTextureSize(int size) { CurrentGraphicsDevice().maxTextureSize = size; }

// Replaces all three figures together with the initial values above.
void GraphicsDevice::Reset() { CurrentGraphicsDevice() = GraphicsDeviceValues{}; }

}  // namespace Engine
