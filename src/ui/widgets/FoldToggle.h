// Folds and unfolds a group of UI components with one button: two scaled
// icon buttons at one place, one visible at a time by the folded flag and
// the mode; a tap flips the flag, hides or shows the components and tells
// the owner.
//
//   fold = std::make_unique<FoldToggle>(bar, 2);
//   fold->SetTargets({chatPanel, questPanel});
//   fold->callback = [this](bool folded) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace ui {

class IconCell;

class FoldToggle {
public:
    using FoldToggleCallback = std::function<void(bool folded)>;
    static constexpr const char* kButtonAName = "FoldButtonA";
    static constexpr const char* kButtonBName = "FoldButtonB";
    static constexpr const char* kSpriteA = "dev_arrow";
    static constexpr const char* kSpriteB = "dev_page_dot";

    FoldToggle(engine::GameObject* parent, int32_t mode);

    void SetDepth(int32_t value);
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetTargets(std::vector<engine::Handle<engine::Component>> list);
    void AddTarget(engine::Component* target);
    void RemoveTarget(engine::Component* target);
    void OnClick(engine::GameObject* go);
    void SetShown(bool shown);
    bool IsFolded() const { return folded_; }

    engine::Handle<IconCell> buttonA;
    engine::Handle<IconCell> buttonB;
    FoldToggleCallback callback;

private:
    void Refresh();
    void ShowButtons(bool a, bool b);
    std::optional<std::vector<engine::Handle<engine::Component>>> targets_;
    bool folded_ = false;
    int32_t mode_ = 0;
    int32_t depth_ = 0;
};

}  // namespace ui
