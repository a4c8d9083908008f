/*
 * Puts awkward texts and filesystem entries before the JSON limit check, the file readers and the
 * key-value store, and checks which are turned down and with what reason. Parameter tables pair an
 * input with its expected outcome, and one test body per table runs the cases. The entries are
 * real ones in the engine's data folder. The last suite takes the same kinds of bad file through
 * the store, where the outcome is default settings and a logged warning.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "engine/DataFolder.h"
#include "engine/FileReading.h"
#include "engine/JsonLimits.h"
#include "engine/KeyValueStore.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::FileReadStatus;

// Nested(3) gives "[[[1]]]": depth counts the brackets alone, and the value inside adds no level.
std::string Nested(int depth, std::string_view inside = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(inside) +
           std::string(static_cast<std::size_t>(depth), ']');
}

struct LimitsCase {
    const char* name;
    std::string text;
    // Empty when the text passes.
    std::string refusal;
};

// GoogleTest finds this through the argument's type; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const LimitsCase& test, std::ostream* out) {
    *out << test.name;
}

class JsonLimitsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(JsonLimitsTest, RefusesOnlyTextsBeyondTheLimits) {
    const engine::JsonLimits limits{.maxBytes = 4096, .maxDepth = 8};
    const std::string refusal = engine::CheckJsonLimits(GetParam().text, limits);
    if (GetParam().refusal.empty()) {
        EXPECT_EQ(refusal, "");
    } else {
        EXPECT_NE(refusal.find(GetParam().refusal), std::string::npos) << refusal;
    }
}

// Depth 8 passes and 9 fails. The siblings open 22 brackets but are at most 1 + 7 = 8 deep, so a
// count must go down again at closers. It must not go below zero either, or the stray closers
// would give the nine real levels after them a negative start and let them through.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonLimitsTest,
    ::testing::Values(
        LimitsCase{"AtTheDepthLimit", Nested(8), ""},
        LimitsCase{"OneLevelTooDeep", Nested(9), "nests deeper than 8 levels"},
        LimitsCase{"ObjectsCountToo", R"({"a":{"b":{"c":{"d":{"e":{"f":{"g":{"h":{"i":1}}}}}}}}})",
                   "nests deeper than 8 levels"},
        LimitsCase{"BracketsInsideStringsAreText", R"(["[[[[[[[[[[[[\"[[[[[[[[[["])", ""},
        LimitsCase{"AnEscapedQuoteDoesNotEndTheString", R"(["\"[[[[[[[[[[[[", 1])", ""},
        LimitsCase{"SiblingsDoNotAddUp", "[" + Nested(7) + "," + Nested(7) + "," + Nested(7) + "]", ""},
        LimitsCase{"UnbalancedClosersDoNotHideDepth", "]]]]]]]]]]" + Nested(9), "nests deeper"},
        LimitsCase{"TooLarge", std::string(4097, ' '), "4097 bytes, more than the 4096"}),
    [](const auto& test) { return std::string(test.param.name); });

// What a reader finds at the path: each case puts something there.
struct FileCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    FileReadStatus status;
    bool needsNonRoot = false;
};

void PrintTo(const FileCase& test, std::ostream* out) {
    *out << test.name;
}

class FileReadingTest : public ::testing::TestWithParam<FileCase> {
protected:
    // Clears before as well as after, because mkfifo and create_symlink fail when an interrupted
    // run has left an entry under this name.
    FileReadingTest() : path(engine::DataFolder::Path() / "probe") { Clean(); }
    ~FileReadingTest() override { Clean(); }

    void Clean() {
        // Errors go into a variable because the destructor runs this too, and an exception leaving
        // a destructor ends the program.
        std::error_code ignored;
        ::chmod(path.c_str(), 0644);
        // A symbolic link is removed itself and not followed, and a path with nothing at it is no
        // error.
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

// A reader that simply opened the path would wait for a writer on the FIFO and read /dev/zero
// without end, so a hang here is a failure too.
TEST_P(FileReadingTest, ReadsOnlyARegularFileWithinTheLimitAndNeverBlocks) {
    // Permission bits don't stop root from reading.
    if (GetParam().needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root reads any file whatever its mode";
    GetParam().make(path);

    const engine::FileText read = engine::ReadRegularFile(path, 1024);

    EXPECT_EQ(read.status, GetParam().status) << read.error;
    if (read.Ok()) {
        EXPECT_EQ(read.text, "{\"a\":1}");
        EXPECT_EQ(read.error, "");
    } else {
        EXPECT_EQ(read.text, "");
        EXPECT_NE(read.error.find(path.string()), std::string::npos) << read.error;
    }
}

// The unnamed stream closes at the end of the statement, so the text is written out before the
// caller reads the file or changes its mode.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Missing is kept for a path with nothing at it. The dangling link is itself an entry, so its case
// expects CannotOpen although the target is absent.
INSTANTIATE_TEST_SUITE_P(
    Entries, FileReadingTest,
    ::testing::Values(
        FileCase{"RegularFile", [](const auto& path) { WriteText(path, "{\"a\":1}"); }, FileReadStatus::Read},
        FileCase{"Nothing", [](const auto&) {}, FileReadStatus::Missing},
        FileCase{"Fifo", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
                 FileReadStatus::NotRegularFile},
        FileCase{"LinkToDevZero",
                 [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
                 FileReadStatus::NotRegularFile},
        FileCase{"DanglingLink",
                 [](const auto& path) { std::filesystem::create_symlink(path.string() + "-gone", path); },
                 FileReadStatus::CannotOpen},
        FileCase{"Folder", [](const auto& path) { std::filesystem::create_directory(path); },
                 FileReadStatus::NotRegularFile},
        FileCase{"TooLarge", [](const auto& path) { WriteText(path, std::string(1025, ' ')); },
                 FileReadStatus::Refused},
        FileCase{"NoPermission",
                 [](const auto& path) {
                     WriteText(path, "{\"a\":1}");
                     ::chmod(path.c_str(), 0);
                 },
                 FileReadStatus::CannotOpen, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JsonFileTest, ATextNestedTooDeepIsRefusedWithTheReason) {
    const auto path = engine::DataFolder::Path() / "deep.json";
    WriteText(path, Nested(30000));

    const engine::FileText read = engine::ReadJsonFile(path);

    EXPECT_EQ(read.status, FileReadStatus::Refused);
    // Refused is also the status of a file that is too large, so the message has to show that
    // depth was the cause.
    EXPECT_NE(read.error.find("nests deeper than"), std::string::npos) << read.error;
    std::filesystem::remove(path);
}

struct SettingsCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

void PrintTo(const SettingsCase& test, std::ostream* out) {
    *out << test.name;
}

class BadSettingsTest : public HeadlessEngineTest, public ::testing::WithParamInterface<SettingsCase> {
protected:
    ~BadSettingsTest() override {
        std::error_code ignored;
        std::filesystem::remove(engine::DataFolder::Path() / "settings.json", ignored);
        engine::KeyValueStore::Unload();
    }
};

TEST_P(BadSettingsTest, StartWithDefaultSettingsAndAWarning) {
    const auto path = engine::DataFolder::Path() / "settings.json";
    std::filesystem::remove(path);
    GetParam().make(path);

    // No case writes a volume, so the caller's fallback 7 must come back. The key player001 stands
    // in the NestedTooDeep text, and finding it would mean that part of a refused file was kept.
    EXPECT_EQ(engine::KeyValueStore::GetInt("volume", 7), 7);
    EXPECT_FALSE(engine::KeyValueStore::HasKey("player001"));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "starting with default settings"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsTest,
    ::testing::Values(
        SettingsCase{"NestedTooDeep",
                     [](const auto& path) { WriteText(path, R"({"player001":)" + Nested(50000) + "}"); }},
        SettingsCase{"Fifo", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        SettingsCase{"LinkToDevZero",
                     [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
