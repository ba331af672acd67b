// Module53's member pages and windows: the member page with its model and
// slot strip, the pair page with its two cards, the offer and item windows
// opened from a card, the detail page with its model, the member slot list
// beside the tabs, the link label, and the record slot panel with its model
// stage and result show.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "features/module53/Module53Cells.h"
#include "features/module53/Module53Data.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace framework {
class ItemData;
class JsonValue;
class LoadParam;
class LoadRequest;
}  // namespace framework
namespace net {
class Msg0841;
class Msg0954;
class Msg1030;
class Msg1031;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ButtonView;
class GameSprite;
class GroupedToggle;
class IconCell;
class InputField;
class ItemIconCell;
class RebuildWidget;
class ScrollGrid;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

// Where a member model sits in a page and how large: the default, replaced
// whole by the row of one of the five special models.
struct Module53ModelPlacement {
    float scale = 1;
    engine::Vector3 position{145, -215, -40};
    engine::Vector3 angles{0, 120, 0};
    static Module53ModelPlacement For(const std::string& modelName);
};

// An effect of a member model: the mount child and the effect's asset name.
struct EffectLoadContext {
    std::string mountName;
    std::string bundleName;
};

// The member model of a loaded bundle under the parent, placed for its name,
// its animator at rest; none when the bundle lacks it.
engine::Handle<engine::GameObject> Module53ShowModel(framework::LoadParam& loaded, const std::string& modelName,
                                                     engine::Transform* parent);
// The model's configured effects, each a mount and an asset name.
std::vector<EffectLoadContext> Module53ModelEffects(const std::string& modelName);
// A loaded effect on its mount of the model; nothing when either is missing.
void Module53MountEffect(framework::LoadParam& loaded, engine::GameObject* model, const EffectLoadContext& effect);

// The grade of a score: the highest of grades 5..0 whose configured
// threshold is at most the score; -1 below grade 0.
int32_t Module53GradeOf(int32_t score);
// The name prefix of a grade ("" for -1 and other values out of range).
std::string Module53GradePrefix(int32_t grade);
// The icon of a member kind (configuration table 5) in the icon folder.
std::string Module53MemberIcon(int32_t kind);
// The sprite names of the eight pips of a total: pip k shows q + 1 while
// k < total % 8, else q (q = total / 8); a negative total shows 0.
std::vector<std::string> Module53PipSprites(int32_t total);
// The page count of a strip of `entries` cells, five a page.
int32_t Module53PageCount(size_t entries);

// ---------------------------------------------------------------- member page

class Module53MemberPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline engine::Handle<Module53MemberPage> instance;

    engine::Handle<engine::GameObject> model;
    std::string modelName;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> pipRow1, pipRow2, pipRow3;
    engine::Handle<ui::InputField> nameInput;
    engine::Handle<uikit::UILabel> hint1, hint2, hint3;
    engine::Handle<uikit::UILabel> summary1, summary2, summary3;
    std::array<engine::Handle<uikit::UILabel>, 9> values;
    engine::Handle<ui::IconCell> renameButton, releaseButton, toggleButton;
    std::shared_ptr<Module53Detail> record;
    engine::Handle<engine::GameObject> contentRoot1, contentRoot2;
    const framework::JsonValue* table2 = nullptr;
    const framework::JsonValue* table3 = nullptr;
    const framework::JsonValue* table5 = nullptr;
    std::unique_ptr<ui::ScrollGrid> slotGrid;
    bool built = false, selectPending = false;
    engine::Handle<uikit::UIAtlasSprite> modelBackdrop, modelFrame, bottomPanel;
    engine::Handle<ui::GameSprite> statsPicture, leftArrowPicture, rightArrowPicture, separator;
    std::vector<engine::Handle<ui::GameSprite>> stripes;
    engine::Handle<uikit::UILabel> verticalText;
    std::vector<std::string> effectPaths;
    int32_t page = 0;
    bool dataLoaded = false;
    std::string previousModelName;
    engine::Handle<engine::GameObject> prevButton, nextButton;
    int32_t noticeCount = 0;

    Module53MemberPage();
    ~Module53MemberPage() override;

