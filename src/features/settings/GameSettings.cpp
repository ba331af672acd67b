/*
 * Holds one settings object for the run and converts it to and from the server's record. Other
 * code edits the object in place, while SetData swaps in a new one. The static helpers push the
 * current values outwards: volumes to the sound settings, the preset to the display filter, and
 * saving by notification. A separately cached configuration table is fetched on demand and dropped
 * together with the settings by Reset.
 */
#include "features/settings/GameSettings.h"

#include <utility>

#include "engine/core/Log.h"
#include "features/names/FeatureNames.h"
#include "features/settings/EntityDisplayFilter.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/sound/SoundSettings.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1078.h"

namespace features {

namespace {

// Options 0-16 in the order of the record's list.
bool GameSettingsData::*const kOptions[GameSettingsData::kOptionCount] = {
    &GameSettingsData::Option0,  &GameSettingsData::Option1,  &GameSettingsData::Option2,  &GameSettingsData::Option3,
    &GameSettingsData::Option4,  &GameSettingsData::Option5,  &GameSettingsData::Option6,  &GameSettingsData::Option7,
    &GameSettingsData::Option8,  &GameSettingsData::Option9,  &GameSettingsData::Option10, &GameSettingsData::Option11,
    &GameSettingsData::Option12, &GameSettingsData::Option13, &GameSettingsData::Option14, &GameSettingsData::Option15,
    &GameSettingsData::Option16};

// Fewer entries are refused; 15, 16 and 17 entries carry options 11-14,
// 11-15 and 11-16; any other count carries options 0-10 only.
constexpr size_t kMinimumOptions = 11;

// GetSettingsTable and Reset work on this one cached pointer through the returned reference.
std::shared_ptr<const framework::JsonValue>& SettingsTable() {
    static std::shared_ptr<const framework::JsonValue> table;
    return table;
}

// In double precision against the double 0.2 (so 1.0f gives 5).
int32_t Level(float volume) { return int32_t(double(volume) / 0.2); }

}  // namespace

bool GameSettingsData::Option(int32_t i) const { return i >= 0 && i < kOptionCount && this->*kOptions[i]; }

// Builds a fresh object, so what the record does not carry starts at its default: DisplayMode is
// 3, PanelRequested and EntryMarker are false. A caller that wants to keep the current values must
// copy them over before SetData.
std::shared_ptr<GameSettingsData> GameSettingsData::FromRecord(const net::Msg1078& m) {
    if (m.options.size() < kMinimumOptions) return nullptr;
    auto d = std::make_shared<GameSettingsData>();
    d->RecordFlag = m.recordFlag == 1;
    d->Channel1On = m.channel1 && m.channel1->first == 1;
    d->Channel2On = m.channel2 && m.channel2->first == 1;
    // A missing channel reads as off with level 0. A wire level of 3 becomes a volume of 0.6.
    d->Channel1Level = float(m.channel1 ? m.channel1->second : 0) * kLevelStep;
    d->Channel2Level = float(m.channel2 ? m.channel2->second : 0) * kLevelStep;
    d->AutoLowPreset = m.autoLowPreset == 1;
    d->HideOwnKindEntity = m.simpleMode == 1;
    size_t carried = kMinimumOptions;
    if (m.options.size() >= 15 && m.options.size() <= size_t(kOptionCount)) carried = m.options.size();
    for (size_t i = 0; i < carried; ++i) (*d).*kOptions[i] = m.options[i] == 1;
    return d;
}

std::unique_ptr<net::Msg1078> GameSettingsData::ToRecord() const {
    auto m = std::make_unique<net::Msg1078>();
    m->recordFlag = RecordFlag ? 1 : 0;
    m->channel1 = std::make_unique<net::Msg1029>();
    m->channel1->first = Channel1On ? 1 : 0;
    // Levels 0 to 5 survive the way in and out again, as 0.2f lies slightly above 0.2 and the
    // division does not fall below the whole number. A volume between steps is cut down: 0.5 goes
    // out as 2.
    m->channel1->second = Level(Channel1Level);
    m->channel2 = std::make_unique<net::Msg1029>();
    m->channel2->first = Channel2On ? 1 : 0;
    m->channel2->second = Level(Channel2Level);
    m->autoLowPreset = AutoLowPreset ? 1 : 0;
    m->simpleMode = HideOwnKindEntity ? 1 : 0;
    m->options.clear();
    // Writes 17 entries even when the record received had fewer; options it did not carry go out
    // with their current values.
    for (auto option : kOptions) m->options.push_back(this->*option ? 1 : 0);
    return m;
}

// ---------------------------------------------------------------- the holder

GameSettings::GameSettings() : data_(std::make_shared<GameSettingsData>()) {}

GameSettings& GameSettings::Instance() {
    static GameSettings instance;
    return instance;
}

void GameSettings::SetData(GameSettingsPtr data) {
    if (!data) return;
    // The old object lives on only while someone shares it, so references taken from Data() must
    // not be kept across this call. Holders of the old Shared() pointer no longer see or change
    // the current settings.
    data_ = std::move(data);
    loaded_ = true;
}

void GameSettings::ApplySoundSettings() {
    const GameSettingsData& d = Instance().Data();
    framework::SoundSettings::MusicLevel = d.GetChannel1Level();
    framework::SoundSettings::EffectsLevel = d.GetChannel2Level();
    framework::SoundSettings::Apply();
}

void GameSettings::ApplyLowFrameRatePreset() {
    // The options are changed first because the filter reads them when it runs, and the save comes
    // last so that it carries the finished values.
    GameSettingsData& d = Instance().Data();
    d.Option2 = true;
    d.Option3 = true;
    d.Option0 = true;
    d.Option1 = true;
    d.Option6 = true;
    d.Option9 = false;
    d.Option7 = false;
    d.Option8 = false;
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    // Mode 2 limits the other players shown to 5.
    filter.Mode = 2;
    filter.Apply();
    framework::Send(framework::AppFacade::Instance(), GameSettingsNote::Save, Instance().Shared());
}

void GameSettings::NotifyEntryMarker(bool on) {
    framework::Send(framework::AppFacade::Instance(), GameSettingsNote::EntryMarker, on);
}

const framework::JsonValue* GameSettings::GetSettingsTable() {
    auto& table = SettingsTable();
    if (!table) {
        auto value = framework::ConfigTables::Instance().Get(names::kGameSettingsTable);
        // Only an object is cached, so a table that is not loaded yet is asked for again at the
        // next call. Once cached, it stays until Reset, even if ConfigTables later holds another.
        if (value && value->IsObject()) table = value;
    }
    // The cache owns the table, so this pointer is good only until Reset; use the shared variant
    // to hold it longer.
    return table.get();
}

std::shared_ptr<const framework::JsonValue> GameSettings::GetSettingsTableShared() {
    // Called for its side effect of filling the cache; the result is still null when the table is
    // not there.
    GetSettingsTable();
    return SettingsTable();
}

void GameSettings::Reset() {
    // Assigned directly because SetData would mark the settings as loaded.
    Instance().data_ = std::make_shared<GameSettingsData>();
    Instance().loaded_ = false;
    SettingsTable().reset();
}

}  // namespace features
