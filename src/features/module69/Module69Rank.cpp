// The countdown label and the ranking panel of map 30201 with its row cell.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Names.h"
#include "features/module69/Module69Views.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Colours for PanelLabel. White marks the cell labels and column headers as they are built, though
// SetData then recolours the cells from the entry; green marks the three values under the list.
constexpr engine::Color kRankWhite(1, 1, 1, 1);
constexpr engine::Color kRankGreen(0, 1, 0, 1);
// The one map on which a click on a ranking row acts. It differs from kModule69MapId (30201), so
// on the module's own map OnClick returns at once.
constexpr int32_t kRankMap = 40003;
// The countdown label.
constexpr Vector3 kLabelPlace(-6, 285, 0);
// Shared by the countdown text and, through PanelLabel, by every header, value and cell label of
// the ranking, so a change here resizes both.
constexpr int32_t kLabelWidth = 100, kLabelHeight = 30, kLabelFont = 20;
// Only the height lasts: Build ends in SetText, which replaces the width with one fitted to the
// text, or with the fixed map size below.
constexpr int32_t kLabelBackWidth = 200, kLabelBackHeight = 50;
constexpr int32_t kMapBackWidth = 100, kMapBackHeight = 60;
// The ranking panel.
constexpr Vector3 kPanelPlace(25, 396, 0);
constexpr float kGridClipX = 70, kGridClipY = -25, kGridClipW = 270, kGridClipH = 100;
constexpr Vector3 kBackgroundPlace(170, -145, 2);
// Holds a size and not a transform scale: Build passes x and y to SetDimensions as 270 by 140.
constexpr Vector3 kBackgroundScale(270, 140, 0);
constexpr float kHeaderX[3] = {74, 161, 248};
constexpr float kHeaderY = -90;
// Indexed like ValueTexts and ValueLabels. The first value lies between the other two in x and 18
// units lower in y.
constexpr Vector3 kValuePlaces[3] = {{169, -203, 0}, {61, -185, 0}, {211, -185, 0}};
constexpr int32_t kFirstValueFont = 18;

// Add and Remove must reach the same channel for a listener to be found again, so the countdown
// goes through this one lookup for both.
std::shared_ptr<framework::TimerChannel> Timer() { return framework::EventChannels::GetTimer(n::kDefaultChannelName); }

// Gives 0 while there is no local player, which matches neither map id compared in this code, so
// callers treat that state as being on some other map.
int32_t RankOwnMapId() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// Makes a label with placeholder text at the origin and then places it; the real text comes later
// from SetData, SetHeaders or SetValues.
engine::Handle<uikit::UILabel> PanelLabel(engine::GameObject* parent, const Vector3& at, const char* name,
                                          const engine::Color& colour) {
    auto label =
        UIFactory::CreateLabel(parent, n::kModule69LabelPlaceholder, 0, 0, kLabelWidth, kLabelHeight, kLabelFont);
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    label->gameObject()->SetName(name);
    label->transform()->SetLocalPosition(at);
    label->SetColor(colour);
    return label;
}

}  // namespace

// ---------------------------------------------------------------- countdown label

Module69CountdownLabel* Module69CountdownLabel::Instance() {
    // Asking for the instance creates it, so this can't serve as a test for whether a label is
    // showing. After Close has emptied Current, the next call makes a new label.
    if (!Current) {
        Current = UIFactory::AddChildComponent<Module69CountdownLabel>(ui::GameObjectUtil::FindCached1(), kLabelPlace.x,
                                                                       kLabelPlace.y, kLabelPlace.z);
        Current->gameObject()->SetName(n::kModule69CountdownName);
    }
    return Current.get();
}

