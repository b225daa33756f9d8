#include "desktop/DesktopShell.h"

#include <SDL_messagebox.h>
#include <json/json.h>
#include <malloc.h>
#include <sodium.h>

#include <array>

#include <utility>

#include "engine/io/Settings.h"

namespace desktop {
namespace {

/// Blocks of this size and more, pictures above all, are mapped from the system and given back when freed.
constexpr int kMappedBlockBytes = 1 << 20;

/// Where the sealed token of an account is kept: in the settings, beside the sealed password.
constexpr const char* kTokenKeyPrefix = "sdkToken.";
constexpr std::size_t kTokenBytes = 32;

std::string compact(const Json::Value& answer) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    return Json::writeString(style, answer);
}

std::string successWith(const char* key, const std::string& value) {
    Json::Value answer;
    answer["code"] = "0";
    answer[key] = value;
    return compact(answer);
}

std::optional<std::string> randomToken() {
    if (sodium_init() < 0) return std::nullopt;
    std::array<unsigned char, kTokenBytes> random{};
    randombytes_buf(random.data(), random.size());
    std::string hex(random.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
    hex.pop_back();
    return hex;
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
    const auto token = accountToken();
    if (!token) return false;
    Json::Value login;
    login["code"] = "0";
    login["account"] = account_;
    login["token"] = *token;
    answer(&kx::Application::onLoginAnswer, compact(login));
    return true;
}

std::optional<std::string> DesktopShell::accountToken() {
    const std::string key = kTokenKeyPrefix + account_;
    if (auto kept = keyStore_.unseal(kx::Settings::getText(key))) return kept;
    auto token = randomToken();
    const auto sealed = token ? keyStore_.seal(*token) : std::nullopt;
    if (!sealed) return std::nullopt;
    kx::Settings::setText(key, *sealed);
    // Lost with a crash before the next frame, the token would lock this device out of the account it has just made.
    if (!kx::Settings::flush()) return std::nullopt;
    return token;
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
