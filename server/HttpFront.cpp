#include "server/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <regex>

#include "server/HttpMessage.h"
#include "server/Wire.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLongestBody = 64 * 1024;
/// Some fault injections hold a reply back for seconds; the others go on meanwhile.
constexpr std::size_t kWorkerCount = 8;
/// A slow hash takes a tenth of a second and 64 MiB on purpose; this many at once bound the memory that they take.
constexpr std::size_t kHashWorkerCount = 2;
/// From the connection to the last byte of the request; and, while the answer goes out, from each piece that the
/// client takes to the next, so that a slow link may take as long as it needs but a stalled one is let go.
constexpr auto kPatience = std::chrono::seconds(5);
constexpr std::size_t kMostPerAddress = 32;
/// A request whose bytes have stopped coming for this long may make room for a neighbour's. A client sends a request
/// in one go, so a longer pause is a stall.
constexpr auto kIdle = std::chrono::seconds(1);
/// What is read of a file at a time, for one client.
constexpr std::size_t kFilePiece = 64 * 1024;
constexpr std::size_t kMostExchanges = 256;
constexpr auto kUpdatePath = "/update/";
constexpr auto kUpdateFilesPath = "/update/Resources/";
constexpr int kNotFound = 404;

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

Descriptor listenOn(const std::string& address) {
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(kHttpPort))};
    Descriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int on = 1;
    // Not SO_REUSEPORT, which would let a second server share the port unnoticed.
    setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        bind(listener.get(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::listen(listener.get(), SOMAXCONN) != 0) {
        throw cannotListen(address, kHttpPort);
    }
    return listener;
}

/// An open regular file and its size.
std::optional<std::pair<Descriptor, std::uint64_t>> openFile(const std::filesystem::path& path) {
    // Not blocking, or a named pipe would wait for a writer.
    Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return std::pair{std::move(file), static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace

struct HttpFront::Exchange {
    enum class Phase { Reading, Working, Writing };

    Descriptor socket;
    in_addr_t peer;
    std::uint64_t id;
    Clock::time_point deadline;
    Clock::time_point lastHeard;  ///< When the last byte of the request came, or the connection.
    Phase phase = Phase::Reading;
    std::string bytes;               ///< What has come in; then what is still to go out.
    std::optional<Descriptor> file;  ///< Goes out after `bytes`.
    std::uint64_t fileLeft = 0;
    bool continued = false;
    bool done = false;
};

HttpFront::HttpFront(const Options& options, std::function<Response(const Request&)> serve,
                     std::function<bool(const std::string& target)> hashes)
    : options_(options),
      serve_(std::move(serve)),
      hashes_(std::move(hashes)),
      updateUrl_(fmt::format("http://{}:{}{}", options.address, kHttpPort, kUpdatePath)),
      listener_(listenOn(options.address)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    loop_ = std::thread([this] { listen(); });
    for (std::size_t i = 0; i < kWorkerCount; ++i) workers_.emplace_back([this] { work(); });
    for (std::size_t i = 0; i < kHashWorkerCount; ++i) workers_.emplace_back([this] { workOutHashes(); });
}

HttpFront::~HttpFront() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    jobWaiting_.notify_all();
    hashJobWaiting_.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_.get(), &one, sizeof one);
    loop_.join();
    for (auto& worker : workers_) worker.join();
}

void HttpFront::listen() {
    for (;;) {
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_) return;
        }
        std::vector<pollfd> watched{{listener_.get(), POLLIN, 0}, {wake_.get(), POLLIN, 0}};
        auto wait = Clock::now() + std::chrono::seconds(1);
        for (const auto& exchange : exchanges_) {
            if (exchange.phase == Exchange::Phase::Working) continue;
            watched.push_back({exchange.socket.get(),
                               static_cast<short>(exchange.phase == Exchange::Phase::Reading ? POLLIN : POLLOUT), 0});
            wait = std::min(wait, exchange.deadline);
        }
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(wait - Clock::now()).count();
        ::poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(0, milliseconds)));

        std::uint64_t count = 0;
        [[maybe_unused]] const auto drained = ::read(wake_.get(), &count, sizeof count);
        takeAnswers();
        accept();
        const auto now = Clock::now();
        for (auto& exchange : exchanges_) {
            if (exchange.done) continue;  // Made room for a newcomer.
            if (exchange.phase == Exchange::Phase::Reading) read(exchange);
            if (exchange.phase == Exchange::Phase::Writing) write(exchange);
            if (exchange.phase != Exchange::Phase::Working && now >= exchange.deadline) exchange.done = true;
        }
        exchanges_.remove_if([](const Exchange& exchange) { return exchange.done; });
    }
}

