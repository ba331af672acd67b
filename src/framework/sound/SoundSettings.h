// How loud the game may be: the sound kinds, the duck levels, the per-kind
// playing counts, the sound configuration table, the muted, suppressed and
// first-apply flags, and the music and effects levels. Applies the player's
// sound settings to the running channels and ducks the world's sounds under
// the window framework's screen cover. Main thread only.
//
// What the sound service reads of the layers above goes through their
// services (mvc/Services.h): IGameSettings, IScreenCover, ISceneObjects (the
// clip camera) and IUpdateFlow (the start-up music).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class JsonValue;

class SoundSettings {
public:
    static constexpr int32_t Kind1 = 1, Kind2 = 2, Kind3 = 3, Kind4 = 4, Kind5 = 5, Kind6 = 6;
    // The configuration table and the suffixes of a sound's clip and kind.
    static constexpr const char* kTableName = "sound";
    static constexpr const char* kClipSuffix = ".clip";
    static constexpr const char* kKindSuffix = ".kind";

    static inline float FirstDuckLevel = 0.5f;
    static inline float SecondDuckLevel = 0.5f;
    static inline std::vector<int32_t> KindCounts;
    static inline bool Muted = false;
    static inline bool Suppressed = false;
    static inline float MusicLevel = 1.0f;
    static inline float EffectsLevel = 1.0f;
    static inline bool FirstApply = true;

    // What the layers above tell, with the services' fallbacks.
    static bool HasGameSettings();
    static bool MusicSwitchOn();
    static bool EffectsSwitchOn();
    static bool CoverShown();

    // The sound table, fetched from ConfigTables until it is an object.
    static const JsonValue* GetConfigTable();
    static std::optional<std::string> GetClipName(std::string_view name);
    // 0 when missing (or not a whole number).
    static int32_t GetKind(std::string_view name);

    static void Apply();
    static void SetMuted(bool flag);
    static void Quiet();
    static void OnScreenCoverShown();
    static void OnScreenCoverHidden();

    // Back to the start values (tests, return to the login screen is not one).
    static void Reset();

private:
    static std::shared_ptr<const JsonValue>& Table();
};

}  // namespace framework
