// The window in which the player chooses the character's name: a text
// field of at most six letters, digits or CJK ideographs, a button asking
// the server for a random name and a confirm button. Suggestions and
// confirmed names pass the word filter; a refused suggestion is asked for
// again (a few times in a row at most), a refused name shows a notice.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace uikit {
class UIInput;
class UILabel;
class UIElement;
}  // namespace uikit

namespace features {

class NameInputWindow : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "NameInputWindow";
    static constexpr const char* kRandomButton = "NameRandomButton";
    static constexpr const char* kConfirmButton = "NameConfirmButton";
    static constexpr const char* kInputObject = "NameInput";
    static constexpr const char* kInputLabel = "NameInputLabel";
    static constexpr const char* kRandomNameRequest = "RandomNameRequest";
    static constexpr const char* kNameSubmit = "NameSubmit";
    static constexpr const char* kRemovedText = "\u3000";
    static constexpr const char* kForbiddenText = "GM";
    static constexpr int32_t kRefusedTextId = 100686;
    static constexpr int32_t kCharacterLimit = 6;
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
    void Show();
    void Close();
    std::string LabelText() const;

    engine::Handle<uikit::UIInput> input;
    std::optional<std::string> chosenName;
    int32_t refusedSuggestions = 0;
    bool isOpen = false;

protected:
    void Start() override { Build(); }
};

}  // namespace features
