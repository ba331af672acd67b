// Module53's panel-set windows and cells: the model cell and the record
// cells (slot, row, pick), the grid row cell, the catalogue window, the
// choice window with its cells, the combine selection model with the
// combine, target and result windows, and the equipment page with its
// strip cell. The shared data is features/module53/Module53Data.h.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53Names.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/WindowBase.h"

namespace framework {
class ItemData;
class JsonValue;
class LoadParam;
}  // namespace framework
namespace net {
class Msg0847;
class Msg0851;
class Msg1031;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class IconCell;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

using Module53Item = std::shared_ptr<framework::ItemData>;

// The panel set's own notifications (the requests go through Module53Notes).
struct Module53PanelNotes {
    template <class T = void>
    using Def = framework::NotificationDef<T>;
    static constexpr Def<int32_t> SlotToggle{names::kModule53NoteSlotToggle};
    static constexpr Def<> ChoiceOpen{names::kModule53NoteChoiceOpen};
};

// ================================================================ model and record cells

// The picture, name, level, mark and 3D model of a record cell.
class Module53ModelCell : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> model;
    engine::Handle<uikit::UIAtlasSprite> picture;
    engine::Handle<uikit::UILabel> nameLabel, levelLabel;
    const framework::JsonValue* config = nullptr;
    std::string modelName;
    engine::Handle<uikit::UIAtlasSprite> mark;
    bool loadModels = true;

    // The model of a record id: its decimal text, ids below the first
    // current model id first lowered by 100000.
    static std::string ModelNameOf(int32_t id);

    void Build();
    void SetRecord(const net::Msg1031& record);
    void SetPicture(const std::string& sprite);
    engine::GameObject* GetPictureObject() const;
    engine::GameObject* GetModel() const { return model.get(); }
    void SetModelActive(bool active);
    void SetMarkVisible(bool visible);
    // The name label's text (the engine's SetName names the object).
    void SetNameLabel(const std::string& text);
    void ClearModel();
    void Reset();
    void OnModelLoaded(framework::LoadParam& loaded);

protected:
    void Start() override { Build(); }
};

// Opens the record detail window for a tapped record (kind 1 slot, 2 row, 3 pick).
void Module53OpenRecordDetail(int32_t kind, const Module53Record& record);

class Module53SlotCell : public engine::MonoBehaviour {
public:
    bool marked = false;
    Module53Record record;
    int32_t index = 0;
    engine::Handle<Module53ModelCell> modelCell;

    void Build();
    // Only a Msg1031 is taken.
    void SetRecord(const engine::Value& value);
    void Clear();
    void OnClick(engine::GameObject*);

protected:
    void Start() override { Build(); }
    void OnDestroy() override;
};

class Module53RowCell : public engine::MonoBehaviour {
public:
    bool locked = false;
    Module53Record record;
    int32_t index = 0;
    engine::Handle<Module53ModelCell> modelCell;
    engine::Handle<uikit::UILabel> lockLabel, totalLabel, remainLabel;
    engine::Handle<engine::GameObject> infoRoot;
    const framework::JsonValue* config = nullptr;
    engine::Handle<uikit::UIAtlasSprite> lockIcon;

    void Build();
    void SetRecord(const engine::Value& value);
    void Clear();
    void RefreshLock();
    void OnClick(engine::GameObject*);

protected:
    void Start() override;
    void OnDestroy() override;
};

class Module53PickCell : public engine::MonoBehaviour {
public:
    static constexpr int32_t kNoIndex = 100;
    int32_t cleared = 0;
    Module53Record record;
    int32_t index = kNoIndex;
    int32_t level = 0;
    engine::Handle<Module53ModelCell> modelCell;
    engine::Handle<uikit::UIAtlasSprite> lockIcon;
    const framework::JsonValue* config = nullptr;
    bool built = false;

    void Build();
    void SetRecord(const engine::Value& value);
    void Fill();
    void RefreshLevel();
    void Release();
    void OnClick(engine::GameObject*);

protected:
    void Start() override;
};

// A list row of ten sub-cells (two lines of five); it keeps the row's list
// and hands the sub-cells nothing.
class Module53GridRowCell : public ui::ListCell {
public:
    engine::Handle<engine::GameObject> gridRoot;
    std::vector<engine::Handle<Module53ModelCell>> subCells;
    std::shared_ptr<std::vector<Module53Record>> rowData;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
};

