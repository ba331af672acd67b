/*
 * Shows a panel with a countdown, the player's level and a column of rows, each naming a spot and
 * the time left for it; a tap on a name sends the player there. Build makes the widgets, and
 * SetData hands a message's spots to the rows, which it finds by object name. Data may come before
 * Build, which applies the stored record at its end. The panel and each row count down on their
 * own one-second timers, so the times move between messages. Those timers call methods by name,
 * through the registration at the end.
 */
#include "features/requesthub/HubSpotTimerPanel.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/text/TextFormat.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0958.h"
#include "net/messages/Msg1029.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

const engine::Color kHubSpotTimerPanelGreen(0, 1, 0, 1);
const engine::Color kHubSpotTimerPanelWhite(1, 1, 1, 1);
const engine::Color kRed(1, 0, 0, 1);
const engine::Color kValueGreen(49.0f / 255, 221.0f / 255, 101.0f / 255, 1);
constexpr int32_t kCentre = 4;
constexpr int kFont = 20;

// A table that cannot be read gives a warning and null; the exception does not reach Build, a
// row's Start or a tap.
std::shared_ptr<const framework::JsonValue> Table(const char* name) {
    try {
        return framework::ConfigTables::Instance().Get(name);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("spot timer: table ") + name + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<framework::LocalPlayerData> Own() { return framework::DataManager::Instance().LocalPlayer; }

}  // namespace

// ---------------------------------------------------------------- row

std::string HubSpotTimerRow::TimeText(int32_t seconds) {
    // A time of 90 gives the caption followed by minutes and seconds; zero and negative values
    // each have a fixed text without a number.
    if (seconds >= 1)
        return TextTable::GetText(n::kHubSpotTimeKey) + framework::DateTimeText::Instance().FormatMinSec(seconds);
    return TextTable::GetText(seconds == 0 ? n::kHubSpotZeroKey : n::kHubSpotNegativeKey);
}

void HubSpotTimerRow::Start() {
    // Held for the row's life, since Refresh needs it every second.
    spotNames = Table(n::kHubSpotNameTable);
    engine::GameObject* go = gameObject();
    nameLabel = UIFactory::CreateLabelB(go, "", -95, 8, 160, 30, kFont);
    nameLabel->gameObject()->SetName(n::kHubSpotNameLabelName);
    // The label starts empty and gets its name later, so the collider has to follow the text's
    // size for taps to land on the name.
    nameLabel->autoResizeBoxCollider = true;
    nameLabel->gameObject()->AddComponent<engine::BoxCollider>();
    uikit::UIEventRelay::Get(nameLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &HubSpotTimerRow::GoToSpot);
    timeLabel = UIFactory::CreateLabel(go, "", 38, -2, 100, 30, kFont);
    timeLabel->SetColor(kHubSpotTimerPanelGreen);
    // The first refresh comes after a second, so a record set earlier shows only then.
    InvokeRepeating(kRefreshMethod, 1, 1);
}

// Takes a copy because Refresh lowers the time in it, while the message is shared and const. A new
// message thereby replaces the row's own count with the server's value.
void HubSpotTimerRow::SetRecord(const net::Msg1029& spot) {
    record = std::make_shared<net::Msg1029>();
    record->first = spot.first;
    record->second = spot.second;
}

void HubSpotTimerRow::Refresh() {
    if (!record) return;
    // The record's first value is a map id and leads the path to the name. Without an entry the
    // opening and closing text stand around an empty name.
    const std::string path = std::to_string(record->first) + n::kHubMapNameSuffix;
    const std::string name = ui::ConfigPath::GetString(spotNames.get(), path).value_or("");
    if (nameLabel) nameLabel->SetText(std::string(n::kHubSpotNameOpen) + name + n::kHubSpotNameClose);
    if (timeLabel) {
        timeLabel->SetColor(record->second >= 1 ? kHubSpotTimerPanelWhite : kHubSpotTimerPanelGreen);
        timeLabel->SetText(TimeText(record->second));
    }
    // Lowered after it was shown and not below zero: a time of 2 shows 2, 1, 0 and stays at 0. A
    // negative value is left alone and keeps its own text.
    if (record->second - 1 >= 0) record->second -= 1;
}

void HubSpotTimerRow::GoToSpot(engine::GameObject*) {
    if (!record) return;
    auto map = Table(n::kHubMapTable);
    // The same map id selects the target's x and y in the map table; without a local player the
    // tap does nothing.
    const std::string at = std::string(n::kHubSpotPositionPrefix) + std::to_string(record->first);
    const auto x = float(ui::ConfigPath::GetInt(map.get(), at + n::kHubSpotXSuffix));
    const auto y = float(ui::ConfigPath::GetInt(map.get(), at + n::kHubSpotYSuffix));
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance())
        player->MoveTo(engine::Vector2(x, y), scene::LocalPlayer::kModeGround);
}

// ---------------------------------------------------------------- panel

HubSpotTimerPanel::HubSpotTimerPanel() { Instance = engine::Handle<HubSpotTimerPanel>(this); }

// A value of 65 gives 1 minute and 5 seconds, the seconds with the pad text in front; 75 gives 1
// and 15 without it.
std::string HubSpotTimerPanel::CountdownText(int32_t value) {
    const int32_t m = value / 60, s = value % 60;
    const std::string sec = (s < 10 ? std::string(n::kHubSpotSecondsPad) : std::string()) + std::to_string(s);
    return TextTable::GetText(n::kHubSpotCountdownKey) +
           TextFormat(n::kHubSpotCountdownFormat, {std::to_string(m), sec});
}

