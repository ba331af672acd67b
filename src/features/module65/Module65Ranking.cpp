/*
 * Builds two ranking windows and a window for choosing one of three options, and connects each to
 * the notification system. A window makes its widgets, registers a mediator and sends a request
 * notification; the answer comes back as another notification, which the mediator hands to the
 * window. List rows travel as boxed values to grid cells, which keep the value and draw it a
 * moment later through a method invoked by name, so the registration functions at the end must
 * have run first. Closing a window takes its mediator off the facade and gives back the art it
 * releases by name.
 */
#include "features/module65/Module65Ranking.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module08/Module08Data.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65EventPanel.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65SingleWindows.h"
#include "features/module65/Module65Swipe.h"
#include "features/module65/Module65Upgrade.h"
#include "features/names/FeatureNames.h"
#include "features/windows/CountdownListEntry.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowRequests.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

const engine::Color kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
// A call without a body sends an empty Value, which is how the plain signals below go out.
void Note(const char* name, engine::Value body = {}) { AppFacade::Instance().SendNotification(name, std::move(body)); }

// Adding and removing a listener both go through this one default channel; a Remove on another
// channel would leave the countdown running.
std::shared_ptr<framework::TimerChannel> Timer() { return framework::EventChannels::GetTimer(n::kDefaultChannelName); }

// Does nothing when no HUD service is registered, so the ranking window can open and close without
// one.
void HudVisible(bool visible) {
    if (auto* hud = engine::Service<IModule65Hud>::Find()) hud->SetVisible(visible);
}

// The factory takes whole numbers, so the position is written again from the floats afterwards,
// which also fixes z at 0. The name is optional; without one the object keeps what the factory
// gave it.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t depth, const char* name = nullptr) {
    auto label = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    label->SetDepth(depth);
    if (name) label->gameObject()->SetName(name);
    return label;
}

// The sprite comes from the factory's button call, then gets its size and depth here. Callers in
// this file attach no click handler to the result.
engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int w,
                                            int h, int32_t depth, const char* name = nullptr) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    if (name) s->gameObject()->SetName(name);
    return s;
}

// A sprite of the choice ranking's own art bundle.
engine::Handle<uikit::UIAtlasSprite> RankArt(engine::GameObject* parent, const char* sprite, float x, float y, int w,
                                             int h, int32_t depth) {
    // The bundle and folder used here are the pair that Module65ChoiceRankWindow::Close releases,
    // so a change to one must be made in both places.
    auto s = UIFactory::CreateSprite(
        parent,
        framework::AssetPaths::BundlePathMapped(n::kModule65ChoiceRankBundle, sprite, n::kModule65ChoiceRankFolder), x,
        y, 0, w, h);
    s->SetDepth(depth);
    return s;
}

// A list body: boxed rows, or a vector of the row type.
template <class Row>
std::vector<engine::Value> RowsOf(const engine::Value& value) {
    // A boxed list is returned as it is, without checking the type of its elements; the cells test
    // each row themselves when they refresh. A value that is neither kind of list gives an empty
    // vector, not an error.
    if (const auto* list = value.TryAs<std::vector<engine::Value>>()) return *list;
    std::vector<engine::Value> rows;
    if (const auto* typed = value.TryAs<std::vector<Row>>())
        for (const Row& r : *typed) rows.emplace_back(r);
    return rows;
}

void SetColour(const engine::Color& c, std::initializer_list<uikit::UILabel*> labels) {
    for (auto* l : labels)
        if (l) l->SetColor(c);
}

}  // namespace

// Use the result for display only. The own-name checks below compare raw names, and an escaped
// name could fail to match.
std::string Module65ShownName(const std::string& name) { return uikit::UITextLayout::EscapeSymbols(name); }

// Compares with the name kept in the local player's Module65 state, which is a different source
// from the one Module65IsOwnName reads. Without a local player the answer is false.
bool Module65IsOwnStateName(const std::string& name) {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && Module65StateOf(*own).Name == name;
}

// Compares with the local player's ExtraText. A missing player or an unset text gives false, so an
// empty name does not match by accident.
bool Module65IsOwnName(const std::string& name) {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own && own->ExtraText && *own->ExtraText == name;
}

// ================================================================ ranking

std::vector<std::string> Module65RankMediator::ListNotificationInterests() { return {Module65Notes::RankPageArrived}; }

