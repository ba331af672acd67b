// Module22's windows and panels: the main window with its tab panels (the
// group record with its three player slots, the knockout bracket of 16
// entries), the versus and result windows with their badges and cards, the
// two count panels of the contest maps and the two-sided strip of maps
// 70102 and 70202.
//
// The module's atlas sprites come from its own atlas bundle, named like the
// main window; buttons and frames take the shared atlases. Positions and
// sizes are the design's, in the 1136 x 640 design units.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/module22/Module22Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Facade.h"
#include "scene/entity/PlayerModelPreview.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0327;
class Msg0794;
class Msg0797;
class Msg0800;
class Msg0874;
class Msg0805;
class Msg0807;
class Msg0866;
class Msg0868;
class Msg0869;
class Msg0870;
class Msg0872;
class Msg0875;
class Msg0878;
class Msg1045;
class Msg1059;
class Msg1129;
class Msg1134;
class Msg1135;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GroupedToggle;
class IconCell;
class GameSprite;
class InputField;
class SpriteButton;
class TextSlot;
class TextureView;
}  // namespace ui

namespace features {

class Module22MainMediator;

// "{v mod 1000}<suffix>" up to 1000, "<format with v/1000, v mod 1000>" above.
std::string Module22FormatLevel(int32_t v);

// The module's atlas bundle (named like the main window, of the atlas kind).
std::string Module22AtlasBundlePath();
// The path of one of its sprites.
std::string Module22AtlasPath(const std::string& sprite);
// A sprite of the module's atlas at (x, y) with the depth; in its own pixel
// size unless a size is given.
engine::Handle<ui::GameSprite> Module22AtlasSprite(engine::GameObject* parent, const std::string& sprite, float x,
                                                   float y, int32_t w = 0, int32_t h = 0, int32_t depth = 0);
// The sprite a module atlas sprite shows, or waits for while the bundle loads.
std::string Module22AtlasSpriteName(const ui::GameSprite& sprite);
// Gives the module's atlas bundle back (the windows that load it, at close).
void Module22ReleaseAtlas();

// ---------------------------------------------------------------- tab A

class Module22SlotView : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, levelLabel, countLabel;
    engine::Handle<ui::GameSprite> marker, countBadge, addSprite;
    engine::Handle<engine::GameObject> modelRoot;
    int32_t count = 0;
    bool shown = true;
    std::shared_ptr<net::Msg1059> entry;
    bool isFirst = false;
    // The player record last shown and its model.
    std::shared_ptr<net::Msg0327> record;
    std::unique_ptr<scene::PlayerModelPreview> preview;

    ~Module22SlotView() override;
    void Build();
    void SetShown(bool b);
    void SetEntry(std::shared_ptr<net::Msg1059> e);
    void ShowPlayer(std::shared_ptr<net::Msg0327> p);
    void SetModelVisible(bool visible);
    void OnModelClick(engine::GameObject*);
    void OnAddClick(engine::GameObject*);
    // While the action popup may be open: the panel's models are hidden
    // while Module79's window exists.
    void WatchPopup();
    // The display record of a player's record (the model preview's data).
    static std::shared_ptr<framework::PlayerData> PlayerDataOf(const net::Msg0327& p);
    // Where the model stands: a little higher for the first two classes.
    static engine::Vector3 ModelPosition(int32_t characterClass);

protected:
    void Start() override { Build(); }

private:
    void DropModel();
};

class Module22TabPanelA : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> emptyPanel, recordPanel;
    engine::Handle<uikit::UILabel> nameLabel, numberLabel, countdownLabel, periodLabel;
    engine::Handle<ui::GameSprite> portrait;
    std::vector<engine::Handle<Module22SlotView>> slots;
    engine::Handle<ui::SpriteButton> mainButton, secondButton, thirdButton;
    int32_t remaining = 0;
    std::shared_ptr<net::Msg0794> pending;

    void Build();
    // A record that comes before the build is shown by the build.
    void Show(std::shared_ptr<net::Msg0794> record);
    void ShowRecord(std::shared_ptr<net::Msg0327> record);
    void SetModelsVisible(bool visible);
    void Tick();
    void OpenWindowA(engine::GameObject*);
    void OpenWindowB(engine::GameObject*);
    void OnMainButton(engine::GameObject*);
    void OnSecondButton(engine::GameObject*);
    void OnThirdButton(engine::GameObject*);
    void ShowHelp(engine::GameObject*);
    // The month number followed by the local date of the Unix seconds in the
    // date format.
    static std::string FormatDate(int32_t seconds);
    // The main button's look (a skin of the button table).
    const std::string& MainButtonSprite() const;

