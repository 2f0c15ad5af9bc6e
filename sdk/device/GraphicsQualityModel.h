#pragma once

#include "sdk/device/GraphicsQualityModelData.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class GraphicsQualityRemoteSettings;

// Chooses the graphics quality once per save from the device's memory and
// GPU, capped by the remote override, then keeps the player's choice.
// Applying a level sets the engine's quality level, the remote render scale
// of the level (when one is configured) and the no-shadows keyword at Low.
class GraphicsQualityModel final : public ModelBase {
public:
    enum class QualityLevel : int { Low = 0, Medium = 1, High = 2 };

    static constexpr QualityLevel DefaultQuality = QualityLevel::High;
    static constexpr const char* DisableShadowsKeyword = "_DISABLE_SHADOWS";
    static constexpr const char* OverrideOutOfRangeMessage =
        "Quality remote override do not exists within Quality Level enum";
    // Below this a configured render scale is taken as none.
    static constexpr float MinRenderScale = 0.1f;
    static constexpr int LowShaderLevel = 35;
    static constexpr int HighTextureSize = 4096;

    // The override and the two memory thresholds are read here, once; null
    // settings give the built-in defaults.
    explicit GraphicsQualityModel(const GraphicsQualityRemoteSettings* remoteSettings);

    QualityLevel Quality() const { return static_cast<QualityLevel>(_data.QualityLevel()); }
    // Stores and applies; saved with the next write of the group.
    void SetQualityLevel(QualityLevel level);

    // The level the device's memory and GPU allow.
    QualityLevel DeviceLevel() const;
    // The device level capped by the override (an override outside 0 to 3 is
    // logged and ignored).
    QualityLevel InitialLevel() const;
    // The remote render scale of the level; 0 for a value outside the three.
    static float RenderScale(int level);

    ModelDataBase& SaveableData() override { return _data; }

protected:
    void OnDataLoaded() override;

private:
    void Apply(QualityLevel level);

    GraphicsQualityModelData _data;
    int _qualityOverride;
    int _poorHardwareRamSize;
    int _normalHardwareRamSize;
};

}  // namespace Tundralis
