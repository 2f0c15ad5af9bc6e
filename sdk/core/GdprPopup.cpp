/*
 * Shows the consent window, or the platform's own consent options where the adverts layer reports
 * a regulated region. The window is a component on its own object, and g_window tracks it between
 * ShowPopup, Current and Accept.
 */
#include "sdk/core/GdprPopup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/PellumoJava.h"
#include "sdk/core/IPellumoAdsLayer.h"
#include "sdk/core/PellumoLocalization.h"
#include "sdk/core/PellumoManager.h"

namespace Pellumo {

namespace {
Engine::Ref<GdprPopup> g_window;
}

void GdprPopup::ShowPopup() {
    const PellumoSpace::IPellumoAdsLayer* ads = PellumoSpace::PellumoManager::AdsLayer();
    if (ads != nullptr && ads->IsConsentGeographyRegulated()) {
        Engine::PellumoJava::ShowConsentPrivacyOptions();
        return;
    }
    // A second call while the window is open does nothing, so there is one window at a time.
    // Without a running engine there is nothing to create it in.
    if (g_window.IsUsable() || Engine::Runtime::TryCurrent() == nullptr) return;
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    // Keeps the window open across scene changes until Accept destroys it.
    Engine::Runtime::Current().DontDestroyOnLoad(object);
    g_window = object->AddComponent<GdprPopup>();
}

GdprPopup* GdprPopup::Current() { return g_window.IsUsable() ? g_window.Get() : nullptr; }

void GdprPopup::Accept() {
    Engine::PlayerPrefs::SetInt("GDPRConsent", 1);
    // Writes the consent out at once, before the window goes away.
    Engine::PlayerPrefs::Save();
    Engine::Runtime::Current().Destroy(GetGameObject());
}

std::string GdprPopup::TermsOfUseLink() const {
    return PellumoSpace::PellumoLocalization::GetLocalizedText("gdpr_term_of_use_link");
}

std::string GdprPopup::PrivacyPolicyLink() const {
    return PellumoSpace::PellumoLocalization::GetLocalizedText("gdpr_privacy_policy_link");
}

}  // namespace Pellumo