protected:
    void Start() override { Build(); }

private:
    void SetMainButton(bool enabled, const char* look);
};

// ---------------------------------------------------------------- tab B

class Module22RowCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, fourthLabel, thirdLabel, fifthLabel;
    std::shared_ptr<net::Msg1129> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void OnOpenClick(engine::GameObject*);
};

class Module22TabPanelB : public engine::MonoBehaviour {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    bool appending = false;
    std::shared_ptr<net::Msg0805> pending;

    ~Module22TabPanelB() override;
    void Build();
    void LoadMore();
    // A page that comes before the build is shown by the build.
    void Show(std::shared_ptr<net::Msg0805> r);
    void Refresh();

protected:
    void Start() override { Build(); }
    // The tab asks for the team list each time it shows.
    void OnEnable() override { Refresh(); }
};

// ---------------------------------------------------------------- tab C

class Module22BracketSlot : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<ui::GameSprite> line;
    engine::Vector3 lineAnchor{};
    int32_t index = 0;
    net::Msg1135* entry = nullptr;
    // The record the entry belongs to (keeps it alive).
    std::shared_ptr<net::Msg0870> owner;

    void SetData(net::Msg1135* e);
    void OnClick(engine::GameObject*);

protected:
    void Start() override;
};

// The bracket's rules, apart from the views: marks of the first stage, the
// stage a connector's place asks for, the pair names.
struct Module22Bracket {
    // Writes the first-stage marks into the entries (field 2).
    static void MarkFirstStage(net::Msg0870& r);
    // -1 when the id is 0 or not in the list; else the first index with it.
    static int32_t IndexOfEntry(const net::Msg1135* e, const std::vector<const net::Msg1135*>& list);
    static int32_t StageOfConnector(float x);
    // The line's sprite, depth and position for a mark and an anchor.
    struct Line {
        const char* sprite;
        int32_t depth;
        engine::Vector3 position;
    };
    static Line LineFor(int32_t mark, engine::Vector3 anchor);
};

class Module22TabPanelC : public engine::MonoBehaviour {
public:
    engine::Handle<ui::SpriteButton> buttonE, buttonF, buttonG;
    engine::Handle<ui::GameSprite> background, winnerLine, winnerFrame, winnerPortrait;
    engine::Handle<uikit::UILabel> winnerName, statusLabel;
    std::vector<engine::Handle<Module22BracketSlot>> slots;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> matchButtons;
    std::map<std::string, engine::Handle<ui::GameSprite>> connectors;
    std::vector<engine::Handle<ui::GameSprite>> corners, markers, semiLines, finalLines;
    std::vector<engine::Vector3> cornerPositions, upperPositions, firstStagePositions, markerPositions;
    std::shared_ptr<net::Msg0870> record;
    int32_t seconds = 0;

    Module22TabPanelC();
    void Build();
    void Show(std::shared_ptr<net::Msg0870> r);
    void Tick();
    uikit::UIAtlasSprite* GetFreeMatchButton();
    void PlaceMatch(const std::vector<const net::Msg1135*>& list, bool isFinal, int32_t pair, uikit::UIAtlasSprite* b,
                    bool notCurrentStage, bool noneFlagged);
    uikit::UIAtlasSprite* GetOrCreateConnector(const std::string& name, engine::Vector3 position);
    void OnMatchClick(engine::GameObject* button);
    void OnWinnerClick(engine::GameObject*);
    void OnConnectorClick(engine::GameObject* connector);
    void OpenWindowE(engine::GameObject*);
    void OpenWindowF(engine::GameObject*);
    void OpenWindowG(engine::GameObject*);
    void SendStageValue();

protected:
    void Start() override { Build(); }
};

// ---------------------------------------------------------------- main window

class Module22MainWindow : public ui::WindowBase {
public:
    engine::Handle<ui::TextureView> backgroundView;
    engine::Handle<ui::TextSlot> tab1, tab2, tab3;
    engine::Handle<Module22TabPanelA> panelA;
    engine::Handle<Module22TabPanelB> panelB;
    engine::Handle<Module22TabPanelC> panelC;
    std::shared_ptr<Module22MainMediator> mediator;