// A body that is no key table reaches Apply as a null pointer, and Apply then treats it as a page
// with no rows and no seconds left.
void Module65RankMediator::HandleNotification(framework::INotification& notification) {
    if (notification.Name() != Module65Notes::RankPageArrived) return;
    if (Module65RankWindow* w = Window()) w->Apply(notification.Body().TryAs<Module65KeyTable>());
}

// Each part is made only if it is not there yet, so a second Build on the same cell adds no
// duplicates. The labels start empty and are filled by Refresh.
void Module65RankCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!separator)
        separator = Sprite(go, n::kModule65RankLineSprite, 175, 0, 540, 3, 1, n::kModule65RankSeparatorName);
    if (!numberLabel) numberLabel = Label(go, "", -64, 19, 2, "Number");
    if (!nameLabel) nameLabel = Label(go, "", 125, 19, 2, "Name");
    if (!scoreLabel) scoreLabel = Label(go, "", 322, 19, 2, "Score");
}

// Only stores the row and schedules Refresh by name 0.1 seconds later. If another row is set
// before that, Refresh reads the newer one, because pending holds just the latest value.
void Module65RankCell::SetData(const engine::Value& data) {
    pending = data;
    Invoke(kRefreshMethod, 0.1f);
}

// For a value that is no rank record the stored record is dropped, while the labels keep their
// text.
void Module65RankCell::Refresh() {
    const auto* r = pending.TryAs<Module65RankRecord>();
    if (!r) {
        record.reset();
        return;
    }
    // The cell keeps its own copy, so the record stays valid when pending is overwritten by the
    // next SetData.
    record = std::make_shared<Module65RankRecord>(*r);
    // White is set explicitly as well as green, since a cell that showed the player's own row can
    // be given another row later and would otherwise stay green.
    SetColour(Module65IsOwnStateName(r->Name) ? kGreen : kWhite,
              {numberLabel.get(), nameLabel.get(), scoreLabel.get()});
    if (numberLabel) numberLabel->SetText(std::to_string(r->Number));
    if (nameLabel) nameLabel->SetText(Module65ShownName(r->Name));
    if (scoreLabel) scoreLabel->SetText(std::to_string(r->Score));
}

Module65RankWindow::Module65RankWindow() = default;
// The window owns its grid through a unique_ptr, and destroying that needs the full ScrollGrid
// type, which is included in this source file.
Module65RankWindow::~Module65RankWindow() = default;

// The widgets are built before the mediator is registered and page 1 is asked for, because Apply
// drops a page that arrives while there is no grid. The HUD hidden here is shown again in Close.
void Module65RankWindow::OnBuilt() {
    ApplyPanelDepth(3400);
    Init(757, 463);
    mediator = std::make_shared<Module65RankMediator>(this);
    BuildContent();
    AppFacade::Instance().RegisterMediator(mediator);
    Note(Module65Notes::RankPageRequest, int32_t(1));
    HudVisible(false);
}

// Parts go under the content root when there is one, otherwise on the window object. The backdrop
// and the separator are put on the window object in either case. Existing parts are kept, so the
// method can run again.
void Module65RankWindow::BuildContent() {
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    if (!backdrop) {
        backdrop = UIFactory::AddChildComponent<ui::TextureView>(gameObject(), 406, -37, 0);
        backdrop->SetTextureName(framework::AssetPaths::SimplePath(n::kModule65RankBackdropPicture));
        backdrop->SetSize(416, 63);
        backdrop->SetPosition(406, -37, 0);
        backdrop->SetDepth(1);
    }
    if (!frame) frame = Sprite(root, n::kModule65RankFrameSprite, 378, -203, 724, 366, 0, n::kModule65RankFrameName);
    if (!innerFrame)
        innerFrame = Sprite(root, n::kModule65RankInnerSprite, 443, -204, 579, 352, 1, n::kModule65RankInnerFrameName);
    if (!infoLabel) {
        infoLabel = Label(root, "", 19, -95, 2, "Info");
        infoLabel->SetEffectStyle(0);
        infoLabel->SetFontSize(24);
    }
    if (!titleLabel) titleLabel = Label(root, Text(102430), 188, -54, 2, "Title");
    if (!separator)
        separator =
            Sprite(gameObject(), n::kModule65RankLineSprite, 442, -119, 540, 3, 1, n::kModule65RankSeparatorName);
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule65RankGridName, 172, -106,
                                                544, 299);
        grid->SetupCells<Module65RankCell>(47, 535, 1, 1, 16, 173);
        grid->SetLayout(269, -116, -1);
        grid->SetScrollBarVisible(false);
        // Above the window's own panel (3400), whatever the manager's running
        // depth: a clip panel below it would be drawn under the window's
        // frames and hide the rows.
        grid->SetDepth(std::max(ui::WindowManager::NextDepth(), GetPanelDepth() + 1));
        // Turns on the grid's request for more rows; OnNextPage answers it and decides whether a
        // further page exists.
        grid->loadNextEnabled = true;
        grid->onLoadNext = framework::GameDelegate(this, &Module65RankWindow::OnNextPage);
    }
    if (!actionButton) {
        actionButton = UIFactory::CreateWidget(root, Text(102427), 86, -257, 125, 60, 24);
        actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65RankWindow::OnAction);
    }
    if (!helpButton) {
        helpButton = UIFactory::CreateWidget(root, Text(102428), 86, -342, 125, 60, 24);
        helpButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65RankWindow::OnHelp);
    }
}

