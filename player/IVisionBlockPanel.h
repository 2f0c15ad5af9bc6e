#pragma once



namespace Tundralis {

// The HUD's full-screen blocker the camera fades through (VisionBlockPanel
// with its view model). Opacity 0 is clear, 1 hides the scene.
class IVisionBlockPanel {
public:
    virtual ~IVisionBlockPanel() = default;
    // Shown as an overlaying panel.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetOpacity(float opacity) = 0;
};

}  // namespace Tundralis
