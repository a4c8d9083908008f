// Every test program runs in a data folder of its own, so tests never touch a player's save or each other's.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "pelloran-test-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    setenv("PELLORAN_DATA_DIR", folder.c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
