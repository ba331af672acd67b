// The board of Module69's group matches: nine players in three groups of
// three (a name and a group icon each, greyed out once out), a marked
// player, the stage number with arrows to step it, an enter button and a
// minutes-and-seconds timer. A single window made on first use; Module69's
// replies fill it (Show) and start its timer, its buttons send Module69's
// notifications. Module69's result reaches it as a Module68BoardState.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/module65/Module65Names.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ButtonView;
class GameSprite;
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

// What the board shows of a group match: the stage, the mode (2 lights the
// enter button), the marked player, the members (three per group) and the
// ids of the groups' members still in (0 where a group has none listed).
struct Module68BoardState {
    struct Member {
        std::string Name;
        int64_t Id = 0;
    };
    int32_t Stage = 0;
    int32_t Mode = 0;
    std::string MarkedName;
    int64_t MarkedId = 0;
    std::vector<Member> Members;
    std::vector<int64_t> Ids;
};

// Module69's notifications the board sends (the stage to show, the enter).
struct Module68BoardNote {};

class Module68Panel : public ui::WindowBase {
public:
    // ---- layout
    static constexpr int32_t kWidth = 974, kHeight = 535;
    static constexpr int32_t kMembers = 9, kLabels = 10;
    static constexpr float kFrameX = 10, kFrameY = -10, kFrameZ = -2, kContentX = 10, kContentY = -60;
    static constexpr float kBackdropX = 488, kBackdropY = -321;
    static constexpr int32_t kBackdropW = 946, kBackdropH = 482;
    static constexpr float kArrowMadeX = 402, kArrowMadeY = -257;
    static constexpr float kPreviousX = 82.8f, kNextX = 243.8f, kArrowY = -72;
    static constexpr int32_t kArrowW = 12, kArrowH = 23, kArrowHitW = 50, kArrowHitH = 70;
    static constexpr float kStageX = 161, kStageY = -72;
    static constexpr int32_t kStageW = 200, kStageH = 42;
    static constexpr float kTimerX = 489, kTimerY = -457;
    static constexpr float kStageLabelX = 138, kStageLabelY = -70;
    static constexpr float kHelpX = 861, kHelpY = -61;
    static constexpr int32_t kHelpText = 4, kTimerText = 110261;
    static constexpr float kEnterX = 869, kEnterY = -538, kEnterZ = -10;
    static constexpr float kIconRise = 65;
    static constexpr float kIconMadeX = 403, kIconMadeY = -278;
    static constexpr float kMarkedIconX = 503, kMarkedIconY = -263;
    static constexpr int32_t kIconW = 48, kIconH = 60;
    static inline const std::array<engine::Vector3, 10> kPositions{
        engine::Vector3(487, -135, 0), engine::Vector3(404, -193, 0), engine::Vector3(570, -193, 0),
        engine::Vector3(205, -372, 0), engine::Vector3(119, -432, 0), engine::Vector3(284, -432, 0),
        engine::Vector3(788, -372, 0), engine::Vector3(702, -432, 0), engine::Vector3(870, -432, 0),
        engine::Vector3(490, -335, 0)};

    static engine::Handle<Module68Panel> Current;
    static Module68Panel* Instance();
    // The group (0-2) of a member's place.
    static int32_t GroupOf(int32_t index) { return index <= 2 ? 0 : index <= 5 ? 1 : 2; }
    static const char* GroupIcon(int32_t group);
    // The path of one of the board's images in its own bundle.
    static std::string ImagePath(const char* image);

    engine::Handle<uikit::UILabel> StageLabel;
    engine::Handle<ui::TextureView> Backdrop;
    engine::Handle<ui::ButtonView> PreviousButton, NextButton, StageButton;
    int32_t Stage = 0;
    std::vector<engine::Handle<uikit::UILabel>> NameLabels;
    std::vector<engine::Handle<ui::GameSprite>> Icons;
    engine::Handle<ui::GameSprite> MarkedIcon;
    engine::Handle<ui::SpriteButton> EnterButton;
    engine::Handle<uikit::UILabel> TimerLabel;
    int32_t TimerSeconds = 0;

    void Layout() override;
    using WindowBase::Show;
    void BuildContent();
    void Show(const Module68BoardState& state);
    void StartTimer(int32_t seconds);
    void OnTimerTick();
    void SubmitStage();
    void OnPrevious(engine::GameObject*);
    void OnNext(engine::GameObject*);
    void OnEnterClicked(engine::GameObject*);
    void OnHelp(engine::GameObject*);
    void MarkOut(int32_t index);
    void Close() override;

protected:
    void OnBuilt() override;
    void OnDestroy() override;

private:
    void SetIcon(size_t index, const char* sprite);
};

void RegisterModule68Panel();

}  // namespace features
