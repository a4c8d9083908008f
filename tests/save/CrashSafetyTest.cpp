#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "core/App.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "tests/save/SaveGameTest.h"

namespace {

// What the saving child tells its parent, one message before and one after every save.
struct Announcement {
    enum Kind : int { Begun, Done } kind;
    int state;
};

// A child process that saves state after state until its parent kills it.
class SavingChild {
public:
    explicit SavingChild(int firstState) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            SaveUntilKilled(firstState, ends[1]);
        }
        ::close(ends[1]);
        announcements_ = ends[0];
    }
    ~SavingChild() {
        Kill();
        if (announcements_ >= 0) ::close(announcements_);
    }

    // Waits until the child has begun its first save; false when it doesn't within a generous bound.
    bool WaitUntilSaving() {
        pollfd waiting{announcements_, POLLIN, 0};
        return ::poll(&waiting, 1, 10'000) == 1 && Read();
    }

    // Kills the child, wherever it is, and takes in everything it announced before it died.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        while (Read()) {
        }
    }

    int lastBegun = -1;
    int lastDone = -1;

private:
    [[noreturn]] static void SaveUntilKilled(int firstState, int announcements) {
        for (int state = firstState;; ++state) {
            Announce(announcements, {Announcement::Begun, state});
            GiveState(*App::Player, state);
            App::SaveManager->Save();
            Announce(announcements, {Announcement::Done, state});
        }
    }

    static void Announce(int announcements, Announcement announcement) {
        // Smaller than the pipe's atomic size: the parent reads whole messages or none.
        if (::write(announcements, &announcement, sizeof announcement) != sizeof announcement) ::_exit(1);
    }

    bool Read() {
        Announcement announcement{};
        if (::read(announcements_, &announcement, sizeof announcement) != sizeof announcement) return false;
        (announcement.kind == Announcement::Begun ? lastBegun : lastDone) = announcement.state;
        return true;
    }

    pid_t pid_ = -1;
    int announcements_ = -1;
};

class CrashSafetyTest : public SaveGameTest {
protected:
    // The state a save file holds, after checking that it loads.
    std::optional<int> StateInFile(const std::filesystem::path& file) {
        const std::optional<std::string> text = FileText(file);
        if (!text) return std::nullopt;
        std::string error;
        const std::unique_ptr<Player> loaded = SaveManager::ReadPlayer(*text, error);
        if (!loaded) {
            ADD_FAILURE() << file.filename() << " doesn't load: " << error;
            return std::nullopt;
        }
        EXPECT_EQ(*text, TextOfState(loaded->adsWatched))
            << file.filename() << " is not a state that was saved";
        return loaded->adsWatched;
    }
};

TEST_F(CrashSafetyTest, AGameKilledWhileSavingLeavesTheLastSaveOrTheOneUnderWay) {
    StartGame();
    GiveState(CurrentPlayer(), 0);
    ASSERT_TRUE(App::SaveManager->Save());

    constexpr int kKills = 50;
    std::mt19937 random(1022);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int nextState = 1;
    int lastSaved = 0;
    int killedMidSave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        SavingChild child(nextState);
        ASSERT_TRUE(child.WaitUntilSaving());
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        child.Kill();
        if (child.lastBegun != child.lastDone) ++killedMidSave;
        if (child.lastDone >= 0) lastSaved = child.lastDone;

        const std::optional<int> saved = StateInFile(SaveManager::FilePath());
        ASSERT_TRUE(saved.has_value()) << "sv.data is gone";
        EXPECT_GE(*saved, lastSaved) << "a finished save was lost";
        EXPECT_LE(*saved, child.lastBegun);
        if (const std::optional<int> backup = StateInFile(SaveManager::BackupPath())) {
            EXPECT_LE(*backup, *saved);
        }

        lastSaved = *saved;
        nextState = child.lastBegun + 1;
    }
    EXPECT_FALSE(logs.Contains("Can't deserialize save data"));
    // Saving is nearly all the child does, so most kills land inside a save; none would prove nothing.
    EXPECT_GT(killedMidSave, 0);
}

}  // namespace
