#include "app/ScenarioPlayer.h"

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/minigames/CocoSliveConfig.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MiniGamesManager.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "app/ScenarioFingers.h"
#include "app/ScenarioTargets.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "presentation/windows/WindowManager.h"
#include "tools/debug/DebugPanel.h"

// The clock the game had, moved on by the time a scenario spent away. Only the calendar moves: the
// monotonic seconds that pace the frames stay as they are.
class ShiftedClock final : public engine::WallClock {
public:
    explicit ShiftedClock(const engine::WallClock& base) : base_(base) {}
    double MonotonicSeconds() const override { return base_.MonotonicSeconds(); }
    double UnixSeconds() const override { return base_.UnixSeconds() + shift_; }
    int64_t LocalUtcOffsetSeconds(int64_t unixSeconds) const override {
        return base_.LocalUtcOffsetSeconds(unixSeconds);
    }
    const engine::WallClock& Base() const { return base_; }
    void MoveOn(double seconds) { shift_ += seconds; }

private:
    const engine::WallClock& base_;
    double shift_ = 0;
};

namespace {

// The configuration id of the mini-game a developer action starts; 0 for the other actions.
uint64_t MiniGameOf(DevAction action) {
    if (!App::Configs) return 0;
    const ScriptableConfig* game = nullptr;
    if (action == DevAction::PlayMonsterFight) game = App::Configs->Get<MonsterFightConfig>();
    if (action == DevAction::PlayCocoSlice) game = App::Configs->Get<CocoSliveConfig>();
    if (action == DevAction::PlayFishing) game = App::Configs->Get<FishingConfig>();
    return game ? game->id : 0;
}
// A swipe over a building runs this far out from its middle, in reference units: beyond the swipe distance.
constexpr float kSwipeReach = 70;
// The development build's button that opens the developer panel.
constexpr std::string_view kDeveloperOpener = "DEV";
// Frames between going to the background and coming back, so the game clock reads the moved clock.
constexpr int kFramesAway = 2;

void Warn(int line, const std::string& text) {
    Log::Wrn("[Scenario] Line " + std::to_string(line) + ": " + text + "; step skipped");
}

std::optional<engine::Vec2> ScreenPointOf(const ScenarioTarget& target, int line) {
    std::string missing;
    const std::optional<engine::Vec2> point = ScenarioScreenPoint(target, missing);
    if (!point) Warn(line, missing);
    return point;
}

// The fingers are put together outside the routines: GCC 12 miscompiles a braced list in a co_await.
std::vector<FingerPath> OneFinger(FingerPath path) {
    std::vector<FingerPath> fingers;
    fingers.push_back(std::move(path));
    return fingers;
}

// Two fingers across the middle point, their spreads apart in reference units.
std::vector<FingerPath> PinchFingers(engine::Vec2 middle, float spreadFrom, float spreadTo) {
    const float halfPixels = PixelsPerReferenceUnit().x / 2;
    const engine::Vec2 from{spreadFrom * halfPixels, 0};
    const engine::Vec2 to{spreadTo * halfPixels, 0};
    return {FingerPath{middle - from, middle - to}, FingerPath{middle + from, middle + to}};
}

}  // namespace

ScenarioPlayer::ScenarioPlayer() = default;

ScenarioPlayer::~ScenarioPlayer() = default;

void ScenarioPlayer::OnEnable() {
    introFinished_ = Events::OnLevelAnimationComplete.Add([this] { ++introsFinished_; });
}

void ScenarioPlayer::Start() {
    PutAwayDeveloperOpener();
    engine::StartRoutine(*this, PlayAll());
}

void ScenarioPlayer::OnDestroy() {
    if (clock_) engine::clock::Install(&clock_->Base());
}

// Each step's start is logged in real seconds since the game started, so what the window showed or played
// can be matched to the step that caused it.
engine::Routine ScenarioPlayer::PlayAll() {
    for (const ScenarioStep& step : steps) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f", engine::Time::RealtimeSinceStartup());
        Log::Msg("[Scenario] Line " + std::to_string(step.line) + " starts at " + at + " s");
        co_await Play(step);
    }
    Log::Msg("[Scenario] Every step is done; the game quits");
    engine::Application::Quit();
}

engine::Routine ScenarioPlayer::Play(const ScenarioStep& step) {
    using Kind = ScenarioStep::Kind;
    switch (step.kind) {
        case Kind::Wait:
            for (int frame = 0; frame < step.frames; ++frame) co_await engine::NextFrame{};
            break;
        case Kind::WaitForIntro:
            co_await engine::WaitUntil{[this] { return introsFinished_ > introsAwaited_; }};
            introsAwaited_ = introsFinished_;
            break;
        case Kind::Tap:
            co_await Tap(step);
            break;
        case Kind::Swipe:
            co_await Swipe(step);
            break;
        case Kind::Pinch:
            co_await Pinch(step);
            break;
        case Kind::Back:
            engine::Input::Back();
            co_await engine::NextFrame{};
            break;
        case Kind::Open:
            if (!App::Windows || !App::Windows->Open(step.window))
                Warn(step.line, "the window manager didn't open " + step.name);
            break;
        case Kind::Give:
            Give(step);
            break;
        case Kind::Away:
            co_await Away(step);
            break;
        case Kind::Dev:
            Dev(step);
            break;
        case Kind::Shot:
            // After the loading screen the interface is built anew, opener and all.
            PutAwayDeveloperOpener();
            if (takeShot) takeShot(step.name);
            break;
    }
}

