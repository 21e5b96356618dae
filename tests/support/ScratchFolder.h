#pragma once

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Testing {

// A fresh, empty folder in the temporary folder for one test, named for
// this process (so parallel test runs, of this checkout or another, never
// share it) and removed again, with all it holds, when it goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : _path(std::filesystem::path(::testing::TempDir()) / (OneFolderName(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }

    // A folder named for the running test as well ("ma-run-KilledMidLevel"),
    // so each test of a fixture can tell its own leftovers apart.
    static ScratchFolder ForThisTest(const std::string& tag) {
        return ScratchFolder(tag + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    operator const std::filesystem::path&() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    // A parameterised test's name holds a slash ("Run/Pin_Win"): one folder
    // all the same, so the whole of it goes when the test ends.
    static std::string OneFolderName(std::string name) {
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    std::filesystem::path _path;
};

} // namespace Testing
