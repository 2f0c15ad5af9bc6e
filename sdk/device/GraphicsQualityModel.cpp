/*
 * Picks a quality level from hardware limits and a remote cap on the first load of a save, and
 * applies the stored level again on later loads. The thresholds and the override are fixed at
 * construction, while the render scales come from the live remote config at each apply. First-run
 * choice and player's change both store the level first and then go through Apply, which pushes it
 * to the engine.
 */
#include "sdk/device/GraphicsQualityModel.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/GraphicsDevice.h"
#include "platform/services/RenderSettings.h"
#include "spine/settings/remote/GraphicsQualityRemoteSettings.h"
#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

GraphicsQualityModel::GraphicsQualityModel(const GraphicsQualityRemoteSettings* remoteSettings) {
    const Brask::RemoteGameConfig& defaults = RemoteConfigSource::BuiltInDefaults();
    _qualityOverride = remoteSettings != nullptr ? remoteSettings->GraphicQualityOverride()
                                                 : defaults.graphicsQualityOverrideAndroid;
    _poorHardwareRamSize = remoteSettings != nullptr ? remoteSettings->GraphicsPoorHardwareRamSize()
                                                     : defaults.graphicsPoorHardwareRamSize;
    _normalHardwareRamSize = remoteSettings != nullptr ? remoteSettings->GraphicsNormalHardwareRamSize()
                                                       : defaults.graphicsNormalHardwareRamSize;
}

void GraphicsQualityModel::OnDataLoaded() {
    ModelBase::OnDataLoaded();
    if (_data.WasInitialSetupDone()) {
        // The stored level is used as it is: a changed override or threshold has no effect on a
        // save that was already set up.
        Apply(Quality());
        return;
    }
    const QualityLevel initial = InitialLevel();
    _data.SetQualityLevel(static_cast<int>(initial));
    Apply(initial);
    _data.SetWasInitialSetupDone(true);
}

void GraphicsQualityModel::SetQualityLevel(QualityLevel level) {
    _data.SetQualityLevel(static_cast<int>(level));
    Apply(level);
}

GraphicsQualityModel::QualityLevel GraphicsQualityModel::DeviceLevel() const {
    const int memory = Engine::GraphicsDevice::SystemMemorySize();
    // The memory limits are inclusive and come first: memory equal to the poor limit gives Low
    // whatever the GPU. Above both limits, a weak GPU holds the device at Medium but never takes
    // it to Low.
    if (memory <= _poorHardwareRamSize) return QualityLevel::Low;
    if (memory <= _normalHardwareRamSize) return QualityLevel::Medium;
    if (Engine::GraphicsDevice::GraphicsShaderLevel() < LowShaderLevel) return QualityLevel::Medium;
    return Engine::GraphicsDevice::MaxTextureSize() >= HighTextureSize ? QualityLevel::High : QualityLevel::Medium;
}

GraphicsQualityModel::QualityLevel GraphicsQualityModel::InitialLevel() const {
    const QualityLevel device = DeviceLevel();
    if (_qualityOverride < 0 || _qualityOverride > 3) {
        Engine::Log::Error(OverrideOutOfRangeMessage);
        return device;
    }
    // Levels are ordered by number, so the minimum is the cap: High (2) with override 1 gives
    // Medium, and Low (0) with override 2 stays Low. Override 3 lies above High and caps nothing.
    return static_cast<QualityLevel>(std::min(static_cast<int>(device), _qualityOverride));
}

float GraphicsQualityModel::RenderScale(int level) {
    const Brask::RemoteGameConfig& config = RemoteConfigSource::Live();
    switch (level) {
        case static_cast<int>(QualityLevel::Low):
            return config.graphicsPoorRenderScale;
        case static_cast<int>(QualityLevel::Medium):
            return config.graphicsNormalRenderScale;
        case static_cast<int>(QualityLevel::High):
            return config.graphicsHighRenderScale;
        default:
            return 0.0f;
    }
}

void GraphicsQualityModel::Apply(QualityLevel level) {
    const int number = static_cast<int>(level);
    Engine::RenderSettings::SetQualityLevel(number);
    const float scale = RenderScale(number);
    // A smaller scale, including the 0 for an unknown level, leaves the engine's present scale in
    // place.
    if (scale >= MinRenderScale) Engine::RenderSettings::SetRenderScale(scale);
    // The keyword stays set until cleared, so the other levels must disable it or shadows would
    // stay off after leaving Low.
    if (level == QualityLevel::Low)
        Engine::RenderSettings::EnableKeyword(DisableShadowsKeyword);
    else
        Engine::RenderSettings::DisableKeyword(DisableShadowsKeyword);
}

}  // namespace Tundralis
