// The window that asks whether to leave the game: a picture, a header
// strip, the question, a confirm button that quits through the native
// bridge and a cancel button, and five item cells showing the current group
// of the grouped item table (some with a highlight effect). One window at a
// time; a later Instance after a close builds a new one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/window/WindowBase.h"

namespace ui {
class ItemIconCell;
class TextureView;
}  // namespace ui

namespace scene {

// One entry of a group of the grouped item table.
struct GroupedItemEntry {
    int32_t itemId = 0;
    int32_t amount = 0;
    int32_t second = 0;
    int32_t highlight = 0;  // 1: the cell shows the highlight effect
};

// The five-entry groups of items the exit prompt shows: a configuration
// table whose node under a group's number is a list of [item id, amount,
// second number, highlight flag] rows. Which group is current is kept here.
class GroupedItemTable {
public:
    static constexpr const char* kTable = "groupeditems";
    static inline int32_t currentGroup = 0;
    // A new list with the current group's entries (rows that are not four
    // numbers are skipped).
    static std::vector<GroupedItemEntry> CurrentGroup();
};

class ExitPromptWindow : public ui::WindowBase {
public:
    static constexpr const char* kObjectName = "ExitPromptWindow";
    static constexpr const char* kFrameSprite = "dev_panel";
    static constexpr const char* kBodyTexture = "exit_body";
    static constexpr const char* kHeaderTexture = "exit_header";
    static constexpr const char* kHighlightEffect = "item_highlight";
    static constexpr const char* kEffectFolder = "effect";
    // The item configuration key (after the id) of the cells' configured int.
    static constexpr const char* kConfiguredKeySuffix = ".valueI";
    static constexpr int32_t kQuestionTextId = 38;
    static constexpr int32_t kConfirmTextId = 39;
    static constexpr int32_t kCancelTextId = 40;
    static constexpr int32_t kCellCount = 5;
    static constexpr const char* kShortGroupLog = "exit prompt: the item group holds fewer than five entries";
    static constexpr const char* kMissingItemLog = "exit prompt: no item data for ";

    static ExitPromptWindow* Instance();
    // The window when one exists (no new one is made).
    static ExitPromptWindow* Current() { return instance.get(); }

    void OnBuilt() override;
    void OnConfirm(engine::GameObject* sender);
    void OnCancel(engine::GameObject* sender);
    void Close() override;

    engine::Handle<ui::TextureView> headerTexture;
    engine::Handle<ui::TextureView> bodyTexture;
    std::vector<engine::Handle<ui::ItemIconCell>> cells;

private:
    static inline engine::Handle<ExitPromptWindow> instance;
    void BuildCells();
};

}  // namespace scene
