// Player preferences: ints, floats and strings by key.
//
// Kept in persistentDataPath/playerprefs.json, read on first use and written
// by Save() atomically (temporary file, then rename). Types are strict: a key
// set as a float answers GetInt with the default, and so on. Keys and values
// are UTF-8; invalid bytes are replaced on the way in. A file that cannot be
// read or parsed is reported in the log and treated as empty. Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the preferences if anything changed since the last save. False
    // (and a logged error) when the file could not be written.
    static bool Save();

    // Forgets the in-memory copy without saving: the next use reads the file
    // again (as after a restart, or after the persistent folder moved).
    static void Unload();
    // The file the preferences are kept in.
    static std::string FilePath();
};

}  // namespace engine
