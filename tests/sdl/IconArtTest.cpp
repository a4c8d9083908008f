/*
 * Checks that the icons named by the shipped content and by the interface have art that SvgArt can
 * measure, and that items and inline icons are shown with it. The fixture brings the loaded
 * content and the log; SvgArt gives a picture's size, and a width above zero counts as parsed. One
 * test points the art folder at an empty place to see the fallback token, and the last draws an
 * icon and looks at its pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/App.h"
#include "core/config/ContentLoader.h"
#include "core/config/GameConfig.h"
#include "core/items/ItemConfig.h"
#include "engine/Scene.h"
#include "engine/sdl/SvgArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/InlineIcons.h"
#include "presentation/effects/ItemArt.h"
#include "presentation/mainscreen/InlineIconArt.h"
#include "presentation/ui/UiPalette.h"
#include "tests/sdl/SoftwareCanvas.h"
#include "tests/support/ShippedContentTest.h"

namespace {

using engine::Vec2;

class IconArtTest : public ShippedContentTest {
protected:
    engine::Image& NewImage() {
        return engine::SceneManager::CreateObject("icon").AddComponent<engine::Image>();
    }

    // Dereferences the config and its currency unchecked, so the content must be loaded first.
    const ItemConfig& Coins() const { return *App::Configs->Get<GameConfig>()->softCurrency.Get(); }

    engine::sdl::SvgArt art;
};

TEST_F(IconArtTest, EveryItemShowsItsOwnIconArtThatParses) {
    ASSERT_FALSE(database->configs.empty());
    for (const ItemConfig* item : database->configs) {
        SCOPED_TRACE(item->name);
        const std::string icon = ItemIconArt(*item);
        EXPECT_EQ(icon, "icons/" + item->icon);
        const Vec2 size = art.Size(icon);
        EXPECT_GT(size.x, 0);
        EXPECT_GT(size.y, 0);

        engine::Image& image = NewImage();
        ShowItemArt(image, *item);
        EXPECT_EQ(image.sprite, icon);
        EXPECT_EQ(image.color, ui_palette::kWhite) << "the picture is shown in its own colours";
    }
    // Checked once after the loop, so a fallback warning for one item fails the test even if its
    // image looked right.
    EXPECT_FALSE(logs.Contains(engine::log::Level::Warning, "icon")) << "no item falls back to its token";
}

// Every "icon" the content files name, wherever it stands in them.
void CollectIcons(const nlohmann::json& value, std::set<std::string>& icons) {
    if (value.is_object()) {
        // A non-string "icon" isn't collected, but the loop below still descends into it. The set
        // keeps an icon shared by several entries once.
        if (const auto icon = value.find("icon"); icon != value.end() && icon->is_string())
            icons.insert(icon->get<std::string>());
        for (const auto& [key, inner] : value.items()) CollectIcons(inner, icons);
    } else if (value.is_array()) {
        for (const auto& inner : value) CollectIcons(inner, icons);
    }
}

TEST_F(IconArtTest, EveryIconTheContentNamesHasArtThatParses) {
    std::set<std::string> icons;
    for (const auto& file : std::filesystem::directory_iterator(ContentLoader::DefaultFolder())) {
        if (file.path().extension() != ".json") continue;
        std::ifstream stream(file.path());
        // With exceptions off, text that doesn't parse becomes a discarded value, neither object
        // nor array, and adds no icons.
        CollectIcons(nlohmann::json::parse(stream, nullptr, false), icons);
    }
    // Keeps the loop below from passing on an empty or nearly empty set.
    ASSERT_GE(icons.size(), database->configs.size());
    for (const std::string& icon : icons) {
        SCOPED_TRACE(icon);
        EXPECT_GT(art.Size("icons/" + icon).x, 0);
    }
}

TEST_F(IconArtTest, EveryInlineAndMenuIconHasArtThatParses) {
    const int icons[] = {kCoinIcon,     kGemIcon,          kVideoIcon,  kGiftIcon, kUpgradeIcon,
                         kResearchIcon, kSkillsIcon,       kQuestsIcon, kShopIcon, kSettingsIcon,
                         kDockIcon,     kAchievementsIcon, kStorageIcon};
    for (const int index : icons) {
        SCOPED_TRACE(index);
        const std::string_view name = InlineIconArtName(index);
        ASSERT_FALSE(name.empty());
        EXPECT_GT(art.Size(name).x, 0);
    }
    EXPECT_TRUE(InlineIconArtName(1).empty()) << "a number the game gives no picture";
}

TEST_F(IconArtTest, AnItemWhoseIconArtIsMissingShowsItsTokenAfterOneWarning) {
    const std::filesystem::path emptyArt = std::filesystem::path(std::getenv("PELLORAN_DATA_DIR")) / "no-art";
    std::filesystem::create_directories(emptyArt);
    // SvgArt's folder is swapped only around the two ShowItemArt calls; it is put back before the
    // checks so that later tests find the shipped art.
    setenv("PELLORAN_ART_DIR", emptyArt.c_str(), 1);

    engine::Image& image = NewImage();
    // Starts with another picture, so that an empty sprite afterwards proves the fallback cleared
    // it.
    image.sprite = "icons/items/gems";
    ShowItemArt(image, Coins());
    // The second image asks for the same missing art, and the count below must still be 1.
    ShowItemArt(NewImage(), Coins());
    unsetenv("PELLORAN_ART_DIR");

    EXPECT_TRUE(image.sprite.empty());
    EXPECT_EQ(image.color, ItemColor(Coins()));
    EXPECT_GT(image.cornerRadius, 0) << "a round token";
    int warnings = 0;
    for (const LogCapture::Line& line : logs.Lines()) {
        // Counts only warnings that name the coin's art, so unrelated log lines can't change the
        // result.
        if (line.level == engine::log::Level::Warning &&
            line.text.find("icons/items/coins") != std::string::npos)
            ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(IconArtTest, AnInlineIconIsDrawnFromItsArt) {
    SoftwareCanvas canvas(64, 64);
    if (!canvas.Ready()) GTEST_SKIP() << "SDL's software renderer can't start: " << SDL_GetError();
    const engine::Color background = engine::Color::FromRgb(0x000000);
    canvas.Renderer().Clear(background);
    // Must come before Draw, which finds the picture for an icon number through this registration.
    RegisterInlineIconArt();

    engine::InlineIcons::Draw(canvas.Renderer(), kCoinIcon, {0, 0, 64, 64}, {1, 1, 1, 1});

    // The icon fills the 64 by 64 canvas, so its centre is (32, 32). The point (42, 18) is about
    // 17 pixels away, on the face but off the star, while (1, 1) is about 44 away, beyond a radius
    // of at most 32.
    EXPECT_TRUE(canvas.Shows({32, 32}, ui_palette::kCoinEdge)) << "the star in the middle of the coin";
    EXPECT_TRUE(canvas.Shows({42, 18}, ui_palette::kCoin)) << "the coin's face";
    EXPECT_TRUE(canvas.Shows({1, 1}, background)) << "nothing outside the round coin";
}

}  // namespace
