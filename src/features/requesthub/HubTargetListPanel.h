// The hub's target list: a short scrollable list of the activity's targets
// with how often each is done of how many required; a tap on a row walks
// the own character to the first scene character of that target. When the
// server reports the list finished, the list goes and a finished text
// stays. A finished target opens the short-lived reward popup, which
// closes on its button, after its countdown or when the player leaves the
// activity's map.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace net {
class Msg0628;
class Msg0629;
class Msg1107;
}  // namespace net
namespace uikit {
class UIGridLayout;
class UILabel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

class HubTargetListPanel;

// One row of the list.
struct HubTargetRow {
    bool completeShown = false;
    engine::Handle<uikit::UILabel> progressLabel;
    engine::Handle<uikit::UILabel> completionLabel;
};

// The click context of one row: the record it was built from and its panel.
class HubTargetRowClick {
public:
    std::shared_ptr<const net::Msg1107> record;
    engine::Handle<HubTargetListPanel> panel;

    void Invoke(engine::GameObject* sender);
};

class HubTargetListPanel : public engine::MonoBehaviour {
public:
    // The row texts and rules the panel and the popup share.
    static std::string ProgressText(int32_t current, int32_t required);
    static std::string NameOf(int32_t targetId);
    static bool IsFixedKind(int32_t targetId);

    // The most recently made panel (a destroyed one counts as absent).
    static HubTargetListPanel* Instance();

    std::unordered_map<int32_t, HubTargetRow> rows;
    engine::Handle<uikit::UIGridLayout> grid;
    engine::Handle<uikit::UILabel> finishedLabel;
    bool completed = false;

    HubTargetListPanel();
    ~HubTargetListPanel() override;

    void Build();
    void Refresh(const net::Msg0628& m);
    // Opens the reward popup of the finished target (the record of the last
    // list whose record id is the message's) under the panel's parent.
    void ShowReward(const net::Msg0629& m);
    // Walks the own character to the first scene character of the target.
    static void GoToTarget(int32_t targetId);

protected:
    void Start() override { Build(); }

private:
    void AddRow(const std::shared_ptr<const net::Msg1107>& record);
    std::vector<std::shared_ptr<HubTargetRowClick>> clicks_;
};

// The reward popup of a finished target.
class HubTargetRewardPopup : public engine::MonoBehaviour {
public:
    static constexpr float kSeconds = 11.0f;
    static constexpr int32_t kColumns = 4;
    // The position of the reward cell at the index (4 a row).
    static engine::Vector3 CellPosition(int32_t index);
    // The x of the count label and of the closing label for text lengths in characters.
    static int32_t CountLabelX(int32_t nameLength);
    static int32_t ClosingLabelX(int32_t nameLength, int32_t countLength);

    engine::Handle<ui::SpriteButton> countdownButton;
    std::string nameText;
    std::string countText;
    std::string titleText;
    float remaining = kSeconds;
    // The whole seconds the button shows (its text changes only with them).
    int32_t shownSeconds = -1;
    bool built = false;

    void Setup(const std::string& title, const std::string& name, int32_t firstCount, int32_t secondCount,
               const net::Msg0629* reward);
    void Build();
    void Close();
    void OnButton(engine::GameObject*) { Close(); }

protected:
    void Start() override { Build(); }
    void Update() override;
};

}  // namespace features
