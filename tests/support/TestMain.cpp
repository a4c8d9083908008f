// Every test runs in a data folder of its own, so tests never touch a player's save or each other's files,
// whether each runs in a process of its own or all run in one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>

#include "presentation/PresentationContentTypes.h"
#include "tools/debug/DeveloperTools.h"

namespace {

// Points the data folder at a fresh, empty folder inside the program's for each test, as a new device would
// be, and takes it away once the test is over.
class DataFolderPerTest : public ::testing::EmptyTestEventListener {
public:
    explicit DataFolderPerTest(std::filesystem::path programFolder)
        : programFolder_(std::move(programFolder)) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        testFolder_ = programFolder_ / ("test-" + std::to_string(++testsStarted_));
        std::filesystem::create_directories(testFolder_);
        setenv("PELLORAN_DATA_DIR", testFolder_.c_str(), 1);
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        setenv("PELLORAN_DATA_DIR", programFolder_.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(testFolder_, ignored);
    }

private:
    std::filesystem::path programFolder_;
    std::filesystem::path testFolder_;
    int testsStarted_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "pelloran-test-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    setenv("PELLORAN_DATA_DIR", folder.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    InstallGameContentTypes();
    InstallDeveloperTools();
    ::testing::UnitTest::GetInstance()->listeners().Append(new DataFolderPerTest(folder));
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
