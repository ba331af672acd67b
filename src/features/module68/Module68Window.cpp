/*
 * Builds and drives the Module68 window and a small countdown window. OnBuilt makes the controls,
 * registers the mediator and sends the opened note; ShowLog, ShowRankPage and ShowActivityState
 * then put data into those controls, while the join click and paging send notes out through
 * AppFacade. Page and PageCount link the ranking grid to its requests. Two clocks run apart from
 * each other: SecondsLeft falls through a method invoked by name, the static Countdown through a
 * listener on the shared timer channel. That listener points at the window, so it has to be
 * removed before the window goes away.
 */
#include "features/module68/Module68Window.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module68/Module68.h"
#include "features/module68/Module68Names.h"
#include "features/module68/Module68Panel.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWindowFont = 20;
// Colour channels run from 0 to 1; these are the byte values 4, 77 and 131 divided by 255.
const engine::Color kTimeColour{0.015686275f, 0.3019608f, 0.5137255f, 1};
const engine::Color kCountdownColour{1, 0.8235294f, 0.09019608f, 1};
const engine::Color kWindowButtonTextColour{0.3764706f, 0.14117648f, 0, 1};

// Add and Remove have to reach the same channel, so both go through this one lookup by name.
std::shared_ptr<framework::TimerChannel> WindowTimer() {
    return framework::EventChannels::GetTimer(n::kDefaultChannelName);
}

std::string HourMinSec(int32_t seconds) { return framework::DateTimeText::Instance().FormatHourMinSec(seconds); }

// The position given here need not be the last one: BuildContent passes 0, 0 for the two frames
// and places them after setting their pivot.
engine::Handle<uikit::UIAtlasSprite> Part(engine::GameObject* parent, const char* sprite, const char* name, float x,
                                          float y, int w, int h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    s->gameObject()->SetName(name);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// The factory takes whole numbers, so x and y are cut there; the position set afterwards is the
// exact one.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t depth) {
    auto l = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, kWindowFont);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    l->SetDepth(depth);
    return l;
}

// The help text is looked up in Module65's table, not in one of this module. A missing key gives
// an empty text, and nothing more happens when no popup comes back.
void ShowHelp(const char* key) {
    const std::string text = ui::ConfigPath::GetString(Module65Data::GetTable(), key).value_or("");
    if (TextPopup* popup = TextPopup::Show(text, -1)) popup->Show();
}

// An absent key and a value of another type both give an empty string, so callers can format the
// result without a check.
std::string StringAt(const Module68Body& record, const char* key) {
    auto it = record.find(key);
    const std::string* s = it == record.end() ? nullptr : it->second.TryAs<std::string>();
    return s ? *s : std::string();
}

// Returns a pointer so that callers can tell a missing value from 0: ShowRankPage keeps its old
// page on null, where a plain 0 would overwrite it. The pointer leads into the body and is good
// only as long as the body lives unchanged.
const int32_t* IntAt(const Module68Body& body, const char* key) {
    auto it = body.find(key);
    return it == body.end() ? nullptr : it->second.TryAs<int32_t>();
}

}  // namespace

// ================================================================ ranking row and cells

void Module68RankRow::Build() {
    // Both Awake and SetEntry call this, in either order. The flag is set before the work starts,
    // so the columns are made once.
    if (built_) return;
    built_ = true;
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    if (!Background) {
        Background = UIFactory::CreateButton(go, n::kModule68RowSprite, 0, 0);
        Background->SetDepth(0);
        Background->transform()->SetLocalPosition(Vector3(208, -11, 0.2f));
        Background->SetDimensions(450, 23);
    }
    auto column = [&](float x, int index) {
        auto l = UIFactory::CreateLabel(go, "", int(x), -11, 100, 30, kWindowFont);
        l->gameObject()->SetName(n::kModule68ColumnPrefix + std::to_string(index));
        l->SetPivot(4);
        l->SetDepth(1);
        return l;
    };
    // The numbers are the centres handed to the factory, in the order SetEntry fills them: number,
    // name, first score, second score.
    Column1 = column(20, 1);
    Column2 = column(127, 2);
    Column3 = column(255, 3);
    Column4 = column(380, 4);
}

