#pragma once

#include <string_view>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Signal.h"

namespace engine {
class Text;
}
// The developers' panel of cheats, only where the developer tools were asked for: prestige points,
// currencies, every building, the tutorial done, the data cleared, and the volume of every sound. Each action
// goes through the game's own operations.
class DebugPanel : public MonoBase {
public:
    // Builds its rows under the panel object it sits on; the panel starts hidden.
    void Build();

    // Shows or hides the panel where the developer tools are on; nothing otherwise.
    void Toggle();
    // Adds the soft currency the current prestige asks for, which makes the prestige available.
    void Prestige();
    void AddSoftCurrency();
    void AddHardCurrency();
    // Every building bought and at its last level, free, in the order the content lists them.
    void BuildAll();
    void CompleteTutorial();
    // The panel's button: the first tap asks for a second one, which clears the data; closing the panel
    // takes the question back.
    void ClearDataWhenConfirmed();
    // Nothing is saved any more, the settings are deleted and the game quits; the save file stays, so the
    // next start loads it again.
    void ClearData();

    static constexpr double kSoftCurrencyGift = 1.07e50;
    static constexpr double kHardCurrencyGift = 100;
    static constexpr std::string_view kClearDataCaption = "Clear data and quit";
    static constexpr std::string_view kConfirmCaption = "Tap again: clear data and quit";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetClearDataArmed(bool armed);
    void BuildAudioRows(int firstRow);

    std::vector<engine::Subscription> clicks_;
    engine::Subscription back_;
    engine::Text* clearDataCaption_ = nullptr;
    bool clearDataArmed_ = false;
};
