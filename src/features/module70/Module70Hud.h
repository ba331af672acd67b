// Module70's head-up view on the match map (the match's leaders, a
// two-digit countdown, marker models, names over picked actors and link
// effects between entities) and its event panel (a running event's title,
// count, countdown and ranked rows). What they need of the scene goes
// through IModule70Scene (features/module70/Module70Data.h).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace net {
class Msg0930;
class Msg0934;
class Msg0939;
}  // namespace net
namespace uikit {
class UILabel;
}
namespace ui {
class GameSprite;
}

namespace features {

class Module70Hud : public engine::MonoBehaviour {
public:
    static engine::Handle<Module70Hud> Instance;
    static constexpr int32_t kMatchMap = 70301;
    static constexpr float kLinkLength = 95;
    static constexpr float kLinkSeconds = 5;

    engine::Handle<uikit::UILabel> leaderLabel1, leaderLabel2, leaderLabel3;
    engine::Handle<ui::GameSprite> tensDigit, onesDigit;
    std::shared_ptr<net::Msg0934> state;
    int32_t countdown = -1;
    std::map<int64_t, int64_t> entityOfEntrant;
    engine::Handle<engine::GameObject> linkLayer;
    std::map<int64_t, int16_t> taggedEntities;
    // The detail popup was opened in the current stretch of status 0.
    bool detailShown = false;

    void Start() override;
    void OnDestroy() override;
    void SetState(std::shared_ptr<net::Msg0934> record);
    void MapEntity(int64_t entrantId, int64_t entityId) { entityOfEntrant[entrantId] = entityId; }
    void ShowLink(const net::Msg0930& record);
    void Tick();
    void ShowLeader(uikit::UILabel& label, size_t index);
    std::string LeaderModel(int64_t id) const;
    void RemoveLink(int64_t id);
};

class Module70EventPanel : public engine::MonoBehaviour {
public:
    static engine::Handle<Module70EventPanel> Instance;

    engine::Handle<uikit::UILabel> titleLabel, countLabel, countdownLabel;
    std::shared_ptr<net::Msg0939> record;
    std::string titlePrefix;
    std::vector<engine::Handle<uikit::UILabel>> rowLabels;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetData(std::shared_ptr<net::Msg0939> r);
    void BuildRow(size_t index);
    void Tick();
    void OnOpenTableClick(engine::GameObject*);
};

}  // namespace features
