/*
 * Gives the packer its file, text, hash and thread helpers, which mostly stand alone. Unreadable
 * input becomes a `Mistake` with a place, while a failed write is a plain runtime error.
 * `parallelFor` shares one count of idle cores among all its calls, nested ones included.
 */
#include "packer/core/Support.h"

#include <fmt/ranges.h>

#include <sodium.h>

#include <array>
#include <atomic>
#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace packer {

std::string readFile(const std::filesystem::path& file, const Place& askedAt) {
    std::ifstream in(file, std::ios::binary);
    // On some platforms a folder opens as a stream, so the file type is tested as well.
    if (!in || !std::filesystem::is_regular_file(file)) throw Mistake(askedAt, "cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

std::string readFile(const std::filesystem::path& file) {
    return readFile(file, Place{file});
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::string draft = file.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails late still shows in the test below, before
    // the rename replaces the old file.
    out.close();
    if (!out) throw std::runtime_error("error: cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    // For " a b " the first is 1 and the last 3, so 3 characters remain.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end test refuses "12px", and the last one refuses "inf" and "nan", which `from_chars`
    // accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string fingerprint(std::string_view bytes) {
    // The game checks each file it downloads against this, so every build of the packer must give the same text.
    [[maybe_unused]] static const int initialised = sodium_init();
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    // Nested calls share the cores: a long inner loop takes on each one as the outer loop lets go of it.
    static std::atomic<int> idleCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;
    // Takes first and looks afterwards, so two threads cannot both get the last core. A count of 1
    // drops to 0 and succeeds; a count of 0 dips to -1 and is put back.
    const auto claimCore = [] {
        if (idleCores.fetch_sub(1) > 0) return true;
        ++idleCores;
        return false;
    };

    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::once_flag failed;
    const auto workOnNext = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            std::call_once(failed, [&] { failure = std::current_exception(); });
            // No new index is handed out after a failure; calls already running still finish.
            next = count;
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        // Starts a helper only while indices would be left for it: with a count of 4 and none
        // taken yet, at most 3 helpers join this thread. The test is repeated after each piece of
        // work, to pick up cores freed meanwhile.
        while (threads.size() + next + 1 < count && claimCore()) {
            threads.emplace_back([&] {
                while (workOnNext()) {
                }
                ++idleCores;
            });
        }
    } while (workOnNext());
    ++idleCores;  // This thread only waits from here on.
    // Joins the helpers, so `failure` is settled before it is read and the locals they refer to
    // outlive them.
    threads.clear();
    --idleCores;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace packer