    // Tab page.
    void OnShow() override { OnSelected(); }
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void OnSelected();
    void Build();
    void Refresh(const std::shared_ptr<Module53Detail>& detail);
    void Clear();
    void EnableRename();
    void OnRenameClick(engine::GameObject* = nullptr);
    void OnReleaseClick(engine::GameObject* = nullptr);
    void OnReleaseConfirmed();
    void OnToggleClick(engine::GameObject* = nullptr);
    // True when the typed name is too long (13 bytes or more; notice shown).
    bool OnNameChanged();
    void TurnPage(engine::GameObject* button);
    void ScrollToPage();
    // Model display.
    void OnModelLoaded(framework::LoadParam& loaded);
    void LoadModelEffects(const std::string& name);
    void OnEffectLoaded(framework::LoadParam& loaded);
    void SetModelVisible(bool visible);
    void DestroyModel();
    void ReleaseEffectBundles();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateSlotGrid();
};

// One slot of a member's strip: the entry's picture through the model cell,
// a lock cover and a tap that opens the entry's tip panel.
class Module53MemberSlotCell : public ui::ListCell {
public:
    bool locked = false;
    Module53Record entry;
    int32_t slotIndex = 100;
    int32_t memberLevel = 0;
    engine::Handle<engine::GameObject> modelCellObject;
    engine::Handle<uikit::UIAtlasSprite> lockSprite;
    const framework::JsonValue* table4 = nullptr;
    bool built = false;
    bool modelFlag = true;
    engine::Vector3 colliderCentre{0, 0, 0};
    bool useColliderCentre = false;
    bool tipEnabled = true;
    bool tipFlag = false;
    engine::Value labelObject;
    engine::Handle<uikit::UIAtlasSprite> nameButton;
    bool modelActive = true;
    int32_t fillStep = -1;

    // Built once: a cell its holder builds at once is not built again when it starts.
    void OnBuild() override {
        if (!built) Build();
    }
    void Build() override;
    void HookB(const engine::Value& data) override { ApplyData(data); }
    void HookC() override {}
    void ApplyData(const engine::Value& data);
    void StartFill(const Module53Record& record);
    void FillStep();
    void Reset();
    void RefreshLock();
    void SetModelFlag(bool flag) { modelFlag = flag; }
    void SetColliderCenter(bool use, float x, float y, float z);
    void SetLabelOnly(const engine::Value& object);
    using ui::ListCell::SetName;
    void SetName(const std::string& text);
    void ClearDisplay();
    void ShowNameButton(bool show);
    engine::GameObject* GetModelObject();
    engine::GameObject* GetModel();
    void SetModelActive(bool active);
    void UpdateVisibility();
    void OnClick(engine::GameObject*);
    IModule53ModelCellView* ModelCell();

protected:
    void OnDestroy() override;
    void Update() override;

private:
    int32_t RequiredLevel();
    static inline bool warnedNoCells = false;
};

// The keys of a strip cell's data table.
struct Module53CellKeys {
    static constexpr const char* entry = "entry";
    static constexpr const char* level = "level";
    static constexpr const char* index = "index";
};

// ---------------------------------------------------------------- slot list view

// A row of the member list: a member (icon, tier-coloured name, level and
// two markers; a tap selects it) or a placeholder for a locked or an empty
// place.
class Module53MemberCell : public ui::ListCell {
public:
    Module53Row row;
    engine::Handle<ui::GameSprite> icon;
    engine::Handle<uikit::UIAtlasSprite> frame, markerA, markerB, badge;
    engine::Handle<uikit::UILabel> nameLabel, levelLabel, hintLabel;
    engine::Handle<uikit::UIAtlasSprite> background;
    const framework::JsonValue* unlockTable = nullptr;
    bool pending = false;
    std::string iconPath;

    // Built when the cell starts, unless its holder built it already.
    void OnBuild() override;
    void Build() override;
    void HookB(const engine::Value& data) override;
    void OnClick(engine::GameObject* = nullptr);

protected:
    void OnDestroy() override;

private:
    void Apply();
    void ShowPlaceholder(int32_t kind, int64_t value);
    void ShowMember();
};

class Module53SlotListView : public SubView {
public:
    const framework::JsonValue* unlockNode = nullptr;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::vector<Module53Row> shown;

    ~Module53SlotListView() override;
    void OnInit() override;
    void OnClose() override;
    void SetList(std::vector<Module53Row>& list);
    void SelectEntry(int32_t index);
    void Relayout();
    void CheckGuide();
    // The slots the own level has unlocked (1 when no step qualifies).
    int32_t UnlockedSlots() const;
    // The cell that shows a row: the hook of the member cell of the list;
    // absent, the click selects the row itself.
    static inline std::function<void(const Module53Row&)> onEntryClick;
};

