// A small window telling the player about one item: a title, a picture
// band, the item's icon, a line of text and a button that opens one fixed
// window. Shown by a reply handler with the reply's item id and a text; the
// text and the icon appear a tenth of a second after the show, and a later
// show replaces both.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

class ItemNoticeWindow : public ui::WindowBase {
public:
    static constexpr const char* kObjectName = "ItemNoticeWindow";
    static constexpr const char* kHeaderSprite = "dev_title_bar";
    static constexpr const char* kFrameSprite = "dev_window_frame";
    static constexpr const char* kPictureSprite = "dev_panel";
    static constexpr const char* kOpenedWindow = "BagWindow";
    static constexpr const char* kRefreshMethod = "Refresh";
    static constexpr int32_t kWidth = 482, kHeight = 248;
    static constexpr int32_t kTitleTextId = 110345, kOpenTextId = 110346;
    static constexpr float kRefreshDelay = 0.1f;
    static inline engine::Handle<ItemNoticeWindow> instance;

    static ItemNoticeWindow* Instance();
    using ui::WindowBase::Show;
    void Show(const std::string& itemId, const std::string& noticeText);
    void Refresh();
    void OnOpenClick(engine::GameObject*);

    std::string itemIdText, text;
    engine::Handle<uikit::UIAtlasSprite> header, picture;
    engine::Handle<uikit::UILabel> titleLabel, textLabel;
    engine::Handle<ui::ItemIconCell> iconCell;
    engine::Handle<ui::SpriteButton> openButton;

protected:
    void OnBuilt() override;
};

void RegisterItemNoticeWindow();

}  // namespace features
