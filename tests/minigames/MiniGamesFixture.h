#pragma once

#include "core/App.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "tests/economy/EconomyTestInputs.h"
#include "tests/support/ShippedContentTest.h"

// One building that earns a fixed amount every second.
class SteadyIncome : public IncomeSource {
public:
    double perSecond = 0;

    bool IsBought() const override { return true; }
    double IncomePerCycle() const override { return perSecond; }
    double ProductionTime() const override { return 1; }
};

// Ticks the timer registry every frame, as the application does; the registry's heartbeat then raises
// Events::OnEverySecond.
class TimerTicker : public engine::Component {
protected:
    void Update() override {
        if (App::Timers) App::Timers->Update();
    }
};

// The shipped game with a player whose island earns a set income per second and the scene hub that knows the
// coins; fingers are scripted in screen pixels of the 1080×1920 headless screen.
class MiniGamesFixture : public ShippedContentTest {
protected:
    MiniGamesFixture() : economy(TestEconomyInputs::Install()) {
        economy.incomes.push_back(&income);
        engine::SceneObject& root = engine::SceneManager::CreateObject("Game");
        GM& hub = root.AddComponent<GM>();
        hub.softCurrencyConfig = App::Configs->Get<GameConfig>()->softCurrency.Get();
    }

    double Coins() const { return player->inventory.GetAmount(GM::Instance()->SoftCurrencyConfig()->id); }

    void Tap(engine::Vec2 screen) {
        engine::Input::FingerDown(1, screen);
        Step();
        engine::Input::FingerUp(1, screen);
        Step();
    }

    SteadyIncome income;
    TestEconomyInputs& economy;
};
