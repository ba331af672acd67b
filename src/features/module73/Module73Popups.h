// Module73's small windows: the item popup (an item of the list changed),
// the data popup with its queue of data notices, the item detail window
// (the exchange of an item for its cost), the level window (seven attribute
// values at the current and the next level) and the hint panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module73/Module73.h"
#include "features/windows/SubView.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class Module73ItemPopup : public ui::WindowBase {
public:
    static inline engine::Handle<Module73ItemPopup> instance;

    engine::Handle<ui::SpriteButton> useButton;
    engine::Handle<ui::SpriteButton> closeButton;
    std::shared_ptr<ItemGroupEntry> entry;
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<uikit::UILabel> messageLabel;
    std::string timedText;
    std::string plainText;
    engine::Handle<ui::ItemIconCell> iconCell;

    using ui::WindowBase::Show;
    void Awake() override;
    static Module73ItemPopup* Instance();
    void Show(const std::shared_ptr<ItemGroupEntry>& shown);
    void OnUse(engine::GameObject*);
    void OnClose(engine::GameObject*);

protected:
    void OnBuilt() override;

private:
    // The sentences and the icon of the entry shown (every show).
    void Refresh();
};

class Module73DataNotice {
public:
    engine::Handle<uikit::UILabel> label;
    std::string text;
    engine::Handle<uikit::UIAtlasSprite> image;
    Module73DataPtr data;

    void Show(engine::GameObject* parent);
};

class Module73DataPopup : public ui::WindowBase {
public:
    static inline Module73DataPtr current;
    static inline engine::Handle<Module73DataPopup> instance;
    static inline bool armed = false;
    static inline std::vector<std::shared_ptr<Module73DataNotice>> notices;

    engine::Handle<ui::SpriteButton> confirmButton;
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<uikit::UILabel> messageLabel;
    engine::Handle<engine::GameObject> noticeHolder;
    void HideFrame();
    void Show() override;

    void Awake() override;
    static void AddNotice(const Module73DataPtr& data);
    static void ShowNext();
    void OnConfirm(engine::GameObject*);
    void Close() override;
    static void ResetForTests();

protected:
    void OnBuilt() override;
};

class Module73DetailWindow : public ui::WindowBase {
public:
    engine::Handle<ui::SpriteButton> confirmButton;
    engine::Handle<ui::SpriteButton> closeButton;
    engine::Handle<uikit::UILabel> costLabel;
    engine::Handle<uikit::UILabel> ownedLabel;
    std::string costText;
    std::string ownedText;
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<ui::ItemIconCell> iconCell;
    std::shared_ptr<framework::ItemData> costItem;

    void OnConfirm(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);
    // The amount of the cost item the player holds.
    int32_t Held() const;

protected:
    void OnBuilt() override;
};

class Module73LevelWindow : public ui::WindowBase {
public:
    static constexpr int32_t kRows = 7;
    static constexpr int32_t kTopLevel = 15;
    static inline engine::Handle<Module73LevelWindow> instance;

    std::vector<engine::Handle<ui::GameSprite>> images;
    std::vector<engine::Handle<uikit::UILabel>> nameLabels;
    std::vector<engine::Handle<uikit::UILabel>> nextLabels;
    int32_t level = 0;
    std::vector<std::string> keys;
    engine::Handle<uikit::UILabel> nextHeader;

    Module73LevelWindow();
    static Module73LevelWindow* Instance();
    void ShowLevel(int32_t value);
    void BuildRows();
    void Refresh();
    void Close() override;
    // The configured value of a row's key at a level.
    static int32_t ValueAt(const std::string& key, int32_t atLevel);

protected:
    void OnBuilt() override;

private:
    void ClearRows();
    std::vector<engine::Handle<engine::GameObject>> parts_;
    bool built_ = false;
};

class Module73HintPanel : public SubView {
public:
    engine::Handle<uikit::UILabel> line1;
    engine::Handle<uikit::UILabel> line2;
    engine::Handle<uikit::UILabel> line3;
    engine::Handle<ui::SpriteButton> goButton;

    void OnInit() override;
    void OnGo(engine::GameObject*);
    void OnClose() override {}
};

}  // namespace features
