/*
 * Builds a small card of three rows, an icon and a label each, once the shared atlas has been
 * loaded, then lets callers replace one row's text with a bonus read from a configuration table.
 * The first label doubles as the mark that the card is built. SetBonus returns early while that
 * label is missing and keeps nothing, so a bonus sent before the load has finished must be sent
 * again.
 */
#include "features/requesthub/HubSlotBonusCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubSlotPanel.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;

void HubSlotBonusCard::LoadArt() {
    // The hub event cards' art bundle, as the slot card loads it.
    framework::ResourceLoader::Instance().LoadAtlas(
        HubSlotPanel::ArtBundlePath(), framework::LoadCallback(this, &HubSlotBonusCard::OnArtLoaded), {}, {}, {}, 2);
}

void HubSlotBonusCard::OnArtLoaded(framework::LoadParam& loaded) {
    // The cast gives null for anything that is not a sprite atlas, and the rows are built all the
    // same.
    BuildOver(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
}

void HubSlotBonusCard::BuildOver(uikit::UISpriteAtlas* atlas) {
    if (bonusLabels[0]) return;  // built already
    engine::GameObject* go = gameObject();
    if (auto back = ui::UIFactory::CreateButton(go, n::kHubBonusBackSprite, 0, 0)) {
        back->SetAlpha(0.2f);
        back->SetDepth(-1);
        back->SetDimensions(220, 100);
    }
    for (int32_t i = 0; i < 3; ++i) {
        // Rows run from the top at y 33, 0 and -33, while the sprite names count from 1.
        auto icon = ui::UIFactory::CreateButton(go, n::kHubBonusSlotSpritePrefix + std::to_string(i + 1), -90,
                                                float(33 - 33 * i), nullptr, atlas);
        if (icon) icon->SetDimensions(30, 30);
        // Pushed even when creation failed, so that an index in slotIcons stays equal to its row.
        slotIcons.push_back(icon);
    }
    for (int32_t i = 0; i < 3; ++i) {
        bonusLabels[size_t(i)] = ui::UIFactory::CreateLabel(go, framework::TextTable::GetText(n::kHubBonusInitialText),
                                                            -70, 33 - 33 * i, 100, 30, 20);
        if (bonusLabels[size_t(i)]) bonusLabels[size_t(i)]->SetFontSize(16);
    }
}

void HubSlotBonusCard::SetBonus(int32_t kind, int32_t value) {
    if (value == 0 || !bonusLabels[0]) return;
    // Keeps kind - 34 within the three labels: 34 gives 0 and 36 gives 2.
    if (kind < 34 || kind > 36) return;
    auto table = framework::ConfigTables::Instance().Get(n::kHubBonusTable);
    const framework::JsonValue* node =
        table
            ? ui::ConfigPath::GetNode(table.get(), std::to_string(kind) + n::kHubBonusSeparator + std::to_string(value))
            : nullptr;
    // A bonus the table does not list leaves the row as it is.
    if (!node) return;
    const auto text = ui::ConfigPath::GetString(node, n::kHubBonusKey);
    if (!text) return;
    auto& label = bonusLabels[size_t(kind - 34)];
    if (label) label->SetText(std::string(n::kHubBonusPrefix) + *text + n::kHubBonusSuffix);
}

}  // namespace features
