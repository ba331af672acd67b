/*
 * Fills a framed box over a half-transparent, screen-sized backdrop with one table row. Both Show
 * overloads run Build first, so either may come first: the one without arguments activates the
 * object and raises its panel, the one with a row replaces the texts and pictures. The click relay
 * and the screen-sized collider sit on the popup's own object, and a tap destroys that object.
 */
#include "features/windows/StageInfoPopup.h"

#include <string>

#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/names/FeatureNames.h"
#include "framework/resources/Json.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using ui::UIFactory;

constexpr int32_t kQueue = 3600;
constexpr int32_t kDepthAboveWindows = 20;
constexpr int32_t kFont = 20, kNameFont = 24;
constexpr int32_t kItemSize = 56, kItemGap = 8, kItemY = -60;

// A null row or a missing key gives an empty string, so a label is blanked instead of keeping the
// last row's text.
std::string TextOf(const framework::JsonValue* row, const char* key) {
    const framework::JsonValue* v = row ? row->Find(key) : nullptr;
    return v ? v->ToText() : std::string();
}

}  // namespace

// The flag is set on entry, so later calls reuse the widgets. Depths rise from the backdrop (0)
// over the frame (1) to the labels and pictures (3).
void StageInfoPopup::Build() {
    if (built_) return;
    built_ = true;
    engine::GameObject* self = gameObject();
    self->SetName(kObjectName);
    panel = self->AddComponent<uikit::UIRenderPanel>();
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kQueue;
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    backdrop = UIFactory::CreateButton(self, n::kTextPopupBackdropSprite, 0, 0, nullptr, ui::UIAssets::GetAtlasA());
    backdrop->SetSpriteType(uikit::UISpriteType::Sliced);
    backdrop->SetColor(0, 0, 0, 0.5f);
    backdrop->SetDimensions(w, h);
    backdrop->SetDepth(0);
    frame = UIFactory::CreateButton(self, n::kTextPopupFrameSprite, 0, 0);
    frame->SetSpriteType(uikit::UISpriteType::Sliced);
    frame->SetDimensions(kWidth, kHeight);
    frame->SetDepth(1);
    auto label = [&](const char* name, float y, int32_t font) {
        engine::Handle<uikit::UILabel> l = UIFactory::CreateLabel(self, "", 0, int(y), kWidth - 40, 30, font);
        l->gameObject()->SetName(name);
        l->SetDepth(3);
        return l;
    };
    nameLabel = label(kNameLabelName, 85, kNameFont);
    levelLabel = label(kLevelLabelName, 45, kFont);
    textLabel = label(kTextLabelName, 10, kFont);
    auto collider = uikit::UITools::AddBoxCollider(self);
    collider->SetCenter(Vector3(0, 0, 0));
    collider->SetSize(Vector3(float(w), float(h), 0));
    uikit::UIEventRelay::Get(self)->onClick += uikit::UIObjectEventHandler::Callback(this, &StageInfoPopup::OnTap);
}

void StageInfoPopup::Show() {
    Build();
    gameObject()->SetActive(true);
    // The depth is taken anew on each call, so showing the popup again also raises it again.
    if (panel) panel->SetDepth(ui::WindowManager::NextDepth() + kDepthAboveWindows);
}

void StageInfoPopup::Show(const framework::JsonValue* row, int32_t) {
    Build();
    // The old pictures go before the row is checked, so a null row leaves none of them behind.
    for (auto& item : items)
        if (item) engine::Object::Destroy(item->gameObject());
    items.clear();
    if (!row || !row->IsObject()) {
        nameLabel->SetText("");
        levelLabel->SetText("");
        textLabel->SetText("");
        return;
    }
    nameLabel->SetText(TextOf(row, kNameKey));
    const std::string level = TextOf(row, kLevelKey);
    // Without a level the format is skipped, which leaves the label blank instead of showing the
    // wording without its number.
    levelLabel->SetText(
        level.empty() ? std::string()
                      : framework::FormatIndexedSafe(framework::TextTable::GetText(n::kStageInfoLevelText), {level}));
    textLabel->SetText(TextOf(row, kTextKey));
    const framework::JsonValue* list = row->Find(kItemsKey);
    if (!list || !list->IsArray()) return;
    const auto& pictures = list->AsArray();
    // Centres the pictures on x = 0 with a step of 56 + 8 = 64: three start at -(64 * 2) / 2 = -64
    // and stand at -64, 0 and 64, a single one at 0. The count is cast to signed first, because 0
    // - 1 would wrap in size_t.
    const float first = -float((kItemSize + kItemGap) * (int32_t(pictures.size()) - 1)) / 2;
    for (size_t k = 0; k < pictures.size(); ++k) {
        auto item = UIFactory::CreateButton(gameObject(), pictures[k].ToText(),
                                            first + float(k * (kItemSize + kItemGap)), kItemY);
        item->SetDimensions(kItemSize, kItemSize);
        item->gameObject()->SetName(kItemPrefix + std::to_string(k));
        item->SetDepth(3);
        items.push_back(item);
    }
}

void StageInfoPopup::OnTap(engine::GameObject*) { engine::Object::Destroy(gameObject()); }

}  // namespace features
