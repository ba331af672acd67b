// The two-sided strip of Module22's maps 70102 and 70202.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace net {
class Msg0866;
class Msg1134;
}  // namespace net
namespace ui {
class GameSprite;
}  // namespace ui
namespace uikit {
class UILabel;
}  // namespace uikit

namespace features {

class Module22SidesSlot : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, percentLabelA, percentLabelB;
    engine::Handle<ui::GameSprite> portrait, barA, barB;
    net::Msg1134* entry = nullptr;
    std::shared_ptr<net::Msg0866> owner;
    engine::Color color{1, 1, 1, 1};
    bool built = false;

    void Show(net::Msg1134* e, std::shared_ptr<net::Msg0866> from);
    void Build();
    void Tick();
    void OnClick(engine::GameObject*);
    // The bar's x scale and the percentage text of a value and its maximum.
    static float BarScale(int32_t value, int32_t max, bool clamp);
    static std::string Percent(int32_t value, int32_t max);
};

class Module22SidesView : public engine::MonoBehaviour {
public:
    static inline engine::Handle<Module22SidesView> Instance;

    engine::Handle<ui::GameSprite> tensDigit, onesDigit;
    std::vector<engine::Handle<Module22SidesSlot>> slots;
    std::shared_ptr<net::Msg0866> record;
    bool hudMoved = false;
    // Where the main screen's HUD item stood before the strip moved it away.
    engine::Vector3 savedPosition;

    Module22SidesView();
    // The pushed record: the view is made first when there is none.
    static void ShowPushed(std::shared_ptr<net::Msg0866> r);
    void Show(std::shared_ptr<net::Msg0866> r);
    void Tick();
    void FollowTeammate();

protected:
    void Start() override;
};

}  // namespace features
