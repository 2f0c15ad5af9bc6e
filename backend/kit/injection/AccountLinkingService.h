/*
 * Gives the account-linking handler a final class of its own, built through the inherited
 * constructor with the same arguments.
 */
#pragma once

#include "backend/kit/IAccountLinkingService.h"
#include "backend/kit/linking/AccountLinkingHandler.h"

namespace Korvane::Ormavel::Injection {

class AccountLinkingService final : public Linking::AccountLinkingHandler {
public:
    using AccountLinkingHandler::AccountLinkingHandler;
};

}  // namespace Korvane::Ormavel::Injection