    void OnBackgroundLoaded();
    void SelectFirstTab();
    void OnTabClick(engine::GameObject* clicked);
    void RefreshTick();
    void ShowState(const std::shared_ptr<net::Msg0794>& r);
    void ShowList(const std::shared_ptr<net::Msg0805>& r);
    void ShowTables(const std::shared_ptr<net::Msg0870>& r);
    void ShowRecord(const std::shared_ptr<net::Msg0327>& r);
    void Close() override;
    static void SetTabSelected(engine::GameObject* tab, bool selected);

protected:
    void OnBuilt() override;
};

// ---------------------------------------------------------------- badges and cards

class Module22PlayerBadge : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, thirdLabel, secondLabel;
    engine::Handle<uikit::UIAtlasSprite> frame, portrait;

    void Build();
    void Show(const net::Msg0807& r);
    void ShowSide(const net::Msg1129& e);

private:
    void Fill(int32_t portraitNumber, const std::string& first, const std::string& second, const std::string& third);
};

class Module22SideCard : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, thirdLabel;
    engine::Handle<uikit::UIAtlasSprite> icon;
    bool showMarker = false;

    void Build();
    void Show(const net::Msg1045& e);
    static std::string FormatLevel(int32_t v) { return Module22FormatLevel(v); }
};

class Module22ResultBadge : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, thirdLabel, fourthLabel;
    engine::Handle<uikit::UIAtlasSprite> portrait;
    bool firstSide = true;

    void Build();

protected:
    void Start() override { Build(); }
};

// ---------------------------------------------------------------- detail window

class Module22DetailMediator;

class Module22DetailWindow : public ui::WindowBase {
public:
    engine::Handle<ui::SpriteButton> confirmButton;
    engine::Handle<Module22PlayerBadge> leftBadge, rightBadge;
    engine::Handle<Module22SideCard> leftCard, rightCard;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> amountButtons;
    engine::Handle<ui::GameSprite> sideMarker, amountMarker;
    engine::Handle<engine::GameObject> sidesRoot;
    std::shared_ptr<Module22DetailMediator> mediator;
    std::shared_ptr<net::Msg0807> leftSide, rightSide;
    int64_t selectedId = 0;
    int32_t amount = 0;
    int32_t Value = 0;

    void Create();
    void ShowDetail(std::shared_ptr<net::Msg0807> d);
    void ShowFlags(const std::vector<int32_t>& v);
    void SetValue(int32_t v) { Value = v; }
    void OnSideClick(engine::GameObject* o);
    void OnAmountClick(engine::GameObject* o);
    void OnConfirmClick(engine::GameObject*);
    void SendChoice();
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module22DetailMediator : public WindowMediator<Module22DetailWindow> {
public:
    static constexpr const char* NAME = names::kModule22DetailMediatorName;
    explicit Module22DetailMediator(Module22DetailWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- list windows

class Module22LogCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> firstLabel, secondLabel;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
};

class Module22EntryCell : public ui::ListCell {
public:
    std::vector<engine::Handle<uikit::UILabel>> labels;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
};

class Module22RecordCell : public ui::ListCell {
public:
    std::vector<engine::Handle<uikit::UILabel>> labels;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
};

// The three list windows: F (log lines), G (a paged list), E (records with a
// notice line). Each builds itself, registers its mediator and asks for its
// data; the mediator hands the reply to it.
class Module22ListWindow : public ui::WindowBase {
public:
    enum class Kind { E, F, G };
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UILabel> noticeLabel;
    std::shared_ptr<framework::Mediator> mediator;

    ~Module22ListWindow() override;
    void BuildList();
    void ShowItems(std::vector<engine::Value> items, bool appendPages, size_t dragFrom);
    void LoadMore();
    void Close() override;
    virtual Kind kind() const = 0;

protected:
    void OnBuilt() override;
};

class Module22WindowE : public Module22ListWindow {
public:
    using WindowBase::Show;
    Kind kind() const override { return Kind::E; }
    void Show(std::shared_ptr<net::Msg0875> r);
};
class Module22WindowF : public Module22ListWindow {
public:
    Kind kind() const override { return Kind::F; }
    void ShowList(std::shared_ptr<net::Msg0872> r);
};
class Module22WindowG : public Module22ListWindow {
public:
    Kind kind() const override { return Kind::G; }
    void ShowList(std::shared_ptr<net::Msg0878> r);
};

// The portrait and name window: five portraits, a name entry limited to
// Latin letters, digits and CJK ideographs, and the submit that sends the
// checked name with the chosen portrait's number.
class Module22WindowA : public ui::WindowBase {
public:
    engine::Handle<ui::SpriteButton> submitButton;
    engine::Handle<ui::InputField> nameInput;
    engine::Handle<ui::GameSprite> preview;
    engine::Handle<uikit::UIAtlasSprite> selectFrame;
    bool validatorInstalled = false;

    static char16_t ValidateChar(char16_t c);
    void Layout() override;
    void OnPortraitClick(engine::GameObject* clicked);
    void OnSubmit(engine::GameObject*);

protected:
    void OnBuilt() override;
    void OnUpdate() override;
};

// ---------------------------------------------------------------- request list

// A group row with its request button; a click is pending for half a second,
// and the server's confirmation inside that time marks the row requested.
class Module22RequestCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, thirdLabel, fourthLabel, buttonLabel;
    engine::Handle<uikit::UIAtlasSprite> requestButton;
    bool pending = false;
    std::shared_ptr<net::Msg1129> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void OnRequestClick(engine::GameObject*);
    void ClearPending();
    void MarkDone();
};

class Module22WindowBMediator;

// The paged list of groups to ask to join, with a filter that hides the
// full ones (field 5 of 3).
class Module22WindowB : public ui::WindowBase {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<ui::GroupedToggle> filterToggle;
    std::shared_ptr<Module22WindowBMediator> mediator;
    std::vector<std::shared_ptr<net::Msg1129>> lastList;

