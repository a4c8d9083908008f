#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/App.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "engine/DataFolder.h"
#include "tests/save/SaveGameTest.h"

namespace {

// Something that stops the save file from being written while it lasts.
class Obstacle {
public:
    virtual ~Obstacle() = default;
};

// The disk fills up once a file reaches this size: writes past it fail (EFBIG), as on a full disk.
class FileSizeLimit : public Obstacle {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() override {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit before_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

// The data folder can be read but not written. Root ignores permission bits, so as root the game runs
// under an unprivileged identity while it lasts.
class ReadOnlyFolder : public Obstacle {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::permissions(folder_,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        std::filesystem::permissions(
            folder_, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
            std::filesystem::perm_options::add);
        if (::geteuid() == 0) droppedRoot_ = ::seteuid(kNobody) == 0;
    }
    ~ReadOnlyFolder() override {
        if (droppedRoot_) static_cast<void>(::seteuid(0));
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }

private:
    static constexpr uid_t kNobody = 65534;
    std::filesystem::path folder_;
    bool droppedRoot_ = false;
};

// The data folder's path runs through a regular file, so the folder can't be made at all.
class FolderBelowAFile : public Obstacle {
public:
    explicit FolderBelowAFile(const std::filesystem::path& file) : before_(std::getenv("PELLORAN_DATA_DIR")) {
        ::setenv("PELLORAN_DATA_DIR", (file / "pelloran").c_str(), 1);
    }
    ~FolderBelowAFile() override { ::setenv("PELLORAN_DATA_DIR", before_.c_str(), 1); }

private:
    std::string before_;
};

struct ObstacleCase {
    const char* name;
    // Made once the good save is on disk; the size is that of the save the game then tries to write.
    std::function<std::unique_ptr<Obstacle>(std::size_t nextSaveSize)> make;
};

void PrintTo(const ObstacleCase& obstacle, std::ostream* out) {
    *out << obstacle.name;
}

const ObstacleCase kObstacles[] = {
    {"disk already full", [](std::size_t) { return std::make_unique<FileSizeLimit>(0); }},
    {"disk fills halfway through the file",
     [](std::size_t size) { return std::make_unique<FileSizeLimit>(size / 2); }},
    {"read-only data folder",
     [](std::size_t) { return std::make_unique<ReadOnlyFolder>(SaveManager::FilePath().parent_path()); }},
    {"data folder below a regular file",
     [](std::size_t) { return std::make_unique<FolderBelowAFile>(SaveManager::FilePath()); }},
};

class UnwritableSaveTest : public SaveGameTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(UnwritableSaveTest, AFailedSaveIsLoggedKeepsTheLastGoodFileAndTheGameGoesOn) {
    StartGame();
    const std::string good = TextOfState(1);
    ASSERT_TRUE(App::SaveManager->Save());
    const std::size_t nextSize = TextOfState(40).size();
    ASSERT_GT(nextSize, good.size());
    logs.Clear();

    {
        const std::unique_ptr<Obstacle> obstacle = GetParam().make(nextSize);
        EXPECT_FALSE(App::SaveManager->Save());
        EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "[SaveManager] "));
        Step(120);
        EXPECT_EQ(CurrentPlayer().adsWatched, 40) << "the game lost its state in memory";
    }

    EXPECT_EQ(FileText(SaveManager::FilePath()), good) << "the last good save was touched";
    const std::string later = TextOfState(41);
    EXPECT_TRUE(App::SaveManager->Save()) << "the next save doesn't try again";
    EXPECT_EQ(FileText(SaveManager::FilePath()), later);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnwritableSaveTest, ::testing::ValuesIn(kObstacles),
                         [](const ::testing::TestParamInfo<ObstacleCase>& obstacle) {
                             std::string name = obstacle.param.name;
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
