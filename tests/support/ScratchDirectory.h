#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace washtown::testing {

// An empty folder of this process's own under the test temp folder, removed
// when it goes. A name fixed per test is not enough: the debug and sanitizer
// builds, other checkouts and repeated runs start the same test side by side,
// and would clear or read each other's files.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix) {
        std::string name = (std::filesystem::path(::testing::TempDir()) / (prefix + "-XXXXXX")).string();
        if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "cannot make a scratch folder " << name;
        path_ = name;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // "prefix-Suite-Test": the running test's name, so a leftover folder says whose it was.
    static std::string ForCurrentTest(const std::string& prefix) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = prefix + "-" + info->test_suite_name() + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests: "Cases/Suite", "Test/0"
        return name;
    }

private:
    std::filesystem::path path_;
};

}  // namespace washtown::testing
