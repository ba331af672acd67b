// The text table's word-by-word label block (TextTable::BuildLabelBlock):
// the game UI builds it on the UI kit's labels.
#pragma once

namespace engine {
class GameObject;
}
namespace uikit {
class UILabel;
}

namespace ui {

void BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent);

}  // namespace ui