void Module68RankRow::SetEntry(const engine::Value& entry) {
    Build();
    // Without a local player the own test stays false and the row takes the other colour.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    bool isOwn = false;
    const Module68RankEntry* e = entry.TryAs<Module68RankEntry>();
    // Declared outside the branches because e may point to it until the last column is written;
    // inside the group branch it would be gone by then.
    Module68RankEntry copy;
    if (e) {
        isOwn = own && e->Id == own->EntityId;
    } else if (const auto* g = entry.TryAs<Module68GroupRankEntry>()) {
        // A group entry carries the id of a Module65 record, so it is compared with the id in the
        // player's Module65 state and not with the entity id.
        isOwn = own && g->Id == Module65StateOf(*own).Id;
        copy = Module68RankEntry{g->Number, g->Id, g->Name, g->Note, g->ScoreA, g->ScoreB};
        e = &copy;
    } else {
        return;
    }
    // The colour is a prefix inside the text itself, so it goes in front of all four columns,
    // numbers included. It is chosen anew on each call, so a row that is reused for another entry
    // does not keep the own colour.
    const std::string prefix = isOwn ? n::kModule68OwnColour : n::kModule68OtherColour;
    if (Column1) Column1->SetText(prefix + std::to_string(e->Number));
    if (Column2) Column2->SetText(prefix + e->Name);
    if (Column3) Column3->SetText(prefix + std::to_string(e->ScoreA));
    if (Column4) Column4->SetText(prefix + std::to_string(e->ScoreB));
}

// The base build runs on each call, while the row object is added just once; the Row handle is the
// sign that it exists.
void Module68RankCell::Build() {
    clickHandler = nullptr;
    ListCell::Build();
    if (Row) return;
    auto go = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    go->SetName(n::kModule68RowName);
    Row = go->AddComponent<Module68RankRow>();
}

void Module68RankCell::SetData(const engine::Value& data) {
    Data = data;
    // The delayed call carries no entry: Refresh reads Data when it runs. If SetData comes twice
    // within 0.1 s, the later entry is the one drawn.
    Invoke(kRefreshMethod, 0.1f);
}

void Module68RankCell::Refresh() {
    // The cell may hold data before Build has given it a row; then there is nothing to draw on.
    if (Row) Row->SetEntry(Data);
}

void Module68LogCell::Build() {
    clickHandler = nullptr;
    ListCell::Build();
    if (Text) return;
    Text = UIFactory::CreateLabel(gameObject(), "", 0, -8, 100, 30, kWindowFont);
    Text->gameObject()->SetName(n::kModule68LogTextName);
    Text->SetPivot(0);
    // The text is held to a fixed box of 310 by 50 and two lines, which matches the cell height of
    // 50 that the log grid is set up with.
    Text->SetOverflowMethod(1);
    Text->SetWidth(310);
    Text->SetMaxLineCount(2);
    Text->SetMultiLine(true);
    Text->SetDimensions(310, 50);
    Text->SetEffectStyle(0);
}

// Works in two stages: each name goes through the name format, then both results and the outcome
// text fill the line format as its three arguments. A missing outcome reads as 0, and any other
// number, negative ones too, picks the nonzero text.
std::string Module68LogCell::LineOf(const Module68Body& record) {
    const std::string nameFormat = TextTable::GetText(Module68Texts::LogName);
    const std::string first = FormatIndexedSafe(nameFormat, {StringAt(record, Module68Keys::FirstName)});
    const std::string second = FormatIndexedSafe(nameFormat, {StringAt(record, Module68Keys::SecondName)});
    const int32_t* outcome = IntAt(record, Module68Keys::Outcome);
    const std::string outcomeText =
        TextTable::GetText(outcome && *outcome != 0 ? Module68Texts::LogOutcomeNonZero : Module68Texts::LogOutcomeZero);
    return FormatIndexedSafe(TextTable::GetText(Module68Texts::LogLine), {first, second, outcomeText});
}

void Module68LogCell::SetData(const engine::Value& data) {
    const auto* record = data.TryAs<Module68Body>();
    if (!record) {
        // Data is emptied although the label keeps its old line, so Data tells whether the cell
        // holds a record.
        Data = {};
        return;
    }
    Data = data;
    if (Text) Text->SetText(LineOf(*record));
}

// ================================================================ window

engine::Handle<Module68Window> Module68Window::Current;