    ~Module22WindowB() override;
    void Create();
    void ShowList(const std::vector<std::shared_ptr<net::Msg1129>>& list);
    void MarkPendingDone();
    void LoadMore();
    void OnFilterChanged(ui::GroupedToggle*, bool);
    void Close() override;

protected:
    void OnBuilt() override { Create(); }
};

class Module22WindowBMediator : public WindowMediator<Module22WindowB> {
public:
    static constexpr const char* NAME = names::kModule22WindowBMediatorName;
    explicit Module22WindowBMediator(Module22WindowB* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

// ---------------------------------------------------------------- side windows

// A row of the match window's list: the summary (round and state) or one id
// entry (its number and which side took it). Every call sets every label.
class Module22WindowDCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> label1, label2, label3, statusLabel;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void EmptyHook() {}
};

// The match window: the two sides' names, a mark at the side of the record's
// marked id, and the list of the summary and the ids from last to first.
class Module22WindowD : public ui::WindowBase {
public:
    std::unique_ptr<ui::ScrollGrid> grid;
    engine::Handle<uikit::UILabel> firstName, secondName;
    engine::Handle<uikit::UIAtlasSprite> firstMark, secondMark;
    std::shared_ptr<framework::Mediator> mediator;

    using WindowBase::Show;
    ~Module22WindowD() override;
    void Build();
    void Show(std::shared_ptr<net::Msg0874> r);
    void Close() override;
    // The list rows of a record (string-keyed dictionaries).
    static std::vector<engine::Value> Items(const net::Msg0874& r);

protected:
    void OnBuilt() override;
};

// The group window: the group's badge and a card per member, up to three.
class Module22WindowJ : public ui::WindowBase {
public:
    engine::Handle<engine::GameObject> cards;
    engine::Handle<Module22PlayerBadge> badge;
    engine::Handle<Module22SideCard> firstCard;
    std::vector<engine::Handle<Module22SideCard>> moreCards;
    std::shared_ptr<framework::Mediator> mediator;

    using WindowBase::Show;
    void Build();
    void Show(std::shared_ptr<net::Msg0807> r);
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module22ListViewCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> label1, label2, label3;
    std::shared_ptr<net::Msg1045> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void OnFirstButton(engine::GameObject*);
    void OnSecondButton(engine::GameObject*);
    static std::string FormatLevel(int32_t v) { return Module22FormatLevel(v); }
};

// The member list page: a titled list of members with two actions each; a
// page of a tab bar (its page operations are the five hooks).
class Module22ListView : public engine::MonoBehaviour, public ui::ITabPage {
public:
    std::unique_ptr<ui::ScrollGrid> grid;

