/*
 * Builds the notice window and fills it from a configuration row. The row may arrive before or
 * after the build: ShowRow always stores it, and Build shows a stored row once the widgets exist.
 * The body text comes straight from the row, while each entry is an id that selects an icon and a
 * name from the Module93 table.
 */
#include "features/requesthub/HubNoticeWindow.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/module93/Module93Data.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

constexpr float kEntryX = 84, kEntryStep = 105, kIconY = -294, kNameY = -356;
const engine::Color kHeadingEffect(0, 66.0f / 255, 131.0f / 255, 1);

// Adds one heading at the shared left edge; the label is not kept, since nothing changes it
// afterwards.
void Heading(engine::GameObject* parent, const char* key, int32_t y) {
    auto label = UIFactory::CreateLabel(parent, TextTable::GetText(key), 31, y, 100, 30, 20);
    label->SetFontSize(19);
    label->SetEffectStyle(2);
    label->SetEffectColor(kHeadingEffect);
}

}  // namespace

void HubNoticeWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    Build();
}

void HubNoticeWindow::Build() {
    // Set before the row is shown at the end of this method, because ShowRow only stores the row
    // while this flag is false.
    built = true;
    engine::GameObject* go = gameObject();
    UIFactory::CreateButton(go, n::kHubNoticeFrameSprite, 296, -195)->SetDimensions(559, 370);
    Heading(go, n::kHubNoticeHeadingA, -33);
    Heading(go, n::kHubNoticeHeadingB, -220);
    bodyLabel = UIFactory::CreateLabel(go, TextTable::GetText(n::kHubNoticeBodyText), 0, 0, 100, 30, 20);
    bodyLabel->SetOverflowMethod(1);
    bodyLabel->SetPivot(0);
    bodyLabel->SetDimensions(550, 180);
    bodyLabel->transform()->SetLocalPosition(engine::Vector3(31, -56, 0));
    bodyLabel->SetSpacingY(6);
    bodyLabel->SetSpacingX(2);
    bodyLabel->SetEffectStyle(2);
    auto picture = UIFactory::CreateSprite(
        go,
        framework::AssetPaths::BundlePathMapped(n::kHubNoticeBundle, n::kHubNoticePictureSprite, n::kHubNoticeFolder),
        85, -292, 0, 101, 105);
    picture->gameObject()->SetName(n::kHubNoticePictureName);
    picture->SetDepth(1);
    auto banner = UIFactory::CreateButton(go, n::kHubNoticeBannerSprite, 347, -292);
    banner->SetDepth(1);
    banner->SetDimensions(421, 101);
    // Passes a copy, because ShowRow assigns its argument to row and would otherwise be reading
    // from the very value it overwrites.
    if (row) ShowRow(framework::JsonValue(*row));
}

void HubNoticeWindow::ShowRow(const framework::JsonValue& value) {
    row = value;
    if (!built || !bodyLabel) return;
    const framework::JsonValue* body = value.IsObject() ? value.Find(n::kHubNoticeBodyKey) : nullptr;
    // A row that is not an object, or has no body key, gives an empty text.
    bodyLabel->SetText(body ? body->ToText() : std::string());
    // A body printed taller than 140 starts ten units higher, at y -46 in place of -56. The size
    // is measured after SetText, so it belongs to the new text.
    if (bodyLabel->GetPrintedSize().y > kBodyTallHeight)
        bodyLabel->transform()->SetLocalPosition(engine::Vector3(31, -46, 0));
    // A row without an entry list shows its body text only.
    const framework::JsonValue* entries = value.IsObject() ? value.Find(n::kHubNoticeEntriesKey) : nullptr;
    if (!entries || !entries->IsArray()) return;
    int32_t i = 0;
    for (const framework::JsonValue& entry : entries->AsArray()) {
        const std::string id = entry.ToText();
        // Entries run left to right, 105 apart: the first three stand at x 84, 189 and 294. The
        // name below uses the same x.
        const float x = kEntryX + kEntryStep * float(i++);
        auto icon = UIFactory::CreateSprite(
            gameObject(), framework::AssetPaths::BundlePathMapped(n::kHubNoticeIconBundle, id, n::kHubNoticeIconFolder),
            x, kIconY, 0, 1, 1);
        // The icon is created at 1 by 1 as a placeholder size, and this call replaces it with the
        // size of its image.
        icon->MakePixelPerfect();
        icon->SetDepth(2);
        entryIcons.push_back(icon);
        // An id with no name in the table still gets its icon, with an empty label, so entryIcons
        // and entryNames stay in step.
        const std::string name =
            ui::ConfigPath::GetString(Module93Table::Get(), id + n::kHubNoticeNameSuffix).value_or(std::string());
        auto label = UIFactory::CreateLabel(gameObject(), name, 0, 0, 100, 30, 20);
        label->SetPivot(4);
        label->transform()->SetLocalPosition(engine::Vector3(x, kNameY, 0));
        label->SetEffectStyle(2);
        label->SetEffectDistance(engine::Vector2(0.8f, 0.8f));
        entryNames.push_back(label);
    }
}

}  // namespace features