// A new window is made whenever the handle tests false, so callers fetch the window through here
// instead of keeping the pointer.
Module68Window* Module68Window::Instance() {
    if (!Current) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule68WindowName);
        Current = go->AddComponent<Module68Window>();
        go->SetName(n::kModule68WindowName);
    }
    return Current.get();
}

// Constructor and destructor are defined here because the header only declares ScrollGrid, and a
// unique_ptr needs the complete type to delete what it owns.
Module68Window::Module68Window() = default;
Module68Window::~Module68Window() = default;

// The order matters: the mediator is given a window whose controls exist, and it is registered
// before the opened note goes out. It holds a plain pointer to this window, which is why Close
// takes it off the facade again.
void Module68Window::OnBuilt() {
    BuildContent();
    Mediator = std::make_shared<Module68Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(Mediator);
    framework::Send(framework::AppFacade::Instance(), Module68Note::Opened);
}

void Module68Window::BuildContent() {
    Init(kWidth, kHeight);
    // Controls hang on the content root where there is one, otherwise on the window's own object.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    auto background = UIFactory::CreateButton(root, n::kModule68BackgroundSprite, 0, 0);
    background->gameObject()->SetName(n::kModule68BackgroundName);
    background->transform()->SetLocalPosition(Vector3(kBackgroundX, kBackgroundY, 0));
    background->SetDimensions(kBackgroundW, kBackgroundH);
    background->SetDepth(-1);

    // The log and the join button.
    auto left = Part(root, n::kModule68FrameSprite, n::kModule68LeftFrameName, 0, 0, kLeftFrameW, kLeftFrameH, 0);
    left->SetPivot(1);
    left->transform()->SetLocalPosition(Vector3(kLeftFrameX, kFrameY, 0));
    auto leftTitle = Part(left->gameObject(), n::kModule68TitleBarSprite, n::kModule68TitleBarName, 0, kTitleY,
                          kLeftTitleW, kTitleH, 1);
    auto logTitle = Label(leftTitle->gameObject(), TextTable::GetTextById(kLogTitleText), 0, 0, 2);
    logTitle->SetPivot(4);
    logTitle->transform()->SetLocalPosition(Vector3(0, 0, 0));
    logTitle->SetFontSize(24);
    if (!LogGrid) {
        LogGrid = std::make_unique<ui::ScrollGrid>(left->gameObject(), ui::ScrollGrid::VERTICAL,
                                                   n::kModule68LogGridName, 150, -143, 350, 310);
        LogGrid->SetupCells<Module68LogCell>(50, 310, 1, 1, -20, 175);
        // The log grid, like the ranking grid below, is placed one depth above the panel of this
        // window. ShowLog fills it at the end of this method.
        LogGrid->SetScrollBarVisible(false);
        LogGrid->SetLayout(-150, -19, -1);
        LogGrid->SetDepth(GetPanelDepth() + 1);
    }
    if (!JoinButton) {
        JoinButton = UIFactory::CreateWidget(left->gameObject(), n::kModule68JoinCaption, 0, 0, 125, 60, 24);
        // The sprite name of the button comes from the text table too, so the picture is chosen by
        // a table entry, not by a constant here.
        JoinButton->spriteName = TextTable::GetText(Module68Texts::JoinSprite);
        JoinButton->gameObject()->SetName(n::kModule68JoinButtonName);
        JoinButton->SetSize(100, 40);
        JoinButton->SetPosition(int32_t(kJoinX), int32_t(kJoinY), -10);
        JoinButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module68Window::OnJoinClicked);
        JoinButton->SetLabelEffect(2, kWindowButtonTextColour.r, kWindowButtonTextColour.g, kWindowButtonTextColour.b,
                                   kWindowButtonTextColour.a);
    }

    // The ranking page.
    auto right = Part(root, n::kModule68FrameSprite, n::kModule68RightFrameName, 0, 0, kRightFrameW, kRightFrameH, 0);
    right->SetPivot(1);
    right->transform()->SetLocalPosition(Vector3(kRightFrameX, kFrameY, 0));
    auto rightTitle = Part(right->gameObject(), n::kModule68TitleBarSprite, n::kModule68TitleBarName, 0, kTitleY,
                           kRightTitleW, kTitleH, 1);
    auto rankTitle = Label(rightTitle->gameObject(), TextTable::GetTextById(kRankTitleText), 0, 0, 2);
    rankTitle->SetPivot(4);
    rankTitle->transform()->SetLocalPosition(Vector3(0, 0, 0));
    rankTitle->SetFontSize(24);
    auto columns = Label(right->gameObject(), TextTable::GetTextById(kColumnsText), -210, -25, 1);
    columns->gameObject()->SetName(n::kModule68ColumnHeaderName);
    TextTable::BuildLabelBlock(columns.get(), right->gameObject());
    if (!RankGrid) {
        RankGrid = std::make_unique<ui::ScrollGrid>(right->gameObject(), ui::ScrollGrid::VERTICAL,
                                                    n::kModule68RankGridName, 210, -175, 460, 350);
        RankGrid->SetupCells<Module68RankCell>(25, 450, 1, 1, -10, 210);
        RankGrid->SetLayout(-210, -39, -1);
        RankGrid->SetScrollBarVisible(false);
        RankGrid->SetDepth(GetPanelDepth() + 1);
        RankGrid->loadNextEnabled = true;
        RankGrid->loadPreviousEnabled = true;
        // Both callbacks just send a request or show a notice; the grid gets new rows later, when
        // ShowRankPage runs with a page.
        RankGrid->onLoadNext = framework::GameDelegate(this, &Module68Window::OnNextPage);
        RankGrid->onLoadPrevious = framework::GameDelegate(this, &Module68Window::OnPreviousPage);
    }

    if (!TimeLabel) {
        TimeLabel = UIFactory::CreateLabel(root, "", 40, -400, 100, 30, kWindowFont);
        TimeLabel->gameObject()->SetName(n::kModule68TimeLabelName);
        TimeLabel->SetPivot(0);
        TimeLabel->transform()->SetLocalPosition(Vector3(kTimeX, kTimeY, 0));
        TimeLabel->SetColor(kTimeColour);
    }
    if (!HelpA)
        HelpA = UIFactory::CreateLabelButton(root, TextTable::GetText(Module68Texts::HelpCaptionA), kHelpAX, kHelpY,
                                             uikit::UIObjectEventHandler::Callback(this, &Module68Window::OnHelpA));
    if (!HelpB)
        HelpB = UIFactory::CreateLabelButton(root, TextTable::GetText(Module68Texts::HelpCaptionB), kHelpBX, kHelpY,
                                             uikit::UIObjectEventHandler::Callback(this, &Module68Window::OnHelpB));

    // The countdown label, while the scene's timed-number overlay counts.
    if (ui::TimedSpriteNumber::Exists() && ui::TimedSpriteNumber::Instance()->value >= 2 && !CountdownLabel) {
        CountdownLabel = UIFactory::CreateLabel(root, "", 0, 0, 100, 30, kWindowFont);
        CountdownLabel->gameObject()->SetName(n::kModule68CountdownLabelName);
        CountdownLabel->SetFontSize(25);
        CountdownLabel->SetPivot(4);
        CountdownLabel->SetColor(kCountdownColour);
        CountdownLabel->SetEffectStyle(0);
        CountdownLabel->SetSpacingY(10);
        CountdownLabel->transform()->SetLocalPosition(Vector3(kCountdownX, kCountdownY, 0));
        Countdown = ui::TimedSpriteNumber::Instance()->value - 1;
        WindowTimer()->Add(1, 0, framework::ChannelListener(this, &Module68Window::OnCountdownTick));
    }

    // The own row hangs on the content root and not in the ranking grid, so reloading the grid for
    // another page leaves it alone.
    if (!OwnRow) {
        auto holder = UIFactory::AddChildAt(root, 0, 0, 0);
        holder->SetName(n::kModule68OwnRowName);
        holder->transform()->SetLocalPosition(Vector3(kOwnRowX, kOwnRowY, 0));
        OwnRow = holder->AddComponent<Module68RankRow>();
    }
    // Comes last because ShowLog returns at once without a log grid. It brings in the records
    // collected before the window was opened.
    ShowLog();
}

