#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// One exception as "app_exception" reports it; ToJson keeps this member order.
struct PellumoExceptionReport {
    std::string scene;
    std::string exception;
    std::string stackTrace;
    std::string build;

    std::string ToJson() const;
    friend bool operator==(const PellumoExceptionReport& a, const PellumoExceptionReport& b) {
        return a.scene == b.scene && a.exception == b.exception && a.stackTrace == b.stackTrace;
    }
};

}  // namespace Pellumo::PellumoSpace
