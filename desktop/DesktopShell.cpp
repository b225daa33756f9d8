#include "desktop/DesktopShell.h"

#include <SDL_messagebox.h>
#include <json/json.h>
#include <malloc.h>

#include <utility>

namespace desktop {
namespace {

/// Blocks of this size and more, pictures above all, are mapped from the system and given back when freed.
constexpr int kMappedBlockBytes = 1 << 20;

std::string successWith(const char* key, const std::string& value) {
    Json::Value answer;
    answer["code"] = "0";
    answer[key] = value;
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    return Json::writeString(style, answer);
}

}  // namespace

DesktopShell::DesktopShell(std::string account, const std::string& dataFolder)
    : account_(std::move(account)), keyStore_(dataFolder + "/" + kKeyFileName) {
    // By default the C library raises this threshold whenever a mapped block is freed, so that after the first
    // scene's pictures go, the next ones come from the heap, whose freed pages stay with the process: each trip
    // through a battle left the game larger, until it held a tenth more. A fixed threshold keeps it level.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
}

void DesktopShell::deliverAnswers(kx::Application& application) {
    for (const auto& deliver : std::exchange(answers_, {})) deliver(application);
}

bool DesktopShell::checkForUpdate() {
    constexpr const char* kGoOn = R"({"code":"1"})";
    answer(&kx::Application::onUpdateAnswer, kGoOn);
    return true;
}

bool DesktopShell::login() {
    answer(&kx::Application::onLoginAnswer, successWith("account", account_));
    return true;
}

bool DesktopShell::pay(const kx::PaymentOrder& order) {
    answer(&kx::Application::onPaymentAnswer, successWith("orderId", order.orderId));
    return true;
}

bool DesktopShell::openSupport() {
    constexpr const char* kTitle = "Customer service";
    constexpr const char* kWords =
        "On a phone, the publisher's customer service would open here, to write to the game's support team.\n\n"
        "The desktop has none.";
    // The game waits while the box is open, as it would behind the SDK's own window.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, kTitle, kWords, nullptr) == 0;
}

void DesktopShell::playVideo(const std::string&) {
    answers_.emplace_back(&kx::Application::onVideoFinished);
}

void DesktopShell::answer(Receiver receiver, std::string json) {
    answers_.emplace_back(
        [receiver, json = std::move(json)](kx::Application& application) { (application.*receiver)(json); });
}

}  // namespace desktop
