#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "localcloud/RequestReader.h"

// Reads requests off their connections on one thread of its own, so that a client that sends slowly,
// or not at all, holds up nobody else. A request that is not whole in time, or that breaks the reader's
// bounds, is answered and closed; so is a connection beyond what one client, or all, may hold, and one
// whose bytes would take the requests held, read or not yet served, beyond their bound.
class RequestGate {
public:
    struct Limits {
        RequestReader::Limits request;
        std::chrono::milliseconds timeToRead{10'000};
        // Enough for the app to fetch every pack of a language at once.
        size_t connectionsOfAClient = 128;
        size_t connections = 512;
        size_t bytesHeld = 64 << 20;
    };
    // Takes over a connection whose request is whole, and calls Served once it has answered.
    using Pass = std::function<void(int socket, std::string request, std::string client)>;

    RequestGate(Limits limits, Pass pass);
    ~RequestGate();
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

    // Any thread may hand in a connection, until Stop.
    void Admit(int socket);
    void Served(size_t requestBytes) { held -= requestBytes; }
    // Closes every connection not yet passed on, and takes no more.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        std::string client;
        Clock::time_point deadline;
        RequestReader reader;
        bool isClosing = false;  // Answered; what it still sends is read and dropped.
    };

    void Run(const std::stop_token& stop);
    void TakeArrivals();
    // True when the connection is done with, one way or another.
    bool Receive(int socket, Connection& connection);
    void Drop(Connection& connection);
    void Refuse(int socket, Connection& connection, int status);
    int Timeout() const;

    Limits limits;
    Pass pass;
    int wake;  // An event that stops the wait for the connections.
    std::mutex mutex;
    std::vector<int> arrivals;
    std::map<int, Connection> connections;  // Only the gate's own thread touches them.
    std::atomic<size_t> held = 0;
    std::jthread thread;
};
