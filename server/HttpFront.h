// The HTTP listener: the server groups, the resource list and the files of the hot update.
#pragma once

#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "server/Server.h"
#include "server/Sockets.h"

namespace server {

/// One thread reads every request whole before a worker sees it, and writes every answer, so a client that sends or
/// reads slowly holds up nobody but itself. It has a few seconds to send its request, and to take each piece of the
/// answer. Requests that may work out a slow hash have a few workers of their own, which take the addresses in turn,
/// one request of an address at a time.
class HttpFront {
public:
    /// Listens until destroyed; `serve` is called on the workers' threads. `hashes` says of a POST's target, such as
    /// "/PubServer/LoginUser", whether its request may work out a slow hash.
    HttpFront(const Options& options, std::function<Response(const Request&)> serve,
              std::function<bool(const std::string& target)> hashes);
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;
    ~HttpFront();

private:
    struct Exchange;
    struct Job {
        std::uint64_t exchange;
        std::string address;
        std::string method;
        std::string target;
        std::string body;
    };
    struct Answer {
        std::uint64_t exchange = 0;
        std::string bytes;
        /// A file of the hot update, sent after `bytes` a piece at a time, so that it never sits whole in memory.
        std::optional<Descriptor> file;
        std::uint64_t fileBytes = 0;
    };

    void listen();
    void accept();
    void read(Exchange& exchange);
    void write(Exchange& exchange);
    void takeAnswers();
    void work();
    void workOutHashes();
    /// The queued hash job of the address whose turn it is; the end when every address that has one is being served.
    std::deque<Job>::iterator nextHashJob();
    void finish(const Job& job);
    Answer answer(const Job& job) const;

    Options options_;
    std::function<Response(const Request&)> serve_;
    std::function<bool(const std::string&)> hashes_;
    std::string updateUrl_;
    Descriptor listener_;
    Descriptor wake_;  ///< An eventfd: an answer is ready, or it is time to stop.
    std::list<Exchange> exchanges_;
    std::uint64_t lastExchange_ = 0;

    std::mutex mutex_;
    std::condition_variable jobWaiting_;
    std::deque<Job> jobs_;
    std::vector<Answer> answers_;
    std::condition_variable hashJobWaiting_;
    std::deque<Job> hashJobs_;
    std::set<std::string> hashing_;               ///< The addresses whose hash jobs are being worked on.
    std::map<std::string, std::uint64_t> turns_;  ///< When each address that waits had its last turn.
    std::uint64_t lastTurn_ = 0;
    bool stopping_ = false;

    std::thread loop_;
    std::vector<std::thread> workers_;
};

}  // namespace server
