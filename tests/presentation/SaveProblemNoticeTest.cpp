#include <gtest/gtest.h>

#include <filesystem>

#include "core/App.h"
#include "core/SaveManager.h"
#include "engine/SceneObject.h"
#include "presentation/mainscreen/SaveProblemNotice.h"
#include "tests/presentation/UiCanvasTest.h"
#include "tests/support/ShippedContentTest.h"

namespace {

namespace fs = std::filesystem;

// The notice over a save manager that has loaded from the data folder, with or without a folder where the
// save file should be (a save that is there but can't be opened).
class SaveProblemNoticeTest : public UiCanvasTest<ShippedContentTest> {
protected:
    ~SaveProblemNoticeTest() override {
        App::Player = fixturePlayer;
        fs::remove_all(SaveManager::FilePath());
        fs::remove_all(SaveManager::BackupPath());
    }

    engine::SceneObject& Start(bool saveIsInTheWay) {
        fs::remove_all(SaveManager::FilePath());
        if (saveIsInTheWay) fs::create_directory(SaveManager::FilePath());
        auto& saves = engine::SceneManager::CreateObject("Saves").AddComponent<SaveManager>();
        saves.Load();
        BuildSaveProblemNotice(canvas, saves);
        Step();
        return *canvas.FindChild("SaveProblemNotice")->FindChild("Plate");
    }

    Player* fixturePlayer = App::Player;
};

TEST_F(SaveProblemNoticeTest, AnUnopenableSaveIsToldOnScreenUntilThePlayerTapsTheNotice) {
    engine::SceneObject& plate = Start(true);
    ASSERT_TRUE(plate.ActiveInHierarchy());

    Tap(plate);

    EXPECT_FALSE(plate.ActiveInHierarchy());
    EXPECT_TRUE(fs::is_directory(SaveManager::FilePath())) << "the save in the way is left as it is";
}

TEST_F(SaveProblemNoticeTest, AGameThatSavesShowsNoNotice) {
    EXPECT_FALSE(Start(false).ActiveInHierarchy());
}

}  // namespace
