/*
 * Turns the player's music and effects switches into volume changes on the running channels, and
 * looks up clips and kinds in a cached configuration table. Switches and cover state are read
 * afresh through the services, while levels and flags live in public static members. Apply first
 * settles the case of both switches off, then the music channel, then the effects; SoundFacade
 * does the work on the channels.
 */
#include "framework/sound/SoundSettings.h"

#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/sound/SoundChannel.h"
#include "framework/sound/SoundFacade.h"

namespace framework {

bool SoundSettings::HasGameSettings() { return services::HasGameSettings(); }
bool SoundSettings::MusicSwitchOn() { return services::MusicSwitchOn(); }
bool SoundSettings::EffectsSwitchOn() { return services::EffectsSwitchOn(); }
bool SoundSettings::CoverShown() { return services::ScreenCoverShown(); }

std::shared_ptr<const JsonValue>& SoundSettings::Table() {
    static std::shared_ptr<const JsonValue> table;
    return table;
}

// Only an object is cached, so after a failed fetch the next call tries again. The result may be
// null; otherwise the cached pointer keeps it alive until Reset.
const JsonValue* SoundSettings::GetConfigTable() {
    auto& table = Table();
    if (!table) {
        auto value = ConfigTables::Instance().Get(kTableName);
        if (value && value->IsObject()) table = value;
    }
    return table.get();
}

std::optional<std::string> SoundSettings::GetClipName(std::string_view name) {
    const JsonValue* node = JsonAtPath(GetConfigTable(), std::string(name) + kClipSuffix);
    if (!node || node->IsNull()) return std::nullopt;
    return node->ToText();
}

int32_t SoundSettings::GetKind(std::string_view name) {
    std::optional<int64_t> kind = JsonIntAtPath(GetConfigTable(), std::string(name) + kKindSuffix);
    // Checked before the cast, since 4294967297 would otherwise wrap to 1 and pass for a real
    // kind.
    if (!kind || *kind < INT32_MIN || *kind > INT32_MAX) return 0;
    return int32_t(*kind);
}

void SoundSettings::Apply() {
    const bool m = MusicSwitchOn();
    const bool e = EffectsSwitchOn();
    const float ml = MusicLevel;
    if (!m && !e) {
        // Keeps a repeated Apply from starting the fade-out again. Both returns here leave
        // FirstApply untouched, so a start with both switches off does not use up the one-time
        // start of the map music.
        if (Muted) return;
        SetMuted(true);
        return;
    }
    Muted = false;
    if (m && ml > 0) {
        if (FirstApply) {
            FirstApply = false;
            Suppressed = false;
            SoundFacade::Play(SceneMath::MapIdText, true);
        }
        if (auto* music = SoundFacade::GetChannel(SoundFacade::kMusicKey))
            music->FadeTo(CoverShown() ? FirstDuckLevel : 1.0f);
    } else if (m || ml > 0) {
        // Exactly one of switch and level allows music here, so it fades out; with neither, the
        // branch below silences and mutes it at once.
        if (auto* music = SoundFacade::GetChannel(SoundFacade::kMusicKey)) music->FadeTo(0);
    } else {
        if (auto* music = SoundFacade::GetChannel(SoundFacade::kMusicKey)) {
            music->SetVolume(0);
            music->SetMute(true);
        }
    }
    if (e) {
        SoundFacade::DuckEffectsBelow(Kind6, 1.0f);
    } else {
        EffectsLevel = 0;
        SoundFacade::DuckEffectsBelow(Kind6, 0);
    }
    FirstApply = false;
}

void SoundSettings::SetMuted(bool flag) {
    if (flag) {
        Muted = true;
        SoundFacade::FadeOutAll();
    } else {
        SoundFacade::RestartMapMusic();
        SoundFacade::FadeInAll();
    }
}

void SoundSettings::Quiet() {
    Suppressed = true;
    SoundFacade::DuckBelow(Kind6, 0.1f);
}

void SoundSettings::OnScreenCoverShown() { SoundFacade::DuckBelow(Kind4, FirstDuckLevel); }
void SoundSettings::OnScreenCoverHidden() { SoundFacade::DuckBelow(Kind4, 1.0f); }

void SoundSettings::Reset() {
    FirstDuckLevel = SecondDuckLevel = 0.5f;
    KindCounts.clear();
    Muted = Suppressed = false;
    MusicLevel = EffectsLevel = 1.0f;
    FirstApply = true;
    Table().reset();
}

}  // namespace framework