// ================================================================ member slot cells

// The member slot cell of the member page as the equipment page and the
// catalogue use it. The member page's cells install it; without them the
// slots are drawn by a model cell.
class IModule53MemberSlots {
public:
    static constexpr const char* kServiceName = "features::IModule53MemberSlots";
    virtual ~IModule53MemberSlots() = default;
    // Adds a slot cell to the object; the model flag says whether it loads models.
    virtual engine::Component* Add(engine::GameObject* go, bool loadModels) = 0;
    virtual void SetModelActive(engine::Component* cell, bool active) = 0;
    // The slot of a member entry: the entry, the member's field-5 value and the index.
    virtual void SetLabelOnly(engine::Component* cell, const Module53Record& entry, int32_t memberValue,
                              int32_t index) = 0;
    virtual void ClearDisplay(engine::Component* cell) = 0;
    virtual void SetName(engine::Component* cell, const std::string& text) = 0;
    virtual void StartFill(engine::Component* cell, const Module53Record& record) = 0;
    virtual engine::GameObject* GetModelObject(engine::Component* cell) = 0;
};
IModule53MemberSlots& Module53MemberSlots();

// ================================================================ catalogue window

class Module53CatalogItem : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Component> memberCell;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    void Build();
    void SetId(const std::string& id);
    void UpdateVisibility();
    void SetModelActive(bool active);
    // Shown exactly when a < b < a + 346.
    static bool Visible(int32_t a, int32_t b) { return a < b && b < a + 346; }
};

class Module53CatalogRow : public engine::MonoBehaviour {
public:
    engine::Handle<engine::BoxCollider> dragCollider;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UIAtlasSprite> titleBar;
    void Build(const framework::JsonValue* row, const std::string& title);
    void OnDelay();

protected:
    void OnDestroy() override;
};

// A window of titled rows of up to five cells a line under a clipped scroll area.
struct Module53RowLayout {
    // Lines of a row of n cells: n / 5 rounded up.
    static int32_t Lines(size_t n) { return int32_t((n + 4) / 5); }
    // The y of each row's top, from 0 down by 100 a line and 54 a row.
    static std::vector<float> RowTops(const std::vector<size_t>& counts);
    // The position of cell k of a row.
    static engine::Vector2 CellAt(size_t k) {
        return {-200.0f + 100.0f * float(k % 5), -75.0f - 100.0f * float(k / 5)};
    }
    // The scroll area under the title (544 x 444 at (0, 118)); onBuilt runs
    // once the box is built.
    static engine::Handle<ui::ScrollBox> MakeScrollArea(engine::GameObject* content, int32_t depth,
                                                        uikit::UIObjectEventHandler onBuilt);
    // Clips the built area to the strip inside the frame (544 x 346) and
    // gives the object the rows go under; nothing before the build.
    static engine::GameObject* ClipRows(ui::ScrollBox* area);
};

class Module53CatalogWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module53CatalogWindow> instance;
    std::vector<engine::Handle<Module53CatalogItem>> items;
    engine::Handle<engine::GameObject> content;
    // The rows go under the clip object of the scroll area once it is built.
    engine::Handle<ui::ScrollBox> scrollArea;
    engine::Handle<uikit::UILabel> title;

    Module53CatalogWindow();
    void FillRows(engine::GameObject* = nullptr);
    static void UpdateVisibility();
    static void SetModelsActive(bool active);
    void Close() override;

protected:
    void OnBuilt() override;
    void OnUpdate() override { UpdateVisibility(); }
};

// ================================================================ choice window

struct Module53ChoiceRecord {
    bool showEffect = true;
    std::string itemId;
    int32_t choiceIndex = 0;
};

class Module53ChoiceCell : public engine::MonoBehaviour {
public:
    engine::Handle<ui::ItemIconCell> cell;
    engine::Handle<ui::IconCell> button;
    engine::Handle<uikit::UILabel> nameLabel;
    std::shared_ptr<Module53ChoiceRecord> record;
    Module53Item item;
    engine::Handle<engine::GameObject> effect;
    bool chosen = false;
    int32_t effectLoads = 0;

    void Build();
    void SetRecord(const std::shared_ptr<Module53ChoiceRecord>& r);
    void OnClick(engine::GameObject*);
    void MarkNormal();
    void MarkChosen();
    void StepGuide();
    void OnEffectLoaded(framework::LoadParam& loaded);
};