// Builds one line per start time from the configuration, pairing starts and ends by index. A start
// of 9:30 with an end of 10:45 becomes 9, the time separator, 30, the range separator, 10, the
// time separator, 45 and a line break. Without the node or its start list the result is an empty
// string.
std::string Module65RankWindow::ScheduleText() {
    auto table = framework::ConfigTables::Instance().Get(n::kModule42ConfigTable);
    const framework::JsonValue* node = ui::ConfigPath::GetNode(table.get(), n::kModule65RankScheduleNode);
    if (!node || !node->IsObject()) return "";
    const framework::JsonValue* starts = node->Find(n::kModule42KeyStartTimes);
    const framework::JsonValue* ends = node->Find(n::kModule42KeyEndTimes);
    if (!starts || !starts->IsArray()) return "";
    const auto& dt = framework::DateTimeText::Instance();
    std::string text;
    for (size_t i = 0; i < starts->AsArray().size(); ++i) {
        // The index becomes the first step of a configuration path, so the second entry is read
        // under "1." followed by the hour or minute key.
        const std::string at = std::to_string(i) + ".";
        // A missing end list reads as hour 0 and minute 0, so the start times are still listed.
        auto get = [&](const framework::JsonValue* list, const char* key) {
            return list && list->IsArray() ? ui::ConfigPath::GetInt(list, at + key) : 0;
        };
        text += std::to_string(get(starts, n::kModule65RankHourKey)) + n::kModule65RankTimeSeparator +
                dt.TwoDigits(get(starts, n::kModule65RankMinuteKey)) + n::kModule65RankRangeSeparator +
                std::to_string(get(ends, n::kModule65RankHourKey)) + n::kModule65RankTimeSeparator +
                dt.TwoDigits(get(ends, n::kModule65RankMinuteKey)) + n::kModule65RankLineBreak;
    }
    return text;
}

// Takes one arrived page: its rows go to the grid and its seconds choose between the schedule text
// and a running countdown. Rows or seconds that are absent or of another type count as none and as
// 0.
void Module65RankWindow::Apply(const Module65KeyTable* body) {
    if (!grid) return;
    std::vector<engine::Value> rows;
    int32_t s = 0;
    if (body) {
        if (auto it = body->find(Module65Keys::RankRows); it != body->end())
            rows = RowsOf<Module65RankRecord>(it->second);
        if (auto it = body->find(Module65Keys::RankSeconds); it != body->end())
            if (const auto* v = it->second.TryAs<int32_t>()) s = *v;
    }
    // Rows already in the grid mean this is a following page, which is added at the end. An empty
    // grid is loaded afresh, and an empty first page leaves it empty, so the next page is loaded
    // afresh too.
    const bool hasRows = grid->GetList() && !grid->GetList()->items.empty();
    if (hasRows)
        grid->AppendPage(rows);
    else
        grid->Reload(std::move(rows));
    seconds = s;
    if (!infoLabel) return;
    // With no seconds left there is nothing to count down, so the label shows the fixed text
    // followed by the configured times, and no timer is started.
    if (s < 1) {
        infoLabel->SetText(Text(102431) + ScheduleText());
        return;
    }
    infoLabel->SetText(
        framework::FormatIndexedSafe(Text(102425), {framework::DateTimeText::Instance().FormatMinSec(s)}));
    // The text for the full time is already on the label, so the first tick shows one second less.
    // The listener is removed by OnTick at 0 or by Close.
    Timer()->Add(1, 0, framework::ChannelListener(this, &Module65RankWindow::OnTick));
}