void Module68Window::DisableJoin() {
    // The button is disabled, not hidden; whether it is visible is decided by ShowActivityState.
    if (JoinButton) JoinButton->SetEnabled(false);
}

void Module68Window::ShowStateNotice() { ShowNotice(TextTable::GetText(Module68Texts::StateNotice)); }

void Module68Window::ShowLog() {
    if (!LogGrid) return;
    std::vector<engine::Value> records(Module68Data::Log.begin(), Module68Data::Log.end());
    // Counted before the move below, after which the vector's size can no longer be relied on. Six
    // records leave dragging off, seven turn it on.
    const size_t count = records.size();
    LogGrid->Reload(std::move(records));
    LogGrid->EnableDragArea(count >= kDragFromRecords);
    LogGrid->SetScrollValue(1.0f);
}

// A null body changes nothing. In a body without a page or page count the old numbers stay, but
// missing rows are not kept: the grid is reloaded with an empty list.
void Module68Window::ShowRankPage(const Module68Body* body) {
    if (!body) return;
    if (const int32_t* p = IntAt(*body, Module68Keys::Page)) Page = *p;
    if (const int32_t* c = IntAt(*body, Module68Keys::PageCount)) PageCount = *c;
    if (RankGrid) {
        std::vector<engine::Value> rows;
        if (auto it = body->find(Module68Keys::Rows); it != body->end())
            if (const auto* list = it->second.TryAs<std::vector<engine::Value>>()) rows = *list;
        RankGrid->Reload(std::move(rows));
        RankGrid->ResetList();
    }
    if (!OwnRow) return;
    const Module68RankEntry* own = nullptr;
    if (auto it = body->find(Module68Keys::OwnRow); it != body->end()) own = it->second.TryAs<Module68RankEntry>();
    // An own row that is absent, of another type or without a name hides the row, so the entry of
    // an earlier page does not stay on view.
    const bool shown = own && !own->Name.empty();
    OwnRow->gameObject()->SetActive(shown);
    if (shown) OwnRow->SetEntry(engine::Value(*own));
}

