// The player's game settings for the whole run: the two sound channels
// (1 the background music, 2 the effects), the client-only display mode,
// seventeen display options and a few flags. The server keeps them: its
// record (Msg1078) arrives through Module26's proxy, which replaces the
// data object; every local change edits the current object in place and
// reaches the server when someone sends GameSettingsNote::Save.
//
//   GameSettingsData& d = GameSettings::Instance().Data();
//   d.Option3 = true;
//   EntityDisplayFilter::Instance().Apply();
//   framework::Send(framework::AppFacade::Instance(), GameSettingsNote::Save, GameSettings::Instance().Shared());
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/mvc/Notifications.h"

namespace framework {
class JsonValue;
}
namespace net {
class Msg1078;
}

namespace features {

class GameSettingsData {
public:
    static constexpr int32_t kOptionCount = 17;
    // The volume of one level on the wire.
    static constexpr float kLevelStep = 0.2f;

    bool RecordFlag = false;
    bool Channel1On = false;
    float Channel1Level = 0;
    bool Channel2On = false;
    int32_t DisplayMode = 3;
    bool Option10 = false;
    float Channel2Level = 0;
    bool PanelRequested = false;
    bool EntryMarker = false;
    bool AutoLowPreset = false;
    bool HideOwnKindEntity = false;
    bool Option0 = false;
    bool Option1 = false;
    bool Option3 = false;
    bool Option2 = false;
    bool Option4 = false;
    bool Option5 = false;
    bool Option9 = false;
    bool Option6 = false;
    bool Option7 = false;
    bool Option8 = false;
    bool Option12 = false;
    bool Option11 = false;
    bool Option13 = false;
    bool Option14 = false;
    bool Option15 = false;
    bool Option16 = false;

    bool GetRecordFlag() const { return RecordFlag; }
    void SetRecordFlag(bool v) { RecordFlag = v; }
    bool IsChannel1On() const { return Channel1On; }
    void SetChannel1On(bool v) { Channel1On = v; }
    float GetChannel1Level() const { return Channel1Level; }
    void SetChannel1Level(float v) { Channel1Level = v; }
    bool IsChannel2On() const { return Channel2On; }
    void SetChannel2On(bool v) { Channel2On = v; }
    float GetChannel2Level() const { return Channel2Level; }
    void SetChannel2Level(float v) { Channel2Level = v; }
    int32_t GetDisplayMode() const { return DisplayMode; }
    void SetDisplayMode(int32_t v) { DisplayMode = v; }
    bool GetOption10() const { return Option10; }
    void SetOption10(bool v) { Option10 = v; }
    bool IsPanelRequested() const { return PanelRequested; }
    void SetPanelRequested(bool v) { PanelRequested = v; }
    bool IsAutoLowPreset() const { return AutoLowPreset; }
    void SetAutoLowPreset(bool v) { AutoLowPreset = v; }

    // Option i (0-16) by its index in the record's list; out of range reads
    // false and writes nothing.
    bool Option(int32_t i) const;

    // The record's conversions. FromRecord gives none for a record whose
    // option list has fewer than 11 entries (the held settings stay then).
    static std::shared_ptr<GameSettingsData> FromRecord(const net::Msg1078& record);
    std::unique_ptr<net::Msg1078> ToRecord() const;
};

using GameSettingsPtr = std::shared_ptr<GameSettingsData>;

struct GameSettingsNote {
    // Sends Msg0402 with the settings (Module26's command). The text is the
    // one the display-mode button of the widgets sends.
    static constexpr framework::NotificationDef<GameSettingsPtr> Save{"GameSettingsSave"};
    // The server's record has replaced the settings.
    static constexpr framework::NotificationDef<GameSettingsPtr> Loaded{"GameSettingsLoaded"};
    static constexpr framework::NotificationDef<bool> EntryMarker{"GameSettingsEntryMarker"};
    // The main scene has started (a request of Module26).
    static constexpr framework::NotificationDef<> SceneStart{"Module26SceneStart"};
};

class GameSettings {
public:
    static GameSettings& Instance();

    GameSettingsData& Data() { return *data_; }
    const GameSettingsPtr& Shared() const { return data_; }
    GameSettingsData& GetData() { return *data_; }
    // A null data is refused (the holder never holds none).
    void SetData(GameSettingsPtr data);
    // The server's settings have arrived (SetData was called).
    bool Loaded() const { return loaded_; }

    // The two volumes into the sound settings, then the sound facade applies
    // them (starts or stops the music).
    static void ApplySoundSettings();
    // The low-frame-rate preset: other players' attachments A and B and the
    // owned actors hidden, display mode 2 chosen, the filter on mode 2 and
    // run, the settings saved.
    static void ApplyLowFrameRatePreset();
    static void NotifyEntryMarker(bool on);
    // The settings configuration table (an object), fetched again while it
    // is not there.
    static const framework::JsonValue* GetSettingsTable();
    // The same table, shared with the caller.
    static std::shared_ptr<const framework::JsonValue> GetSettingsTableShared();

    // A fresh holder and table (tests; a new session keeps the holder).
    static void Reset();

private:
    GameSettings();
    GameSettingsPtr data_;
    bool loaded_ = false;
};

}  // namespace features
