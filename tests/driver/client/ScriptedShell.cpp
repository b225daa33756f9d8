/*
 * Notes SDK calls in the journal and, except for support, passes them on to the desktop's shell.
 * Journey steps fill two pieces of shared state: a queue of answers, which `answer` uses up, and
 * the flag of a waiting support message, which `openSupport` clears.
 */
#include "tests/driver/client/ScriptedShell.h"

#include <deque>

#include "tests/driver/client/Journal.h"
#include "tests/driver/script/Vocabulary.h"

namespace drive {
namespace {

std::deque<std::string> chosenAnswers;
bool supportMessageWaits = false;

const Step kAnswer("sdk answer", "TEXT", [](Words& words) { chosenAnswers.push_back(words.text()); });
const Step kMessage("sdk message", "", [](Words&) { supportMessageWaits = true; });

}  // namespace

bool ScriptedShell::checkForUpdate() {
    journal().note("sdk", "update");
    return DesktopShell::checkForUpdate();
}

bool ScriptedShell::login() {
    journal().note("sdk", "login");
    return DesktopShell::login();
}

bool ScriptedShell::pay(const kx::PaymentOrder& order) {
    journal().note("sdk", fmt::format("pay {} {}", order.gameGoodsId, order.goodsPrice));
    return DesktopShell::pay(order);
}

std::optional<bool> ScriptedShell::hasSupportMessage() {
    return supportMessageWaits;
}

bool ScriptedShell::openSupport() {
    journal().note("sdk", "support");
    supportMessageWaits = false;
    // The desktop's message box would wait for a hand that a journey does not have.
    return true;
}

void ScriptedShell::playVideo(const std::string& file) {
    journal().note("sdk", "video " + file);
    DesktopShell::playVideo(file);
}

void ScriptedShell::answer(Receiver receiver, std::string json) {
    // The queue does not look at the receiver: the first answer chosen goes to whichever receiver
    // is answered next. With none left, the shell's own answer passes unchanged.
    if (!chosenAnswers.empty()) {
        json = chosenAnswers.front();
        chosenAnswers.pop_front();
    }
    DesktopShell::answer(receiver, std::move(json));
}

}  // namespace drive
