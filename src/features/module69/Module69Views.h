// Module69's views: the countdown label and ranking panel of map 30201, the
// entry and record lists that Module65's window shows as its pages 1 and 2
// (with their rows), the entry's action menu, the shortcut cells of the
// heads-up page, the two rows of a Module65 state and the picture puzzle.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Physics.h"
#include "features/instance/InfoPanel.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Records.h"
#include "features/windows/SubView.h"
#include "framework/resources/Json.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit
namespace ui {
class ButtonView;
class CellGroupView;
class GameSprite;
class SpriteButton;
}  // namespace ui

namespace features {

// ---------------------------------------------------------------- countdown label

class Module69CountdownLabel : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module69CountdownLabel> Current;
    static constexpr int32_t kTimerEntry = 1;
    static constexpr int64_t kRemovedEntity = 40001;

    engine::Handle<uikit::UIAtlasSprite> Background;
    engine::Handle<uikit::UILabel> Label;
    std::string Text;
    std::string Suffix;
    int32_t Seconds = 0;

    static Module69CountdownLabel* Instance();
    void Build();
    void SetText(const std::string& text);
    void SetMapText(const std::string& text);
    void StartCountdown(int32_t seconds, const std::string& suffix);
    void OnTick();
    void SetPosition(float x, float y, float z);
    void Close();

protected:
    void Start() override { Build(); }
};

// ---------------------------------------------------------------- ranking panel

class Module69RankCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> NameLabel, ValueLabel, RankLabel;
    std::optional<InfoEntry> Entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void OnClick(engine::GameObject* clicked);
};

class Module69RankPanel : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module69RankPanel> Current;

    std::array<engine::Handle<uikit::UILabel>, 3> HeaderLabels;
    engine::Handle<uikit::UIAtlasSprite> Background;
    std::unique_ptr<ui::ScrollGrid> Grid;
    std::array<std::string, 3> HeaderTexts;
    std::array<std::string, 3> ValueTexts;
    std::array<engine::Handle<uikit::UILabel>, 3> ValueLabels;
    std::vector<InfoEntry> Entries;

    Module69RankPanel();
    ~Module69RankPanel() override;
    static Module69RankPanel* Instance();
    void Build();
    void SetValues(const std::string& a, const std::string& b, const std::string& c);
    void SetHeaders(const std::string& a, const std::string& b, const std::string& c);
    void SetEntries(std::vector<InfoEntry> list);
    void SetPosition(float x, float y, float z);
    void Close();

protected:
    void Start() override { Build(); }
};

// ---------------------------------------------------------------- entry row and list

class Module69EntryRow : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> NameLabel, ScoreLabel, PairLabel, NumberLabel, IdleLabel;
    engine::Handle<ui::SpriteButton> ActionButton;
    std::optional<Module69Entry> Entry;
    engine::Handle<uikit::UIAtlasSprite> Separator;
    engine::Handle<uikit::UIAtlasSprite> StateIconB, StateIconA;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void HookC() override { Release(); }
    void SetData(const engine::Value& data);
    void ShowEntryInfo(engine::GameObject* sender);
    void OnActionButton(engine::GameObject* sender);
    void Release();

    static std::string FormatIdleTime(int64_t seconds);
    static std::string FormatScore(int32_t value);
};

// Pages 1 and 2 of Module65's window: one list that arrives a page at a
// time, page 1 replacing the rows and later pages appended.
class Module69PagedList : public engine::MonoBehaviour {
public:
    bool Built = false;
    std::unique_ptr<ui::ScrollGrid> Grid;
    int32_t CurrentPage = 1;
    int32_t PageCount = 0;
    engine::Handle<uikit::UILabel> TitleLabel;
    engine::Handle<uikit::UIAtlasSprite> HeaderBar, Background;

    ~Module69PagedList() override;
    virtual void Build() = 0;
    // Builds, then asks for page 1.
    void OnShown();
    // A page table: page and page count (boxed int32), the rows under Items.
    // Refused (false, nothing changed) without a grid, or when the page
    // values are not int32.
    bool SetData(const Module65Body* table);
    // The grid's load-more: the counter moves on; the next page while there
    // is one, else the notice.
    void RequestNextPage();
    void Release();

protected:
    virtual void SendPageRequest(int32_t page) = 0;
    virtual std::vector<engine::Value> RowsOf(const engine::Value& items) const = 0;
    virtual void AfterData() {}
    // Before the notice at the end of the last page.
    virtual void AtLastPage() {}
    // The notice at the end of the last page.
    virtual std::string LastPageText() const;
    void OnDestroy() override;
};

class Module69EntryListPanel : public Module69PagedList {
public:
    void Build() override;
    void OnGridTop(engine::GameObject* sender);
    std::string GetTitle() const;
    std::string GetName() const;

protected:
    void SendPageRequest(int32_t page) override;
    std::vector<engine::Value> RowsOf(const engine::Value& items) const override;
    void AfterData() override;
};

class Module69RecordRow : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> TextLabel, TimeLabel;
    engine::Handle<uikit::UIAtlasSprite> Separator;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
};

class Module69RecordListPanel : public Module69PagedList {
public:
    void Build() override;
    std::string GetTitle() const;
    std::string GetIconName() const;

protected:
    void SendPageRequest(int32_t page) override;
    std::vector<engine::Value> RowsOf(const engine::Value& items) const override;
    void AtLastPage() override;
    std::string LastPageText() const override;
};

