/*
 * Maps a skin and a part to a sprite name through one process-wide hash table. Add, Get and Count
 * first call Fill, which creates the table and loads the built-in rows once, so callers need no
 * set-up call. Fill and Add call each other; the table's existence is what ends that loop.
 */
#include "ui/skin/LiteralTable.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "ui/skin/SkinSprites.h"
#include "ui/widgets/WidgetNames.h"

namespace ui {

namespace {

std::unique_ptr<std::unordered_map<std::string, std::string>>& Entries() {
    // A null pointer means not filled yet, which an empty map could not tell apart from a filled
    // one without rows. Being local to the function, it is ready even for calls during static
    // initialisation.
    static std::unique_ptr<std::unordered_map<std::string, std::string>> entries;
    return entries;
}

}  // namespace

std::string LiteralTable::MakeKey(std::string_view skin, std::string_view part) {
    // For example, button and normal give button#normal.
    return std::string(skin) + kSeparator + std::string(part);
}

void LiteralTable::Fill() {
    if (Entries()) return;
    // Made before the rows go in, so that Add finds it.
    Entries() = std::make_unique<std::unordered_map<std::string, std::string>>();
    // A state with no row is an error in Get, not a fallback: the input skin has normal alone
    // here, so asking for its pressed sprite throws unless a caller has added one.
    const struct {
        const char *skin, *part, *sprite;
    } rows[] = {
        {kButtonSkin, kNormal, skin::kButtonNormal},
        {kButtonSkin, kPressed, skin::kButtonPressed},
        {kButtonSkin, kHover, skin::kButtonNormal},
        {kButtonSkin, kDisabled, skin::kButtonDisabled},
        {kButtonSkin, kSingle, skin::kButtonSelected},
        {kTabSkin, kNormal, skin::kTab},
        {kTabSkin, kPressed, skin::kTabSelected},
        {kTabSkin, kHover, skin::kTab},
        {kTabSkin, kSingle, skin::kTabSelected},
        {kTabSkin, kDisabled, skin::kTab},
        {kTabSkin, kOff, skin::kTabFace},
        {kTabSkin, kOn, skin::kTabSelected},
        {kShortcutTabSkin, kNormal, skin::kTabFace},
        {kShortcutTabSkin, kPressed, skin::kTabSelected},
        {kShortcutTabSkin, kHover, skin::kTabFace},
        {kShortcutTabSkin, kSingle, skin::kTabSelected},
        {kShortcutTabSkin, kDisabled, skin::kTabFace},
        {kCheckSkin, kOff, skin::kCheckOff},
        {kCheckSkin, kOn, skin::kCheckOn},
        {kCheckSkin, kDisabled, skin::kCheckOff},
        {kInputSkin, kNormal, skin::kListRow},
        {kCloseSkin, kNormal, skin::kClose},
        {kCloseSkin, kPressed, skin::kClose},
        {kCloseSkin, kHover, skin::kClose},
        {kCloseSkin, kSingle, skin::kClose},
        {kWindowCloseSkin, kNormal, skin::kClose},
        {kWindowCloseSkin, kPressed, skin::kClose},
        {kWindowCloseSkin, kHover, skin::kClose},
        {kWindowCloseSkin, kSingle, skin::kClose},
        {widgets::kPageDotStyle, kNormal, widgets::kPageDotSprite},
        {widgets::kPageDotStyle, kPressed, widgets::kPageDotSprite},
        {widgets::kPageDotStyle, kHover, widgets::kPageDotSprite},
        {widgets::kPageDotStyle, kDisabled, widgets::kPageDotSprite},
        {widgets::kPageDotStyle, kSingle, widgets::kPageDotOnSprite},
        {widgets::kValueBarStyle, widgets::kValueBarBackPart, skin::kBarBackground},
        {widgets::kValueBarStyle, widgets::kValueBarFillPart, skin::kBarFill},
    };
    for (const auto& r : rows) Add(r.skin, r.part, r.sprite);
}

void LiteralTable::Add(std::string_view skin, std::string_view part, std::string_view sprite) {
    // The built-in rows go in first, so a caller's sprite for an existing pair replaces the
    // built-in one and is not overwritten by a later fill.
    Fill();
    (*Entries())[MakeKey(skin, part)] = std::string(sprite);
}

const std::string& LiteralTable::Get(std::string_view skin, std::string_view part) {
    Fill();
    auto it = Entries()->find(MakeKey(skin, part));
    if (it == Entries()->end())
        throw std::out_of_range("skin table: no sprite for '" + std::string(skin) + "' in '" + std::string(part) + "'");
    // The reference survives later Adds, since unordered_map does not move its elements, but an
    // Add for the same pair changes the text behind it.
    return it->second;
}

std::size_t LiteralTable::Count() {
    Fill();
    return Entries()->size();
}

}  // namespace ui
