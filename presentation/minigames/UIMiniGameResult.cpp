/*
 * Builds a result card on the last loaded scene, keeps it until a button or a timer dismisses it,
 * and then hands control back to the caller. Show takes away an earlier card, lays out the new one
 * from the result and passes the caller's action to the card's Open. Both buttons and the card's
 * Update end in Dismiss, which destroys the whole canvas and runs that action. A link press also
 * leaves a window in openAfterGame_, which the game-ended handler set up in OnEnable takes out and
 * opens.
 */
#include "presentation/minigames/UIMiniGameResult.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "activities/minigames/CocoSliveConfig.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/NumberUtils.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/minigames/ClickAction.h"
#include "presentation/minigames/MiniGamePalette.h"
#include "presentation/minigames/MiniGameWidgets.h"

namespace {

using namespace minigame_widgets;
namespace palette = minigame_palette;

constexpr engine::Color kDim{0, 0, 0, 0.55f};
constexpr engine::Vec2 kCardSize{840, 780};
constexpr float kGrowSeconds = 0.25f;

// The colours of a game's card: the fight's monster purple, a coconut's shell, the lagoon's blue.
struct CardLook {
    engine::Color panel;
    engine::Color button;
};

// The kind of game is read from the type of its config. Without a config manager, or with an id it
// does not know, the casts of a null pointer fail too and the default look is used.
CardLook LookOf(uint64_t gameId) {
    const auto* config = App::Configs ? App::Configs->Get<ScriptableConfig>(gameId) : nullptr;
    if (dynamic_cast<const MonsterFightConfig*>(config))
        return {engine::Color::FromRgb(0x5c2d7a), palette::kRed};
    if (dynamic_cast<const CocoSliveConfig*>(config))
        return {engine::Color::FromRgb(0x7a4a26), palette::kGreen};
    if (dynamic_cast<const FishingConfig*>(config)) return {engine::Color::FromRgb(0x125c7c), palette::kBlue};
    return {ui_palette::kPanelHeader, palette::kGreen};
}

// The scene drawn last: where the game is played, so the card covers it.
engine::Scene* TopScene() {
    const std::vector<engine::Scene*> scenes = engine::SceneManager::Loaded();
    return scenes.empty() ? nullptr : scenes.back();
}

}  // namespace

void UIMiniGameResultCard::Open(std::function<void()> onDismissed) {
    onDismissed_ = std::move(onDismissed);
    shownFor_ = 0;
    GetTransform().localScale = {0.7f, 0.7f, 1};
    // The card grows from 0.7 to full size, a little past it on the way because of OutBack, and in
    // unscaled time so that a stopped game clock does not hold it.
    engine::tween::Scale(GetTransform(), 1, kGrowSeconds).SetEase(engine::Ease::OutBack).SetUnscaledTime();
}

void UIMiniGameResultCard::Dismiss() {
    // Taking the action out of the member makes a second call return just below, for instance when
    // the timer runs out after a press. The local copy also outlives the card, so it can run after
    // the root is destroyed.
    auto onDismissed = std::exchange(onDismissed_, nullptr);
    if (!onDismissed) return;
    // The card sits below the root that dims the screen behind it.
    engine::SceneObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    root->Destroy();
    onDismissed();
}

void UIMiniGameResultCard::Update() {
    // Counted in unscaled time, so the card goes by itself even if the game's time scale is 0.
    shownFor_ += engine::Time::UnscaledDeltaTime();
    if (shownFor_ >= kShowSeconds) Dismiss();
}

void UIMiniGameResult::OnEnable() {
    MiniGameResultPresenter::Install(*this);
    gameEnded_ = Events::OnMiniGameEnded.Add([this](uint64_t) {
        // The wish is cleared as it is read, so a later game that ends without a link press opens
        // nothing.
        const std::optional<WindowID> window = std::exchange(openAfterGame_, std::nullopt);
        if (window && App::Windows) App::Windows->Open(*window);
    });
}

void UIMiniGameResult::OnDisable() {
    MiniGameResultPresenter::Remove(*this);
    gameEnded_ = {};
    // A window asked for before the presenter was disabled must not open after some later game.
    openAfterGame_.reset();
}