// Lowers the count before writing it: with 1 second left, the tick writes the text for 0 and then
// removes its own listener in the same call.
void Module65RankWindow::OnTick() {
    if (seconds > 0) --seconds;
    if (infoLabel)
        infoLabel->SetText(
            framework::FormatIndexedSafe(Text(102425), {framework::DateTimeText::Instance().FormatMinSec(seconds)}));
    // The countdown ends at 0 instead of counting below it (a negative
    // time is no time the player can read).
    if (seconds <= 0) Timer()->Remove(framework::ChannelListener(this, &Module65RankWindow::OnTick));
}

// The page is compared before it is stepped: on page 2 of 3 it steps and sends the number StepPage
// returns, on page 3 of 3 it shows the last-page notice and sends nothing. Without the page
// service the same notice appears.
void Module65RankWindow::OnNextPage() {
    auto* pages = engine::Service<IModule65RankPages>::Find();
    if (!pages || pages->Page() >= pages->PageCount()) {
        ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule65TextLastPage));
        return;
    }
    Note(Module65Notes::RankPageRequest, pages->StepPage(1));
}

void Module65RankWindow::OnAction(engine::GameObject*) { Note(Module65Notes::RankAction); }

void Module65RankWindow::OnHelp(engine::GameObject*) {
    if (TextPopup* popup = TextPopup::Show(TextTable::GetText(n::kModule65TextRankHelp), -1)) popup->Show();
}

// The timer listener points at this window, so it has to be removed before the window goes. The
// backdrop is cleared and destroyed separately, and its handle is emptied so that nothing here
// uses it again.
void Module65RankWindow::Close() {
    if (backdrop) {
        backdrop->Clear();
        engine::Object::Destroy(backdrop->gameObject());
    }
    backdrop = {};
    Timer()->Remove(framework::ChannelListener(this, &Module65RankWindow::OnTick));
    AppFacade::Instance().RemoveMediator(Module65RankMediator::NAME);
    HudVisible(true);
    WindowBase::Close();
}

// ================================================================ choice

std::vector<std::string> Module65ChoiceMediator::ListNotificationInterests() {
    return {Module65Notes::ChoiceStateChanged};
}

// Unlike the ranking mediator, this one ignores a body that is no key table, so the window keeps
// its current state and buttons.
void Module65ChoiceMediator::HandleNotification(framework::INotification& notification) {
    if (notification.Name() != Module65Notes::ChoiceStateChanged) return;
    Module65ChoiceWindow* w = Window();
    const auto* body = notification.Body().TryAs<Module65KeyTable>();
    if (w && body) w->Apply(*body);
}

// The mediator is registered before the parts are built in the coroutine. That order works because
// BuildParts announces that the window is ready only as its last step, when the widgets exist.
void Module65ChoiceWindow::OnBuilt() {
    ApplyPanelDepth(3400);
    gameObject()->SetName(n::kModule65ChoiceWindowName);
    Init(974, 535);
    AppFacade::Instance().RegisterMediator(std::make_shared<Module65ChoiceMediator>(this));
    StartCoroutine(BuildRoutine());
}

// All the building happens in one go before the single yield; it is not spread over several
// frames.
engine::IEnumerator Module65ChoiceWindow::BuildRoutine() {
    BuildParts();
    co_yield nullptr;
}