// ---------------------------------------------------------------- link label

class Module53LinkLabel : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> label;
    engine::Vector3 position{0, 0, 0};
    engine::Color colour{1, 0.9215686f, 0.0156863f, 1};
    bool wrapped = false;
    int32_t effectStyle = 1;
    int32_t kind = 0;

    void SetKind(int32_t value) { kind = value; }
    void SetPosition(float x, float y, float z);
    void SetColor(float r, float g, float b, float a);
    void SetUnderline(bool flag);
    void SetEffectStyle(int32_t style);
    void Release();
    void Build();
    // The relay's click (its object) or a direct call (none).
    void OnClick(engine::GameObject* clicked = nullptr);
    // The label's click target, which hears the same tap as the relay.
    void OnTargetClick();

protected:
    void Start() override { Build(); }

private:
    void Follow();
    // The frames of the last tap each of the two heard: one tap acts once.
    int relayFrame_ = -1, targetFrame_ = -1;
};

// ---------------------------------------------------------------- pair page

using Module53CardCallback = engine::Callback<void(int32_t)>;

class Module53PairCard : public engine::MonoBehaviour {
public:
    engine::Transform* cachedTransform = nullptr;
    engine::Handle<uikit::UILabel> nameLabel;
    int32_t slotIndex = 0;
    engine::Handle<uikit::UILabel> valueLabel, scoreLabel, statALabel, statBLabel, statCLabel;
    engine::Handle<ui::IconCell> offerButton, itemButton;
    engine::Handle<uikit::UIAtlasSprite> frameSprite;
    engine::Handle<ui::ButtonView> avatar;
    engine::Handle<uikit::UIAtlasSprite> avatarFrame;
    std::shared_ptr<Module53Detail> record;
    bool filled = false;
    Module53CardCallback onFilled, onCleared;
    engine::Handle<uikit::UIAtlasSprite> offerRow, itemRow, badge;
    engine::Handle<uikit::UILabel> offerRowLabel, itemRowLabel;
    std::string avatarPath;

    void SetData(const std::shared_ptr<Module53Detail>& r);
    void Clear();
    void SetScore(int32_t value);
    void SetBadge(bool flag);
    void Release();
    void OnAvatarClicked(engine::GameObject* = nullptr);
    void OnOfferClicked(engine::GameObject* = nullptr);
    void OnItemClicked(engine::GameObject* = nullptr);
    void Build();

protected:
    void Awake() override;
    void Start() override;
};

class Module53PairPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline bool listMode = false;
    static inline engine::Handle<Module53PairPage> Instance;

    engine::Handle<engine::GameObject> rootLayer, overlayLayer;
    bool built = false;
    engine::Handle<Module53PairCard> card1, card2;
    engine::Handle<ui::IconCell> startButton;
    engine::Handle<engine::GameObject> resultLeft, resultRight, resultFinish;
    bool busy = false;
    engine::Handle<uikit::UILabel> hintLabel;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<engine::GameObject> startGlow, stageEffect, barMarker, barEffect, digitPrefab;
    bool stagesFilled = false;
    engine::Handle<ui::GameSprite> card1Art, card2Art;
    bool markerShown = false;
    std::shared_ptr<Module53Detail> record;
    int32_t shownStage = -1;
    // What the bar shows (kept also before it is built).
    int64_t barValue = 0, barMax = 0;
    std::string barText;

    Module53PairPage();
    ~Module53PairPage() override;

    void OnShow() override { Show(); }
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Show();
    void Build();
    void SetProgress(int32_t value, int32_t maximum);
    void UpdateProgress(int32_t value, int32_t maximum);
    void ShowOwnRecord(const std::shared_ptr<Module53Detail>& r);
    void AddRecord(const std::shared_ptr<Module53Detail>& r);
    void ResetStart();
    void PlayResult();
    void ShowMarker(bool flag);
    void HideCardArt(int32_t slot);
    void ShowCardArt(int32_t slot);
    void OnStartClicked(engine::GameObject* = nullptr);
    void StartPairing();
    void ShowStage(int32_t n);
    void HideStage();
    void HideStartEffects();
    void FinishResult();
    // The marker's x on the bar for a value of a maximum (maximum not 0).
    float MarkerX(int32_t value, int32_t maximum) const;
    // The stage group of a progress: truncated progress / maximum x 10,
    // clamped to 0..9.
    static int32_t StageOf(int32_t progress, int32_t maximum);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetBar();
    void ShowBar(int32_t value, int32_t maximum);
    void PlaceMarker(int32_t value, int32_t maximum);
    void FillStages();
    void OnGlowLoaded(framework::LoadParam& loaded);
    void OnStagesLoaded(framework::LoadParam& loaded);
    void OnMarkerLoaded(framework::LoadParam& loaded);
    void OnBarEffectLoaded(framework::LoadParam& loaded);
    void OnDigitsLoaded(framework::LoadParam& loaded);
    void OnResultLoaded(framework::LoadParam& loaded);
    void OnFinishLoaded(framework::LoadParam& loaded);
};

