/*
 * Starts the configuration server binary as a child process with its standard output on a pipe,
 * and talks to it as a client would. The port is read from the line the child prints, one request
 * is posted to it, and the child is then ended with SIGTERM and its exit status checked. A guard
 * holds the child's pid from the fork until it is reaped, so a failed assertion in between leaves
 * no process behind.
 */
#include "engine/platform/BuildFolders.h"
#include "ScratchFolder.h"
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Stops the child if the test ends early.
struct ChildGuard {
    pid_t Pid = -1;
    ~ChildGuard() {
        // A pid of -1 means there is nothing to stop. The check matters because kill with -1 would
        // signal every process the user may signal.
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
    }
};

// The configuration server binary as the studio runs it: a free port, the
// address on its first line, a clean stop on SIGTERM.
TEST(RcServerBinaryTest, ServesTheDocumentOnTheAnnouncedPortAndStopsOnTerm) {
    const Testing::ScratchFolder dir("ma-rc-server");
    std::ofstream(dir / "config.json") << R"({"config_id":"bin","values":{"LevelOrder":"\"Ba\",\"Aa\""}})";

    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const std::string binary = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade-rc-server";
    const std::string config = (dir / "config.json").string();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::execl(binary.c_str(), binary.c_str(), "--port", "0", "--config", config.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    ChildGuard guard{pid};

    std::string first;
    pollfd reader{out[0], POLLIN, 0};
    char c = 0;
    // Reads byte by byte up to the newline and waits at most five seconds for each byte. If the
    // child exits early, read returns 0 and the loop ends.
    while (::poll(&reader, 1, 5000) > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') {
        first.push_back(c);
    }
    const std::string prefix = "listening on 127.0.0.1:";
    // rfind from position 0 matches only at the start of the line. A child that printed nothing
    // fails here, before stoi is given an empty string.
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    const int port = std::stoi(first.substr(prefix.size()));

    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(5, 0);
    const auto answer = client.Post("/", R"({"userAttributes":{},"appAttributes":{}})", "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_NE(answer->body.find("\"config_id\": \"bin\""), std::string::npos) << answer->body;

    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The child is reaped, so its pid may be reused; the guard must no longer signal it.
    guard.Pid = -1;
    ::close(out[0]);
    // True only if the process ended by exiting itself; death by the signal's default action would
    // make it false.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
