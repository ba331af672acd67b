// Module24's category window.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "features/module26/Module26EntryCell.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace ui {
class ScrollGrid;
}  // namespace ui

namespace features {

// A single-instance window that owns its grid and shares ownership of the settings table it lists
// from.
class Module24CategoryWindow : public ui::WindowBase {
public:
    static inline engine::Handle<Module24CategoryWindow> Instance;
    // The category OnBuilt fills the list with; 1 until Open sets another.
    int32_t category = 1;
    // Held for as long as the window lives, so FillList can read it again without another lookup.
    std::shared_ptr<const framework::JsonValue> table;
    std::unique_ptr<ui::ScrollGrid> entryGrid;
    // The entries of the last FillList, in the same order as the grid's rows.
    std::vector<Module26Entry> listed;

    static Module24CategoryWindow* GetOrCreate();
    Module24CategoryWindow();
    ~Module24CategoryWindow() override;
    void Open(int32_t category) override;
    void FillList(int32_t n);
    // The category's entries up to the level, in table order.
    static std::vector<Module26Entry> EntriesOf(const framework::JsonValue* table, int32_t category, int32_t level) {
        return Module26Entry::ListOf(table, category, level);
    }
    void Close() override;

protected:
    void OnBuilt() override;
};

}  // namespace features
