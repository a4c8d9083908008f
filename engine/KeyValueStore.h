#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small settings that outlive the player record (volumes, consent), kept in "settings.json" in the data
// folder. Read on first use, written by Save() and when the application quits.
class KeyValueStore {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to disk if it changed; false when the write failed (the error is logged).
    static bool Save();
    // Forgets what was read, so the next use reads the file again: a new engine starts so.
    static void Unload();
};

}  // namespace engine