void Module65ChoiceWindow::BuildParts() {
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    if (!picture) {
        picture = UIFactory::AddChildComponent<ui::TextureView>(root, 268, -184, 0);
        picture->SetTextureName(framework::AssetPaths::SimplePath(n::kModule65ChoicePicture));
        picture->SetSize(450, 270);
        picture->SetPosition(268, -184, 0);
        picture->SetDepth(1);
    }
    if (!rulesPanel) {
        rulesPanel = UIFactory::CreatePartPlacer(root);
        rulesPanel->gameObject()->SetName(n::kModule65ChoiceRulesPanelName);
        rulesPanel->colliderEnabled = true;
        rulesPanel->SetPosition(551, -52, 0);
        rulesPanel->SetSize(387, 270);
        rulesPanel->SetDepth(GetPanelDepth() + 1);
        // The rules text needs the panel's clip panel, so it is added by FillRules when the panel
        // reports that it is built, not here.
        rulesPanel->onBuilt = uikit::UIObjectEventHandler::Callback(this, &Module65ChoiceWindow::FillRules);
    }
    if (!rightFrame)
        rightFrame =
            Sprite(root, n::kModule65ChoiceFrameSprite, 737, -186, 450, 285, 1, n::kModule65ChoiceRightFrameName);
    if (!background)
        background =
            Sprite(root, n::kModule65ChoiceBackSprite, 497, -275, 940, 476, 0, n::kModule65ChoiceBackgroundName);
    if (!lowerFrame)
        lowerFrame =
            Sprite(root, n::kModule65ChoiceFrameSprite, 737, -419, 448, 162, 1, n::kModule65ChoiceLowerFrameName);
    // The divider and the bar under the rank icon stand on the window
    // object itself, stretched as sliced sprites.
    if (!divider) {
        divider = Sprite(gameObject(), n::kModule65ChoiceDividerSprite, 519, -237, 38, 294, 3);
        divider->SetSpriteType(uikit::UISpriteType::Sliced);
    }
    if (!titleBar) {
        titleBar = Sprite(gameObject(), n::kModule65ChoiceBarSprite, 259, -403, 298, 35, 1);
        titleBar->SetSpriteType(uikit::UISpriteType::Sliced);
    }
    // Makes a clickable icon from the shared icon atlas. The plain sprite is passed twice, around
    // the selected one, and the handler is a member function of this window that receives the
    // clicked object.
    auto icon = [&](const char* name, const char* sprite, const char* selected, int x, int y, auto handler,
                    int32_t depth) {
        auto cell = UIFactory::CreateIconCell(root, name, sprite, selected, sprite, x, y,
                                              uikit::UIObjectEventHandler::Callback(this, handler),
                                              n::kModule65ChoiceIconAtlas, false);
        cell->SetDepth(depth);
        return cell;
    };
    if (!rankIcon) {
        rankIcon = icon("RankIcon", n::kModule65ChoiceRankSprite, n::kModule65ChoiceSelectedSprite, 263, -469,
                        &Module65ChoiceWindow::OnRankIcon, 1);
        rankIcon->SetPosition(263, -469, -10);
    }
    if (!statusLabel) {
        statusLabel = Label(root, "", 263, -355, 3, "Status");
        statusLabel->SetAlignment(2);
        statusLabel->SetPivot(4);
        // The position is written once more after the alignment and the pivot, so these
        // coordinates are the final ones whatever those calls did to the transform.
        statusLabel->transform()->SetLocalPosition(Vector3(263, -355, 0));
        statusLabel->SetFontSize(24);
    }
    if (!option1)
        option1 = icon("Option1", n::kModule65ChoiceOption1Sprite, n::kModule65ChoiceOption1SelectedSprite, 568, -417,
                       &Module65ChoiceWindow::Select, 2);
    if (!option2)
        option2 = icon("Option2", n::kModule65ChoiceOption2Sprite, n::kModule65ChoiceOption2SelectedSprite, 675, -417,
                       &Module65ChoiceWindow::Select, 2);
    if (!option3)
        option3 = icon("Option3", n::kModule65ChoiceOption3Sprite, n::kModule65ChoiceOption3SelectedSprite, 780, -417,
                       &Module65ChoiceWindow::Select, 2);
    // Both buttons share the handler OnButton, which tells them apart by comparing the clicked
    // object with the confirm button.
    auto button = [&](const char* caption, const char* name, int y) {
        auto b = UIFactory::CreateWidget(root, TextTable::GetText(caption), 889, y, 110, 50, 24);
        b->gameObject()->SetName(name);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65ChoiceWindow::OnButton);
        b->SetDepth(2);
        b->SetLabelEffect(0, 96 / 255.0f, 36 / 255.0f, 0, 1);
        return b;
    };
    if (!confirmButton) confirmButton = button(n::kModule65TextChoiceConfirm, "Confirm", -384);
    if (!leaveButton) leaveButton = button(n::kModule65TextChoiceLeave, "Leave", -449);
    // Both buttons stay off until Apply has received a state. The first option is selected
    // meanwhile, so selection has a valid value from the start.
    SetButtons(false, false);
    if (option1) Select(option1->gameObject());
    // Must stay last: a listener may answer at once, and Apply skips widgets that do not exist
    // yet, which would lose the status text and the choice.
    Note(Module65Notes::ChoiceWindowReady);
}

