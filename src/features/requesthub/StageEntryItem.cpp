/*
 * Draws one stage node as a picture, name, star row, lock and marker, using an atlas that is
 * loaded on demand. OnBuild() requests the atlas and OnLoaded() creates the widgets, so nothing
 * can be shown before the load returns. A row that reaches Refresh() earlier waits in pendingRow,
 * where a later one replaces it, and OnLoaded() shows it at the end. The picture handle doubles as
 * the sign that the widgets exist.
 */
#include "features/requesthub/StageEntryItem.h"

#include <string>

#include "engine/core/EraseEach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/text/TextFormat.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

// One x for each star slot; OnLoaded() indexes this by slot, so starSlots must not have more than
// three entries.
constexpr float kStarXs[3] = {32, 54, 75};

// Flags and numbers may come as integers or as text, so "1" and 1 both mark a node as open. A
// missing or unreadable value gives 0, which Refresh() takes as closed, unmarked or without stars.
int32_t StageEntryItemIntOf(const framework::JsonObject& row, const char* key) {
    const framework::JsonValue* v = row.Find(key);
    if (!v) return 0;
    if (v->IsInt()) return int32_t(v->AsInt());
    if (v->IsString()) {
        try {
            return std::stoi(v->AsString());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string StageEntryItemTextOf(const framework::JsonObject& row, const char* key) {
    const framework::JsonValue* v = row.Find(key);
    return v ? v->ToText() : std::string();
}

}  // namespace

std::string StageEntryItem::AtlasPath() {
    return engine::EraseEach(
        framework::AssetPaths::BundlePathMapped(n::kHubEntryItemAtlasBundle, "", n::kHubEntryItemAtlasFolder),
        n::kHubEntryItemPathCut);
}

void StageEntryItem::OnBuild() {
    if (requested) return;
    // Set before the load starts, so a repeated OnBuild() cannot request the atlas twice.
    requested = true;
    framework::ResourceLoader::Instance().LoadAtlas(
        AtlasPath(), framework::LoadCallback(this, &StageEntryItem::OnLoaded), {}, {}, {}, 2);
}

void StageEntryItem::OnLoaded(framework::LoadParam& loaded) {
    // One request, one build.
    if (picture) return;
    auto* atlas = dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get());
    // A missing atlas is only logged. The widgets are still created, with a null atlas, so later
    // Refresh() calls have something to work on.
    if (!atlas) engine::Debug::LogError("StageEntryItem: no atlas in " + loaded.path);
    engine::GameObject* go = gameObject();
    picture = UIFactory::AddChildComponent<ui::CellGroupView>(go, 0, 0, 0);
    picture->SetFlag(false);
    picture->SetPosition(58, -40, 0.01f);
    markerSprite = UIFactory::CreateButton(go, n::kHubEntryItemMarkerSprite, 55, -38, nullptr, atlas);
    markerSprite->SetDepth(1);
    openFrame = UIFactory::CreateButton(go, n::kHubEntryItemFrameSprite, 65, -90, nullptr, atlas);
    openFrame->SetDepth(-1);
    lockSprite = UIFactory::CreateButton(go, n::kHubEntryItemLockSprite, 63, -40, nullptr, atlas);
    lockSprite->gameObject()->SetActive(false);
    UIFactory::CreateButton(go, n::kHubEntryItemCaptionSprite, 62, -140, nullptr, atlas);
    // Unlike the sprites above, the stars are not given the loaded atlas, so both star sprite
    // names must resolve without it.
    for (size_t k = 0; k < starSlots.size(); ++k)
        starSlots[k] = UIFactory::CreateButton(go, n::kHubEntryItemEmptyStar, kStarXs[k], -110);
    nameLabel = UIFactory::CreateLabel(go, "", 32, -140, 100, 30, 20);
    // This has to stay after the last widget: Refresh() checks only picture and then uses the
    // label, frame, lock, marker and stars unchecked.
    if (pendingRow) {
        // Refresh clears the stored row: it is shown from a copy of its own.
        const framework::JsonObject row = *pendingRow;
        Refresh(row);
    }
}

// Takes a row wrapped in a Value; a value of another type is ignored and the item keeps what it
// shows.
void StageEntryItem::HookB(const engine::Value& value) {
    if (const auto* row = value.TryAs<framework::JsonObject>()) Refresh(*row);
}

void StageEntryItem::Refresh(const framework::JsonObject& row) {
    if (!picture) {
        pendingRow = row;
        return;
    }
    pendingRow.reset();
    nameLabel->SetText(StageEntryItemTextOf(row, n::kHubStageNameKey));
    picture->SetTextureName(framework::AssetPaths::SimplePath(
        n::kHubStagePicturePrefix + StageEntryItemTextOf(row, n::kHubEntryItemPictureKey) + n::kHubStagePictureSuffix));
    const bool open = StageEntryItemIntOf(row, n::kHubStageOpenKey) == 1;
    openFrame->gameObject()->SetActive(open);
    // Both branches set the colour, marker, lock, picture and stars, so an item given a new row
    // keeps nothing from the old one. A widget added to one branch needs its counterpart in the
    // other.
    if (open) {
        nameLabel->SetColor(engine::Color(0, 1, 0, 1));
        markerSprite->gameObject()->SetActive(StageEntryItemIntOf(row, n::kHubEntryItemMarkedKey) == 1);
        lockSprite->gameObject()->SetActive(false);
        picture->gameObject()->SetActive(true);
        const int32_t stars = StageEntryItemIntOf(row, n::kHubEntryItemStarsKey);
        // Slot k is full from k + 1 stars on: with 2 stars, slots 0 and 1 are full and slot 2
        // stays empty.
        for (size_t k = 0; k < starSlots.size(); ++k)
            starSlots[k]->SetSpriteName(stars >= int32_t(k + 1) ? n::kHubEntryItemFullStar : n::kHubEntryItemEmptyStar);
        return;
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t required = StageEntryItemIntOf(row, n::kHubStageLevelKey);
    // A closed node shows a status in place of its name. With a requirement of 35, level 35 gives
    // the ready text and level 34 the text naming 35; without player data the level counts as 0.
    if ((own ? own->Level : 0) >= required)
        nameLabel->SetText(TextTable::GetText(n::kHubEntryItemReady));
    else
        nameLabel->SetText(TextFormat(TextTable::GetText(n::kHubEntryItemNeedLevel), {std::to_string(required)}));
    nameLabel->SetColor(engine::Color(1, 0, 0, 1));
    lockSprite->gameObject()->SetActive(true);
    picture->gameObject()->SetActive(false);
    markerSprite->gameObject()->SetActive(false);
    for (auto& star : starSlots) star->SetSpriteName(n::kHubEntryItemEmptyStar);
}

// Has no effect until the widgets exist, and the choice is not stored for later.
void StageEntryItem::SetSelected(bool selected) {
    if (!openFrame) return;
    openFrame->SetSpriteName(selected ? n::kHubEntryItemSelectedSprite : n::kHubEntryItemFrameSprite);
    // The two frame sprites sit at different heights, so the position changes with the sprite.
    // MakePixelPerfect then fits the size to the new sprite, which would otherwise be drawn at the
    // old one's size.
    openFrame->transform()->SetLocalPosition(engine::Vector3(65, selected ? -42.0f : -90.0f, 0));
    openFrame->MakePixelPerfect();
}

}  // namespace features
