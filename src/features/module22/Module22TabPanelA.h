// Tab A of Module22's main window: the group record with its three player
// slots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module22/Module22SlotView.h"

namespace net {
class Msg0327;
class Msg0794;
}  // namespace net
namespace ui {
class GameSprite;
class SpriteButton;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module22TabPanelA : public engine::MonoBehaviour {
public:
    engine::Handle<engine::GameObject> emptyPanel, recordPanel;
    engine::Handle<uikit::UILabel> nameLabel, numberLabel, countdownLabel, periodLabel;
    engine::Handle<ui::GameSprite> portrait;
    std::vector<engine::Handle<Module22SlotView>> slots;
    engine::Handle<ui::SpriteButton> mainButton, secondButton, thirdButton;
    int32_t remaining = 0;
    std::shared_ptr<net::Msg0794> pending;

    void Build();
    // A record that comes before the build is shown by the build.
    void Show(std::shared_ptr<net::Msg0794> record);
    void ShowRecord(std::shared_ptr<net::Msg0327> record);
    void SetModelsVisible(bool visible);
    void Tick();
    void OpenWindowA(engine::GameObject*);
    void OpenWindowB(engine::GameObject*);
    void OnMainButton(engine::GameObject*);
    void OnSecondButton(engine::GameObject*);
    void OnThirdButton(engine::GameObject*);
    void ShowHelp(engine::GameObject*);
    // The month number followed by the local date of the Unix seconds in the
    // date format.
    static std::string FormatDate(int32_t seconds);
    // The main button's look (a skin of the button table).
    const std::string& MainButtonSprite() const;

protected:
    void Start() override { Build(); }

private:
    void SetMainButton(bool enabled, const char* look);
};

}  // namespace features
