// One row of Module02's list: the entry's id, name, level name and its time
// (or its count in chapter 7), with a highlight that marks the one selected
// row across the whole list; the selection is kept in Module01Data, so it
// survives the list's reload.
#pragma once

#include <optional>

#include "features/module01/Module01Data.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class Module02EntryCell : public ui::ListCell {
public:
    static constexpr float kHighlightOff = 0.02f;
    static constexpr float kHighlightOn = 1.0f;

    engine::Handle<uikit::UILabel> IdLabel, NameLabel, LevelLabel, ValueLabel;
    engine::Handle<uikit::UIAtlasSprite> Highlight;
    std::optional<Module02Entry> Entry;

    void OnBuild() override { Build(); }
    void Build() override;
    // The item shown: a Module02Entry, else nothing (the labels stay).
    void HookB(const engine::Value& item) override { Refresh(item); }
    void Refresh(const engine::Value& item);
    void OnClick(engine::GameObject*);
    void SetHighlight(bool on);
    void HookC() override;
};

}  // namespace features
