// The score board beside the map of the timed events: a title row of three
// column titles, a list of rows (InfoRowCell: first number, name, score,
// each in its entry's colour), the own row's three labels below the list,
// one coloured line above it, a minutes-and-seconds countdown, a background
// and a fold toggle that slides the board aside. Modules derive their board
// from it (Module08InfoPanel) and fill it by reply: SetLayout, SetSubLayout
// (the rows), SetTexts (the titles), SetSecondTexts (the own row),
// SetColoredText, StartCountdown. What a reply sets before the board's first
// frame shows once it builds itself (Build, then CreateGrid when Build made
// no list). One board is shared by the producers (Instance); the main screen
// shows or hides it through InfoPanelSwitch.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/instance/InstanceNames.h"
#include "features/requesthub/HubNotes.h"
#include "framework/mvc/Notifications.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class FoldToggle;
class SpriteNumber;
}  // namespace ui

namespace features {

struct InfoEntry {
    int64_t id = 0;
    int64_t firstNumber = 0;
    std::string name;
    std::string scoreText;
    int32_t groupValue = 0;
    int32_t thirdNumber = 0;
    // The scene entity the row stands for (0: none; the producers that list
    // players in the scene fill it).
    int64_t entityId = 0;
    std::array<engine::Color, 4> colours{engine::Color::white, engine::Color::white, engine::Color::white,
                                         engine::Color::white};
    bool operator==(const InfoEntry&) const = default;
};

// What a row click asks of the scene: the entity of that id becomes the
// own character's target when it is in the scene and can be targeted
// (false otherwise). Fallback: the click only stops the automatic play.
class IInfoRowTargets {
public:
    static constexpr const char* kServiceName = "features::IInfoRowTargets";
    virtual ~IInfoRowTargets() = default;
    virtual bool TargetEntity(int64_t entityId) = 0;
};

// What a row click on the hunt map asks of the module that finds players
// (Module66): the walk to the row's name is armed before the request that
// locates that player goes out. Fallback: nobody is located.
class IInfoRowLocator {
public:
    static constexpr const char* kServiceName = "features::IInfoRowLocator";
    virtual ~IInfoRowLocator() = default;
    virtual void Locate(const std::string& name) = 0;
};

// One row: the first number, the name (centred) and the score text, each in
// the entry's first three colours. A click stops the automatic play and
// the action bar; on the maps that target players the row's entity becomes
// the own character's target, on the hunt map the row's player is located
// (Module66) and walked to.
class InfoRowCell : public ui::ListCell {
public:
    static constexpr int32_t kTargetMapA = 40003, kTargetMapB = 30201, kLocateMap = 30401;

    engine::Handle<uikit::UILabel> firstLabel, nameLabel, scoreLabel;
    std::optional<InfoEntry> entry;

    void OnBuild() override { Build(); }
    // Creates only the labels that are missing, so a rebuild keeps them.
    void Build() override;
    void HookB(const engine::Value& item) override { SetEntry(item); }
    // Shows an InfoEntry; anything else changes nothing.
    virtual void SetEntry(const engine::Value& item);
    // Acts on the row, then lets the board set its dragging.
    void OnClick(engine::GameObject*);
    void Act();
};

struct InfoPanelNote {};

class InfoPanel : public engine::MonoBehaviour {
public:
    // A value the scene-instance views share with the board's owner.
    static inline int32_t SharedValue = 0;
    // The number the badge shows on maps 40001 and 40003 (replies write it;
    // a close resets it).
    static inline int32_t MapNumberValue = 0;

    // The offset of a new panel from the screen's top-left anchor.
    static constexpr float kHomeOffsetX = -30, kHomeOffsetY = -115;

    InfoPanel();
    ~InfoPanel() override;

    // The one shared panel, made (under the UI root, at the top-left anchor
    // plus the home offset) when there is none; none without a UI root.
    static InfoPanel* Instance();
    // The shared panel when there is one.
    static InfoPanel* Existing();

    int32_t homeX = 0, homeY = 0, homeZ = 0;

    engine::Handle<engine::GameObject> content, toggleRoot;
    std::unique_ptr<ui::ScrollGrid> list;
    engine::Handle<uikit::UIAtlasSprite> background, mapBadge;
    std::unique_ptr<ui::FoldToggle> toggle;
    engine::Handle<ui::SpriteNumber> mapNumber;
    std::array<engine::Handle<uikit::UILabel>, 3> titles, ownLabels;
    engine::Handle<uikit::UILabel> colouredLabel, countdownLabel;
    std::string layoutKey;
    bool flag = false;
    bool gridVisible = true;
    std::vector<InfoEntry> rows;
    std::array<std::string, 3> titleTexts, ownTexts;
    std::string colouredText;
    engine::Color colouredColour = engine::Color::white;
    bool countdownRunning = false;
    int32_t countdownSeconds = 0;

    // The content, background, titles, own-row labels, coloured line,
    // countdown and the fold toggle.
    virtual void Build();
    // A new list of InfoRowCells (replacing one there is).
    virtual void CreateGrid();
    // True activates the panel's object; false closes the shared panel.
    virtual void Show(bool show);
    // Takes the list down, clears the shared value and destroys the board.
    virtual void Close();
    void SetPosition(float x, float y, float z);

    // Keeps the key and, once the list is there, arms its page pulls; on
    // maps 40001 and 40003 it also shows the badge with MapNumberValue.
    void SetLayout(const std::string& key);
    // Keeps the rows and shows them by the layout (making the list when
    // there is none).
    void SetSubLayout(std::vector<InfoEntry> list);
    void SetTexts(const std::string& a, const std::string& b, const std::string& c);
    void SetSecondTexts(const std::string& a, const std::string& b, const std::string& c);
    void SetColoredText(const std::string& text, const engine::Color& colour);
    void SetGridVisible(bool visible);
    void SetFlag(bool value) { flag = value; }
    bool IsBuilt() const { return built_; }
    // Starts (or, while running, only resets) the minutes-and-seconds
    // countdown; at its end the label shows the end text.
    void StartCountdown(int32_t seconds);
    void OnCountdownTick();
    // The fold toggle's callback: folded slides the board out to the left.
    void OnToggle(bool folded);
    void Slide(bool moveIn);
    // A row click: dragging is on only when there are more rows than fit.
    void OnEntryClicked(engine::GameObject* cell);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ReloadRows();
    void ApplyLayout();
    void StopCountdown();

private:
    bool built_ = false;
};

// Module08's own board, shown or closed as the shared panel is (installed
// by Module08).
class IModule08PanelSwitch {
public:
    static constexpr const char* kServiceName = "features::IModule08PanelSwitch";
    virtual ~IModule08PanelSwitch() = default;
    virtual void SetModule08PanelShown(bool show) = 0;
};

// Shows or hides the shared panel, and Module08's board, for the main screen.
class InfoPanelSwitch {
public:
    // True shows the panel (making it when there is none); false closes the
    // panel there is and does nothing without one.
    static void SetInfoPanelShown(bool show);
    // The same for Module08's board.
    static void SetModule08PanelShown(bool show);
};

}  // namespace features