void Module68Window::ShowActivityState(const Module68Body* body) {
    if (!body) return;
    const int32_t* active = IntAt(*body, Module68Keys::Active);
    // A missing flag counts as inactive, like 0.
    const bool on = active && *active != 0;
    if (JoinButton) JoinButton->gameObject()->SetActive(on);
    if (on)
        framework::ResourceLoader::Instance().LoadBundle(ui::SpriteButton::EffectBundlePath(),
                                                         framework::LoadCallback(this, &Module68Window::OnEffectLoaded),
                                                         {}, {}, {}, 2);
    const int32_t* seconds = IntAt(*body, Module68Keys::SecondsLeft);
    // Missing seconds become 0, for which SetTimeLeft writes no text and starts no tick.
    SetTimeLeft(seconds ? *seconds : 0);
    // The page is asked for whether the activity is on or off, so each state that arrives also
    // renews the ranking, on the page the user has reached.
    RequestCurrentPage();
}

void Module68Window::OnEffectLoaded(framework::LoadParam& loaded) {
    // Checked before any member is used, since the load can finish after the window is gone.
    if (IsDestroyed()) return;
    if (loaded.bundle) {
        engine::Handle<engine::GameObject> copy = loaded.bundle->InstantiateGameObject(ui::SpriteButton::kEffectAsset);
        if (copy) {
            // Each active state loads the effect again, so a copy may already stand here. It is
            // destroyed only once the new copy exists; if none could be made, the old one stays.
            if (Effect) engine::Object::Destroy(Effect.get());
            Effect = copy;
            engine::Transform* t = Effect->transform();
            t->SetParent(transform(), false);
            // A bundle's copy comes on the default layer, which the UI's camera does
            // not draw: it takes the layer of the UI object it stands on.
            uikit::UITools::SetLayer(Effect.get(), gameObject()->layer());
            t->SetLocalPosition(Vector3(kEffectX, kEffectY, kEffectZ));
            t->SetLocalScale(Vector3(0.8f, 1, 1));
            scene::GameObjectUtil::RefreshShaders(t, false);
            // Only direct children are visited, and those without a renderer or material are
            // passed over.
            for (int32_t i = 0; i < t->childCount(); ++i)
                if (auto r = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>())
                    if (auto m = r->material()) m->SetRenderQueue(kEffectRenderQueue);
            // The first child gets its own offset and scale, on top of those set on the effect as
            // a whole.
            if (t->childCount() > 0) {
                engine::Transform* first = t->GetChild(0);
                first->SetLocalPosition(Vector3(-180, -114, 0));
                first->SetLocalScale(Vector3(130, 100, 100));
            }
        }
    }
    // Reached with or without a bundle or a copy, so a load that brought nothing is released by
    // its path as well.
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Sends the current page number without changing it, unlike the two paging methods below.
void Module68Window::RequestCurrentPage() {
    framework::Send(framework::AppFacade::Instance(), Module68Note::RankPage, Page);
}

void Module68Window::OnNextPage() {
    // Page moves on before any answer arrives. On page 1 of 2 it becomes 2 and is requested; the
    // next call finds 2 of 2 and shows the last-page notice instead. The page number in the answer
    // then overwrites Page in ShowRankPage.
    if (Page < PageCount) {
        ++Page;
        framework::Send(framework::AppFacade::Instance(), Module68Note::RankPage, Page);
    } else {
        ShowNotice(TextTable::GetTextById(kLastPageText));
    }
}

void Module68Window::OnPreviousPage() {
    // On the first page nothing is sent and, unlike at the other end, no notice appears. Page 2
    // becomes 1.
    if (Page < 2) return;
    Page = std::max(1, Page - 1);
    framework::Send(framework::AppFacade::Instance(), Module68Note::RankPage, Page);
}

void Module68Window::OnJoinClicked(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module68Note::Join);
    // The effect goes with the click. Clearing the handle tells a later OnEffectLoaded that there
    // is no old copy to destroy.
    if (Effect) {
        engine::Object::Destroy(Effect.get());
        Effect = {};
    }
}

