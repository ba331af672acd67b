// A player slot of the group record on tab A of Module22's main window.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "scene/entity/PlayerModelPreview.h"

namespace net {
class Msg0327;
class Msg1059;
}  // namespace net
namespace ui {
class GameSprite;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module22SlotView : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, levelLabel, countLabel;
    engine::Handle<ui::GameSprite> marker, countBadge, addSprite;
    engine::Handle<engine::GameObject> modelRoot;
    int32_t count = 0;
    bool shown = true;
    std::shared_ptr<net::Msg1059> entry;
    bool isFirst = false;
    // The player record last shown and its model.
    std::shared_ptr<net::Msg0327> record;
    std::unique_ptr<scene::PlayerModelPreview> preview;

    ~Module22SlotView() override;
    void Build();
    void SetShown(bool b);
    void SetEntry(std::shared_ptr<net::Msg1059> e);
    void ShowPlayer(std::shared_ptr<net::Msg0327> p);
    void SetModelVisible(bool visible);
    void OnModelClick(engine::GameObject*);
    void OnAddClick(engine::GameObject*);
    // While the action popup may be open: the panel's models are hidden
    // while Module79's window exists.
    void WatchPopup();
    // The display record of a player's record (the model preview's data).
    static std::shared_ptr<framework::PlayerData> PlayerDataOf(const net::Msg0327& p);
    // Where the model stands: a little higher for the first two classes.
    static engine::Vector3 ModelPosition(int32_t characterClass);

protected:
    void Start() override { Build(); }

private:
    void DropModel();
};

}  // namespace features