// The two checks let Build run again without making a second label or background. The closing
// SetText brings in a text that was stored before the label existed.
void Module69CountdownLabel::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    if (!Label) {
        Label = UIFactory::CreateLabel(gameObject(), "", 0, 0, kLabelWidth, kLabelHeight, kLabelFont);
        Label->gameObject()->SetName(n::kModule69CountdownLabelName);
        Label->SetPivot(4);
        Label->SetAlignment(2);
    }
    if (!Background) {
        Background = UIFactory::CreateButton(gameObject(), n::kModule69PanelSprite, 0, 0);
        Background->transform()->SetLocalScale(Vector3(1, 1, 1));
        Background->transform()->SetLocalPosition(Vector3(0, 0, 2));
        Background->SetDimensions(kLabelBackWidth, kLabelBackHeight);
    }
    SetText(Text);
}

// Fits the background to the text, then hands over to SetMapText on the module's map, which
// overrides the fitted size with a fixed one. Text is stored without the suffix, so repeated
// calls, including SetText(Text), don't append it twice.
void Module69CountdownLabel::SetText(const std::string& text) {
    Text = text;
    if (Label) {
        Label->SetText(Text + Suffix);
        if (Background) {
            Background->transform()->SetLocalScale(Vector3(1, 1, 0));
            // The text's width in local units plus 20 for the margins, cut to a whole number: a
            // relative width of 80.7 at scale 1 gives 100.7 and so a background 100 wide.
            const float width = Label->GetRelativeSize().x * Label->transform()->localScale().x + 20;
            Background->SetDimensions(int32_t(width), kLabelBackHeight);
        }
    }
    if (RankOwnMapId() == Module69Data::kMapId) SetMapText(Text);
}

// Also moves the label back to kLabelPlace. On the module's map a place given through SetPosition
// therefore lasts only until the next SetText, which during a countdown means the next tick.
void Module69CountdownLabel::SetMapText(const std::string& text) {
    Text = text;
    if (Label) {
        Label->SetText(Text + Suffix);
        if (Background) {
            Background->transform()->SetLocalPosition(Vector3(0, 5, 0));
            Background->transform()->SetLocalScale(Vector3(1, 1, 1));
            Background->SetDimensions(kMapBackWidth, kMapBackHeight);
        }
    }
    if (Module69CountdownLabel* current = Instance()) current->transform()->SetLocalPosition(kLabelPlace);
}

// Stores the values and registers the listener without touching the label; the new time and suffix
// first appear when OnTick calls SetText.
void Module69CountdownLabel::StartCountdown(int32_t seconds, const std::string& suffix) {
    Seconds = seconds;
    Suffix = suffix;
    Timer()->Add(kTimerEntry, 0, framework::ChannelListener(this, &Module69CountdownLabel::OnTick));
}

// Counts down before showing, so a start value of 2 shows 1, then 0, and the third tick closes the
// label. The start value itself is never shown by a tick.
void Module69CountdownLabel::OnTick() {
    const int32_t before = Seconds--;
    if (before <= 0) {
        // At zero the label goes and stays gone (it is not made again to
        // show 00:00).
        Seconds = 0;
        // Happens only when the time runs out; a direct call to Close leaves this entity
        // registered.
        ui::EntityRegistry::Remove(kRemovedEntity);
        Timer()->Remove(framework::ChannelListener(this, &Module69CountdownLabel::OnTick));
        Close();
        // Going on to SetText here would, on the module's map, reach Instance() through SetMapText
        // and create a new label, because Close has just emptied Current.
        return;
    }
    SetText(framework::DateTimeText::Instance().FormatMinSec(Seconds));
}

void Module69CountdownLabel::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(Vector3(x, y, z)); }

void Module69CountdownLabel::Close() {
    if (Background) engine::Object::Destroy(Background->gameObject());
    Background = {};
    // Current is emptied only if it still points at this object, so closing an older label can't
    // drop a newer one.
    if (Current.get() == this) Current = {};
    // Needed for a Close that comes before the countdown ends; otherwise the channel would keep a
    // listener for a destroyed label. After the last tick the listener is already gone.
    Timer()->Remove(framework::ChannelListener(this, &Module69CountdownLabel::OnTick));
    engine::Object::Destroy(gameObject());
    framework::ResourceLoader::Instance().UnloadUnused();
    Suffix.clear();
}