    ~Module22ListView() override;
    void Build();
    void Show(const net::Msg0800& r);
    void HookA();
    void HookB() {}
    int32_t ValueOne() const { return 1; }
    std::string FixedText() const;
    std::string EmptyText() const { return ""; }

    void OnShow() override { HookA(); }
    void OnHide() override { HookB(); }
    bool IsAvailable() const override { return ValueOne() != 0; }
    std::string GetTitle() const override { return FixedText(); }
    std::string GetName() const override { return EmptyText(); }

protected:
    void Start() override;
};

// The group's own page pair: the text entry and the member list, as the two
// pages of a tab bar; the member record goes to the list page.
class Module22WindowI : public ui::WindowBase {
public:
    engine::Handle<ui::TabBar> tabs;
    std::shared_ptr<framework::Mediator> mediator;

    using WindowBase::Show;
    void Build();
    // The list page must be built (the tab bar builds its pages when it
    // starts); else throws.
    void Show(std::shared_ptr<net::Msg0800> r);
    void Layout() override;
    void Close() override;

protected:
    void OnBuilt() override;
};

// ---------------------------------------------------------------- versus and result

class Module22VersusWindow : public ui::WindowBase {
public:
    engine::Handle<uikit::UILabel> countdownLabel;

    void Build();
    void Tick();
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module22WindowH : public ui::WindowBase {
public:
    engine::Handle<Module22ResultBadge> firstBadge, secondBadge;
    engine::Handle<ui::SpriteButton> button;
    engine::Handle<uikit::UILabel> stateLabel;
    int32_t countdown = 5;

    void Build();
    void StateTick();
    void CountTick();
    void Close() override;

protected:
    void OnBuilt() override;
};

// ---------------------------------------------------------------- count panels

class Module22CountPanel : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module22CountPanel> Instance;

    engine::Handle<uikit::UILabel> mapLabel, line1, line2, noticeLine, timeLine, line3;
    engine::Handle<ui::IconCell> iconButton;
    std::shared_ptr<net::Msg0868> stored;

    Module22CountPanel();
    void Show(std::shared_ptr<net::Msg0868> r);
    void Tick();
    void OpenMainWindow(engine::GameObject*);
    void OpenWindowE(engine::GameObject*);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

class Module22CountPanelB : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module22CountPanelB> Instance;

    engine::Handle<uikit::UILabel> mapLabel, line1, line2, timeLine;
    engine::Handle<ui::IconCell> iconButton;
    std::shared_ptr<net::Msg0869> stored;

    Module22CountPanelB();
    void Show(std::shared_ptr<net::Msg0869> r);
    void Tick();
    void OpenMainWindow(engine::GameObject*);
    void OpenWindowE(engine::GameObject*);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// ---------------------------------------------------------------- sides view

class Module22SidesSlot : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, percentLabelA, percentLabelB;
    engine::Handle<ui::GameSprite> portrait, barA, barB;
    net::Msg1134* entry = nullptr;
    std::shared_ptr<net::Msg0866> owner;
    engine::Color color{1, 1, 1, 1};
    bool built = false;

    void Show(net::Msg1134* e, std::shared_ptr<net::Msg0866> from);
    void Build();
    void Tick();
    void OnClick(engine::GameObject*);
    // The bar's x scale and the percentage text of a value and its maximum.
    static float BarScale(int32_t value, int32_t max, bool clamp);
    static std::string Percent(int32_t value, int32_t max);
};

class Module22SidesView : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module22SidesView> Instance;

    engine::Handle<ui::GameSprite> tensDigit, onesDigit;
    std::vector<engine::Handle<Module22SidesSlot>> slots;
    std::shared_ptr<net::Msg0866> record;
    bool hudMoved = false;
    // Where the main screen's HUD item stood before the strip moved it away.
    engine::Vector3 savedPosition;

    Module22SidesView();
    // The pushed record: the view is made first when there is none.
    static void ShowPushed(std::shared_ptr<net::Msg0866> r);
    void Show(std::shared_ptr<net::Msg0866> r);
    void Tick();
    void FollowTeammate();

protected:
    void Start() override;
};

void RegisterModule22Windows();
// The path of a picture of the sides view's bundle.
std::string SidesSpritePath(const std::string& sprite);

}  // namespace features
