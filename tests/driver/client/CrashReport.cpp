#include "tests/driver/client/CrashReport.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>

namespace drive {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// Little of this is safe in a signal handler. The process is lost anyway, and the alarm ends it should this hang.
void printStack(int signal) {
    constexpr unsigned kPatienceSeconds = 60;
    alarm(kPatienceSeconds);
    Dl_info program{};
    dladdr(reinterpret_cast<void*>(&printStack), &program);
    std::array<void*, 24> frames{};
    std::string command = fmt::format("addr2line -Cfps -e /proc/{}/exe", getpid());
    for (void* frame : std::span(frames.data(), backtrace(frames.data(), frames.size())).subspan(1)) {
        Dl_info owner{};
        if (dladdr(frame, &owner) == 0 || owner.dli_fbase != program.dli_fbase) continue;
        // A return address points just past its call.
        command += fmt::format(" {:x}", static_cast<char*>(frame) - static_cast<char*>(program.dli_fbase) - 1);
    }
    fmt::print(stderr, "Crashed in:\n");
    [[maybe_unused]] const int status = std::system((command + " </dev/null | grep -v 'std::_' >&2").c_str());
    std::raise(signal);
}

}  // namespace

void reportCrashes() {
    if (kSanitized) return;
    static std::array<char, 1 << 18> spareStack;  // An overflow leaves none of the usual one.
    const stack_t stack{.ss_sp = spareStack.data(), .ss_size = spareStack.size()};
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = &printStack;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) sigaction(signal, &action, nullptr);
}

}  // namespace drive