// ---------------------------------------------------------------- offer and item windows

struct Module53OfferEntry {
    int32_t index = 0;
    std::string itemKey;
    int64_t targetId = 0;
    int32_t count = 0;
    std::string textArg;
    int32_t price = 0;
};

class Module53OfferCell : public engine::MonoBehaviour {
public:
    engine::Handle<ui::ItemIconCell> itemCell;
    engine::Handle<uikit::UILabel> textLabel;
    Module53OfferEntry entry;
    engine::Handle<ui::IconCell> useButton;
    int32_t ownedCount = 0;

    void Build();
    void SetData(const Module53OfferEntry& e);
    void OnUseClicked(engine::GameObject* = nullptr);
    void SendUse();
};

class Module53OfferWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module53OfferWindow> Instance;
    static inline int64_t targetId = 0;

    std::vector<engine::Handle<Module53OfferCell>> cells;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<uikit::UIAtlasSprite> currencyIcon, frameOuter, frameInner;
    engine::Handle<uikit::UILabel> hintLabel, currencyLabel;
    engine::Handle<engine::GameObject> contentRoot, currencyGroup;
    int32_t designWidth = 544, designHeight = 288;
    // What the bar shows.
    int32_t barValue = 0, barMax = 0;

    Module53OfferWindow();
    void SetData(const net::Msg0841* reply);
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module53ItemWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module53ItemWindow> Instance;
    static inline int64_t targetId = 0;

    int32_t designWidth = 544, designHeight = 288;
    engine::Handle<uikit::UIAtlasSprite> frameOuter, frameInner;
    engine::Handle<uikit::UILabel> hintLabel;
    engine::Handle<ui::ValueBar> progressBar;
    engine::Handle<engine::GameObject> contentRoot, gridRoot, barMarker;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;
    std::vector<std::shared_ptr<framework::ItemData>> items;
    int32_t refreshesPending = 0;

    void Refresh();
    void RunRefresh();
    void Close() override;

protected:
    void OnBuilt() override;
    void OnUpdate() override;

private:
    void OnMarkerLoaded(framework::LoadParam& loaded);
};

// ---------------------------------------------------------------- detail page

class Module53DetailPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline std::vector<int32_t> entryIds;
    static inline engine::Handle<Module53DetailPage> Instance;

    int32_t page = 0;
    bool built = false;
    std::unique_ptr<ui::ScrollGrid> grid;
    std::string loadedModel, modelName;
    engine::Handle<uikit::UILabel> scoreLabel, attrLabel, attrTotalLabel, bonusLabel, nameLabel, hintLabel;
    std::shared_ptr<Module53Detail> record;
    // The setting's toggle: its face (and the face's lettering) shows the setting.
    engine::Handle<ui::SpriteButton> toggle;
    engine::Handle<engine::GameObject> rootLayer, model;
    engine::Handle<uikit::UIAtlasSprite> bottomFrame, infoRow, nameRow, divider, modelFrame, modelFrameInner;
    engine::Handle<ui::GameSprite> picture, pictureA, pictureB, pictureC, pictureD, pictureE, line;
    engine::Handle<engine::GameObject> prevButton, nextButton;
    int32_t modelRequests = 0;

    Module53DetailPage();
    ~Module53DetailPage() override;

    void OnShow() override { Show(); }
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Show();
    void Build();
    void Refresh();
    void ClearView();
    void SetModelVisible(bool flag);
    void OnToggleClicked(engine::GameObject* = nullptr);
    void OnPageClicked(engine::GameObject* button);
    // Model view.
    void LoadModel();
    void OnModelLoaded(framework::LoadParam& loaded);
    void AttachEffects(const std::string& name);
    void OnEffectLoaded(framework::LoadParam& loaded);