// ---------------------------------------------------------------- action menu

class Module69ActionMenu : public SubView {
public:
    static constexpr int32_t kButtonCount = 6;
    static constexpr float kRayDistance = 100.0f;

    std::array<engine::Handle<ui::SpriteButton>, kButtonCount> ButtonSlots;
    engine::Handle<uikit::UIAtlasSprite> Background;
    int32_t ButtonWidth = 110;
    int32_t ButtonHeight = 40;
    std::optional<Module69Entry> Entry;
    std::array<std::string, 7> Texts;
    std::vector<engine::Handle<ui::SpriteButton>> Buttons;
    int32_t PanelDepth = 0;
    bool Built = false;
    engine::Handle<uikit::UIRenderPanel> RenderPanel;
    engine::RaycastHit LastHit;
    bool PointerHandled = false;
    int32_t Width = 0, Height = 0;

    Module69ActionMenu();
    void OnInit() override { Build(); }
    void SetData(const engine::Value& data) override { SetEntry(data); }
    void Build();
    void SetPanelDepth(int32_t depth);
    void SetEntry(const engine::Value& data);
    void Relayout();
    void Update() override;
    void OnButton(engine::GameObject* sender);
    void OnConfirmC();
    void OnConfirmB();
    // The button object names, by button.
    static std::string ButtonName(int32_t k);

protected:
    void Start() override { OnInit(); }
};

// ---------------------------------------------------------------- shortcut cell

class Module69ShortcutCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> CaptionLabel;
    engine::Handle<ui::ButtonView> IconButton;
    std::optional<framework::JsonValue> Data;
    bool HasCaption = false;
    engine::Handle<uikit::UIAtlasSprite> Mark;

    void OnBuild() override { Build(); }
    void Build() override;
    void StoreData(const framework::JsonValue& row) { Data = row; }
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetData(const framework::JsonValue& row);
    void SetCaption(const std::string& text);
    void SetMark(bool hidden);
    void OnClick(engine::GameObject* sender);
    void Release();
};

// ---------------------------------------------------------------- state rows

class Module69StateToggleRow : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> NumberLabel, NameLabel, LevelLabel, PointsLabel, RowValueLabel, GroupLabel;
    engine::Handle<ui::SpriteButton> ToggleButton;
    engine::Handle<uikit::UIAtlasSprite> Separator;
    bool Toggled = false;
    // The record shown (shared with the host list: changed in place).
    Module65State* State = nullptr;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void HookC() override { Separator = {}; }
    // A Module65State* (the host's record) or a Module65State.
    void SetData(const engine::Value& data);
    void OnToggle(engine::GameObject* sender);
    void ApplyToggle();
    void MarkOn();
    void MarkOff();
    bool IsButtonEnabled() const;
    // Sets the row's state and the same record of Module65Data::StateList.
    void SetRowValue(int32_t value);

private:
    std::optional<Module65State> ownCopy_;
};

class Module69StateRow : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> NumberLabel, NameLabel, LevelLabel, PointsLabel, RowValueLabel, GroupLabel;
    engine::Handle<uikit::UIAtlasSprite> Background;
    std::optional<Module65State> State;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void HookC() override { Background = {}; }
    void SetData(const engine::Value& data);
};

// The six texts both state rows show.
std::array<std::string, 6> Module69StateTexts(const Module65State& state);

// ---------------------------------------------------------------- puzzle

class Module69PuzzleWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module69PuzzleWindow> Instance;
    static constexpr int32_t kTargetMap = 10300;

    engine::Handle<ui::SpriteButton> GoButton;
    engine::Handle<uikit::UILabel> ResultLabel;
    engine::Handle<ui::CellGroupView> FirstPiece, SecondPiece;
    std::vector<engine::Handle<ui::CellGroupView>> Pieces;
    int32_t PieceWidthSix = 185, PieceHeightSix = 204;
    int32_t PieceWidthFour = 278, PieceHeightFour = 204;
    bool SixPieces = false;
    int32_t GapX = 1, GapY = 1;
    bool Locked = false;
    bool InProgress = false;
    engine::Handle<uikit::UIAtlasSprite> Background, BoardPicture;
    int32_t TargetX = 0, TargetY = 0;
    std::optional<Module65Body> PendingTable;

    // Opens (making the window on first use) and sets the puzzle up.
    static void Open(const Module65Body& table);
    void Build();
    // False (nothing built) for a table whose values are not int32 or whose
    // piece count is neither 4 nor 6.
    bool Setup(const Module65Body& table);
    void ShowFinished();
    void OnGoButton(engine::GameObject* sender);
    engine::Vector2 GetPiecePosition(int32_t i) const;
    static void SwapItems(std::vector<engine::Vector2>& list, int32_t a, int32_t b);
    void OnPieceClick(engine::GameObject* sender);
    void ClearSelection();
    void TrySwap();
    bool IsAdjacent() const;
    void CheckSolved();
    int32_t PieceWidth() const { return SixPieces ? PieceWidthSix : PieceWidthFour; }
    int32_t PieceHeight() const { return SixPieces ? PieceHeightSix : PieceHeightFour; }
    void Close() override;

    // The random draw of the shuffle, in [0, upper) (tests replace it).
    static inline std::function<int32_t(int32_t)> Draw;

protected:
    void OnBuilt() override;
};

}  // namespace features
