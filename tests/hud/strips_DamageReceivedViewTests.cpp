/*
 * Plays the damage flash on a test host with stepped game time and reads the alpha of its image at
 * chosen moments. The fixture wires one image to one view, and each test starts the flash with
 * Show and steps time on. Because the tween advances with the stepped frames, the checked values
 * depend on the running total of steps.
 */
#include <gtest/gtest.h>

#include "hud/strips/DamageReceivedView.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace DamageReceivedViewTestsLocal {

using Tundralis::UI::DamageReceivedView;

class DamageFlashTest : public ::testing::Test {
protected:
    DamageFlashTest() {
        host.GetRuntime().CreateScene("Hud");
        auto* object = Engine::GameObject::Create("Flash");
        // Kept inactive while it is wired, so the view is first enabled with its image already
        // set; that enable clears the 0.8 alpha to 0.
        object->SetActive(false);
        image = object->AddComponent<Engine::Image>();
        image->SetColor(Engine::Color(1.0f, 0.0f, 0.0f, 0.8f));
        flash = object->AddComponent<DamageReceivedView>();
        flash->SetImage(image);
        object->SetActive(true);
    }

    // Steps of 0.05 s of game time.
    void Steps(int count) { host.StepFrames(count, 0.05f); }
    // The default ease of the library, as the flash uses it.
    static float Eased(float t) { return Engine::EvaluateEase(Engine::Tweens::DefaultEase(), t); }

    Tests::TestHost host;
    Engine::Image* image = nullptr;
    DamageReceivedView* flash = nullptr;
};

TEST_F(DamageFlashTest, RisesToHalfInAQuarterSecondHoldsThenFadesOutKeepingItsColour) {
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.0f);  // cleared when enabled
    flash->Show();
    Steps(2);  // 0.1 s
    // 0.1 s of the 0.25 s rise is t = 0.4, scaled by the peak of 0.5.
    EXPECT_NEAR(image->GetAlpha(), 0.5f * Eased(0.4f), 1e-4f);
    Steps(3);  // 0.25 s
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.5f);
    Steps(4);  // 0.45 s: the hold ends
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.5f);
    Steps(1);  // 0.5 s
    EXPECT_LT(image->GetAlpha(), 0.5f);
    EXPECT_GT(image->GetAlpha(), 0.0f);
    Steps(16);  // 1.3 s
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.0f);
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
}

TEST_F(DamageFlashTest, ASecondHitRestartsFromClearAndDisablingStopsIt) {
    flash->Show();
    Steps(4);  // 0.2 s, still rising
    const float reached = image->GetAlpha();
    // Well above zero, so the drop to 0 on the second Show can't pass by accident.
    ASSERT_GT(reached, 0.3f);
    flash->Show();
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.0f);
    Steps(2);
    EXPECT_NEAR(image->GetAlpha(), 0.5f * Eased(0.4f), 1e-4f);

    flash->GetGameObject()->SetActive(false);
    EXPECT_FALSE(flash->IsFlashing());
    const float stopped = image->GetAlpha();
    Steps(10);
    EXPECT_FLOAT_EQ(image->GetAlpha(), stopped);
}

}  // namespace DamageReceivedViewTestsLocal
}  // namespace HudTests
