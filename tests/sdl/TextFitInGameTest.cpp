/*
 * Runs the whole game and measures its labels with the real text renderer, to find texts that
 * don't fit their boxes. The fixture prepares a player with income to collect, and the tests then
 * change the text size, open windows and let frames pass. After that they scan the labels in the
 * scene, either for overflow and shrinking or for growth beyond their own size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "core/App.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/WindowControl.h"
#include "core/WindowID.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Text.h"
#include "presentation/screens/SettingsPopup.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/ui/MButton.h"
#include "presentation/windows/UIWindow.h"
#include "tests/sdl/SoftwareCanvas.h"
#include "tests/support/WholeGameTest.h"

namespace {

using accessibility::TextSize;

// Ids from 0 to 44 are tried, and those without a window are skipped. A window with a higher id
// would go unmeasured unless this is raised.
constexpr int kWindowIds = 45;
constexpr uint64_t kFishingHut = 638400000000003001;
constexpr uint64_t kCoconutGrove = 638400000000003002;

// The whole game past the tutorial, with two buildings that made coins while the player was away, drawn
// through the window's own text renderer into memory so that every label can be measured as drawn.
class TextFitInGameTest : public WholeGameTest {
protected:
    // The canvas matches the screen's size. It can be sized here because the base class is
    // constructed before it.
    TextFitInGameTest()
        : canvas(static_cast<int>(engine::Screen::Size().x), static_cast<int>(engine::Screen::Size().y)) {
        App::Player->tutorial.CompleteAll();
        // These are switched off before the steps below, so that no frame after this point runs
        // with them enabled.
        App::Configs->Get<MonsterFightConfig>()->isEnabled = false;
        App::Configs->Get<FishingConfig>()->isEnabled = false;
        App::Configs->Get<CocoSliveConfig>()->isEnabled = false;
        App::Player->generators.Buy(kFishingHut, true);
        App::Player->generators.Buy(kCoconutGrove, true);
        StepSeconds(2);
    }

    // The clock jumps 7200 seconds while the engine is paused, so the game sees the gap as time
    // away. Moving it after the resume would make it a jump during play.
    void ComeBackAfterTwoHours() {
        engine->SetPaused(true);
        clock.SetUnixSeconds(clock.UnixSeconds() + 2 * 3600);
        Step(2);
        engine->SetPaused(false);
        StepSeconds(1);
    }

    // Walks up through the parents and puts each name in front, giving a path such as
    // Root/Panel/Label that tells labels of the same name apart.
    static std::string PathOf(const engine::SceneObject& object) {
        std::string path = object.Name();
        for (const engine::SceneObject* up = object.Parent(); up; up = up->Parent())
            path = up->Name() + "/" + path;
        return path;
    }

    // Every label the screen shows now whose letters reach past its rectangle, or that had to be drawn
    // smaller than its own size to fit, one line each: the layout leaves room for the texts at every size.
    std::vector<std::string> Overflowing() {
        engine->Draw(canvas.Renderer());
        std::vector<std::string> found;
        for (const engine::Text* label : engine::SceneManager::FindObjectsOfType<engine::Text>()) {
            // Empty, hidden and fully transparent labels can't be seen to overflow.
            if (label->text.empty() || !label->IsShown() || label->DisplayColor().a <= 0) continue;
            const engine::Rect box = label->Placement().rect;
            const engine::Text::Block block = label->Layout(canvas.Renderer());
            constexpr float kSlack = 1;
            // A box with no width or no height sets no limit in that direction, so it is not
            // checked there.
            const bool wide = box.width > 0 && block.size.x > box.width + kSlack;
            const bool tall = box.height > 0 && block.size.y > box.height + kSlack;
            // A label of font size 20 at 1.5 pixels per unit should be 30 px. Drawn at 28 it
            // counts as shrunk, at 29.5 it doesn't.
            const bool shrunk = block.pixelSize < label->fontSize * label->Placement().pixelsPerUnit - kSlack;
            if (!wide && !tall && !shrunk) continue;
            std::ostringstream line;
            line << PathOf(label->Owner()) << " \"" << label->DisplayedText() << "\" needs " << block.size.x
                 << "x" << block.size.y << " px in " << box.width << "x" << box.height << " at "
                 << block.pixelSize << " px";
            found.push_back(line.str());
        }
        return found;
    }

    // How many shown labels are drawn larger than their own size.
    int Grown() {
        int grown = 0;
        for (const engine::Text* label : engine::SceneManager::FindObjectsOfType<engine::Text>()) {
            if (label->text.empty() || !label->IsShown()) continue;
            // Half a pixel of margin keeps rounding from counting as growth. Callers draw the
            // screen first, so that the labels are laid out for the current text size.
            const float own = label->fontSize * label->Placement().pixelsPerUnit;
            grown += label->Layout(canvas.Renderer()).pixelSize > own + 0.5f ? 1 : 0;
        }
        return grown;
    }

    SoftwareCanvas canvas;
};

TEST_F(TextFitInGameTest, AtEveryTextSizeEveryWindowsLabelsFitTheirBoxes) {
    ASSERT_TRUE(canvas.Ready()) << SDL_GetError();
    ComeBackAfterTwoHours();
    // The popup opens by itself on the return, and the loop below leaves it out, so it has to be
    // open here to be measured at all.
    ASSERT_TRUE(App::Windows->IsOpened(WindowID::OfflineIncomePopup)) << "the two buildings made nothing";

    // Faults are gathered across sizes and windows, so one failing run lists them together.
    std::vector<std::string> faults;
    const auto look = [&](const std::string& where) {
        for (const std::string& fault : Overflowing()) faults.push_back(where + ": " + fault);
    };
    for (TextSize size : {TextSize::Normal, TextSize::Large, TextSize::Largest}) {
        accessibility::SetTextSize(size);
        const std::string sizeName = accessibility::TextSizeName(size);
        look(sizeName + ", the offline income popup");
        for (int id = 0; id < kWindowIds; ++id) {
            const auto window = static_cast<WindowID>(id);
            if (window == WindowID::OfflineIncomePopup || !App::Windows->Get(window)) continue;
            App::Windows->Open(window);
            StepSeconds(1);
            const std::string where = sizeName + ", window " + std::to_string(id);
            look(where);
            // The settings have a second page behind a button, and its labels are only shown after
            // the click.
            if (window == WindowID::Settings) {
                auto* settings = dynamic_cast<UISettingsPopup*>(App::Windows->Get(window));
                ASSERT_NE(settings, nullptr);
                settings->btnPage->onClick.Raise();
                Step();
                look(where + " (accessibility page)");
            }
            // The scan covers the whole scene, so a window left open would have its labels
            // reported under the next one's name.
            App::Windows->Close(window, true);
            StepSeconds(1);
        }
        look(sizeName + ", the main screen");
    }

    // The message is only put together when the check fails.
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& fault : faults) all += fault + "\n";
        return all;
    }();
}

TEST_F(TextFitInGameTest, TheLargerSizesGrowTheLabelsThatHaveRoom) {
    ASSERT_TRUE(canvas.Ready()) << SDL_GetError();
    App::Windows->Open(WindowID::Settings);
    StepSeconds(1);
    engine->Draw(canvas.Renderer());
    EXPECT_EQ(Grown(), 0) << "the normal size draws every label at its own size";

    // Holds the count for Large, then for Largest. The second may equal the first, since labels
    // without room can't grow further.
    std::vector<int> grown;
    for (TextSize size : {TextSize::Large, TextSize::Largest}) {
        accessibility::SetTextSize(size);
        engine->Draw(canvas.Renderer());
        grown.push_back(Grown());
    }
    EXPECT_GT(grown[0], 10) << "the large size grows the settings' labels";
    EXPECT_GE(grown[1], grown[0]);
}

}  // namespace