std::string UIMiniGameResult::AmountText(double amount) {
    // Written as a negated comparison so that NaN, which fails every comparison, also goes to
    // Format and does not reach the integer cast below.
    if (!(amount < kExactBelow)) return NumberUtils::Format(amount);
    // Fractions are cut and negative amounts read as 0: 4692.9 gives the digits "4692".
    const std::string digits = std::to_string(static_cast<long long>(amount < 0 ? 0 : amount));
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes in where the number of digits still to come is a multiple of three. For
        // "1234567" that is at index 1, with six left, and at index 4, with three left, giving
        // "1,234,567".
        if (at > 0 && (digits.size() - at) % 3 == 0) grouped += ',';
        grouped += digits[at];
    }
    return grouped;
}

std::string UIMiniGameResult::AmountLabel(const ItemConfig& item, double amount) {
    const GM* hub = GM::Instance();
    const std::string number = AmountText(amount);
    // The currencies are recognised by address, so the item must be the very config object the hub
    // holds; an equal copy would be written with its title instead.
    if (hub && &item == hub->SoftCurrencyConfig()) return "<sprite=0> " + number;
    if (hub && &item == hub->HardCurrencyConfig()) return "<sprite=2> " + number;
    return number + " " + item.title;
}

void UIMiniGameResult::Show(const MiniGameResult& result, std::function<void()> onDismissed) {
    engine::Scene* scene = TopScene();
    // With no scene to draw on, the action runs at once, so the game is not left waiting for a
    // card.
    if (!scene) {
        if (onDismissed) onDismissed();
        return;
    }
    // A card still on show (a game left in a hurry) goes first, so only one is ever up.
    if (UIMiniGameResultCard* shown = card_.Get()) shown->Dismiss();

    const CardLook look = LookOf(result.gameId);
    engine::SceneObject& root = scene->CreateObject("Mini-game result");
    root.AddComponent<engine::Canvas>();
    // The dim takes every finger, so nothing behind the card is pressed while it is up.
    Fill(Cover(root, "Dim"), kDim);

    engine::SceneObject& body = Box(root, "Card", {0.5f, 0.5f}, {0, 40}, kCardSize);
    Fill(body, look.panel, 48);
    auto& card = body.AddComponent<UIMiniGameResultCard>();
    card.headlineText = &Label(Box(body, "Headline", {0.5f, 1}, {0, -110}, {760, 120}), result.headline,
                               palette::kTitleSize, palette::kWhite);
    card.detailText = &Label(Box(body, "Detail", {0.5f, 1}, {0, -270}, {740, 170}), result.detail,
                             palette::kHeadingSize, palette::kWhite);
    card.amountText = &Label(Box(body, "Amount", {0.5f, 1}, {0, -440}, {740, 130}), "",
                             palette::kTitleSize * 1.3f, palette::kCoin);
    // An item marks a paid result; without one the amount is hidden and the button below reads
    // "Continue" in place of "Collect".
    if (result.item) {
        card.amountText->text = AmountLabel(*result.item, result.credited);
    } else {
        // Nothing paid: the words take the amount's place too.
        card.amountText->Owner().SetActive(false);
        // The text sits on a child of the box that Show placed, so it is the parent that must be
        // resized and moved.
        auto* detail = card.detailText->Owner().Parent()->GetComponent<engine::RectTransform>();
        detail->sizeDelta = {740, 300};
        detail->SetAnchoredPosition({0, -340});
    }
    const engine::Ref<UIMiniGameResultCard> target(&card);
    const bool linked = !result.linkCaption.empty();
    // With a link the two buttons share the card's foot, the way on to the right.
    const engine::Vec2 buttonSize = linked ? engine::Vec2{360, 130} : engine::Vec2{480, 130};
    OnClick(CaptionButton(body, "Continue", {0.5f, 0}, {linked ? 200.f : 0.f, 110}, buttonSize, look.button,
                          result.item ? "Collect" : "Continue")
                .Owner(),
            [target] {
                if (target) target->Dismiss();
            });
    if (linked) {
        const engine::Ref<UIMiniGameResult> self(this);
        const WindowID window = result.linkWindow;
        OnClick(CaptionButton(body, "Link", {0.5f, 0}, {-200, 110}, buttonSize, palette::kPurple,
                              result.linkCaption)
                    .Owner(),
                [target, self, window] {
                    // The window is noted before Dismiss, because the dismissal action may end the
                    // game at once and the game-ended handler reads the wish then.
                    if (self) self->openAfterGame_ = window;
                    if (target) target->Dismiss();
                });
    }
    card_ = &card;
    card.Open(std::move(onDismissed));
}