void HubSpotTimerPanel::Build() {
    engine::GameObject* go = gameObject();
    auto background = UIFactory::CreateButton(go, n::kHubSpotPanelSprite, -6, 27);
    background->SetDepth(-1);
    background->SetDimensions(200, 285);
    UIFactory::CreateButton(go, n::kHubSpotTitleSprite, -1, 158)->SetDimensions(216, 31);
    UIFactory::CreateButton(go, n::kHubSpotSeparatorSprite, -15, -18)->SetDimensions(173, 3);
    titleLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, kFont);
    titleLabel->SetPivot(kCentre);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(0, 158, 0));
    // Without player data the title stays empty.
    if (auto own = Own()) {
        auto map = Table(n::kHubMapTable);
        titleLabel->SetText(
            ui::ConfigPath::GetString(map.get(), std::to_string(own->MapId) + n::kHubMapNameSuffix).value_or(""));
    }
    valueLabel = UIFactory::CreateLabelB(go, "", -95, -68, 200, 30, kFont);
    valueLabel->SetColor(kValueGreen);
    auto description = UIFactory::CreateLabelB(go, TextTable::GetText(n::kHubSpotDescriptionKey), 0, 0, 190, 60, 18);
    description->transform()->SetLocalPosition(engine::Vector3(-95, -24, 0));
    auto button =
        UIFactory::CreateButton(go, n::kHubSpotButtonSprite, 41, -78,
                                uikit::UIObjectEventHandler::Callback(this, &HubSpotTimerPanel::OnWindowButton));
    button->SetDimensions(63, 30);
    UIFactory::CreateLabelB(go, TextTable::GetText(n::kHubSpotButtonKey), 20, -69, 100, 30, kFont);
    countdownLabel = UIFactory::CreateLabelB(go, TextTable::GetText(n::kHubSpotWaitingKey), -95, -95, 200, 30, kFont);
    countdownLabel->SetColor(kRed);
    for (int32_t i = 0; i < kRows; ++i) {
        // Rows go down in steps of 30 from y 90. The prefix and index in the name are what SetData
        // searches for, so both must change together.
        auto row = UIFactory::AddChildComponent<HubSpotTimerRow>(go, 0, float(90 - 30 * i), 0);
        row->gameObject()->SetName(n::kHubSpotRowPrefix + std::to_string(i));
    }
    // Data that came before the rows existed found no row to fill, so it is applied again here.
    // The countdown it started goes on.
    if (record) SetData(record);
}

void HubSpotTimerPanel::SetData(const std::shared_ptr<const net::Msg0958>& m) {
    if (!m) return;
    record = m;
    // A value of -1 means no countdown has been started. While one runs, a further message updates
    // the rows only and leaves the time alone.
    if (seconds == -1) {
        seconds = m->seconds;
        InvokeRepeating(kTickMethod, 1, 1);
    }
    engine::Transform* own = transform();
    for (size_t i = 0; i < m->spots.size(); ++i) {
        const net::Msg1029* spot = m->spots[i].get();
        engine::Transform* child = own->Find(n::kHubSpotRowPrefix + std::to_string(i));
        // Spots beyond the last row and empty entries are skipped; rows the message has no spot
        // for keep their old record.
        if (!spot || !child) continue;
        if (auto row = child->gameObject()->GetComponent<HubSpotTimerRow>()) row->SetRecord(*spot);
    }
}

// Lowers the time before showing it: from 3 the label reads 2, 1, 0, and the timer ends after the
// 0 was written. The level is read anew each time, so a level gained meanwhile shows within a
// second.
void HubSpotTimerPanel::Tick() {
    seconds -= 1;
    if (countdownLabel) countdownLabel->SetText(CountdownText(seconds));
    auto own = Own();
    if (valueLabel && own) valueLabel->SetText(TextTable::GetText(n::kHubSpotValueKey) + std::to_string(own->Level));
    if (seconds <= 0) CancelInvoke();
}

void HubSpotTimerPanel::OnWindowButton(engine::GameObject*) {
    framework::WindowOpenRequest request;
    request.windowName = n::kHubSpotTimerWindowName;
    // A window that fails to open leaves a warning in the log and the panel running.
    try {
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("spot timer: window not opened: ") + e.what());
    }
}

void HubSpotTimerPanel::OnDestroy() {
    CancelInvoke();
    // A newer panel may have taken the static handle over and must keep it.
    if (Instance.get() == this) Instance = {};
}

// InvokeRepeating takes a method's name as text, and these entries tie the names to the functions.
// Both sides use the same constants, so a renamed constant cannot separate them.
void RegisterHubSpotTimerTypes() {
    engine::Class<HubSpotTimerPanel>("HubSpotTimerPanel")
        .Base<engine::MonoBehaviour>()
        .Method(HubSpotTimerPanel::kTickMethod, &HubSpotTimerPanel::Tick);
    engine::Class<HubSpotTimerRow>("HubSpotTimerRow")
        .Base<engine::MonoBehaviour>()
        .Method(HubSpotTimerRow::kRefreshMethod, &HubSpotTimerRow::Refresh);
}

}  // namespace features
