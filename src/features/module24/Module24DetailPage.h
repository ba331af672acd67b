// The detail pages of Module24's list window: requirement, progress and
// text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "features/windows/SubView.h"
#include "framework/resources/Json.h"

namespace net {
class Msg1108;
class Msg1109;
}  // namespace net
namespace ui {
class ItemIconCell;
class SpriteButton;
class ValueBar;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// The three detail pages of one family (requirement, progress, text).
class Module24DetailPage : public SubView {
public:
    enum class Variant { Requirement, Progress, Text };

    std::shared_ptr<net::Msg1108> record;
    int32_t typeId = 0;
    const framework::JsonValue* config = nullptr;
    engine::Handle<uikit::UILabel> description, second, hint, barLabel;
    engine::Handle<ui::SpriteButton> action;
    engine::Handle<uikit::UIAtlasSprite> backdrop, bar;
    engine::Handle<ui::ValueBar> valueBar;
    std::vector<engine::Handle<ui::ItemIconCell>> icons;
    std::vector<engine::Handle<uikit::UILabel>> labels;

    // Run after a claim (0.2 s on the requirement page, 0.1 s on the
    // progress page): the page drawn again from its record.
    static constexpr const char* kAfterClaimMethod = "Refresh";

    explicit Module24DetailPage(Variant v) : variant_(v) {}
    void OnInit() override;
    void SetData(const engine::Value& data) override;
    void Refresh();
    void OnAction(engine::GameObject* clicked);
    void BuildItemRows();
    void OnClose() override;
    // The bar's value: step * (total - done) + (progress mod step).
    static int64_t BarValue(int64_t step, int64_t total, int64_t done, int64_t progress);

private:
    const net::Msg1109* Task() const;
    int32_t State() const;
    engine::Handle<ui::ItemIconCell> AddIcon(const std::shared_ptr<framework::ItemData>& item, float x, float y,
                                             const std::string& name);
    Variant variant_;
};

class Module24RequirementPage : public Module24DetailPage {
public:
    Module24RequirementPage() : Module24DetailPage(Variant::Requirement) {}
};
class Module24ProgressPage : public Module24DetailPage {
public:
    Module24ProgressPage() : Module24DetailPage(Variant::Progress) {}
};
class Module24TextPage : public Module24DetailPage {
public:
    Module24TextPage() : Module24DetailPage(Variant::Text) {}
};

}  // namespace features
