/*
 * Holds the SDK's on/off feature switches; the end of start-up reads two of them to decide on
 * notifications and offline time tracking.
 */
#pragma once

namespace Pellumo::PellumoSpace {

// Section internals of the configuration document.
struct PellumoGameInternals {
    bool gdpr_enabled = false;
    bool native_rate_us = true;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = false;
    bool analytics_ads_events_enabled = true;
    bool use_banner_version_settings = false;
    bool events_disable_all = false;
    bool events_disable_custom = false;
};

}  // namespace Pellumo::PellumoSpace
