// The HTTP listener: the server groups, the resource list and the files of the hot update.
#pragma once

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/Server.h"
#include "server/Sockets.h"

namespace server {

/// One thread reads every request whole before a worker sees it, and writes every answer, so a client that sends or
/// reads slowly holds up nobody but itself; it has a few seconds for each.
class HttpFront {
public:
    /// Listens until destroyed; `serve` is called on the workers' threads.
    HttpFront(const Options& options, std::function<Response(const Request&)> serve);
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
    Answer answer(const Job& job) const;

    Options options_;
    std::function<Response(const Request&)> serve_;
    std::string updateUrl_;
    Descriptor listener_;
    Descriptor wake_;  ///< An eventfd: an answer is ready, or it is time to stop.
    std::list<Exchange> exchanges_;
    std::uint64_t lastExchange_ = 0;

    std::mutex mutex_;
    std::condition_variable jobWaiting_;
    std::deque<Job> jobs_;
    std::vector<Answer> answers_;
    bool stopping_ = false;

    std::thread loop_;
    std::vector<std::thread> workers_;
};

}  // namespace server
