// Module66's window: three cards side by side (a picture, a title, a text
// and a toggle each; one toggle on at a time), the confirm button that
// sends the chosen kind, and the count the server reports.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/mvc/GameDelegates.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class SpriteButton;
}  // namespace ui

namespace features {

class Module66Mediator;

class Module66Card : public engine::MonoBehaviour {
public:
    static constexpr int32_t kWidth = 287, kHeight = 363;

    engine::Handle<uikit::UIAtlasSprite> Background;
    engine::Handle<ui::GameSprite> Image;
    engine::Handle<uikit::UILabel> Title;
    engine::Handle<uikit::UILabel> Text;
    engine::Handle<ui::GroupedToggle> Toggle;
    int32_t Kind = 0;
    // Called with (kind, true) when the toggle turns on.
    framework::GameCallbackD<int32_t> Callback;

    void Build();
    void Refresh();
    void SetKind(int32_t kind);
    int32_t GetKind() const { return Kind; }
    void OnToggle(bool state);
    void Release();
};

class Module66Panel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kTitleText = 102422, kConfirmText = 102410, kDescriptionA = 102409, kDescriptionB = 102420,
                             kCountText = 102413, kNoChoiceText = 102421;

    engine::Handle<uikit::UIAtlasSprite> Header;
    engine::Handle<uikit::UILabel> Title;
    engine::Handle<ui::SpriteButton> ConfirmButton;
    engine::Handle<uikit::UILabel> Description;
    engine::Handle<uikit::UILabel> CountLabel;
    std::vector<engine::Handle<Module66Card>> Cards;
    int32_t SelectedKind = 0;

    void Build();
    void BuildCards();
    void ReleaseCards();
    void SetCount(int32_t n);
    void Select(int32_t kind, bool on);
    void OnConfirm(engine::GameObject*);
    void OnDestroy() override;

private:
    void Forget();
};

class Module66Window : public ui::WindowBase {
public:
    static constexpr float kPanelX = 498, kPanelY = -290;

    engine::Handle<Module66Panel> Panel;
    std::shared_ptr<Module66Mediator> mediator;

    void BuildContent();
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