// ---------------------------------------------------------------- ranking cell

void Module69RankCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module69RankCell::OnClick);
    engine::GameObject* go = gameObject();
    if (!RankLabel) RankLabel = PanelLabel(go, Vector3(-40, 8, 0), "Rank", kRankWhite);
    if (!NameLabel) {
        NameLabel = PanelLabel(go, Vector3(55, 8, 0), "Name", kRankWhite);
        NameLabel->SetPivot(4);
        // Set again after the pivot change, so the label ends at this place whatever SetPivot does
        // to the transform.
        NameLabel->transform()->SetLocalPosition(Vector3(55, 8, 0));
    }
    if (!ValueLabel) ValueLabel = PanelLabel(go, Vector3(150, 8, 0), "Value", kRankWhite);
    ListCell::Build();
    SetColliderCenter(-0.1f);
}

// Takes one row as wrapped by SetEntries or the panel's Build. A value that holds no InfoEntry is
// ignored and the cell keeps its former content. The entry is copied because OnClick needs its
// entity id later.
void Module69RankCell::SetData(const engine::Value& data) {
    const InfoEntry* e = data.TryAs<InfoEntry>();
    if (!e) return;
    Entry = *e;
    if (RankLabel) {
        RankLabel->SetText(std::to_string(e->firstNumber));
        RankLabel->SetColor(e->colours[0]);
    }
    if (NameLabel) {
        NameLabel->SetText(e->name);
        NameLabel->SetColor(e->colours[1]);
    }
    if (ValueLabel) {
        ValueLabel->SetText(e->scoreText);
        ValueLabel->SetColor(e->colours[2]);
    }
}

// Works only on map 40003 and only once SetData has stored an entry. The map test also guarantees
// a local player, since without one the map id is 0.
void Module69RankCell::OnClick(engine::GameObject*) {
    if (RankOwnMapId() != kRankMap || !Entry) return;
    // A listed player who is not in the scene (Module69's own rows carry no
    // entity id) is left alone.
    auto player = std::dynamic_pointer_cast<scene::PlayerEntity>(ui::EntityRegistry::Get(Entry->entityId));
    if (!player) return;
    // A player of the own camp is walked up to; another one is gone for as
    // a target.
    const framework::PlayerData* data = player->GetPlayerData();
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (data && own && data->Camp == own->Camp) {
        // The position is read once, so the walk heads for where the player stood at the click.
        // The other branch hands over the entity itself, as a weak pointer that doesn't keep it
        // alive.
        const engine::Vector2 at = player->GetPosition();
        if (scene::MainScene* main = scene::MainScene::Current()) main->WalkLocalPlayerTo(at.x, at.y);
    } else if (scene::LocalPlayer* local = scene::LocalPlayer::Instance()) {
        local->MoveTo(std::weak_ptr<scene::SceneEntity>(player), scene::LocalPlayer::kModeAttack);
    }
}

// ---------------------------------------------------------------- ranking panel

Module69RankPanel::Module69RankPanel() {
    // Default captions, looked up before Build so that it has something to show; a later
    // SetHeaders replaces them.
    HeaderTexts = {TextTable::GetText(n::kModule69TextHeaderRank), TextTable::GetText(n::kModule69TextHeaderGroup),
                   TextTable::GetText(n::kModule69TextHeaderScore)};
}

Module69RankPanel::~Module69RankPanel() = default;

Module69RankPanel* Module69RankPanel::Instance() {
    if (!Current) {
        Current = UIFactory::AddChildComponent<Module69RankPanel>(ui::GameObjectUtil::FindCached1(), kPanelPlace.x,
                                                                  kPanelPlace.y, kPanelPlace.z);
        Current->gameObject()->SetName(n::kModule69RankPanelName);
    }
    return Current.get();
}

