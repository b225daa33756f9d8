/*
 * Feeds PlatformSDK the texts that a platform's payment and login callbacks would bring. A monitor
 * on HttpClient collects the request bodies, so the test can tell which payments lead to a
 * confirmation.
 */
#include "core/app/PlatformSDK.h"

#include "core/net/LoadingLayer.h"
#include "core/net/NetworkManager.h"
#include "core/net/ResponseData.h"
#include "engine/io/HttpClient.h"
#include "tests/support/LogCapture.h"
#include "ui/social/recharge/RechargeLayer.h"

namespace kx {
namespace {

using namespace ::testing;

TEST(PlatformSDK, ConfirmsOnlyAPaymentThatSucceededAndWaitsForAnyVerdict) {
    NetworkManager::getInstance().setBaseUrl(ServerGroup::Main, "unused");
    std::vector<std::string> bodies;
    HttpClient::instance().setMonitor({.beforeSending = [&bodies](HttpRequest& request) {
        // Takes the whole request and leaves an empty one in its place, keeping the body for the
        // checks.
        bodies.push_back(std::exchange(request, {}).body);
        return 0.0f;
    }});
    RechargeLayer::orderId.clear();
    // A code other than "0", plain text, nothing at all, and JSON that is not an object: none may
    // send a request or set the order.
    for (const char* failure : {R"({"code":"1","orderId":"x"})", "cancelled", "", "[]"}) PlatformSDK::onPay(failure);
    EXPECT_THAT(bodies, IsEmpty());
    EXPECT_EQ(RechargeLayer::orderId, "");

    // Another test may have left requests of its own waiting.
    const int waiting = LoadingLayer::Instance().total();
    // A missing code counts as success just as "0" does.
    for (const char* success : {R"({"code":"0","orderId":"order7"})", R"({"orderId":"order7"})"}) {
        PlatformSDK::onPay(success);
        EXPECT_THAT(std::exchange(bodies, {}), ElementsAre(HasSubstr("order7")));
        EXPECT_EQ(RechargeLayer::orderId, "order7");
        EXPECT_GT(LoadingLayer::Instance().total(), waiting);
        // The verdict is a failure, 500, and still ends the wait.
        postNotification("ChargeResult", ResponseData::create(500, "ChargeResult"));
        EXPECT_EQ(LoadingLayer::Instance().total(), waiting);
    }
    // The monitor refers to the local bodies, so it must be gone before they are.
    HttpClient::instance().setMonitor({});
}

TEST(PlatformSDK, KeepsTheCredentialOutOfTheLog) {
    const support::LogCapture log;
    PlatformSDK::onLogin(R"({"code":"0","token":"hunter2"})");
    EXPECT_THAT(log.lines(), AllOf(Contains("onLogin 0"), Each(Not(HasSubstr("hunter2")))));
}

}  // namespace
}  // namespace kx
