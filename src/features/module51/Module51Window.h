// Module51's windows: the full-screen window with the option panel (three
// option cells) and the catch-game panel over a bottom bar of counters, the
// result window, the list window with its rows, and the score bar of a
// two-side contest.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "features/module51/Module51Data.h"
#include "features/windows/SubView.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ButtonView;
class CellGroupView;
class FillBar;
class GameSprite;
class GroupedToggle;
class IconCell;
class ScrollGrid;
class SpriteNumber;
}  // namespace ui

namespace features {

class Module51GamePanel;
class Module51Mediator;
class Module51ListMediator;

// The cell holds its own picture, toggle and highlight, while the number of the chosen option is
// kept in the panel's selected. A change of choice therefore touches two objects, and code that
// alters one has to keep the other in step.
class Module51OptionCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> nameLabel, detailLabel;
    engine::Handle<ui::GroupedToggle> toggle;
    engine::Handle<ui::ButtonView> pictureButton;
    std::string picturePath, highlightPath;
    // The default 0 cannot tell a cell that was never given an option from one that was given the
    // value 0.
    int32_t option = 0;
    bool built = false;
    engine::Handle<ui::GameSprite> highlight;

    // The base's build hook and a direct call end in the same Build, so Build can be entered more
    // than once for one cell.
    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
    void SetOption(int32_t value);
    void Select();
    // The clicked object is ignored, so a click and a direct call to Select have the same effect.
    void OnSelectClick(engine::GameObject*) { Select(); }
    void OnToggleClick(ui::GroupedToggle*, bool on);
    void SetSelected(bool selected);
    bool GetState() const;
    void SetPosition(float x, float y, float z);
    void Release();
};

class Module51OptionPanel : public SubView {
public:
    // Valid indices are 0 to 2, and operator[] does not check them, so an option number has to be
    // tested before it is used here.
    std::array<engine::Handle<Module51OptionCell>, 3> cells;
    // Starts at -1, which matches no index of cells. Test for it before indexing: converted to the
    // array's unsigned index, -1 becomes a huge number far past the third cell.
    int32_t selected = -1;
    engine::Handle<ui::GameSprite> background;
    engine::Handle<ui::IconCell> confirmButton;

    void OnInit() override;
    void Select(int32_t option);
    void OnConfirm(engine::GameObject*);
    void OnClose() override;
};

class Module51Window : public ui::WindowBase {
public:
    static Module51Window* Instance();

    // Ordinary members rather than constants, so a change affects this one window. SetPosition's
    // centring is described in terms of the same 960 width.
    int32_t designWidth = 960, designHeight = 640;
    engine::Handle<uikit::UILabel> totalCaption, roundLabel;
    engine::Handle<Module51OptionPanel> optionPanel;
    engine::Handle<Module51GamePanel> gamePanel;
    engine::Handle<engine::GameObject> iconBar;
    engine::Handle<ui::CellGroupView> pictureBackground;
    engine::Handle<engine::GameObject> optionHolder, gameHolder;
    engine::Handle<uikit::UIAtlasSprite> backdrop;
    engine::Handle<ui::IconCell> closeButtonCell;
    std::array<engine::Handle<ui::SpriteNumber>, 4> counters;
    // Shared ownership: the mediator lives at least as long as this window holds it, and possibly
    // longer if something else holds it too. A shared_ptr may name a type that is only declared
    // here, because its deleter is fixed when the pointer is created.
    std::shared_ptr<Module51Mediator> mediator;

    void StartRound(const Module51Items& items);
    void OnStunItemCaught();
    void Refresh();
    void ShowGame(bool show);
    void SelectOption(int32_t option);
    void ShowSplash(float x, float y);
    void ShowBurstThenGlow(float x, float y);
    void ShowBurst(float x, float y);
    // The base's placement, then the 960-wide design centred on the screen.
    void SetPosition(float x, float y, float z) override;
    void OnCloseClick(engine::GameObject*);
    void OnLeaveConfirmed();
    void Close() override;

    // The round label's text: caption, round, separator, round count.
    static std::string RoundText();

protected:
    void OnBuilt() override;

private:
    void Build();
};

class Module51ResultWindow : public ui::WindowBase {
public:
    static Module51ResultWindow* Instance();

    std::array<engine::Handle<uikit::UILabel>, 3> countLabels, bonusLabels;
    std::string bonusFormat;
    engine::Handle<ui::GameSprite> picture;
    engine::Handle<ui::IconCell> resultClose;

    Module51ResultWindow();
    void Show() override;
    void Refresh();
    void OnCloseClick(engine::GameObject*);
    // Closes without a click by passing null, so OnCloseClick must not read the object it is
    // given.
    void Dismiss() { OnCloseClick(nullptr); }
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module51ListCell : public ui::ListCell {
public:
    // The row picture: Module52's form-page frame, from its bundle.
    engine::Handle<ui::GameSprite> rowButton;
    // As many labels as Module51ListWindow has headers. The two sizes are written separately, so a
    // new column needs both changed.
    std::array<engine::Handle<uikit::UILabel>, 4> labels;
    // Null until an entry is assigned. The cell shares ownership, so its entry stays alive even if
    // the list it came from is replaced while the row is still shown.
    std::shared_ptr<Module51ListEntry> entry;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
    void Refresh();
};

class Module51ListWindow : public ui::WindowBase {
public:
    static Module51ListWindow* Instance();

    engine::Handle<uikit::UILabel> title;
    std::array<engine::Handle<uikit::UILabel>, 4> headers;
    engine::Handle<uikit::UIAtlasSprite> listBackground;
    // Owned by this window alone and null until created, so it has to be tested before use on a
    // window that is not built yet.
    std::unique_ptr<ui::ScrollGrid> grid;
    std::shared_ptr<Module51ListMediator> mediator;
    size_t shownRows = 0;

    // Declared here and defined elsewhere because ui::ScrollGrid is only forward-declared in this
    // header. Destroying the unique_ptr needs the complete type, so an inline or defaulted
    // destructor here would not compile for users that lack the grid's header.
    ~Module51ListWindow() override;
    void SetList(const Module51List& list);
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module51ScoreBar : public engine::MonoBehaviour {
public:
    static Module51ScoreBar* Instance();
    static Module51ScoreBar* Existing();
    // One table for the whole program, not one per bar, so its entries outlive any single bar.
    // Look keys up with find: operator[] would add an empty entry for an unknown key.
    static inline std::map<std::string, std::string> badgeTable;

    engine::Handle<uikit::UILabel> leftLabel, rightLabel;
    engine::Handle<ui::GameSprite> frame, side1Icon, side2Icon, badge;
    engine::Handle<ui::FillBar> leftFill, rightFill;
    std::string badgeName;
    float leftAmount = 0, rightAmount = 0;

    void Build();
    void SendReady();
    void SetScores(int32_t scoreA, int32_t scoreB);
    engine::Handle<ui::GameSprite> SetSidePicture(int32_t side);
    void ShowBadge(const std::string& key);
    void HideBadge();
    static void DestroyBar();

protected:
    // Build is public as well, so a caller that runs it before Start has it run a second time on
    // the same bar.
    void Start() override { Build(); }
};

}  // namespace features