void Module68Window::OnHelpA(engine::GameObject*) { ShowHelp(Module68ConfigKeys::HelpA); }
void Module68Window::OnHelpB(engine::GameObject*) { ShowHelp(Module68ConfigKeys::HelpB); }

// The number is stored before the range check, so a value below 1 also reaches a tick that is
// already running and makes it stop. While the tick runs, a new value just replaces the old one; a
// second repeat would take off two seconds per second.
void Module68Window::SetTimeLeft(int32_t seconds) {
    SecondsLeft = seconds;
    if (seconds < 1) return;
    if (TimeLabel) TimeLabel->SetText(HourMinSec(SecondsLeft));
    if (!IsInvoking(kTimeTickMethod)) InvokeRepeating(kTimeTickMethod, 1.0f, 1.0f);
}

// Starting from 2, the ticks write 1 and then 0; the third finds 0, cancels the repeat and writes
// 0 once more.
void Module68Window::OnTimeTick() {
    if (SecondsLeft >= 1)
        --SecondsLeft;
    else
        CancelInvoke();
    if (TimeLabel) TimeLabel->SetText(HourMinSec(SecondsLeft));
}

// Writes the number first and lowers it afterwards. The tick that finds 1 is the last: it sets
// Countdown to 0, destroys the label and takes the listener off the channel.
void Module68Window::OnCountdownTick() {
    if (CountdownLabel)
        CountdownLabel->SetText(FormatIndexedSafe(TextTable::GetTextById(kCountdownText),
                                                  {std::to_string(Countdown) + n::kModule68CountdownSuffix}));
    const int32_t before = Countdown--;
    if (before <= 1) {
        Countdown = 0;
        if (CountdownLabel) engine::Object::Destroy(CountdownLabel->gameObject());
        CountdownLabel = {};
        // The listener is built anew from the same object and method as in BuildContent, which is
        // how the channel is told which entry to drop.
        WindowTimer()->Remove(framework::ChannelListener(this, &Module68Window::OnCountdownTick));
    }
}

// The countdown listener goes first, then the grids, each told to destroy itself before its owner
// lets go of it. The closed note is sent while the mediator is still registered; only then is the
// mediator removed by name and the window's share of it dropped. The module's bundle is released
// last.
void Module68Window::Close() {
    Countdown = 0;
    WindowTimer()->Remove(framework::ChannelListener(this, &Module68Window::OnCountdownTick));
    if (RankGrid) RankGrid->Destroy();
    RankGrid.reset();
    if (LogGrid) LogGrid->Destroy();
    LogGrid.reset();
    WindowBase::Close();
    framework::Send(framework::AppFacade::Instance(), Module68Note::Closed);
    framework::AppFacade::Instance().RemoveMediator(Module68Mediator::NAME);
    Mediator.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule68Bundle, n::kModule68Folder));
}