class Module53ChoiceWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module53ChoiceWindow> instance;
    int32_t unitPrice = 10;
    int32_t ticketItemId = 200001019;
    bool effectPending = true;
    bool ready = true;
    bool chosen = false;
    engine::Handle<engine::GameObject> content, currencyRoot, pipRoot, cellRoot;
    engine::Handle<uikit::UILabel> ticketLabelA, ticketLabelB, currencyLabel, hintLabel, title, modeLabel;
    engine::Handle<ui::GameSprite> ticketIconA, ticketIconB;
    engine::Handle<ui::IconCell> tenButton, oneButton;
    std::vector<engine::Handle<Module53ChoiceCell>> cells;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> pips;
    engine::Handle<ui::GroupedToggle> autoToggle;
    std::array<std::string, 7> qualityColours;
    int32_t value = 0;
    int32_t guideStep = -1;
    bool tenSent = false, oneSent = false;
    // The pending choice of a confirmation.
    int32_t pendingChoice = -1;

    Module53ChoiceWindow();
    // The index of the first threshold above v; 9 when none is.
    static int32_t LevelOf(int32_t v);
    void ShowPips(int32_t level);
    void OnValue(const net::Msg0851& m);
    void OnOffer(const net::Msg0847& m);
    void OnChoiceClicked(int32_t index, const std::string& id);
    void Select(int32_t index);
    void SendChoice(int32_t index);
    void SendDraw(int32_t kind);
    void RefreshCurrency();
    bool HasUnchosenRare() const;
    void SetMode(bool on);
    void StepGuide();
    int32_t Owned() const;
    void RefreshTickets();
    // The draw flow (ten: kind 1, needs 10 tickets; one: kind 0).
    void OnTenClicked(engine::GameObject*);
    void CheckTen(bool afterWarning);
    void ConfirmTen();
    void OnTenConfirmed();
    void OnTenWarned() { CheckTen(true); }
    void RecheckTen() { CheckTen(false); }
    void OnOneClicked(engine::GameObject*);
    void CheckOne(bool afterWarning);
    void ConfirmOne();
    void OnOneConfirmed();
    void OnOneWarned() { CheckOne(true); }
    void RecheckOne() { CheckOne(false); }
    void OnChoiceConfirmed();
    void Close() override;

protected:
    void OnBuilt() override;
};

// ================================================================ combine

struct Module53CombineSlotRecord {
    std::string id;
    int32_t count = 0;
    int32_t index = 0;
};
struct Module53CombineListRecord {
    std::string id;
    int32_t count = 0;
};

class Module53CombineModel {
public:
    std::vector<Module53Item> candidates, chosen;
    std::string targetId;
    int32_t lockedSlots = 0;
    int32_t tier = 0;
    int32_t tierLimit = 5;
    const framework::JsonValue* groups = nullptr;
    std::vector<std::string> candidateIds;
    std::vector<std::optional<std::string>> requirementTexts;

    static Module53CombineModel& Instance();
    static void SetInstance(std::unique_ptr<Module53CombineModel> model);
    static bool Exists();

    void InitLists();
    void SetTarget(const std::string& id);
    void Load();
    void Choose(const std::string& id);
    void TakeBack(int32_t index, const std::string& id);
    void AutoFill();
    int32_t CountOwned() const;
    bool IsFull() const { return int32_t(chosen.size()) == 10 - lockedSlots; }
    int32_t OpenSlots() const { return 10 - lockedSlots; }
    void BuildRequirementTexts();

private:
    static inline std::unique_ptr<Module53CombineModel> instance_;
};

class Module53CombineSlot : public engine::MonoBehaviour {
public:
    engine::Handle<ui::ItemIconCell> cell;
    std::optional<Module53CombineSlotRecord> record;
    Module53Item item;
    engine::Handle<uikit::UILabel> hintLabel;
    void Build();
    void SetRecord(const Module53CombineSlotRecord& r);
    void OnClick(engine::GameObject*);
    void ShowHint(bool show);
};

class Module53CombineListCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> cell;
    engine::Handle<uikit::UILabel> nameLabel, noteLabel;
    engine::Handle<uikit::UIAtlasSprite> rowBackground;
    Module53Item item;
    std::optional<Module53CombineListRecord> record;
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
    void OnClick(engine::GameObject*);
};