/// A full table, or an address that holds its share, turns the newcomer away at once.
void HttpFront::accept() {
    for (;;) {
        sockaddr_in remote{};
        socklen_t length = sizeof remote;
        const int fd =
            accept4(listener_.get(), reinterpret_cast<sockaddr*>(&remote), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        Descriptor socket(fd);
        const auto isFromThere = [&](const Exchange& exchange) {
            return exchange.peer == remote.sin_addr.s_addr && !exchange.done;
        };
        const auto now = Clock::now();
        if (static_cast<std::size_t>(std::ranges::count_if(exchanges_, isFromThere)) >= kMostPerAddress) {
            // Many players may share one address. A request comes in one go, so one that has stalled before a worker
            // has it makes room, the longest stalled first; a request still coming in, or being worked on or answered,
            // is nobody else's to close.
            std::list<Exchange>::iterator stalled = exchanges_.end();
            for (auto exchange = exchanges_.begin(); exchange != exchanges_.end(); ++exchange) {
                if (isFromThere(*exchange) && exchange->phase == Exchange::Phase::Reading &&
                    now - exchange->lastHeard >= kIdle &&
                    (stalled == exchanges_.end() || exchange->lastHeard < stalled->lastHeard)) {
                    stalled = exchange;
                }
            }
            if (stalled == exchanges_.end()) continue;
            stalled->done = true;
        } else if (exchanges_.size() >= kMostExchanges) {
            continue;
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        exchanges_.push_back({std::move(socket), remote.sin_addr.s_addr, ++lastExchange_, now + kPatience, now});
    }
}

void HttpFront::read(Exchange& exchange) {
    std::array<char, 16 * 1024> buffer;
    bool ended = false;
    for (;;) {
        const auto count = recv(exchange.socket.get(), buffer.data(), buffer.size(), 0);
        if (count < 0 && !wouldBlock()) {
            exchange.done = true;
            return;
        }
        // A client may close its side once it has sent the request.
        ended = count == 0;
        if (count <= 0) break;
        exchange.lastHeard = Clock::now();
        exchange.bytes.append(buffer.data(), static_cast<std::size_t>(count));
        if (exchange.bytes.size() > kLongestBody * 2) break;
    }

    const auto refuse = [&](int status) {
        exchange.bytes = httpResponse(status, "");
        exchange.phase = Exchange::Phase::Writing;
        exchange.deadline = Clock::now() + kPatience;
    };
    const auto parsed = parseHead(exchange.bytes);
    if (!parsed.head) {
        if (parsed.problem == HeadProblem::TooLong) refuse(431);
        if (parsed.problem == HeadProblem::Malformed) refuse(400);
        if (parsed.problem == HeadProblem::Incomplete) exchange.done = ended;
        return;
    }
    const auto& head = *parsed.head;
    if (head.contentLength > kLongestBody) return refuse(413);
    if (exchange.bytes.size() < head.size + head.contentLength) {
        exchange.done = ended;
        if (head.expectsContinue && !std::exchange(exchange.continued, true)) {
            // So short that an empty socket takes it whole.
            send(exchange.socket.get(), kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
        }
        return;
    }
    exchange.phase = Exchange::Phase::Working;
    const bool hashes = head.method == "POST" && hashes_(head.target);
    {
        const std::scoped_lock lock(mutex_);
        std::array<char, INET_ADDRSTRLEN> address{};
        const in_addr peer{exchange.peer};
        inet_ntop(AF_INET, &peer, address.data(), address.size());
        (hashes ? hashJobs_ : jobs_)
            .push_back({exchange.id, address.data(), head.method, head.target,
                        exchange.bytes.substr(head.size, head.contentLength)});
    }
    if (hashes) {
        hashJobWaiting_.notify_one();
    } else {
        jobWaiting_.notify_one();
    }
    exchange.bytes.clear();
}

void HttpFront::write(Exchange& exchange) {
    for (;;) {
        if (exchange.bytes.empty() && exchange.file && exchange.fileLeft > 0) {
            exchange.bytes.resize(std::min<std::uint64_t>(kFilePiece, exchange.fileLeft));
            const auto count = ::read(exchange.file->get(), exchange.bytes.data(), exchange.bytes.size());
            // A file that shrank meanwhile leaves the answer short, and the client sees that it is.
            if (count <= 0) exchange.fileLeft = 0;
            exchange.bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(0, count)));
            exchange.fileLeft -= std::min<std::uint64_t>(exchange.fileLeft, exchange.bytes.size());
        }
        if (exchange.bytes.empty()) break;
        const auto sent = send(exchange.socket.get(), exchange.bytes.data(), exchange.bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (!wouldBlock()) exchange.done = true;
            return;
        }
        exchange.bytes.erase(0, static_cast<std::size_t>(sent));
        if (sent > 0) exchange.deadline = Clock::now() + kPatience;
    }
    exchange.done = true;
}

void HttpFront::takeAnswers() {
    std::vector<Answer> ready;
    {
        const std::scoped_lock lock(mutex_);
        ready.swap(answers_);
    }
    for (auto& answer : ready) {
        const auto exchange = std::ranges::find(exchanges_, answer.exchange, &Exchange::id);
        if (exchange == exchanges_.end()) continue;
        exchange->bytes = std::move(answer.bytes);
        if (answer.file) exchange->file.emplace(std::move(*answer.file));
        exchange->fileLeft = answer.fileBytes;
        exchange->phase = Exchange::Phase::Writing;
        exchange->deadline = Clock::now() + kPatience;
    }
}

void HttpFront::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            jobWaiting_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        finish(job);
    }
}

