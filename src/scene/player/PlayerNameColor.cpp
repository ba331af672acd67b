/*
 * Decides the colour of a player's name, and on some maps adds a camp badge or a group title.
 * RefreshNameColor is the entry: it tests the current map, then the map in the player's own
 * record, then the player's quality, and the first rule that fits ends the search. The small
 * getters read the record or the look and give zero or empty text when there is none, so the rules
 * need no null checks. The colours chosen here go through SetNameColor, which also remembers the
 * last one.
 */
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/entity/Map30201Handler.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace scene {

namespace {

// The service is looked up at each call, so one registered later takes effect at once; until then
// a default-constructed object answers.
const IPlayerNameRules& Rules() {
    static const IPlayerNameRules fallback;
    const IPlayerNameRules* rules = engine::Service<IPlayerNameRules>::Find();
    return rules ? *rules : fallback;
}

// A band is 100 ids with both ends included: from 70100 it reaches 70199.
bool InBand(int32_t id, int32_t from) { return id >= from && id <= from + 99; }

}  // namespace

int32_t PlayerEntity::Camp() const {
    const framework::PlayerData* d = GetPlayerData();
    return d ? d->Camp : 0;
}

int32_t PlayerEntity::PlayerMapId() const {
    const framework::PlayerData* d = GetPlayerData();
    return d ? d->MapId : 0;
}

int32_t PlayerEntity::BadgeOffsetFlag() const {
    const PlayerLook* look = Look();
    return look ? look->badgeA : 0;
}

int64_t PlayerEntity::GroupId() const {
    const PlayerLook* look = Look();
    return look ? look->groupId : 0;
}

std::string PlayerEntity::GroupName() const {
    const PlayerLook* look = Look();
    return look ? look->groupName : std::string();
}

int32_t PlayerEntity::Quality() const { return GetActorData() ? Values().quality : 0; }

// The colour is stored even when there is no label yet. The second argument is not used.
void PlayerEntity::SetNameColor(const engine::Color& colour, bool) {
    nameColor = colour;
    if (auto label = nameLabel ? nameLabel->GetComponent<uikit::UILabel>() : nullptr) label->SetColor(colour);
}

// Qualities 98 to 102 map to table entries 0 to 4, so 100 gives entry 2. Others have no colour
// here, and the range check also guards the index.
std::optional<engine::Color> PlayerEntity::QualityColor(int32_t quality) {
    const auto& table = ui::ItemUtil::ColorTable();
    if (quality < 98 || quality > 102) return std::nullopt;
    return table[std::size_t(quality - 98)];
}

void PlayerEntity::ShowBadge(int32_t camp) {
    engine::Transform* parent = nullptr;
    if (modelObject) parent = modelObject->transform()->Find(names::kBadgeAnchor);
    if (!parent && partObject) parent = partObject->transform()->Find(names::kBadgePartChild);
    auto label = nameLabel ? nameLabel->GetComponent<uikit::UILabel>() : nullptr;
    // The badge is created once and reused. The anchor on the body or part, or else the name
    // label, only serves as the host for creating it; with a name label present it is moved under
    // that below.
    if (!badge) {
        engine::GameObject* host = parent ? parent->gameObject() : (nameLabel ? nameLabel.get() : nullptr);
        if (host) badge = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(host);
    }
    if (badge) {
        badge->gameObject()->SetName(names::kBadgeName);
        badge->SetDepth(1);
        badge->SetAtlas(ui::UIAssets::GetAtlasA());
        if (nameLabel) badge->transform()->SetParent(nameLabel->transform(), false);
        badge->transform()->SetRotation(FacingRotations::kLabel);
        badge->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        badge->SetDimensions(30, 30);
        const int32_t w = label ? label->width : 0;
        // Measured from the label's middle: half the text width, then a gap that is wider when
        // badge A needs room. For a width of 100 this gives -100 with badge A and -68 without.
        const int32_t x = BadgeOffsetFlag() != 0 ? -50 - w / 2 : -18 - w / 2;
        badge->transform()->SetLocalPosition(engine::Vector3(float(x), 0, 0));
        badge->gameObject()->SetActive(true);
        badge->SetSpriteName(camp == 1 ? names::kBadgeSpriteCamp1 : names::kBadgeSpriteOther);
    }
    SetNameColor(camp == Rules().OwnCamp() ? kGreen : kRed, true);
}

// The order of the tests is the priority.
void PlayerEntity::RefreshNameColor() {
    const IPlayerNameRules& rules = Rules();
    const int32_t map = rules.CurrentMapId();
    const int32_t camp = Camp();
    // A player without a camp gets no badge here and falls through to the later rules.
    if (map == 40003 && camp >= 1) {
        ShowBadge(camp);
        return;
    }
    if (camp != 0 && (InBand(map, 70100) || InBand(map, 70200))) {
        SetNameColor(camp == rules.OwnCamp() ? kGreen : kRed, true);
        return;
    }
    if (map == 70301) {
        // Red needs both: the navigator finds a way to the player, and it isn't the local one.
        SetNameColor(rules.NavigatorFindsWay(*this) && !rules.IsLocalPlayer(*this) ? kRed : kGreen, true);
        return;
    }
    // From here on the map comes from the player's record instead of the rules' current map.
    const int32_t playerMap = PlayerMapId();
    if (playerMap == 30201) {
        // The map's own module colours the names by the players' groups.
        const IMap30201Handler* map30201 = engine::Service<IMap30201Handler>::Find();
        SetNameColor(map30201 ? map30201->NameColour(GroupId()) : engine::Color(1, 1, 1, 1), true);
        return;
    }
    if (playerMap == 30401) {
        // Created on the first refresh only; later ones reuse the label and just renew its text
        // with the group name.
        if (!titleLabel && nameLabel) {
            titleLabel = ui::UIFactory::CreateLabel(nameLabel.get(), "", 0, 0, 100, 30, 20);
            if (titleLabel) {
                titleLabel->gameObject()->SetName(names::kTitleLabelName);
                titleLabel->SetPivot(4);
                titleLabel->transform()->SetParent(nameLabel->transform(), false);
                titleLabel->transform()->SetRotation(FacingRotations::kLabel);
                titleLabel->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
                titleLabel->transform()->SetLocalPosition(engine::Vector3(0, 25, 0));
            }
        }
        if (titleLabel) {
            titleLabel->SetText(framework::FormatIndexedSafe(framework::TextTable::GetTextById(names::kTitleText),
                                                             {LabelText(GroupName())}));
            titleLabel->gameObject()->SetActive(true);
        }
        const bool local = rules.IsLocalPlayer(*this);
        // The local player and the others have separate hide settings. The name's colour is left
        // unchanged on this map.
        if ((!local && rules.HideOtherNames()) || (local && rules.HideOwnName())) SetNameVisible(false);
        return;
    }
    if (Quality() != 0) {
        // A quality outside the table keeps the default colour.
        if (auto colour = QualityColor(Quality()))
            SetNameColor(*colour, true);
        else
            ApplyDefaultNameColor();
        // Hidden rather than destroyed, so ShowBadge can switch the same badge on again.
        if (badge) badge->gameObject()->SetActive(false);
        return;
    }
    ApplyDefaultNameColor();
}

}  // namespace scene
