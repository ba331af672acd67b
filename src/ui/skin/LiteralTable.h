// The sprite of a skin in a state: code-built controls that change their
// look by state ask for "skin + part" instead of naming sprites, so one
// skin can reuse a sprite for several states. The skins are those of the
// development skin (SkinSprites.h). Built-in texts are
// framework::BuiltinText::Get.
#pragma once

#include <string>
#include <string_view>

namespace ui {

class LiteralTable {
public:
    static constexpr const char* kSeparator = "#";
    // The parts in use.
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kPressed = "pressed";
    static constexpr const char* kHover = "hover";
    static constexpr const char* kDisabled = "disabled";
    static constexpr const char* kSingle = "single";
    static constexpr const char* kOff = "off";
    static constexpr const char* kOn = "on";
    // The skins.
    static constexpr const char* kButtonSkin = "button";
    static constexpr const char* kTabSkin = "tab";
    // The side tabs of a window's shortcut bar: light faces under their
    // black captions.
    static constexpr const char* kShortcutTabSkin = "shortcut_tab";
    static constexpr const char* kCheckSkin = "check";
    static constexpr const char* kInputSkin = "input";
    static constexpr const char* kCloseSkin = "close";
    // The framed window's close button: its object's name is its style.
    static constexpr const char* kWindowCloseSkin = "CloseButton";

    static void Fill();
    static void Add(std::string_view skin, std::string_view part, std::string_view sprite);
    static std::string MakeKey(std::string_view skin, std::string_view part);
    // The sprite; a pair the table does not hold throws std::out_of_range.
    static const std::string& Get(std::string_view skin, std::string_view part);
    static std::size_t Count();
};

}  // namespace ui
