// Module68's windows: the main window (match log and join button on the
// left, a ranking page with the own row on the right, the activity's time
// left and, while the scene overlay counts, a countdown label), its list
// cells and ranking row, and the small countdown window of a match about
// to start. Both windows are single components made on first use
// (Instance) and shown with the window's Show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/module68/Module68Data.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module68Mediator;

// One ranking row: a background and four columns (place, name, two
// scores), drawn in the own colour when the entry is the own character's
// (or, for a group entry, the own Module65 record's).
class Module68RankRow : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> Column1, Column2, Column3, Column4;
    engine::Handle<uikit::UIAtlasSprite> Background;

    // Builds the row once; SetEntry builds it first when it has not run.
    void Build();
    // A Module68RankEntry or Module68GroupRankEntry; anything else changes
    // nothing.
    void SetEntry(const engine::Value& entry);

protected:
    void Awake() override { Build(); }

private:
    bool built_ = false;
};

class Module68RankCell : public ui::ListCell {
public:
    static constexpr const char* kRefreshMethod = "Refresh";
    engine::Handle<Module68RankRow> Row;
    engine::Value Data;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    // The entry is drawn 0.1 s later.
    void SetData(const engine::Value& data);
    void Refresh();
};

class Module68LogCell : public ui::ListCell {
public:
    engine::Handle<uikit::UILabel> Text;
    engine::Value Data;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    // A log record (Module68Body): the line at once; anything else keeps
    // the text.
    void SetData(const engine::Value& data);
    // "first vs second: outcome" of a record.
    static std::string LineOf(const Module68Body& record);
};

class Module68Window : public ui::WindowBase {
public:
    static constexpr const char* kTimeTickMethod = "OnTimeTick";

    // ---- layout
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr float kBackgroundX = 500, kBackgroundY = -280;
    static constexpr int32_t kBackgroundW = 930, kBackgroundH = 482;
    static constexpr float kLeftFrameX = 268, kFrameY = -88, kRightFrameX = 727;
    static constexpr int32_t kLeftFrameW = 447, kLeftFrameH = 335, kRightFrameW = 457, kRightFrameH = 425;
    static constexpr float kTitleY = 24;
    static constexpr int32_t kLeftTitleW = 370, kRightTitleW = 400, kTitleH = 36;
    static constexpr int32_t kLogTitleText = 100815, kRankTitleText = 100690, kColumnsText = 100813;
    static constexpr int32_t kCountdownText = 100814, kLastPageText = 100715;
    static constexpr float kJoinX = 120, kJoinY = -365;
    static constexpr float kTimeX = 45, kTimeY = -400;
    static constexpr float kHelpAX = 117, kHelpBX = 206, kHelpY = -496;
    static constexpr float kCountdownX = 200, kCountdownY = -200;
    static constexpr float kOwnRowX = 519, kOwnRowY = -480;
    static constexpr float kEffectX = 532, kEffectY = -388, kEffectZ = -10;
    static constexpr int32_t kEffectRenderQueue = 3400;
    // The log can be dragged from this many records on.
    static constexpr size_t kDragFromRecords = 7;

    static engine::Handle<Module68Window> Current;
    static inline int32_t Countdown = 0;
    static Module68Window* Instance();

    std::shared_ptr<Module68Mediator> Mediator;
    std::unique_ptr<ui::ScrollGrid> RankGrid;
    std::unique_ptr<ui::ScrollGrid> LogGrid;
    engine::Handle<ui::SpriteButton> JoinButton;
    engine::Handle<uikit::UILabel> TimeLabel;
    engine::Handle<Module68RankRow> OwnRow;
    engine::Handle<uikit::UILabel> CountdownLabel;
    int32_t Page = 1;
    int32_t PageCount = 1;
    engine::Handle<engine::GameObject> Effect;
    int32_t SecondsLeft = 0;
    engine::Handle<uikit::UILabel> HelpA, HelpB;

    Module68Window();
    ~Module68Window() override;

    void BuildContent();
    void Close() override;
    void DisableJoin();
    static void ShowStateNotice();
    void ShowRankPage(const Module68Body* body);
    void ShowLog();
    void ShowActivityState(const Module68Body* body);
    void RequestCurrentPage();
    void OnNextPage();
    void OnPreviousPage();
    void OnJoinClicked(engine::GameObject*);
    void OnHelpA(engine::GameObject*);
    void OnHelpB(engine::GameObject*);
    void SetTimeLeft(int32_t seconds);
    void OnTimeTick();
    void StopTicks() { CancelInvoke(); }
    void OnCountdownTick();
    void OnEffectLoaded(framework::LoadParam& loaded);

protected:
    void OnBuilt() override;
    void OnDestroy() override;
};

class Module68CountdownWindow : public ui::WindowBase {
public:
    static constexpr const char* kTickMethod = "OnTick";
    static constexpr int32_t kWidth = 300, kHeight = 100;
    static constexpr float kLabelX = 25;
    static constexpr int32_t kLabelWidth = 250;

    static engine::Handle<Module68CountdownWindow> Current;
    static Module68CountdownWindow* Instance();

    engine::Handle<uikit::UILabel> Label;
    std::string PendingText;
    int32_t Seconds = 0;

    void BuildContent();
    // From 1 on: the count shown and, unless it runs, the one-second tick
    // started; below 1 nothing changes.
    void SetSeconds(int32_t seconds);
    void SetText(const std::string& text);
    void OnTick();
    void StopTicks() { CancelInvoke(); }

protected:
    void OnBuilt() override;
    void OnDestroy() override;
};

void RegisterModule68Windows();

}  // namespace features