// Leaves early if the label was already made or the panel has no clip panel, so a repeated
// callback does not add a second label. A missing rules entry in the table gives an empty text.
void Module65ChoiceWindow::FillRules(engine::GameObject*) {
    if (rulesLabel || !rulesPanel || !rulesPanel->clipPanel) return;
    engine::GameObject* content = rulesPanel->clipPanel->gameObject();
    rulesLabel = UIFactory::CreateLabel(content, "", 0, 0, 387, 306, 20);
    rulesLabel->gameObject()->SetName("Rules");
    rulesLabel->SetDepth(1);
    rulesLabel->SetText(ui::ConfigPath::GetString(Module65Data::GetTable(), n::kModule65ChoiceRulesKey).value_or(""));
    rulesLabel->SetPivot(0);
    rulesLabel->SetWidth(387);
    rulesLabel->SetOverflowMethod(3);
    rulesLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    rulesLabel->SetDimensions(387, 306);
    rulesLabel->SetSpacingY(8);
}

// The two flags are kept beside the widgets' own enabled state, because OnButton checks them again
// before it sends anything.
void Module65ChoiceWindow::SetButtons(bool confirm, bool leave) {
    confirmEnabled = confirm;
    leaveEnabled = leave;
    if (confirmButton) confirmButton->SetEnabled(confirm);
    if (leaveButton) leaveButton->SetEnabled(leave);
}

// Serves both as the click handler of the three options and as the way BuildParts and Apply set a
// choice. An object that is none of the three cells changes nothing, and the earlier selection
// stays.
void Module65ChoiceWindow::Select(engine::GameObject* clicked) {
    ui::IconCell* cells[3] = {option1.get(), option2.get(), option3.get()};
    int32_t chosen = 0;
    for (int32_t i = 0; i < 3; ++i)
        if (cells[i] && cells[i]->gameObject() == clicked) chosen = i + 1;
    if (chosen == 0) return;
    // Every cell is redrawn, not just the chosen one, so the cell selected before falls back to 92
    // by 92 while the new one grows to 102 by 102.
    for (int32_t i = 0; i < 3; ++i) {
        if (!cells[i]) continue;
        if (i + 1 == chosen) {
            cells[i]->ShowStateA();
            cells[i]->SetSize(102, 102);
        } else {
            cells[i]->ShowStateB();
            cells[i]->SetSize(92, 92);
        }
    }
    // Counts from 1, with 0 used above for no match; the notifications count from 0, so OnButton
    // and Apply convert between the two.
    selection = chosen;
}

// Turns a state table into the status text, the two buttons and the selected option. State 0 can
// allow confirming, state 1 allows leaving, and another or missing state turns both buttons off
// and shows the third status.
void Module65ChoiceWindow::Apply(const Module65KeyTable& body) {
    auto intOf = [&](const char* key, int32_t fallback) {
        auto it = body.find(key);
        const int32_t* v = it == body.end() ? nullptr : it->second.TryAs<int32_t>();
        return v ? *v : fallback;
    };
    const int32_t state = intOf(Module65Keys::Eta, -1);
    const char* status = n::kModule65TextChoiceStatus3;
    if (state == 0) {
        status = n::kModule65TextChoiceStatus1;
        // In state 0 confirming also depends on the data's state id check, so the first status
        // text can be shown with both buttons off.
        SetButtons(Module65Data::MatchesStateId(), false);
    } else if (state == 1) {
        status = n::kModule65TextChoiceStatus2;
        SetButtons(false, true);
    } else {
        SetButtons(false, false);
    }
    if (statusLabel) statusLabel->SetText(TextTable::GetText(status));
    // The choice counts from 0: 0 picks the first option, 1 the second, and any other value, or
    // none at all, the third.
    const int32_t choice = intOf(Module65Keys::Theta, 2);
    ui::IconCell* pick = choice == 0 ? option1.get() : choice == 1 ? option2.get() : option3.get();
    if (pick) Select(pick->gameObject());
}

// A click that is not on the confirm button is handled as a click on leave. Each branch tests its
// own flag first and sends nothing when that is off.
void Module65ChoiceWindow::OnButton(engine::GameObject* clicked) {
    if (confirmButton && clicked == confirmButton->gameObject()) {
        if (!confirmEnabled) return;
        // Reverses the mapping in Apply: selection 1 is sent as 0, 2 as 1 and 3 as 2.
        Note(Module65Notes::ChooseOption, int32_t(selection == 1 ? 0 : selection == 2 ? 1 : 2));
        // Once the choice is sent the three option cells are switched off. The cast makes the call
        // go through Behaviour's SetEnabled.
        for (auto* cell : {option1.get(), option2.get(), option3.get()})
            if (cell) static_cast<engine::Behaviour*>(cell)->SetEnabled(false);
        return;
    }
    if (!leaveEnabled) return;
    // The notification goes out before the two window requests, while this window and its mediator
    // are still in place.
    Note(Module65Notes::LeaveChoice);
    SendWindowRequest(n::kModule65WindowName, -1, 2);
    SendWindowRequest(n::kModule65ChoiceWindowName, -1, 2);
}