// Creates only the parts that don't exist yet, then applies the stored headers, entries and
// values. The setters may therefore be called before Build: they keep their data and skip the
// missing parts.
void Module69RankPanel::Build() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    if (!Grid) {
        Grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule69RankGridName, kGridClipX,
                                                kGridClipY, kGridClipW, kGridClipH);
        Grid->SetLayout(103, -125, 0);
        Grid->SetScrollBarPosition(246, -106, 0);
        Grid->SetupCells<Module69RankCell>(23, 220, 1, 1, 10, 80);
        Grid->SetDepth(1);
    }
    if (!Background) {
        Background = UIFactory::CreateButton(go, n::kModule69PanelSprite, 0, 0);
        Background->transform()->SetLocalPosition(kBackgroundPlace);
        Background->SetDimensions(int32_t(kBackgroundScale.x), int32_t(kBackgroundScale.y));
    }
    for (size_t i = 0; i < 3; ++i) {
        if (!HeaderLabels[i]) {
            const std::string name = "Header" + std::to_string(i + 1);
            HeaderLabels[i] = PanelLabel(go, Vector3(kHeaderX[i], kHeaderY, 0), name.c_str(), kRankWhite);
        }
        if (!ValueLabels[i]) {
            const std::string name = "Value" + std::to_string(i + 1);
            ValueLabels[i] = PanelLabel(go, kValuePlaces[i], name.c_str(), kRankGreen);
            if (i == 0) {
                ValueLabels[i]->SetPivot(4);
                ValueLabels[i]->transform()->SetLocalPosition(kValuePlaces[i]);
            }
        }
    }
    SetHeaders(HeaderTexts[0], HeaderTexts[1], HeaderTexts[2]);
    if (Grid) {
        // Each entry is wrapped in a Value, the form the grid passes on to
        // Module69RankCell::SetData.
        std::vector<engine::Value> rows(Entries.begin(), Entries.end());
        Grid->Reload(std::move(rows));
    }
    SetValues(ValueTexts[0], ValueTexts[1], ValueTexts[2]);
}

void Module69RankPanel::SetValues(const std::string& a, const std::string& b, const std::string& c) {
    // The braced list copies the three strings before the old ones are overwritten, so Build can
    // pass ValueTexts' own elements. The stored texts lack the prefixes, which are added only on
    // the labels and so don't pile up.
    ValueTexts = {a, b, c};
    if (ValueLabels[0]) {
        ValueLabels[0]->SetText(TextTable::GetText(n::kModule69TextValueA) + a);
        ValueLabels[0]->SetFontSize(kFirstValueFont);
    }
    if (ValueLabels[1]) ValueLabels[1]->SetText(TextTable::GetText(n::kModule69TextValueB) + b);
    if (ValueLabels[2]) ValueLabels[2]->SetText(TextTable::GetText(n::kModule69TextValueC) + c);
}

void Module69RankPanel::SetHeaders(const std::string& a, const std::string& b, const std::string& c) {
    HeaderTexts = {a, b, c};
    for (size_t i = 0; i < 3; ++i)
        if (HeaderLabels[i]) HeaderLabels[i]->SetText(HeaderTexts[i]);
}

// Replaces the whole list. The panel keeps its own copy, so a list that arrives before the grid is
// shown once Build runs.
void Module69RankPanel::SetEntries(std::vector<InfoEntry> list) {
    Entries = std::move(list);
    if (Grid) {
        std::vector<engine::Value> rows(Entries.begin(), Entries.end());
        Grid->Reload(std::move(rows));
    }
}

// Unlike the countdown label's position, this one stays, as no other method here moves the panel.
void Module69RankPanel::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(Vector3(x, y, z)); }

void Module69RankPanel::Close() {
    if (Grid) {
        // The grid is a plain object owned by the panel and not a component, so it is torn down by
        // its own Destroy before the pointer is released.
        Grid->Destroy();
        Grid.reset();
    }
    if (Background) engine::Object::Destroy(Background->gameObject());
    Background = {};
    if (Current.get() == this) Current = {};
    engine::Object::Destroy(gameObject());
}

}  // namespace features