protected:
    void OnDestroy() override;

private:
    void FillGrid();
    void FillTexts();
};

// ---------------------------------------------------------------- record slot panel

class Module53SlotPanel : public engine::MonoBehaviour, public ui::ITabPage {
public:
    // The live panel, which Module53's replies feed.
    static inline engine::Handle<Module53SlotPanel> instance;
    static inline engine::Transform* lastContentRoot = nullptr;
    static inline std::vector<int32_t> seenIds;

    std::string itemId;
    int32_t itemCount = 1;
    int32_t amount = 650;
    engine::Handle<engine::GameObject> contentRoot, frameRoot, slotRoot, rowRoot;
    std::map<int32_t, engine::Handle<engine::GameObject>> slots, rows;
    const framework::JsonValue* config = nullptr;
    engine::Handle<ui::SpriteButton> modelsButton, secondButton, actionButton, windowButton;
    bool built = false;
    engine::Handle<uikit::UILabel> descriptionLabel, costNoteLabel;
    engine::Handle<ui::GroupedToggle> autoToggle;
    engine::Handle<ui::RebuildWidget> recordCostWidget, amountCostWidget;
    engine::Handle<engine::GameObject> pedestalModel, resultModel, effectModel, stageModelA, stageModelB;
    bool busy = false;
    std::vector<int32_t> slotPositions{-2, 93, 188, -2, 93, 188, 2, 2, 2, -88, -88, -88};
    std::vector<engine::Handle<engine::GameObject>> spawned;
    engine::Handle<Module53LinkLabel> linkLabel;
    bool ready = true;
    Module53Record currentRecord;
    std::shared_ptr<int32_t> costRecord;
    int32_t resultModelId = 70000001;
    std::string effectAssetName;
    std::vector<std::string> modelAssetNames;
    // The records the slot and row cells show (what the cells were given).
    std::map<int32_t, Module53Record> slotRecords, rowRecords;

    Module53SlotPanel();

    void OnShow() override { Show(); }
    void OnHide() override { Hide(); }
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Show();
    void Hide();
    bool IsBuilt() const { return built; }
    void Build();
    void BuildRows();
    void BuildSlots();
    void SetSlotRecords(const std::vector<Module53Record>& list);
    void SetRowRecords(const std::vector<Module53Record>& list);
    void OnRecord(const Module53Record& record);
    // The record cost: the amount of the cost record's field 1.
    void SetCostRecord(std::shared_ptr<int32_t> amountRecord);
    void ClearSlot(int32_t index);
    // The records the pick window offers for the current one: the other
    // slots' records, in slot order.
    void OfferOthers(const Module53Record& current);
    void EnableAction();
    void ResetBusy();
    void RefreshCosts();
    void RefreshRecordCost();
    bool AllSlotsFilled() const;
    void OnActionClicked(engine::GameObject* = nullptr);
    void SendAction();
    void OnModelsClicked(engine::GameObject* = nullptr);
    void OnSecondClicked(engine::GameObject* = nullptr);
    void OnWindowClicked(engine::GameObject* = nullptr);
    void OnAutoToggled(bool state);
    // Model stage and result show.
    void RefreshStage();
    void PlayResult();
    void LoadEffect();
    void FinishResult();
    void DestroyModels();
    void OnStageALoaded(framework::LoadParam& loaded);
    void OnStageBLoaded(framework::LoadParam& loaded);
    void OnStageLoadFailed(framework::LoadRequest& request);
    void OnResultModelLoaded(framework::LoadParam& loaded);
    void OnPedestalLoaded(framework::LoadParam& loaded);
    void OnEffectLoaded(framework::LoadParam& loaded);
    void OnEffectStatus(framework::LoadRequest& request);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSlot(int32_t index, const Module53Record& record);
    void Seen(int32_t id);
    std::string Description();
    void ShowRecordCost(bool show);
};

// The panel-set views the replies call: the pages and windows above.
void InstallModule53PanelSetViews();

}  // namespace features