void Module65ChoiceWindow::OnRankIcon(engine::GameObject*) {
    SendWindowRequest(n::kModule65ChoiceRankWindowName, 0, 1);
}

// The cells are destroyed before the atlas bundle they draw from is released. Their handles are
// emptied, so a repeated Close does not destroy them twice.
void Module65ChoiceWindow::Close() {
    for (auto* cell : {&rankIcon, &option1, &option2, &option3}) {
        if (*cell) (*cell)->DestroyCell();
        *cell = {};
    }
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule65ChoiceIconAtlas, ui::widgets::kAtlasBundleFolder));
    AppFacade::Instance().RemoveMediator(Module65ChoiceMediator::NAME);
    WindowBase::Close();
}

// ================================================================ choice ranking

std::vector<std::string> Module65ChoiceRankMediator::ListNotificationInterests() {
    return {Module65Notes::ChoiceRankListArrived};
}

void Module65ChoiceRankMediator::HandleNotification(framework::INotification& notification) {
    if (notification.Name() != Module65Notes::ChoiceRankListArrived) return;
    // A body that is no list of entries still reaches SetRows, as an empty list, and so clears the
    // grid.
    if (Module65ChoiceRankWindow* w = Window()) w->SetRows(RowsOf<CountdownListEntry>(notification.Body()));
}

// The scale is set back to 1 before the parts are added, so they are laid out at their plain size.
// The labels sit at z -1 and depth 1, above the row picture at depth 0.
void Module65ChoiceRankCell::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!backdrop) backdrop = RankArt(go, n::kModule65ChoiceRankRowSprite, 315, -20, 627, 30, 0);
    auto label = [&](float x, const char* name) {
        auto l = UIFactory::CreateLabelC(go, "", 0, 0, 100, 30, 20);
        l->transform()->SetLocalPosition(Vector3(x, -20, -1));
        l->SetDepth(1);
        l->SetEffectStyle(2);
        l->gameObject()->SetName(name);
        return l;
    };
    if (!numberLabel) numberLabel = label(25, "Number");
    if (!nameLabel) nameLabel = label(280, "Name");
    if (!valueLabel) valueLabel = label(540, "Value");
}

// As in the other ranking cell, the row is stored now and drawn 0.1 seconds later by the Refresh
// method registered under kRefreshMethod.
void Module65ChoiceRankCell::SetData(const engine::Value& data) {
    row = data;
    Invoke(kRefreshMethod, 0.1f);
}

// A value that is no list entry leaves the cell's labels and colours as they were.
void Module65ChoiceRankCell::Refresh() {
    const auto* e = row.TryAs<CountdownListEntry>();
    if (!e) return;
    if (numberLabel) numberLabel->SetText(std::to_string(e->rank));
    if (nameLabel) nameLabel->SetText(Module65ShownName(e->name));
    if (valueLabel) valueLabel->SetText(std::to_string(e->score));
    // The comparison uses the raw name and the player's ExtraText, not the Module65 state name
    // that the other ranking cell checks.
    SetColour(Module65IsOwnName(e->name) ? kGreen : kWhite, {numberLabel.get(), nameLabel.get(), valueLabel.get()});
}

Module65ChoiceRankWindow::~Module65ChoiceRankWindow() = default;

// The mediator is in place before Build sends the first page request, so even an answer given
// during that call is received.
void Module65ChoiceRankWindow::OnBuilt() {
    Init(677, 474);
    AppFacade::Instance().RegisterMediator(std::make_shared<Module65ChoiceRankMediator>(this));
    Build();
}

