/*
 * Shows what the villager's idea is worth and pays it out, as it stands or multiplied after a
 * rewarded video. BuildNPCRewardPopup assembles the window and its buttons; each time it is shown,
 * OnEnable binds them and fills in the amounts from the current balance. Both invest buttons end
 * in Claim, which plays the currency, raises the claimed event and closes the window, while the
 * later button just closes it.
 */
#include "presentation/villagers/UINPCRewardPopup.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/NumberUtils.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "economy/balance/BalanceConfig.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"
#include "services/ads/RewardedVideo.h"

void UINPCRewardPopup::OnEnable() {
    UIWindow::OnEnable();
    if (normalButton) normal_ = normalButton->onClick.Add([this] { Invest(); });
    if (adButton) ad_ = adButton->onClick.Add([this] { InvestAd(); });
    if (laterButton) later_ = laterButton->onClick.Add([this] { OnClickClose(); });
    if (!App::balance) return;
    const BalanceConfig::NPCIdeaWrapper& idea = App::balance->npcIdea;
    if (txtValue) txtValue->text = "<sprite=0>" + NumberUtils::ToPrice(idea.RewardAmount());
    if (adButton) adButton->Set("Invest x" + NumberUtils::Format(idea.rewardAmountAdMultiplier));
    if (normalButton) normalButton->Set("Invest x1");
}

void UINPCRewardPopup::OnDisable() {
    UIWindow::OnDisable();
    // Assigning an empty Subscription drops the handler, so the buttons answer only while the
    // popup is enabled; OnEnable binds them again.
    normal_ = {};
    ad_ = {};
    later_ = {};
}

void UINPCRewardPopup::Invest() {
    Claim(false);
}

void UINPCRewardPopup::InvestAd() {
    RewardedVideo* videos = RewardedVideo::Current();
    if (!videos) {
        Log::Wrn("[Villagers] No rewarded video can be shown for the idea; the popup stays open");
        return;
    }
    // The video can outlast the popup, so the callback holds a Ref and pays nothing if the popup
    // is gone by then. Nothing is closed here: the window stays until Claim runs.
    videos->Show(
        kPlacement,
        [popup = engine::Ref<UINPCRewardPopup>(this)] {
            if (popup) popup->Claim(true);
        },
        nullptr);
}

// Pays first and closes last. Without balance, configs or the currency's item it returns before
// either, so the popup stays open and no claim is announced.
void UINPCRewardPopup::Claim(bool withAd) {
    if (!App::balance || !App::Configs) return;
    const BalanceConfig::NPCIdeaWrapper& idea = App::balance->npcIdea;
    const ItemConfig* currency = App::Configs->Get<ItemConfig>(idea.rewardCurrency);
    if (!currency) {
        Log::Wrn("[Villagers] The idea pays an item the content does not have");
        return;
    }
    ParticleToTarget::PlayCurrency(currency, withAd ? idea.RewardAdAmount() : idea.RewardAmount(), kTokens);
    Events::OnNPCIdeaClaimed.Raise();
    OnClickClose();
}

UINPCRewardPopup& BuildNPCRewardPopup(engine::SceneObject& windows) {
    using namespace ui_palette;
    PopupFrame frame = BuildPopupFrame(windows, "NPCRewardPopup", {900, 1040});
    auto& popup = frame.root.AddComponent<UINPCRewardPopup>();
    popup.id = WindowID::NPCRewardPopup;
    popup.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it, as "Not now" does.
    popup.closeOnPopupBGTapped = false;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    if (frame.title) frame.title->text = "A bright idea!";
    engine::SceneObject& body = frame.body;
    ui::Label(body, "Description", ui::Pinned({0.5f, 1}, {0, -40}, {780, 160}),
              "A villager knows how the island could earn more. Invest in the idea and share the profit!",
              kBodySize, kInk)
        .wrap = true;
    // Left empty here, because the amount depends on the balance and OnEnable writes it at each
    // showing; the ad button's label is filled the same way.
    popup.txtValue = &ui::Label(body, "Value", ui::Centered({780, 140}, {0, 110}), "", kTitleSize + 16, kInk);
    popup.adButton = &ui::Button(body, "Invest Ad", ui::Pinned({0.5f, 0}, {0, 360}, {640, 140}),
                                 ButtonType::Purple, "", true);
    popup.normalButton = &ui::Button(body, "Invest", ui::Pinned({0.5f, 0}, {0, 200}, {640, 140}),
                                     ButtonType::Green, "Invest x1");
    popup.laterButton =
        &ui::Button(body, "Later", ui::Pinned({0.5f, 0}, {0, 40}, {400, 128}), ButtonType::Blue, "Not now");
    return popup;
}
