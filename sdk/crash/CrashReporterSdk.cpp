/*
 * Carries a crash record from one run to the next through a file in _folder. Start reads what is
 * there, then opens the file and installs the handlers, which write one fixed line through
 * g_recordFile; MarkReported empties the file. The descriptor and the flag belong to the process,
 * so a later Start with a folder takes them over from an earlier one.
 */
#include "sdk/crash/CrashReporterSdk.h"

#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Sdk {
namespace {

// Shared with the handlers; set once, before they are installed.
int g_recordFile = -1;
volatile std::sig_atomic_t g_recorded = 0;

void WriteRecord(const char* text) {
    if (g_recordFile < 0 || g_recorded != 0) {
        return;
    }
    // Set before the write, so the first record wins and a fault during the write adds no second
    // one.
    g_recorded = 1;
    const std::size_t length = std::strlen(text);
    [[maybe_unused]] const ssize_t written = ::write(g_recordFile, text, length);
    ::fsync(g_recordFile);
}

void OnSignal(int signal) {
    WriteRecord(signal == SIGSEGV ? "crash: SIGSEGV\n" : "crash: SIGABRT\n");
    // Let the default action end the process, as it would have.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnTerminate() {
    WriteRecord("crash: unhandled exception (terminate)\n");
    // Otherwise abort would enter OnSignal.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

} // namespace

std::optional<std::string> CrashReporterSdk::Start() {
    if (_folder.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path file = _folder / RecordFileName;
    std::optional<std::string> previous;
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!text.str().empty()) {
            previous = text.str();
            _reportedCrashes.push_back(*previous);
        }
    }
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (g_recordFile >= 0) {
        ::close(g_recordFile);
    }
    g_recorded = 0;
    // Appended to, not emptied: the previous record is kept until reported.
    g_recordFile = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (g_recordFile >= 0) {
        std::signal(SIGSEGV, OnSignal);
        std::signal(SIGABRT, OnSignal);
        std::set_terminate(OnTerminate);
    }
    return previous;
}

void CrashReporterSdk::MarkReported() {
    // A record written by this run is still unreported, so it must stay.
    if (g_recordFile >= 0 && g_recorded == 0 && ::ftruncate(g_recordFile, 0) == 0) {
        ::fsync(g_recordFile);
    }
}

} // namespace Sdk
