// Module95's choice window: three option cards side by side, a description
// above them and a confirm button. Confirming checks the own character's
// party flag and, for the first option, its two paying balances, then
// reports the chosen option at once or, while Module95's mode asks for it,
// after a confirmation dialog. Module95's proxy opens it by registry name
// after setting openFlag; a tap on a card clears that flag.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class IconCell;
class ItemIconCell;
}  // namespace ui

namespace features {

// The record one card shows.
struct Module95OptionText {
    std::string pictureName;
    // The id of the item the card shows (a decimal item id).
    std::string itemId;
    std::string description;
};

// One option card: a frame that takes the taps, a picture, the item's icon
// with its value, a title line naming the item and a description line.
class Module95OptionItem : public engine::MonoBehaviour {
public:
    static constexpr int32_t kFrameWidth = 238, kFrameHeight = 256;

    engine::Handle<ui::GameSprite> cardFrame;
    engine::Handle<ui::GameSprite> picture;
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<ui::ItemIconCell> itemIcon;
    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<uikit::UIAtlasSprite> selectionFrame;
    std::optional<Module95OptionText> option;
    int32_t index = -1;
    bool built = false;
    bool selected = false;

    void Build();
    void SetPosition(float x, float y);
    void SetIndex(int32_t value) { index = value; }
    int32_t GetIndex() const { return index; }
    void SetSelected(bool value);
    void SetData(const Module95OptionText& value);
    void OnClick(engine::GameObject* target);

protected:
    void Awake() override;
};

class Module95ChoiceWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 944, kHeight = 535;
    // Option 1 needs at least this much of the two paying balances together.
    static constexpr int64_t kFirstOptionMinimum = 50000;

    // The window made last; cleared by its close.
    static inline engine::Handle<Module95ChoiceWindow> Instance;
    // Set by the code that opens the window, cleared by a tap on a card.
    static inline bool openFlag = false;

    engine::Handle<ui::GameSprite> headerSprite;
    engine::Handle<ui::GameSprite> headerTabSprite;
    engine::Handle<ui::GameSprite> panelSprite;
    engine::Handle<ui::IconCell> confirmButton;
    // The window's own close button (the frame's one is hidden).
    engine::Handle<ui::IconCell> ownCloseButton;
    engine::Handle<uikit::UILabel> descriptionLabel;
    engine::Handle<Module95OptionItem> option1, option2, option3;
    int32_t selection = -1;

    void Build();
    void Select(int32_t index);
    void Confirm(engine::GameObject* sender);
    void OnConfirmed();
    void CloseWindow(engine::GameObject* sender);
    void Close() override;

protected:
    // The engine knows the component from its Awake on.
    void Awake() override;
    void OnBuilt() override;

private:
    engine::Handle<Module95OptionItem> MakeOption(engine::Handle<Module95OptionItem>& field, int32_t index, float x,
                                                  const char* picture, int32_t itemText, int32_t descriptionText);
};

}  // namespace features
