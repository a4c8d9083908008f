#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/HeadlessEngine.h"

class Player;

// Puts a player into a numbered state: every state differs from the others in what it saves and in the size
// of its file. The number is also what the player has in adsWatched.
void GiveState(Player& player, int state);

// The game running headless on the shipped content, its player put into numbered states.
class SaveGameTest : public HeadlessEngineTest {
protected:
    ~SaveGameTest() override;

    // Loads the gameplay scene; the save manager loads the player from the data folder as at a real start.
    void StartGame();
    // Ends the run as quitting the game does (which saves), and starts it again.
    void RestartGame();

    static Player& CurrentPlayer();
    // The text that saving the current player in this state writes (the player keeps the state).
    static std::string TextOfState(int state);
    static std::optional<std::string> FileText(const std::filesystem::path& file);
};