// Repeats the listener removal of Close, so a window destroyed without being closed leaves no
// timer entry that points at it.
void Module68Window::OnDestroy() {
    StopTicks();
    WindowTimer()->Remove(framework::ChannelListener(this, &Module68Window::OnCountdownTick));
    WindowBase::OnDestroy();
}

// ================================================================ countdown window

engine::Handle<Module68CountdownWindow> Module68CountdownWindow::Current;

Module68CountdownWindow* Module68CountdownWindow::Instance() {
    if (!Current) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule68CountdownWindowName);
        Current = go->AddComponent<Module68CountdownWindow>();
    }
    return Current.get();
}

// The content is built first, so Init has run by the time the frame sprite is set.
void Module68CountdownWindow::OnBuilt() {
    BuildContent();
    SetBackgroundSprite(n::kModule68CountdownFrameSprite);
}

// Calling this again runs Init once more but leaves the existing label and its text alone.
void Module68CountdownWindow::BuildContent() {
    Init(kWidth, kHeight);
    if (Label) return;
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    Label = UIFactory::CreateLabel(root, n::kModule68CountdownInitial, 0, 0, 100, 30, kWindowFont);
    // Replaces the initial text with what SetText was given before the label existed; if it was
    // given nothing, the label starts empty.
    Label->SetText(PendingText);
    Label->gameObject()->SetName(n::kModule68CountdownLabelName);
    Label->SetPivot(3);
    Label->SetMultiLine(true);
    Label->SetWidth(kLabelWidth);
    Label->transform()->SetLocalPosition(Vector3(kLabelX, 0, 0));
}

void Module68CountdownWindow::SetText(const std::string& text) {
    // Before the label exists the text is kept for BuildContent; a second call in that time
    // overwrites the first.
    if (!Label)
        PendingText = text;
    else
        Label->SetText(text);
}

// Seconds is stored even below 1, where the text stays as it is; a tick already running then finds
// that value and stops. Starting from 3, the text shows 3 at once and then 2, 1 and 0 from the
// ticks.
void Module68CountdownWindow::SetSeconds(int32_t seconds) {
    Seconds = seconds;
    if (seconds < 1) return;
    SetText(FormatIndexedSafe(TextTable::GetText(Module68Texts::CountdownFormat), {std::to_string(Seconds)}));
    if (!IsInvoking(kTickMethod)) {
        CancelInvoke();
        InvokeRepeating(kTickMethod, 1.0f, 1.0f);
    }
}

void Module68CountdownWindow::OnTick() {
    if (Seconds >= 1)
        --Seconds;
    else
        CancelInvoke();
    SetText(FormatIndexedSafe(TextTable::GetText(Module68Texts::CountdownFormat), {std::to_string(Seconds)}));
}

void Module68CountdownWindow::OnDestroy() {
    StopTicks();
    WindowBase::OnDestroy();
}

// Invoke and InvokeRepeating name their methods by string, so those methods are registered here
// under the very constants used in the calls. A new timed method needs an entry of its own; the
// log cell and the ranking row start none and register just their base.
void RegisterModule68Windows() {
    engine::Class<Module68Window>(n::kModule68WindowName)
        .Base<ui::WindowBase>()
        .Method(Module68Window::kTimeTickMethod, &Module68Window::OnTimeTick);
    engine::Class<Module68CountdownWindow>(n::kModule68CountdownWindowName)
        .Base<ui::WindowBase>()
        .Method(Module68CountdownWindow::kTickMethod, &Module68CountdownWindow::OnTick);
    engine::Class<Module68RankCell>("Module68RankCell")
        .Base<ui::ListCell>()
        .Method(Module68RankCell::kRefreshMethod, &Module68RankCell::Refresh);
    engine::Class<Module68LogCell>("Module68LogCell").Base<ui::ListCell>();
    engine::Class<Module68RankRow>("Module68RankRow").Base<engine::MonoBehaviour>();
    RegisterModule68Panel();
}

}  // namespace features
