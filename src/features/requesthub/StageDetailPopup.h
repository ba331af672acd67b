// The stage detail popup of the stage map: a tapped node's title, a detail
// line (name, level requirement, time limit), a fixed third line, two reward
// item cells, the enter button (stage map 20300 at the node's page and
// number) and a close button. One live popup at a time; closing destroys it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/windows/SubView.h"
#include "framework/resources/Json.h"

namespace engine {
class GameObject;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class StageDetailPopup : public SubView {
public:
    static constexpr int32_t kStageMapId = 20300;

    std::string titleText, detailText, thirdText;
    engine::Handle<uikit::UILabel> titleLabel, detailLabel, thirdLabel;
    engine::Handle<uikit::UIAtlasSprite> background, titleBar, innerFrame, detailFrame;
    engine::Handle<ui::SpriteButton> enterButton, closeButton;
    framework::JsonObject nodeRow;
    std::vector<engine::Handle<ui::ItemIconCell>> rewardCells;

    // The live popup, made under the second UI root when there is none.
    static StageDetailPopup* Instance();
    static bool Alive() { return bool(instance_); }

    void Build();
    void Show(const framework::JsonObject& row);
    void RefreshLabels();
    void OnEnterClicked(engine::GameObject*);
    void OnCloseClicked(engine::GameObject*);
    void OnClose() override;

    // The time part of the detail line: the closed text for status 0, the
    // no-limit text for a limit of 0, else minutes and two-digit seconds.
    static std::string TimeText(int32_t status, int32_t seconds);

protected:
    void OnInit() override { Build(); }

private:
    void GuideHook();
    static inline engine::Handle<StageDetailPopup> instance_;
};

}  // namespace features
