/*
 * Builds and fills the window in which the player leaves the current island for a lasting bonus.
 * Each time it is enabled it connects its buttons and redraws from the player's prestige and the
 * balance data. Both prestige buttons end in RequestPrestige, which hands the island change to the
 * world manager and touches no player data itself. BuildPrestigeWindow stores the parts in the
 * window's fields, which Refresh tests for null before use.
 */
#include "presentation/screens/PrestigeWindow.h"

#include <algorithm>
#include <cmath>

#include "core/App.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/offline/OfflineText.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PlayerInfo.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"
#include "presentation/world/WorldManager.h"

namespace {

const BalanceConfig::PrestigeWrapper* PrestigeBalance() {
    return App::balance ? &App::balance->prestige : nullptr;
}

}  // namespace

// The extern declarations in the header make these two visible to other sources; a constant at
// namespace scope without one would be private to this source.
const char* const kNextIslandIntro =
    "Sail on to a new island: every building starts again, and everything you build there makes more for "
    "ever.";
const char* const kLastIslandIntro =
    "This is the last island of the sea. Prestige to build it again from the first plot: everything you "
    "build "
    "makes more for ever.";

std::string GainText(double percent) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return "+" + offline_text::PlainNumber(std::nearbyint(percent)) + "%";
}

void UIPrestigeComponent::OnEnable() {
    UIWindow::OnEnable();
    if (btnPrestige) prestige_ = btnPrestige->onClick.Add([this] { RequestPrestige(false); });
    if (btnSuperPrestige) superPrestige_ = btnSuperPrestige->onClick.Add([this] { RequestPrestige(true); });
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    Refresh();
}

void UIPrestigeComponent::OnDisable() {
    UIWindow::OnDisable();
    prestige_ = {};
    superPrestige_ = {};
    close_ = {};
}

void UIPrestigeComponent::Refresh() {
    if (!App::Player) return;
    Prestige& prestige = App::Player->prestige;
    const BalanceConfig::PrestigeWrapper* balance = PrestigeBalance();
    // Without balance data the super prestige reads as a gain of +0% and a price of 0.
    const double superFactor = balance ? balance->superPrestigeMultiplier : 0;
    const double price = balance ? balance->superPrestigePrice : 0;
    // The gain is the part above 1, and the super factor scales only that part: a next multiplier
    // of 1.5 with a factor of 2 reads +50% and +100%.
    const double gainPercent = (prestige.GetNextMultiplier() - 1) * 100;
    if (txtProgress)
        txtProgress->text = "<sprite=0>" + NumberUtils::ToPrice(prestige.GetCurrentPoints()) + "/" +
                            NumberUtils::ToPrice(prestige.GetRequiredPoints());
    if (txtGain) txtGain->text = GainText(gainPercent);
    if (txtSuperGain) txtSuperGain->text = GainText(gainPercent * superFactor);
    // Set at once, without a tween; the clamp keeps points beyond the requirement from pushing the
    // fill out of its track.
    if (barFill) barFill->GetTransform().localScale = {std::clamp(prestige.Percentage(), 0.f, 1.f), 1, 1};
    if (txtIntro) txtIntro->text = prestige.IsOnLastIsland() ? kLastIslandIntro : kNextIslandIntro;
    if (objShip) objShip->SetActive(prestige.GetNextShipReward() != nullptr);
    // The criteria alone decide whether the two buttons can be pressed; the super price only goes
    // into the caption.
    const bool ready = prestige.AreCriteriaMet();
    if (btnPrestige) {
        btnPrestige->Set("Prestige x1");
        btnPrestige->SetInteractable(ready);
    }
    if (btnSuperPrestige) {
        btnSuperPrestige->Set("Prestige x2<sprite=2>" + offline_text::PlainNumber(price));
        btnSuperPrestige->SetInteractable(ready);
    }
}

void UIPrestigeComponent::RequestPrestige(bool isSuperPrestige) {
    // Without a world manager the request is logged and dropped, and the window stays as it is.
    GM* gm = GM::Instance();
    WorldManager* world = gm ? gm->WorldManager() : nullptr;
    if (!world) {
        Log::Wrn("[Prestige] No world manager is running; the island can't change");
        return;
    }
    world->Prestige(isSuperPrestige);
}

UIPrestigeComponent& BuildPrestigeWindow(engine::SceneObject& windows) {
    using namespace ui_palette;
    // The frame's root is inactive, so OnEnable first runs when the window is opened, after the
    // fields below are set.
    PopupFrame frame = BuildPopupFrame(windows, "PrestigeWindow", {940, 1500});
    auto& window = frame.root.AddComponent<UIPrestigeComponent>();
    window.id = WindowID::Prestige;
    window.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    window.closeOnPopupBGTapped = false;
    window.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Prestige";
    auto& body = frame.body;
    auto& intro = ui::Label(body, "Intro", ui::Pinned({0.5f, 1}, {0, -30}, {820, 170}), kNextIslandIntro,
                            kCaptionSize, kInkSoft);
    intro.wrap = true;
    window.txtIntro = &intro;
    auto& track = ui::Panel(body, "Bar", ui::Pinned({0.5f, 1}, {0, -230}, {800, 64}), kSlot, 32);
    // Full width and pinned on the left, as Refresh shows the progress by its x scale alone: half
    // the points show 400 of the 800.
    auto& fill = ui::Node(track.Owner(), "Fill", ui::Pinned({0, 0.5f}, {0, 0}, {800, 64}));
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = kCoin;
    fillImage.cornerRadius = 32;
    fillImage.raycastTarget = false;
    window.barFill = &fill;
    // A child of the track and not of the fill, whose x scale would squash the letters; added
    // after the fill so that it is drawn over it.
    window.txtProgress =
        &ui::Label(track.Owner(), "Progress", ui::Centered({780, 64}), "", kCaptionSize, kInk);
    ui::Label(body, "GainCaption", ui::Pinned({0.5f, 1}, {0, -320}, {820, 60}), "Production bonus", kBodySize,
              kInk);
    window.txtGain =
        &ui::Label(body, "Gain", ui::Pinned({0.5f, 1}, {-200, -400}, {360, 110}), "", kTitleSize, kGood);
    window.txtSuperGain = &ui::Label(body, "SuperGain", ui::Pinned({0.5f, 1}, {200, -400}, {360, 110}), "",
                                     kTitleSize, kPurple);
    auto& ship = ui::Panel(body, "Ship", ui::Pinned({0.5f, 1}, {0, -530}, {620, 90}), kSlot, 45);
    ui::Label(ship.Owner(), "Text", ui::Centered({600, 90}), "A new ship waits at the next island",
              kCaptionSize, kInk);
    window.objShip = &ship.Owner();
    // The body is 1350 high. The pieces pinned to its top end with the card at 750 + 80 = 830, and
    // the super button, pinned to the bottom, begins at 1350 - 470 = 880. Only 50 are left between
    // them, so anything added here needs a taller frame.
    AddPrestigePath(body, 650);
    AddPlayerInfo(body, "PlayerInfo", 750, 820);
    window.btnSuperPrestige = &ui::Button(body, "SuperPrestige", ui::Pinned({0.5f, 0}, {0, 330}, {700, 140}),
                                          ButtonType::Purple, "");
    window.btnPrestige =
        &ui::Button(body, "Prestige", ui::Pinned({0.5f, 0}, {0, 170}, {700, 140}), ButtonType::Green, "");
    window.btnClose =
        &ui::Button(body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}), ButtonType::Blue, "Close");
    return window;
}