void Module65ChoiceRankWindow::Build() {
    // The title, the heads and the bars stand on the window object itself;
    // only the list goes under the content root.
    engine::GameObject* go = gameObject();
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    auto head = [&](const char* key, float x, float y, int size) {
        auto l = Label(go, TextTable::GetText(key), x, y, 1);
        l->SetFontSize(size);
        return l;
    };
    if (!titleLabel) titleLabel = head(n::kModule65TextChoiceRankTitle, 261, -25, 24);
    if (!numberHead) numberHead = head(n::kModule65TextChoiceRankNumber, 42, -65, 20);
    if (!nameHead) nameHead = head(n::kModule65TextChoiceRankName, 300, -65, 20);
    if (!valueHead) valueHead = head(n::kModule65TextChoiceRankValue, 570, -65, 20);
    // The depths stack the window: the background at -1, the two bars at 0 and the labels at 1.
    // Raising the background to the bars' depth would leave their order undefined.
    if (!background) background = RankArt(go, n::kModule65ChoiceRankBackSprite, 338, -245, 632, 404, -1);
    if (!titleBar) titleBar = RankArt(go, n::kModule65ChoiceRankBarSprite, 338, -24, 270, 32, 0);
    if (!headerBar) headerBar = RankArt(go, n::kModule65ChoiceRankBarSprite, 326, -65, 630, 29, 0);
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule65ChoiceRankGridName, 315,
                                                -180, 630, 370);
        grid->SetupCells<Module65ChoiceRankCell>(37, 630, 1, 1, -18, 315);
        grid->SetLayout(25, -30, -1);
        grid->SetScrollBarPosition(650, -210, -2);
        grid->loadNextEnabled = true;
        grid->onLoadNext = framework::GameDelegate(this, &Module65ChoiceRankWindow::NextPage);
        grid->SetDepth(GetPanelDepth() + 1);
        grid->ResetList();
    }
    // The page number lives in Module08Data and outlasts the window, so it is set back to 1 on
    // each build. The request carries no body, so the page must be set before it is sent.
    Module08Data::Page = 1;
    Note(Module65Notes::ChoiceRankPageRequest);
}

// Replaces the whole list with what arrived, where Module65RankWindow::Apply appends. After Close
// has dropped the grid the rows are ignored.
void Module65ChoiceRankWindow::SetRows(std::vector<engine::Value> rows) {
    if (grid) grid->Reload(std::move(rows));
}

// Moves the shared page on first and then asks for it if it is within the count: from page 1 of 3
// it becomes 2 and a request goes out.
void Module65ChoiceRankWindow::NextPage() {
    Module08Data::Page += 1;
    if (Module08Data::Page <= Module08Data::PageCount) Note(Module65Notes::ChoiceRankPageRequest);
}

// The mediator is removed before the grid is destroyed, so a late list no longer reaches the
// window. The bundle released is the one RankArt loads its sprites from.
void Module65ChoiceRankWindow::Close() {
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule65ChoiceRankBundle, n::kModule65ChoiceRankFolder));
    framework::ResourceLoader::Instance().UnloadUnused();
    AppFacade::Instance().RemoveMediator(Module65ChoiceRankMediator::NAME);
    WindowBase::Close();
    if (grid) grid->Destroy();
    grid.reset();
}

// Each window is registered under the same constant that window requests use for it. The cells
// register their Refresh methods by name, which the delayed Invoke in SetData depends on; a
// renamed constant must stay the same on both sides.
void RegisterModule65Ranking() {
    framework::WindowNames::Provide(n::kModule65RankWindowName, "Module65");
    framework::WindowNames::Provide(n::kModule65ChoiceWindowName, "Module65");
    framework::WindowNames::Provide(n::kModule65ChoiceRankWindowName, "Module65");
    engine::Class<Module65RankWindow>(n::kModule65RankWindowName).Base<ui::WindowBase>();
    engine::Class<Module65ChoiceWindow>(n::kModule65ChoiceWindowName).Base<ui::WindowBase>();
    engine::Class<Module65ChoiceRankWindow>(n::kModule65ChoiceRankWindowName).Base<ui::WindowBase>();
    engine::Class<Module65RankCell>("Module65RankCell")
        .Base<ui::ListCell>()
        .Method(Module65RankCell::kRefreshMethod, &Module65RankCell::Refresh);
    engine::Class<Module65ChoiceRankCell>("Module65ChoiceRankCell")
        .Base<ui::ListCell>()
        .Method(Module65ChoiceRankCell::kRefreshMethod, &Module65ChoiceRankCell::Refresh);
}

// Single entry point that registers this file's windows together with the shop, upgrade, swipe and
// event panel ones; a new window family of this kind needs its call added here.
void RegisterModule65SingleWindows() {
    RegisterModule65Ranking();
    RegisterModule65Shop();
    RegisterModule65Upgrade();
    RegisterModule65Swipe();
    RegisterModule65EventPanel();
}

}  // namespace features
