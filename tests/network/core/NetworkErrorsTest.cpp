/*
 * Checks how HTTP statuses, libcurl codes and the client's own enumerators turn into
 * std::error_condition values. No transfer is made: the tests call make_error_condition or a
 * category's message() directly and compare value, category and text. Success has to map to zero,
 * since callers test a condition as a bool.
 */
#include "network/core/NetworkErrors.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace Morvik::Network;

TEST(NetworkErrors, CategoryNamesAreDistinctAndStable) {
    // The set also proves that the names differ, as two equal ones would leave only four entries.
    std::set<std::string> const names = {
        getDefaultResourceErrorCategory().name(), getDefaultNetworkErrorCategory().name(),
        getDefaultCurlEasyErrorCategory().name(), getDefaultCurlMultiErrorCategory().name(),
        getDefaultHttpErrorCategory().name()};
    EXPECT_EQ(names, (std::set<std::string>{"resource-error", "network-error", "easy-error",
                                            "multi-error", "http-error"}));
    // Standard categories compare by address, so a second instance would make equal conditions
    // unequal.
    EXPECT_EQ(&getDefaultHttpErrorCategory(), &getDefaultHttpErrorCategory());
}

// `status` goes in and `value` is what the condition holds, which is 0 for a status below 400.
struct HttpCase {
    int status;
    int value;
    char const* message;
};

TEST(NetworkErrors, HttpStatusesBelow400AreSuccessAndTheRestKeepTheirValue) {
    // 406, 418 and 599 have no text of their own and fall back to that of their class, "client
    // error" or "server error".
    HttpCase const cases[] = {
        {200, 0, "not an error"},      {304, 0, "not an error"},
        {400, 400, "bad request"},     {404, 404, "not found"},
        {406, 406, "client error"},    {409, 409, "confilct"},
        {418, 418, "client error"},    {500, 500, "internal server error"},
        {504, 504, "gateway timeout"}, {599, 599, "server error"},
    };
    for (auto const& c : cases) {
        std::error_condition const condition =
            Error::make_error_condition(static_cast<Error::HttpErrorCondition>(c.status));
        EXPECT_EQ(condition.value(), c.value) << c.status;
        // A successful status keeps the HTTP category too, although its value is zero.
        EXPECT_EQ(&condition.category(), &getDefaultHttpErrorCategory()) << c.status;
        EXPECT_EQ(static_cast<bool>(condition), c.value != 0) << c.status;
        // The text is asked for by raw status, so 200 and 304 must be recognised here as well.
        EXPECT_EQ(getDefaultHttpErrorCategory().message(c.status), c.message) << c.status;
    }
}

TEST(NetworkErrors, MessagesOfTheOwnCategories) {
    auto const& network = getDefaultNetworkErrorCategory();
    EXPECT_EQ(network.message(Error::SessionTimedOut), "Session timed out");
    EXPECT_EQ(network.message(Error::SessionFailed), "Session failed due to unknown conditions");
    EXPECT_EQ(network.message(Error::SessionAborted), "Session aborted by software request");
    EXPECT_EQ(network.message(Error::SslCertificateError), "Unable to validate SSL certificate");
    // Values without a text share one fallback, including two that do have enumerators.
    for (int value : {int(Error::InvalidAmfData), int(Error::UnexpectedException), 0, 99})
        EXPECT_EQ(network.message(value), "Unknown error") << value;

    auto const& resource = getDefaultResourceErrorCategory();
    EXPECT_EQ(resource.message(Error::ReadFileError), "Read file error");
    EXPECT_EQ(resource.message(Error::WriteFileError), "Write file error");
    EXPECT_EQ(resource.message(3), "Unknown error");
}

TEST(NetworkErrors, LibcurlCodesUseLibcurlsTextsAndZeroIsSuccess) {
    std::error_condition const refused = Error::make_error_condition(CURLE_COULDNT_CONNECT);
    EXPECT_EQ(refused.value(), 7);
    EXPECT_STREQ(refused.category().name(), "easy-error");
    EXPECT_EQ(refused.message(), curl_easy_strerror(CURLE_COULDNT_CONNECT));
    EXPECT_FALSE(Error::make_error_condition(CURLE_OK));

    // The enum's type selects the overload, so easy and multi codes with the same number land in
    // different categories.
    std::error_condition const multi = Error::make_error_condition(CURLM_BAD_HANDLE);
    EXPECT_STREQ(multi.category().name(), "multi-error");
    // The left side is a std::string, so this compares the characters and not two pointers.
    EXPECT_EQ(multi.message(), curl_multi_strerror(CURLM_BAD_HANDLE));
    EXPECT_FALSE(Error::make_error_condition(CURLM_OK));
}

TEST(NetworkErrors, OwnConditionsCompareWithTheirEnumerators) {
    // Compiles only because the enumeration is registered with std::is_error_condition_enum.
    std::error_condition const invalid = Error::InvalidAmfData;
    EXPECT_EQ(invalid, Error::make_error_condition(Error::InvalidAmfData));
    // Equality needs the same category as well as the same value.
    EXPECT_NE(invalid, std::error_condition(5, std::generic_category()));
}

} // namespace