void HttpFront::workOutHashes() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            auto next = hashJobs_.end();
            hashJobWaiting_.wait(lock, [&] { return stopping_ || (next = nextHashJob()) != hashJobs_.end(); });
            if (stopping_) return;
            job = std::move(*next);
            hashJobs_.erase(next);
            hashing_.insert(job.address);
            turns_[job.address] = ++lastTurn_;
        }
        finish(job);
        {
            const std::scoped_lock lock(mutex_);
            hashing_.erase(job.address);
            // An address that waits for nothing more is forgotten, so that a crowd of them cannot fill the memory.
            if (std::ranges::none_of(hashJobs_, [&](const Job& queued) { return queued.address == job.address; }))
                turns_.erase(job.address);
        }
        hashJobWaiting_.notify_all();
    }
}

std::deque<HttpFront::Job>::iterator HttpFront::nextHashJob() {
    auto next = hashJobs_.end();
    std::uint64_t nextTurn = 0;
    for (auto job = hashJobs_.begin(); job != hashJobs_.end(); ++job) {
        if (hashing_.contains(job->address)) continue;
        const auto turn = turns_.find(job->address);
        const auto lastTurn = turn == turns_.end() ? 0 : turn->second;
        if (next == hashJobs_.end() || lastTurn < nextTurn) {
            next = job;
            nextTurn = lastTurn;
        }
    }
    return next;
}

void HttpFront::finish(const Job& job) {
    auto answered = answer(job);
    answered.exchange = job.exchange;
    {
        const std::scoped_lock lock(mutex_);
        answers_.push_back(std::move(answered));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_.get(), &one, sizeof one);
}

HttpFront::Answer HttpFront::answer(const Job& job) const {
    static const std::regex kAction(R"(/(\w+)/(\w+))");
    std::smatch match;
    if (job.method == "POST" && std::regex_match(job.target, match, kAction)) {
        auto request = decodeRequest(match[1], match[2], job.body);
        request.address = job.address;
        const auto answer = [&] {
            const bool isResourceList = request.group == "PubServer" && request.action == "GetResource";
            return isResourceList ? Response{.body = updateUrl_} : serve_(request);
        };
        const auto response = options_.interceptor ? options_.interceptor(request, answer) : answer();
        return {.bytes = httpResponse(response.status, response.body)};
    }
    if (job.method == "GET") {
        // The update's version names every file of the game, and the update holds only what it changes: the rest is
        // the pack's. A device whose files differ from the version for any reason must find each one here.
        for (const char* prefix : {kUpdateFilesPath, kUpdatePath}) {
            const auto path = pathBelow(job.target, prefix);
            for (const auto* folder : {&options_.updates, &options_.pack}) {
                if (folder->empty()) continue;
                if (auto file = path ? openFile(*folder / *path) : std::nullopt) {
                    return {.bytes = httpHead(200, file->second, "application/octet-stream"),
                            .file = std::move(file->first),
                            .fileBytes = file->second};
                }
            }
        }
    }
    return {.bytes = httpResponse(kNotFound, "")};
}

}  // namespace server
