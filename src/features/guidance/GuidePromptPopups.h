// Three small popups that prompt the player during guided play, each a
// single registered view with its own object:
//  - WindowHintPopup: a note with a text, a picture and a button that
//    toggles one fixed window (the button can be the guide's target);
//  - FeaturePromptPopup: a note with a text and a button that opens one
//    fixed feature window after clearing the screen for the guide;
//  - TravelPromptPopup: proposes a walk to a map position; its go button
//    counts down five seconds and then sends the walk by itself.
//
//   TravelPromptPopup::Instance()->Show(TravelDestination{120, 80, 10010, "town"});
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/window/RegisteredView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class SpriteButton;
class TextureView;
}  // namespace ui

namespace features {

// Where the travel prompt proposes to walk: a map point and the map's name.
struct TravelDestination {
    int32_t x = 0;
    int32_t y = 0;
    int32_t mapId = 0;
    std::string mapName;
};

// The base close of a prompt popup. One never shown is only hidden, so
// the window manager's count of open windows stays right.
class GuidePromptView : public ui::RegisteredView {
public:
    GuidePromptView() { destroyOnClose = false; }
    void Close() override;
};

class WindowHintPopup : public GuidePromptView {
public:
    static constexpr int32_t kWidth = 150, kHeight = 192;
    static constexpr int32_t kOpenTextId = 101221;
    static inline engine::Handle<WindowHintPopup> instance;

    static WindowHintPopup* Instance();
    // The popup, or none before the first Instance.
    static WindowHintPopup* Current() { return instance.get(); }
    using ui::RegisteredView::Show;
    void Show(const std::string& shownText, bool highlightOpen);
    void Layout() override;
    void UpdateText();
    void ApplyHighlight();
    void OnOpenClick(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> textLabel;
    std::string text;
    engine::Handle<ui::SpriteButton> closeButton;
    engine::Handle<ui::TextureView> picture;
    engine::Handle<ui::SpriteButton> openButton;
    bool highlight = false;
    bool started = false;

protected:
    void Start() override;
};

class FeaturePromptPopup : public GuidePromptView {
public:
    static constexpr int32_t kOpenTextId = 13;
    static inline engine::Handle<FeaturePromptPopup> instance;
    // From Show to Close.
    static inline bool shown = false;

    static FeaturePromptPopup* Instance();
    using ui::RegisteredView::Show;
    void Show(const std::string& shownText, const std::string& number, bool withClose);
    void Layout() override;
    void Close() override;
    void Refresh();
    void OnOpenClick(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);

    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> textLabel;
    std::string text;
    // Kept for a number display; this popup shows none of its own.
    std::string numberText;
    bool showClose = false;
    engine::Handle<ui::SpriteButton> closeButton;
    bool started = false;

protected:
    void Start() override;
};

class TravelPromptPopup : public GuidePromptView {
public:
    static constexpr int32_t kWidth = 350, kHeight = 290;
    static constexpr int32_t kCountdownSeconds = 5;
    static inline engine::Handle<TravelPromptPopup> instance;

    static TravelPromptPopup* Instance();
    using ui::RegisteredView::Show;
    void Show(const TravelDestination& where);
    void Layout() override;
    void Close() override;
    void Refresh();
    void CountdownTick();
    // Stops the own character and sends the walk (when a destination is
    // stored), then closes; also the go button's handler.
    void Travel(engine::GameObject* = nullptr);
    std::string CountdownCaption() const;

    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<uikit::UILabel> hintLabel;
    engine::Handle<uikit::UILabel> destinationLabel;
    std::string titleText;
    std::optional<TravelDestination> destination;
    int32_t countdownSeconds = kCountdownSeconds;
    int32_t secondsLeft = 0;
    engine::Handle<ui::SpriteButton> goButton;
    bool started = false;

protected:
    void Start() override;
};

void RegisterGuidePromptPopups();
void ResetGuidePromptPopupsForTests();

}  // namespace features