// The pictures show the game as a player's build does: the developer panel's opener stays out of them, while
// the panel's actions still answer the dev steps.
void ScenarioPlayer::PutAwayDeveloperOpener() {
    if (engine::SceneObject* opener = ShownInterfaceObject(kDeveloperOpener)) opener->SetActive(false);
}

engine::Routine ScenarioPlayer::Tap(const ScenarioStep& step) {
    const std::optional<engine::Vec2> point = ScreenPointOf(step.target, step.line);
    if (!point) co_return;
    co_await PlayFingers(OneFinger(FingerPath(1, *point)), 0);
}

engine::Routine ScenarioPlayer::Swipe(const ScenarioStep& step) {
    const std::optional<engine::Vec2> start = ScreenPointOf(step.target, step.line);
    if (!start) co_return;
    // A finger on open ground would pan the camera: over a building it goes down on the building, runs out
    // to one side and comes back across it, which collects it once.
    std::vector<engine::Vec2> path{*start};
    if (step.target.kind == ScenarioTarget::Kind::Point) {
        path.push_back(*ScreenPointOf({ScenarioTarget::Kind::Point, step.swipeEnd, {}}, step.line));
    } else {
        const engine::Vec2 reach{kSwipeReach * PixelsPerReferenceUnit().x, 0};
        path.push_back(*start + reach);
        path.push_back(*start - reach);
    }
    co_await PlayFingers(OneFinger(std::move(path)), step.frames);
}

// Two fingers on either side of the point, across: apart they zoom in, together they zoom out.
engine::Routine ScenarioPlayer::Pinch(const ScenarioStep& step) {
    const std::optional<engine::Vec2> middle = ScreenPointOf(step.target, step.line);
    if (!middle) co_return;
    co_await PlayFingers(PinchFingers(*middle, step.spreadFrom, step.spreadTo), step.frames);
}

engine::Routine ScenarioPlayer::Away(const ScenarioStep& step) {
    engine::Engine* running = engine::Engine::Current();
    if (!running) co_return;
    if (!clock_) {
        clock_ = std::make_unique<ShiftedClock>(engine::clock::Current());
        engine::clock::Install(clock_.get());
    }
    running->SetPaused(true);
    clock_->MoveOn(step.amount);
    for (int frame = 0; frame < kFramesAway; ++frame) co_await engine::NextFrame{};
    running->SetPaused(false);
}

void ScenarioPlayer::Give(const ScenarioStep& step) const {
    if (step.name == "ships") {
        GiveShips(step);
        return;
    }
    if (step.name == "fish") {
        GiveFish(step);
        return;
    }
    GM* hub = GM::Instance();
    const ItemConfig* item = !hub                  ? nullptr
                             : step.name == "gems" ? hub->HardCurrencyConfig()
                                                   : hub->SoftCurrencyConfig();
    if (!App::Player || !item) {
        Warn(step.line, "there is no player or no " + step.name);
        return;
    }
    App::Player->inventory.AddItem(item->id, step.amount);
}

void ScenarioPlayer::GiveShips(const ScenarioStep& step) const {
    if (!App::Player) {
        Warn(step.line, "there is no player");
        return;
    }
    // The next kinds of the fleet the player has none of yet, in the content's order.
    int left = static_cast<int>(step.amount);
    const std::vector<Ship*> fleet = App::Player->ships.GetAllData(ShipManager::kAllRecords);
    for (Ship* ship : fleet) {
        if (left == 0) break;
        if (ship->IsActive()) continue;
        App::Player->ships.AddNewShip(ship->id);
        --left;
    }
}

void ScenarioPlayer::GiveFish(const ScenarioStep& step) const {
    const auto* fishing = App::Configs ? App::Configs->Get<FishingConfig>() : nullptr;
    if (!App::Player || !fishing) {
        Warn(step.line, "there is no player or no fishing game");
        return;
    }
    // One catch each of the next kinds of the fishing game's fish the collection lacks, in the content's
    // order.
    int left = static_cast<int>(step.amount);
    for (const FishingConfig::Fish& fish : fishing->fishes) {
        if (left == 0) break;
        if (App::Player->fishCollection.Count(fish.name) > 0) continue;
        App::Player->fishCollection.Record(fish.name);
        --left;
    }
}

void ScenarioPlayer::Dev(const ScenarioStep& step) const {
    if (const uint64_t game = MiniGameOf(step.devAction)) {
        auto* games = engine::SceneManager::FindObjectOfType<MiniGamesManager>();
        if (games) games->Play(game);
        return;
    }
    DebugPanel* panel = engine::SceneManager::FindObjectOfType<DebugPanel>(true);
    if (!panel) {
        Warn(step.line, "this build has no developer panel");
        return;
    }
    switch (step.devAction) {
        case DevAction::Prestige:
            panel->Prestige();
            break;
        case DevAction::AddSoftCurrency:
            panel->AddSoftCurrency();
            break;
        case DevAction::AddHardCurrency:
            panel->AddHardCurrency();
            break;
        case DevAction::BuildAll:
            panel->BuildAll();
            break;
        case DevAction::CompleteTutorial:
            panel->CompleteTutorial();
            break;
        case DevAction::PlayMonsterFight:
        case DevAction::PlayCocoSlice:
        case DevAction::PlayFishing:
            break;
    }
}
