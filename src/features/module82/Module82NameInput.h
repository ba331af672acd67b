// The window in which the player chooses the character's name: a text
// field of at most six letters, digits or CJK ideographs, a button asking
// the server for a random name and a confirm button. Suggestions and
// confirmed names pass the word filter; a refused suggestion is asked for
// again (a few times in a row at most), a refused name shows a notice.
// While it is shown the window framework's backdrop is darker.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module82/Module82Names.h"
#include "ui/window/RegisteredView.h"

namespace uikit {
class UIInput;
class UILabel;
class UIElement;
class UIAtlasSprite;
}  // namespace uikit

namespace ui {
class GameSprite;
}

namespace features {

class NameInputWindow : public ui::RegisteredView {
public:
    static constexpr const char* kObjectName = names::kModule82NameWindowObject;
    static constexpr const char* kRandomButton = names::kModule82NameRandomButton;
    static constexpr const char* kConfirmButton = names::kModule82NameConfirmButton;
    static constexpr const char* kInputObject = names::kModule82NameInputObject;
    static constexpr const char* kInputLabel = names::kModule82NameInputLabel;
    static constexpr const char* kNameSubmit = names::kModule82NameSubmit;
    static constexpr const char* kRemovedText = names::kModule82NameRemovedText;
    static constexpr const char* kForbiddenText = names::kModule82NameForbiddenText;
    static constexpr int32_t kRefusedTextId = 100686;
    static constexpr int32_t kCharacterLimit = 6;
    static constexpr int32_t kBackgroundWidth = 489, kBackgroundHeight = 388;
    // Refused suggestions asked for again in a row before the window stops
    // asking (the server may keep suggesting refused names).
    static constexpr int32_t kMaxRefusedSuggestions = 5;

    static NameInputWindow* Instance();
    // The character when it may be typed (a-z, A-Z, 0-9, U+4E00-U+9FA5),
    // else 0.
    static char16_t FilterChar(const std::u16string& text, int position, char16_t added);

    void Build();
    void SetRandomName(const std::string& name);
    void OnButton(engine::GameObject* clicked);
    // Opens the view and darkens the framework's backdrop (looked up once).
    void Show() override;
    // Keeps the chosen name in the own data and on the character, gives the
    // backdrop its usual alpha back and closes the view.
    void Close() override;
    std::string LabelText() const;

    engine::Handle<uikit::UIElement> backdrop;
    engine::Handle<ui::GameSprite> background;
    engine::Handle<uikit::UIAtlasSprite> randomButton;
    engine::Handle<uikit::UIAtlasSprite> inputFrame;
    engine::Handle<uikit::UIInput> input;
    std::optional<std::string> chosenName;
    int32_t refusedSuggestions = 0;

protected:
    void Start() override { Build(); }
};

}  // namespace features
