#include "platform/services/GraphicsDevice.h"

namespace Engine {

namespace {
struct Values {
    int systemMemorySize = 8192;
    int graphicsShaderLevel = 50;
    int maxTextureSize = 8192;
};

Values& Current() {
    static Values values;
    return values;
}
}  // namespace

int GraphicsDevice::SystemMemorySize() { return Current().systemMemorySize; }
int GraphicsDevice::GraphicsShaderLevel() { return Current().graphicsShaderLevel; }
int GraphicsDevice::MaxTextureSize() { return Current().maxTextureSize; }

void GraphicsDevice::SetSystemMemorySize(int megabytes) { Current().systemMemorySize = megabytes; }
void GraphicsDevice::SetGraphicsShaderLevel(int level) { Current().graphicsShaderLevel = level; }
void GraphicsDevice::SetMaxTextureSize(int size) { Current().maxTextureSize = size; }

void GraphicsDevice::Reset() { Current() = Values{}; }

}  // namespace Engine