class Module53CombineWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module53CombineWindow> instance;
    std::unique_ptr<ui::ScrollGrid> list;
    engine::Handle<ui::ItemIconCell> targetCell;
    engine::Handle<ui::SpriteButton> confirmButton;
    engine::Handle<uikit::UILabel> nameLabel, tierLabel;
    bool sendAllowed = true;
    std::vector<engine::Handle<Module53CombineSlot>> slots;
    std::vector<engine::Handle<engine::GameObject>> effects;
    engine::Handle<engine::GameObject> lastEffect, slotRoot;
    Module53Item targetItem;
    // What the last refresh handed the list and the slots.
    std::vector<Module53CombineListRecord> listRecords;
    bool listDraggable = false;

    Module53CombineWindow();
    ~Module53CombineWindow() override;
    void Layout() override;
    void Refresh();
    void SetTargetItem();
    void PlayEffects();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void OpenTargetWindow(engine::GameObject*);
    void OnConfirmClick(engine::GameObject*);
    void AutoFill(engine::GameObject*);
    void ShowHelp(engine::GameObject*);
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module53CombineTargetWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module53CombineTargetWindow> instance;
    engine::Handle<engine::GameObject> content;
    engine::Handle<ui::ScrollBox> scrollArea;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;

    Module53CombineTargetWindow();
    void FillRows(engine::GameObject* = nullptr);
    // A tapped item cell opens its item's view in the cell's own mode.
    void OnCellTap(engine::GameObject* clicked);
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module53CombineResultWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module53CombineResultWindow> instance;
    static inline int32_t resultId = 0;
    engine::Handle<engine::GameObject> content, effect;
    engine::Handle<ui::ItemIconCell> itemCell;
    engine::Handle<uikit::UILabel> title, nameLabel;
    engine::Handle<ui::SpriteButton> closeButtonB;

    static Module53CombineResultWindow* Open();
    void Fill();
    void OnEffectLoaded(framework::LoadParam& loaded);
    void OnCloseClick(engine::GameObject*) { Close(); }
    void Close() override;

protected:
    void OnBuilt() override;
};

// ================================================================ equipment page

struct Module53EquipListRecord {
    std::string id;
    int32_t count = 0;
};

class Module53EquipListCell : public ui::ListCell {
public:
    static const std::array<const char*, 7> kColours;
    engine::Handle<ui::ItemIconCell> cell;
    Module53Item item;
    std::optional<Module53EquipListRecord> record;
    std::string colouredName;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
    void OnClick(engine::GameObject*);
    void OnConfirmed();
    engine::GameObject* GetCellObject() const;
};

class Module53EquipPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static inline engine::Handle<Module53EquipPage> instance;
    std::vector<engine::Handle<engine::Component>> slotCells;
    const framework::JsonValue* configTable = nullptr;
    std::vector<Module53Item> equipment;
    bool built = false;
    int32_t guideStep = 0;
    int32_t effectSlot = 0;
    engine::Handle<engine::GameObject> gridRoot, effect;
    std::unique_ptr<ui::ScrollGrid> strip;
    std::shared_ptr<Module53Detail> member;
    engine::Handle<ui::SpriteButton> buttonA, buttonB, buttonC;
    // What the strip was last handed.
    std::vector<Module53EquipListRecord> stripRecords;
    bool stripDraggable = false;
    int32_t refreshes = 0;

    // Owned equipment of the shown id range, best quality first.
    static std::vector<Module53Item> CollectEquipment();
    static bool InRange(const std::string& id);

    void OnShow() override { Build(); }
    void OnHide() override { RemoveEffect(); }
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override;

    void Build();
    void Refresh();
    void Clear();
    void ResetSlots();
    void FillStrip();
    void ClearStrip();
    void FillSlots();
    void PlayEquipEffect(int32_t id);
    void OnEffectLoaded(framework::LoadParam& loaded);
    void SetModelsVisible(bool visible);
    void RemoveEffect();
    void StepGuide();
    void AfterBuild();
    void OpenWindowA(engine::GameObject*);
    void OpenWindowB(engine::GameObject*);
    void OpenWindowC(engine::GameObject*);

protected:
    void Awake() override;
    void OnDestroy() override;
};

void RegisterModule53PanelWindows();
void InstallModule53PanelServices();
// The record cells and member slot cells the pages find by object.
void InstallModule53CellViews();

}  // namespace features
