#pragma once

namespace Engine {

// What the engine reports of the device's memory and GPU. The headless
// stand-in answers values a host or a test sets; Reset() brings the defaults.
class GraphicsDevice {
public:
    // Megabytes of system memory.
    static int SystemMemorySize();
    // The shader model times ten (35 for 3.5).
    static int GraphicsShaderLevel();
    static int MaxTextureSize();

    static void SetSystemMemorySize(int megabytes);
    static void SetGraphicsShaderLevel(int level);
    static void SetMaxTextureSize(int size);

    static void Reset();
};

}  // namespace Engine
