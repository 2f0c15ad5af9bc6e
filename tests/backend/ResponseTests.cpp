/*
 * Checks the result value that carries either a payload or a stored exception. Failure depends on
 * the exception alone, so a null or empty payload still counts as success, and the text helper
 * turns any stored exception into a message. No host, client or session is needed here.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/kit/Response.h"

namespace ResponseTestsLocal {

using Korvane::Ormavel::ExceptionText;
using Korvane::Ormavel::IResponse;
using Korvane::Ormavel::MakeException;
using Korvane::Ormavel::Response;

TEST(Response, DefaultIsASuccessAndAnExceptionMakesItAFailureThatKeepsIt) {
    const Response<> success;
    EXPECT_FALSE(success.Failed());
    EXPECT_EQ(success.Exception(), nullptr);

    const std::exception_ptr error = MakeException("server down");
    const Response<> failure(error);
    EXPECT_TRUE(failure.Failed());
    // Exception pointers compare equal only when they refer to the same exception object, so this
    // shows that the response kept the error it was given.
    EXPECT_EQ(failure.Exception(), error);
    EXPECT_EQ(ExceptionText(failure.Exception()), "server down");

    // Through the interface, as the retry step sees a restore.
    const IResponse& boxed = failure;
    EXPECT_TRUE(boxed.Failed());
}

TEST(Response, TypedFailureHasTheDefaultPayloadAndAnEmptyPayloadIsStillASuccess) {
    const Response<bool> flag(MakeException("x"));
    EXPECT_TRUE(flag.Failed());
    EXPECT_FALSE(flag.Payload());

    // Spelling out the pointer type passes a null payload, not a null exception.
    const Response<std::shared_ptr<const int>> nullPayload(std::shared_ptr<const int>{});
    EXPECT_FALSE(nullPayload.Failed());
    EXPECT_EQ(nullPayload.Payload(), nullptr);

    const Response<int> count(MakeException("y"));
    EXPECT_EQ(count.Payload(), 0);

    const Response<std::vector<std::string>> list(std::vector<std::string>{"a", "b"});
    EXPECT_FALSE(list.Failed());
    EXPECT_EQ(list.Payload().size(), 2u);
}

TEST(Response, ExceptionTextReadsAnyFailure) {
    EXPECT_EQ(ExceptionText(nullptr), "");
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(std::logic_error("bad"))), "bad");
    // An int has no what(), so the fixed text stands in.
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(42)), "unknown exception");
}

}  // namespace ResponseTestsLocal
