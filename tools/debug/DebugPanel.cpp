/*
 * Puts the developers' cheats on a column of buttons and carries them out on the running game.
 * Build is meant to run once, as another call would add a second set of buttons; it leaves the
 * panel hidden. From then on Toggle shows and hides it, while OnEnable and OnDisable take and
 * release the back key and reset the question on the clear-data button. The currency and building
 * actions do nothing while the player is missing.
 */
#include "tools/debug/DebugPanel.h"

#include <functional>
#include <string>

#include "core/App.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/Application.h"
#include "engine/KeyValueStore.h"
#include "engine/SceneObject.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UIScrollView.h"
#include "tools/debug/DebugAudioRows.h"
#include "tools/debug/PanelWidgets.h"
#include "tools/debug/TimeDebugger.h"
#include "tutorial/TutorialComponent.h"

namespace {

// Takes the getter instead of the item, so the currency is looked up at the tap and not when the
// buttons are built. A missing GM gives a null item, which the one test below covers along with a
// missing player.
void AddToInventory(ItemConfig* (GM::*currency)() const, double amount) {
    GM* hub = GM::Instance();
    ItemConfig* item = hub ? (hub->*currency)() : nullptr;
    if (!App::Player || !item) {
        Log::Wrn("[Debug] No player or no such currency; nothing added");
        return;
    }
    App::Player->inventory.AddItem(item->id, amount);
}

}  // namespace

void DebugPanel::Build() {
    // The order of this list is the order of the buttons, since the row number simply counts up.
    const std::vector<std::pair<std::string, std::function<void()>>> actions = {
        {"Prestige", [this] { Prestige(); }},
        {"Add soft currency", [this] { AddSoftCurrency(); }},
        {"Add hard currency", [this] { AddHardCurrency(); }},
        {"Build all", [this] { BuildAll(); }},
        {"Complete tutorial", [this] { CompleteTutorial(); }},
        {"Time to daily reset", [] { TimeDebugger::Mid1(0); }},
        {std::string(kClearDataCaption), [this] { ClearDataWhenConfirmed(); }},
        {"Close", [this] { Toggle(); }},
    };
    int row = 0;
    for (const auto& [caption, action] : actions) {
        debug_ui::ButtonParts button = debug_ui::Button(GameObject(), row++, 0, 1, caption);
        clicks_.push_back(button.button.onClick.Add(action));
        // The caption serves as the key that picks out this button, so the list and this test must
        // use the same constant. The text is kept for SetClearDataArmed to change later.
        if (caption == kClearDataCaption) clearDataCaption_ = &button.caption;
    }
    BuildAudioRows(row);
    GameObject().SetActive(false);
}

// Below the buttons, a list that slides, with a row per sound.
void DebugPanel::BuildAudioRows(int firstRow) {
    engine::SceneObject& window = debug_ui::Area(GameObject(), "Sounds", firstRow);
    engine::SceneObject& content = window.CreateChild("Rows");
    auto& rect = content.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    // With the pivot on the top edge, the content grows downwards when DebugAudioRows sets its
    // height from the number of sounds.
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 0};
    rect.SetAnchoredPosition({0, 0});
    window.AddComponent<UIScrollView>().content = &rect;
    GameObject().AddComponent<DebugAudioRows>().audioContent = &content;
}

void DebugPanel::OnEnable() {
    // A panel activated by other means than Toggle hides itself again here and never takes the
    // back key.
    if (!engine::Application::DeveloperToolsEnabled()) {
        GameObject().SetActive(false);
        return;
    }
    // Over the game's windows, the panel is the first that the back key closes.
    back_ = engine::Gestures::OnBack([this] {
        Toggle();
        return true;
    });
}

void DebugPanel::OnDisable() {
    // Toggle flips the state, so a handler left in place would open the hidden panel at the next
    // back key.
    back_.Reset();
    SetClearDataArmed(false);
}

void DebugPanel::ClearDataWhenConfirmed() {
    if (clearDataArmed_) {
        ClearData();
    } else {
        SetClearDataArmed(true);
    }
}

void DebugPanel::SetClearDataArmed(bool armed) {
    clearDataArmed_ = armed;
    // The caption is null until Build has made the button, and the panel may be disabled before
    // that.
    if (clearDataCaption_) clearDataCaption_->text = std::string(armed ? kConfirmCaption : kClearDataCaption);
}

void DebugPanel::Toggle() {
    if (engine::Application::DeveloperToolsEnabled()) GameObject().SetActive(!GameObject().ActiveSelf());
}

void DebugPanel::Prestige() {
    if (!App::Player) return;
    // Adds the whole requirement on top of what the player holds, not just the difference.
    AddToInventory(&GM::SoftCurrencyConfig, App::Player->prestige.GetRequiredPoints());
}

void DebugPanel::AddSoftCurrency() {
    AddToInventory(&GM::SoftCurrencyConfig, kSoftCurrencyGift);
}

void DebugPanel::AddHardCurrency() {
    AddToInventory(&GM::HardCurrencyConfig, kHardCurrencyGift);
}

void DebugPanel::BuildAll() {
    if (!App::Player || !App::Configs) return;
    for (const GeneratorConfig* building : App::Configs->GetAll<GeneratorConfig>()) {
        // Each building is bought before it is upgraded, and both are done before the next
        // building's turn.
        App::Player->generators.Buy(building->id, true);
        App::Player->generators.Upgrade(building->id, true, true);
    }
}

void DebugPanel::CompleteTutorial() {
    if (TutorialComponent* tutorial = TutorialComponent::Instance()) tutorial->CompleteAll();
}

void DebugPanel::ClearData() {
    // The flag is set before the settings are deleted and the quit begins, so saving is already
    // off on the way out.
    SaveManager::isClearingData = true;
    engine::KeyValueStore::DeleteAll();
    engine::Application::Quit();
}
