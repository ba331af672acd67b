// Module32's views: the status panel another screen adds as a component
// (the status record, a large floating state label shown for one second
// after state 1, buttons to the information panel and the list window),
// the list window filled page by page, and its row.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module32/Module32.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace net {
class Msg0625;
class Msg1057;
class Msg1106;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

using Module32Entries = std::vector<std::shared_ptr<net::Msg1106>>;

class Module32Panel : public engine::MonoBehaviour {
public:
    Module32Panel();
    // The most recently made panel while it lives.
    static Module32Panel* Live();

    engine::Handle<uikit::UIAtlasSprite> background, separator;
    engine::Handle<uikit::UILabel> title, headerLine, stateLine, valuesLine, timeLabel, stateLabel;
    engine::Handle<ui::SpriteButton> firstButton, secondButton;
    std::string stateLineText;
    int32_t remainingSeconds = 0;
    int32_t currentState = 0;

    void Build();
    void ShowInfo(const net::Msg0625& r);
    void ShowState(int32_t state);
    void HideStateLabel();
    void OnButton(engine::GameObject* clicked);
    void Teardown();

protected:
    // A new panel is the live one from the moment it is added.
    void Awake() override { live_ = engine::Handle<Module32Panel>(this); }
    void Start() override { Build(); }
    void OnDestroy() override { Teardown(); }

private:
    static inline engine::Handle<Module32Panel> live_;
};

class Module32Cell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> separator;
    std::vector<engine::Handle<uikit::UILabel>> columns;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
    void ShowEntry(const net::Msg1106& e);
    void ShowRecord(const net::Msg1057& r);
    void HookC() override { Clear(); }
    void Clear();
};

class Module32Window : public ui::WindowBase {
public:
    // 0: an arriving page replaces the list; 1: it is appended.
    static inline int32_t PageMode = 0;
    // Field 1 of the last page.
    static inline int32_t OwnValue = 0;

    std::shared_ptr<Module32Mediator> mediator;
    engine::Handle<uikit::UIAtlasSprite> bar, backgroundSprite, listBackground;
    engine::Handle<uikit::UILabel> title, header, ownValueLabel;
    std::unique_ptr<ui::ScrollGrid> list;

    Module32Window();
    ~Module32Window() override;

    void Build();
    void ShowList(const Module32KeyTable& table);
    void AppendPage(const Module32Entries& entries);
    void RequestNextPage();
    void OnClose();
    void Close() override { OnClose(); }

protected:
    void Start() override;
    void OnBuilt() override;
};

void RegisterModule32Views();

}  // namespace features
