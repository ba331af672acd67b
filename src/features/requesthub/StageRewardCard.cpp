/*
 * Turns a reward card over and runs the effects that follow the turn. Start raises the shared
 * count cap and loads the atlas, whose callback builds the back sprite and a hidden item cell;
 * SetReward fills that cell. OnPicked or Flip registers FlipStep on the main channel, which
 * advances the angle tick by tick, uncovers the cell at the edge and removes itself at the end. A
 * picked card with a doubled reward then sets a timer for EndDoubling. Forget undoes the
 * registrations and the cap, and both OnDestroy and the destructor run it.
 */
#include "features/requesthub/StageRewardCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubController.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "net/messages/Msg1014.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"

namespace features {

namespace {

namespace n = names;

// Counts the cards whose Start has run and whose Forget has not; a card that is built but not
// started does not count.
int32_t gLiveCards = 0;
// Holds a meaningful value only while gLiveCards is above zero: the first card writes it and the
// last one reads it back.
int32_t gSavedCountCap = ui::ItemIconCell::kMaxShownCount;

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

}  // namespace

int32_t StageRewardCard::LiveCards() { return gLiveCards; }

// Kinds 0, 2, 101 and 102 map to fixed ids. Of the rest, anything up to 9, negatives included,
// gives -1, and a larger kind is taken as the item id itself: 5 gives -1, 103 gives 103.
int32_t StageRewardCard::ItemIdOfKind(int32_t kind) {
    switch (kind) {
        case 0:
            return 207000001;
        case 2:
            return 207000004;
        case 101:
            return 207000006;
        case 102:
            return 207000003;
        default:
            return kind <= 9 ? -1 : kind;
    }
}

StageRewardCard::StageRewardCard() : faceName(n::kHubCardFaceSprite) {}

StageRewardCard::~StageRewardCard() { Forget(); }

void StageRewardCard::Start() {
    started_ = true;
    // counted_ pairs one increment with one decrement, so a repeated Start cannot count the card
    // twice.
    if (!counted_) {
        counted_ = true;
        // The first live card keeps the cap it found; the last one puts it back.
        if (gLiveCards++ == 0) gSavedCountCap = ui::ItemIconCell::shownCountCap;
        ui::ItemIconCell::shownCountCap = kRaisedCountCap;
    }
    // BuildFace may already have run, from SetReward for instance, and then there is nothing left
    // to load for.
    if (!cardSprite)
        framework::ResourceLoader::Instance().LoadAtlas(RequestHubController::AtlasBundlePath(),
                                                        framework::LoadCallback(this, &StageRewardCard::OnAtlasLoaded),
                                                        {}, {}, {}, 2);
}

void StageRewardCard::OnAtlasLoaded(framework::LoadParam& loaded) {
    // The cast yields null when the loaded atlas is of another type, and the face is then built
    // without one.
    BuildFace(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
}

void StageRewardCard::BuildFace(uikit::UISpriteAtlas* atlas) {
    // The first call that makes a sprite wins; later calls change nothing, cardAtlas included.
    if (cardSprite) return;
    cardAtlas = engine::Handle<uikit::UISpriteAtlas>(atlas);
    cardSprite =
        ui::UIFactory::CreateButton(gameObject(), n::kHubCardBackSprite, 0, 0,
                                    uikit::UIObjectEventHandler::Callback(this, &StageRewardCard::OnClicked), atlas);
    if (cardSprite) cardSprite->SetDepth(1);
    if (!itemCell) {
        itemCell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
        itemCell->SetShowMode(2);
        // The cell stays hidden while the back shows, so the reward is not given away; FlipStep
        // activates it at the edge.
        itemCell->gameObject()->SetActive(false);
        itemCell->SetSize(70, 70);
        itemCell->SetPosition(-2, 0, 0);
        itemCell->SetDepth(4);
    }
}

void StageRewardCard::SetReward(const net::Msg1014& reward, int32_t doublingFlag) {
    doubling = doublingFlag;
    const int32_t id = ItemIdOfKind(reward.itemId);
    // A reward can arrive before the atlas does, and the lines below use the cell without a check.
    if (!itemCell) BuildFace(nullptr);
    // A kind without an item id, such as 5, is shown through an icon path built from the kind
    // number instead of an item record.
    if (id < 0) {
        iconText = framework::AssetPaths::BundlePathMapped(n::kHubCardIconFolder, std::to_string(reward.itemId),
                                                           n::kHubCardIconSuffix);
        itemCell->SetText(iconText);
        // The icon shows the reward's amount as an item's would.
        itemCell->SetCount(reward.amount);
    } else {
        std::shared_ptr<framework::ItemData> item;
        try {
            item = ui::ItemUtil::GetItemData(std::to_string(id));
        } catch (const std::exception&) {
            item = nullptr;  // an id the item table does not know shows an empty cell
        }
        if (item) {
            item->State = reward.state;
            item->count = reward.amount;
        }
        itemCell->SetOrClearData(item);
    }
    framework::SoundFacade::Play(n::kHubCardSound, false);
}

void StageRewardCard::DisableClick() {
    if (cardSprite) uikit::UIEventRelay::Get(cardSprite->gameObject())->onClick = nullptr;
}

// Clicks are switched off before the listener goes in, so a second click cannot pick the card
// again during the turn.
void StageRewardCard::Flip() {
    DisableClick();
    MainChannel()->AddListener(1, 0, framework::ChannelListener(this, &StageRewardCard::FlipStep), nullptr, -1);
}

// The handler runs before faceName changes, so Picked() does not yet report this pick inside it.
// The new face name is still in time for the turn, because FlipStep reads it only when the angle
// reaches 88.
void StageRewardCard::OnPicked() {
    Flip();
    if (!pickHandler.empty()) pickHandler(gameObject());
    faceName = n::kHubCardPickedFaceSprite;
    stateText = n::kHubCardPickedState;
}

bool StageRewardCard::Picked() const { return faceName == n::kHubCardPickedFaceSprite; }

// The turn has no flag of its own: the card is turning as long as FlipStep is registered. The
// const_cast only serves to build the listener used for the lookup.
bool StageRewardCard::Turning() const {
    return MainChannel()->HasListener(
        framework::ChannelListener(const_cast<StageRewardCard*>(this), &StageRewardCard::FlipStep));
}

// One tick of the turn. The angle runs 0, 8, ... 88, jumps to 270 and goes on 278, 286, ... 358;
// the next value, 366, is past kLastAngle, so the 24th call does the closing work. A card without
// a transform goes straight to the closing work.
void StageRewardCard::FlipStep() {
    engine::Transform* t = gameObject() ? transform() : nullptr;
    if (angle <= kLastAngle && t) {
        t->SetLocalEulerAngles(engine::Vector3(0, float(angle), 0));
        // This equality needs kEdgeAngle to be a multiple of kAngleStep (88 = 11 * 8); with a step
        // of 10 the angle would pass it and the face would never be set.
        if (angle == kEdgeAngle) {
            if (cardSprite) cardSprite->SetSpriteName(faceName);
            if (itemCell) itemCell->gameObject()->SetActive(true);
            // Jumping from 88 to 270 brings the face in from the opposite edge, so it is not seen
            // mirrored.
            angle = kBackAngle;
        }
        angle += kAngleStep;
        return;
    }
    if (Picked() && doubling == 1) {
        doublingEffect =
            ui::UIFactory::CreateButton(gameObject(), n::kHubCardDoublingSprite, 0, 70, nullptr, cardAtlas.get());
        if (doublingEffect) {
            doublingEffect->SetEnabled(false);
            doublingEffect->SetDepth(3);
        }
        framework::EventChannels::GetTimer(framework::kMainChannelName)
            ->Add(kDoublingSeconds, 1, framework::ChannelListener(this, &StageRewardCard::EndDoubling));
    }
    // Released only now because the doubling mark above still draws from this atlas.
    cardAtlas = {};
    MainChannel()->RemoveListener(framework::ChannelListener(this, &StageRewardCard::FlipStep));
    if (itemCell)
        if (engine::Transform* mark = itemCell->transform()->Find(n::kHubCardHighlightName))
            mark->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
}

void StageRewardCard::EndDoubling() {
    if (doublingEffect) engine::Object::Destroy(doublingEffect->gameObject());
    doublingEffect = {};
    if (!itemCell) return;
    // The doubled count is shown on the cell only; the reward itself is the server's.
    if (auto item = itemCell->GetData()) {
        // The count is doubled on a copy, since the record is held by shared pointer and other
        // holders would see the change.
        auto shown = std::make_shared<framework::ItemData>(*item);
        shown->count = itemCell->GetCount() * 2;
        itemCell->SetOrClearData(shown);
    } else {
        // An icon reward (no item record) shows its amount on the cell alone.
        itemCell->SetCount(itemCell->GetCount() * 2);
    }
}

void StageRewardCard::OnDestroy() { Forget(); }

// Can run twice, from OnDestroy and again from the destructor; the two flags make the second run
// do nothing.
void StageRewardCard::Forget() {
    if (counted_) {
        counted_ = false;
        if (--gLiveCards <= 0) {
            gLiveCards = 0;
            ui::ItemIconCell::shownCountCap = gSavedCountCap;
        }
    }
    if (started_) {
        started_ = false;
        // Both listeners carry this object's pointer, so they must be gone before the card is.
        MainChannel()->RemoveListener(framework::ChannelListener(this, &StageRewardCard::FlipStep));
        framework::EventChannels::GetTimer(framework::kMainChannelName)
            ->Remove(framework::ChannelListener(this, &StageRewardCard::EndDoubling));
    }
}

}  // namespace features
