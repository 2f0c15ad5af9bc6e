/*
 * Holds advert and prebid identifiers as plain text that starts empty; banner_enabled is the one
 * member whose default switches something on.
 */
#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// Section ad_internals of the configuration document.
struct PellumoAdsInternals {
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
    std::string appopen_id;
    bool banner_enabled = true;
    std::string prebid_app_id;
    std::string prebid_banner_id;
    std::string prebid_banner_tablet_id;
    std::string prebid_interstital_id;
    std::string prebid_rewarded_id;
};

}  // namespace Pellumo::PellumoSpace
