#include "ui/Services.h"

#include "engine/core/Service.h"
#include "framework/text/Texts.h"
#include "ui/text/LabelBlock.h"

namespace ui {

namespace {

class LabelBlocks final : public framework::ILabelBlockBuilder {
public:
    void BuildLabelBlock(uikit::UILabel* source, engine::GameObject* parent) override {
        ui::BuildLabelBlock(source, parent);
    }
};

}  // namespace

void InstallServices() {
    // Lives as long as the program: the slot may be read until the end.
    static LabelBlocks labelBlocks;
    engine::Service<framework::ILabelBlockBuilder>::Install(&labelBlocks);
}

}  // namespace ui
