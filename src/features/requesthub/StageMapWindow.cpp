/*
 * Shows one chapter at a time and changes it by request and reply: RequestPage only sends, and the
 * mediator later passes the answer to ShowPage or ShowRewards, which redraw the widgets that Build
 * made once. The last replies stay in page, records and claimable, and the arrow, node and chest
 * handlers decide from these. StageMapRules holds the decisions as plain functions of that data.
 * Build has to run before the mediator is registered, and Close takes down the widgets, popups,
 * bundles and mediator again.
 */
#include "features/requesthub/StageMapWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageDetailPopup.h"
#include "features/requesthub/StageMapNode.h"
#include "features/requesthub/StageRewardPreview.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TouchMask.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0396.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg1077.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

// kFirstTitleText is the first of seven consecutive ids, one for each chapter title.
constexpr int32_t kChallengeText = 108024, kChestSuffixText = 110307, kTotalText = 108023, kIncompleteText = 108032,
                  kChallengeRefusedText = 108035, kFirstTitleText = 108040;
constexpr int32_t kCentre = 4;
constexpr float kTitleX = 497, kTitleY = -17;
constexpr float kBackX = 34, kBackY = -3;
constexpr int32_t kArrowY = -247, kPrevX = 56, kNextX = 955;
constexpr int32_t kChestX = 659, kChestStep = 92, kChestY = -492;
constexpr float kJointX = 703, kJointY = -493;
constexpr float kTotalX = 535, kTotalY = -516;
const engine::Color kGold(255.0f / 255, 205.0f / 255, 77.0f / 255, 1);
// The node layout: the same kinds on every page, the nodes in a wave whose
// swing changes from chapter to chapter, the picture behind them.
constexpr std::array<int32_t, 8> kNodeKinds = {1, 2, 3, 4, 1, 2, 3, 4};
constexpr float kNodeX = 140, kNodeStep = 100, kNodeHighY = -170, kNodeLowY = -330, kNodeSwing = 8;
constexpr int32_t kPictureX = 487, kPictureY = -260, kPictureW = 900, kPictureH = 420;

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return std::max(lo, std::min(v, hi)); }

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// A sprite of the window's own atlas bundle.
std::string WindowSprite(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kHubStageWindowBundle, name, n::kHubStageBundleFolder);
}

void Send(const framework::NotificationDef<int32_t>& note, int32_t value) {
    framework::Send(framework::AppFacade::Instance(), note, value);
}

// One style for the four chest labels and the total label. All of them also get the same object
// name, so a search by name cannot tell them apart.
void GoldLabel(uikit::UILabel& label, int32_t size, float x, float y) {
    label.SetPivot(kCentre);
    UIFactory::SetLabelFont(&label);
    label.SetFontSize(size);
    label.transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    label.SetGradient(true);
    label.SetGradientBottom(kGold);
    label.SetEffectStyle(2);
    label.SetEffectColor(engine::Color(0, 0, 0, 1));
    label.gameObject()->SetName(n::kHubStageChestLabelName);
}

}  // namespace

// ---------------------------------------------------------------- rules

int32_t StageMapRules::ChestOf(int32_t threshold) {
    // Only 12, 16, 20 and 24 pass. A value such as 14 is refused here, since the division below
    // would round it down to the chest of 12.
    if (threshold < 12 || threshold > 24 || threshold % 4 != 0) return -1;
    return threshold / 4 - 3;
}

int32_t StageMapRules::ReachedMask(int32_t total) {
    // Below 8 stars the formula underneath would give a negative shift count, so low totals leave
    // early.
    if (total <= 11) return 0;
    // A total of 17 gives 17 / 4 - 2 = 2 chests and the mask 0b0011. A total of 30 would give 5,
    // which the minimum cuts to 4, so the mask stays at 0b1111.
    const int32_t reached = std::min(total / 4 - 2, kChests);
    return (1 << reached) - 1;
}

// Values that are no chest threshold are left out, and a repeated threshold sets the same bit
// again without effect.
int32_t StageMapRules::ClaimedMask(const std::vector<int32_t>& thresholds) {
    int32_t mask = 0;
    for (int32_t t : thresholds)
        if (const int32_t k = ChestOf(t); k >= 0) mask |= 1 << k;
    return mask;
}

// With 17 stars and 12 claimed, 0b0011 less 0b0001 leaves 0b0010, the chest of 16. With 13 stars
// and 16 claimed, the result is still 0b0001.
int32_t StageMapRules::ClaimableMask(int32_t total, const std::vector<int32_t>& thresholds) {
    // The reached entries less the marked ones, bit by bit: a subtraction of
    // the two masks would borrow into other entries' bits whenever a marked
    // entry is not (or no longer) reached.
    return ReachedMask(total) & ~ClaimedMask(thresholds);
}

// The open flag decides first: a record with stars but open 0 is still drawn as locked.
int32_t StageMapRules::NodeState(const StageRecord& r) {
    return r.open == 0 ? StageMapNode::kLocked : Clamp(r.stars, 0, StageMapNode::kMaxStars);
}

// Fewer than eight records count as no stars on the last node, so neither PageStep nor the next
// arrow moves on from a short reply or before the first one.
bool StageMapRules::LastNodeHasStars(const std::vector<StageRecord>& records) {
    return records.size() >= size_t(kNodes) && records[size_t(kNodes - 1)].stars != 0;
}

StageMapRules::Step StageMapRules::PageStep(const std::vector<StageRecord>& records, int32_t page, bool& firstOpen,
                                            bool& stepForward) {
    // An untouched chapter (no stars on its first node, the second still locked) sends the window
    // back one chapter, once per window object, because firstOpen is cleared only here. Chapter 1
    // has nothing before it.
    if (records.size() >= 2 && records[0].stars == 0 && records[1].open == 0 && firstOpen && page >= 2) {
        firstOpen = false;
        stepForward = true;
        return Step::Back;
    }
    // This answers the step back. If chapter 5 came untouched, chapter 4 is asked for; when its
    // last node has stars, chapter 5 is requested again and then drawn, as both flags are used up.
    // Otherwise chapter 4 is drawn and stepForward stays set.
    if (stepForward && LastNodeHasStars(records) && page <= kPages - 1) {
        stepForward = false;
        return Step::Forward;
    }
    return Step::Draw;
}

int32_t StageMapRules::HighlightOf(const std::vector<StageRecord>& records) {
    const size_t count = std::min(records.size(), size_t(kNodes));
    // The one highlight moves on to each node that follows an open one and is
    // locked, so the last such node keeps it.
    int32_t afterOpen = -1;
    // Comparing i + 1 with the count keeps the look-ahead inside the records and also copes with
    // an empty list. Open flags 1, 1, 0, 0 give index 2.
    for (size_t i = 0; i + 1 < count; ++i)
        if (records[i].open == 1 && records[i + 1].open == 0) afterOpen = int32_t(i + 1);
    if (afterOpen >= 0) return afterOpen;
    // Reached when no locked node follows an open one, for instance when all are open: the first
    // open node whose marked value is 0 is taken.
    for (size_t i = 0; i < count; ++i)
        if (records[i].marked == 0 && records[i].open == 1) return int32_t(i);
    return -1;
}

// ---------------------------------------------------------------- window

StageMapWindow::StageMapWindow() {
    for (size_t p = 0; p < titleTextIds.size(); ++p) titleTextIds[p] = kFirstTitleText + int32_t(p);
}

framework::JsonValue* StageMapWindow::GetConfig() {
    // The flag is set only after a table was found, so a call made too early returns null and the
    // next call tries again. The copy is static: it outlives the window, together with the values
    // NodeRow wrote into it.
    if (!configRead_) {
        auto table = framework::ConfigTables::Instance().Get(n::kHubStageConfigTable);
        if (table && table->IsObject()) {
            // The shared table stays as loaded; the window writes into its own.
            config_ = std::make_shared<framework::JsonValue>(*table);
            configRead_ = true;
        }
    }
    return config_.get();
}

void StageMapWindow::ResetConfigForTests() {
    config_.reset();
    configRead_ = false;
}

void StageMapWindow::OnBuilt() {
    WindowBase::OnBuilt();
    if (background) background->gameObject()->SetActive(false);
    Init(kWidth, kHeight);
    // The widgets come first, then the mediator, then the command, so a reply finds labels, chests
    // and nodes to fill.
    Build();
    mediator = std::make_shared<StageMapMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(framework::AppFacade::Instance(), HubNote::Command10400911);
}

void StageMapWindow::Build() {
    engine::GameObject* root = contentRoot.get();
    titleLabel = UIFactory::CreateLabel(root, Text(titleTextIds[0]), 0, 0, 100, 30, 20);
    titleLabel->gameObject()->SetName(n::kHubStageTitleName);
    titleLabel->SetSpacingX(10);
    titleLabel->SetFontSize(30);
    titleLabel->SetFontStyle(1);
    titleLabel->SetPivot(kCentre);
    titleLabel->transform()->SetLocalPosition(engine::Vector3(kTitleX, kTitleY, 0));
    titleLabel->SetDepth(2);
    // The back picture hangs beside the window, under the window's parent, or under the window
    // itself if it has no parent. Close therefore destroys it explicitly.
    engine::GameObject* parent =
        gameObject()->transform()->parent() ? gameObject()->transform()->parent()->gameObject() : gameObject();
    backPicture = UIFactory::CreateSprite(parent, WindowSprite(n::kHubStageBackSprite), kBackX, kBackY, 0, 1, 1);
    backPicture->SetDepth(-1);
    auto arrow = [&](const char* name, const char* sprite, int32_t x,
                     void (StageMapWindow::*handler)(engine::GameObject*), int32_t w) {
        auto cell = UIFactory::CreateIconCell(root, name, sprite, sprite, "", x, kArrowY,
                                              uikit::UIObjectEventHandler::Callback(this, handler),
                                              n::kHubStageButtonBundle, true);
        cell->SetDepth(2);
        cell->SetSize(w, 56);
        return cell;
    };
    prevArrow = arrow(n::kHubStagePrevName, n::kHubStageLeftSprite, kPrevX, &StageMapWindow::OnPrevPage, 34);
    nextArrow = arrow(n::kHubStageNextName, n::kHubStageRightSprite, kNextX, &StageMapWindow::OnNextPage, 33);
    challengeButton = UIFactory::CreateWidget(root, Text(kChallengeText), 100, -500, 103, 50, 24);
    challengeButton->onClick = uikit::UIObjectEventHandler::Callback(this, &StageMapWindow::OnChallenge);
    // The object name, 1 to 4, is what OnRewardClicked reads back to learn which chest was
    // clicked, so it must stay a plain number.
    for (int32_t i = 0; i < StageMapRules::kChests; ++i) {
        auto chest = UIFactory::CreateIconCell(
            root, std::to_string(i + 1), n::kHubStageChestClosedSprite, n::kHubStageChestClosedSprite,
            n::kHubStageChestClosedSprite, kChestX + kChestStep * i, kChestY,
            uikit::UIObjectEventHandler::Callback(this, &StageMapWindow::OnRewardClicked), n::kHubStageWindowBundle,
            true);
        chests.push_back(chest);
        // 12 + 4 * i gives 12, 16, 20 and 24, the same thresholds that ChestOf accepts; change
        // both together.
        auto label = UIFactory::CreateLabel(chest->gameObject(), std::to_string(12 + 4 * i) + Text(kChestSuffixText), 0,
                                            0, 100, 30, 20);
        GoldLabel(*label, 20, 0, -30);
        // Joints lie between neighbouring chests, so there is one fewer: x 703, 795 and 887
        // between chests at 659, 751, 843 and 935.
        if (i < StageMapRules::kChests - 1) {
            joints.push_back(UIFactory::CreateSprite(root, WindowSprite(n::kHubStageJointSprite),
                                                     kJointX + float(kChestStep * i), kJointY, 0, 1, 1));
        }
    }
    totalLabel = UIFactory::CreateLabel(root, TextFormat(Text(kTotalText), {"0"}), 0, 0, 100, 30, 20);
    GoldLabel(*totalLabel, 24, kTotalX, kTotalY);
    // The nodes start without sprites at the origin. Setup places and fills them when a chapter is
    // drawn.
    for (int32_t i = 0; i < StageMapRules::kNodes; ++i) {
        auto node = UIFactory::AddChildComponent<StageMapNode>(root, 0, 0, 0);
        node->onClick = uikit::UIObjectEventHandler::Callback(this, &StageMapWindow::OnNodeClicked);
        nodes.push_back(node);
    }
}

// The page field is left alone here. It changes only when ShowPage accepts a reply, so until then
// the arrows still count from the old chapter.
void StageMapWindow::RequestPage(int32_t value) { Send(HubNote::Msg0395, value); }

void StageMapWindow::ShowPage(const net::Msg0396* msg) {
    if (!msg) return;
    // Chapters outside 1-7 have no layout: the reply is not drawn.
    if (!StageMapRules::ValidPage(msg->page)) return;
    std::vector<StageRecord> copied;
    const size_t count = std::min(msg->entries.size(), size_t(StageMapRules::kNodes));
    for (size_t i = 0; i < count; ++i) {
        const net::Msg1077* r = msg->entries[i].get();
        // A null entry keeps the defaults. Its open value of 0 makes the node locked, and the
        // positions of the entries after it do not shift.
        StageRecord record;
        if (r) {
            record.marked = r->marked;
            record.stars = r->stars;
            record.value = r->recordValue;
            record.text = r->recordText;
            record.open = r->openFlag;
            record.timeLimit = r->timeLimit;
        }
        copied.push_back(record);
    }
    // Records and page are stored before the step is chosen, so they describe the newest valid
    // reply even when it leads to another request and is not drawn.
    records = std::move(copied);
    page = msg->page;
    switch (StageMapRules::PageStep(records, page, firstOpen, stepForward)) {
        case StageMapRules::Step::Back:
            RequestPage(page - 1);
            return;
        case StageMapRules::Step::Forward:
            RequestPage(page + 1);
            return;
        case StageMapRules::Step::Draw:
            break;
    }
    // The ring is shared by all nodes and may still sit on a node of the previous chapter. It is
    // hidden first because the new chapter may have no node to highlight.
    StageMapNode::HideHighlight();
    const size_t p = size_t(page - 1);
    for (size_t i = 0; i < records.size() && i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        const float x = kNodeX + kNodeStep * float(i);
        // The two rows move towards each other by 8 units per chapter: -170 and -330 in chapter 1,
        // -186 and -314 in chapter 3, -218 and -282 in chapter 7.
        const float swing = kNodeSwing * float(p);
        const float y = i % 2 == 0 ? kNodeHighY - swing : kNodeLowY + swing;
        nodes[i]->Setup(kNodeKinds[i], StageMapRules::NodeState(records[i]), records[i].marked == 1, x, y, 0);
        // The name holds the chapter and the node number counted from 1. OnNodeClicked finds the
        // node by this name, so it has to differ between the nodes of a page.
        nodes[i]->gameObject()->SetName(n::kHubStageNodeKey + std::to_string(page) + n::kHubStageNodeSeparator +
                                        std::to_string(i + 1));
    }
    const int32_t highlighted = StageMapRules::HighlightOf(records);
    if (highlighted >= 0 && size_t(highlighted) < nodes.size() && nodes[size_t(highlighted)])
        nodes[size_t(highlighted)]->ShowHighlight();
    // The picture's path depends on the chapter, so the old view is destroyed and a new one made
    // for each drawing.
    if (chapterPicture) chapterPicture->DestroySelf();
    chapterPicture = UIFactory::CreateCellGroupView(
        contentRoot.get(),
        framework::AssetPaths::SimplePath(n::kHubStagePicturePrefix + std::to_string(page) + n::kHubStagePictureSuffix),
        kPictureX, kPictureY, 50, 50);
    chapterPicture->SetSize(kPictureW, kPictureH);
    if (nextArrow) nextArrow->gameObject()->SetActive(page < StageMapRules::kPages);
    if (prevArrow) prevArrow->gameObject()->SetActive(page > 1);
    if (titleLabel) titleLabel->SetText(Text(titleTextIds[p]));
    // Sent only for a chapter that is really drawn; the Back and Forward steps have returned
    // before this.
    Send(HubNote::Msg0550, page);
    GuideHook();
}

void StageMapWindow::SetChestLook(size_t index, bool open) {
    // An index past the chests or an empty handle is ignored, so callers need no check of their
    // own.
    if (index >= chests.size() || !chests[index]) return;
    const char* sprite = open ? n::kHubStageChestOpenSprite : n::kHubStageChestClosedSprite;
    chests[index]->SetIcon(sprite, sprite, sprite, n::kHubStageWindowBundle);
    // The open picture is larger than the closed one, so the size has to change along with the
    // icon.
    if (open)
        chests[index]->SetSize(56, 50);
    else
        chests[index]->SetSize(48, 40);
}

void StageMapWindow::ShowRewards(const net::Msg0551* msg) {
    if (!msg) return;
    claimable = 0;
    // All chests are closed first and the claimed ones opened after, so nothing remains from the
    // previous reply.
    for (size_t k = 0; k < chests.size(); ++k) SetChestLook(k, false);
    for (int32_t v : msg->claimed)
        if (const int32_t k = StageMapRules::ChestOf(v); k >= 0) SetChestLook(size_t(k), true);
    if (totalLabel) totalLabel->SetText(TextFormat(Text(kTotalText), {std::to_string(msg->starTotal)}));
    // The old glows go before new ones are made, otherwise they would pile up with each reply.
    for (auto& effect : chestEffects)
        if (effect) engine::Object::Destroy(effect->gameObject());
    chestEffects.clear();
    // With 21 stars and 12 claimed, reached is 0b0111 and claimable 0b0110: the first chest looks
    // open, the second and third glow. The mask is kept for OnRewardClicked.
    claimable = StageMapRules::ClaimableMask(msg->starTotal, msg->claimed);
    for (size_t k = 0; k < chests.size(); ++k) {
        if (!(claimable & (1 << k)) || !chests[k]) continue;
        chestEffects.push_back(UIFactory::CreateScaledChild(
            chests[k]->gameObject(), framework::AssetPaths::BundlePath(n::kHubStageGlowEffect, n::kHubStageGlowFolder),
            0, 0, 0));
    }
}

void StageMapWindow::OnPrevPage(engine::GameObject*) {
    // Going back needs no stars, only a chapter before this one.
    if (page > 1) RequestPage(page - 1);
}

void StageMapWindow::OnNextPage(engine::GameObject*) {
    // Going on needs stars on the last node of the chapter last received; otherwise the player
    // gets a notice and no request is sent.
    if (StageMapRules::LastNodeHasStars(records)) {
        if (page < StageMapRules::kPages) RequestPage(page + 1);
    } else {
        ShowNotice(Text(kIncompleteText));
    }
}

void StageMapWindow::OnChallenge(engine::GameObject*) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t level = own ? own->Level : 0, value = own ? own->Field21 : 0;
    // Either value is enough: the challenge is refused only when both are below their limits.
    // Without a local player both count as 0, which is a refusal.
    if (level < kChallengeLevel && value < kChallengeValue) {
        ShowNotice(Text(kChallengeRefusedText));
        return;
    }
    Send(HubNote::Msg0408, kChallengeMapId);
}

void StageMapWindow::OnRewardClicked(engine::GameObject* clicked) {
    if (!clicked) return;
    int32_t k = 0;
    // A name that is no number, or one too large for an int, makes stoi throw, and the click is
    // then ignored.
    try {
        k = std::stoi(clicked->name());
    } catch (const std::exception&) {
        return;
    }
    if (k < 1 || k > StageMapRules::kChests) return;
    // Chest names count from 1 and mask bits from 0, hence k - 1. A chest that cannot be claimed
    // still opens the preview, which is told so by the flag.
    const bool notClaimable = !(claimable & (1 << (k - 1)));
    StageRewardPreview::Instance()->Show(k, page, notClaimable);
}

framework::JsonObject StageMapWindow::NodeRow(size_t index) {
    framework::JsonObject scratch;
    framework::JsonValue* config = GetConfig();
    // The table is keyed by the chapter number as text and holds an array of node rows. If any
    // level is absent, the row is built in scratch, so the popup still gets the record's values.
    framework::JsonValue* list = config && config->IsObject() ? config->AsObject().Find(std::to_string(page)) : nullptr;
    framework::JsonObject* cached = nullptr;
    if (list && list->IsArray() && index < list->AsArray().size()) cached = list->AsArray()[index].TryObject();
    // The reference lets the writes below reach the window's copy of the table, while the return
    // by value gives the caller its own row.
    framework::JsonObject& row = cached ? *cached : scratch;
    if (index < records.size()) {
        const StageRecord& r = records[index];
        row.Set(n::kHubStageStatusKey, r.marked);
        row.Set(n::kHubStageValueKey, r.value);
        row.Set(n::kHubStageTextKey, r.text);
        row.Set(n::kHubStageOpenKey, r.open);
        row.Set(n::kHubStageTimeKey, r.timeLimit);
    }
    // Chapter and node number are written even without a record for the index. The node number
    // counts from 1.
    row.Set(n::kHubStagePageKey, page);
    row.Set(n::kHubStageNodeKey, int32_t(index + 1));
    return row;
}

void StageMapWindow::OnNodeClicked(engine::GameObject* clicked) {
    if (!clicked) return;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // StageMapNode passes its own game object, so the names match for a node of the drawn
        // page, and its position in the list also selects its record and table row.
        if (!nodes[i] || nodes[i]->gameObject()->name() != clicked->name()) continue;
        StageDetailPopup::Instance()->Show(NodeRow(i));
        return;
    }
}

// Runs after each drawn chapter, when the first node has been placed and named. An active guide
// that has no first node to point at is ended instead.
void StageMapWindow::GuideHook() {
    if (!GuideSession::IsActive()) return;
    if (nodes.empty() || !nodes[0]) {
        GuideSession::End();
        return;
    }
    TouchMask::HoleZ = 1;
    GuideSession::Start(nodes[0]->gameObject(), nullptr, 1, 0.3f);
}

void StageMapWindow::Show() {
    WindowBase::Show();
    // Cleared after the base Show, so no text set during that call remains.
    tipText.clear();
}

void StageMapWindow::Close() {
    // Cleanup destroys the sprites of each node before the handles are dropped.
    for (auto& node : nodes)
        if (node) node->Cleanup();
    nodes.clear();
    for (auto& chest : chests)
        if (chest) chest->DestroyCell();
    chests.clear();
    for (auto& joint : joints)
        if (joint) engine::Object::Destroy(joint->gameObject());
    joints.clear();
    // The glows were created as children of the chests taken down above, so only their handles are
    // cleared.
    chestEffects.clear();
    if (chapterPicture) chapterPicture->DestroySelf();
    chapterPicture = {};
    if (backPicture) engine::Object::Destroy(backPicture->gameObject());
    backPicture = {};
    // Node Cleanup does not touch the shared ring. Being static, it would otherwise keep its
    // handle after this window has closed.
    StageMapNode::ClearHighlight();
    // Only popups that are open are closed: none is made to be closed.
    if (StageDetailPopup::Alive()) StageDetailPopup::Instance()->OnClose();
    if (StageRewardPreview::Alive()) StageRewardPreview::Instance()->OnClose();
    auto& loader = framework::ResourceLoader::Instance();
    // The bundles are released after the widgets that draw from them: the arrows use the button
    // bundle, the chests, joints and nodes the window bundle.
    loader.Release(framework::AssetPaths::BundlePath(n::kHubStageButtonBundle, n::kHubStageBundleFolder));
    loader.Release(framework::AssetPaths::BundlePath(n::kHubStageWindowBundle, n::kHubStageBundleFolder));
    WindowBase::Close();
    // Until this point the mediator could still hand over replies. Removing it from the facade
    // stops them, and the reset drops the window's own reference.
    framework::AppFacade::Instance().RemoveMediator(StageMapMediator::NAME);
    mediator.reset();
}

// ---------------------------------------------------------------- mediator

StageMapMediator::StageMapMediator(StageMapWindow* window) : WindowMediator(NAME, window) {}

// HandleNotification acts on these four. A new branch there also needs its name in this list.
std::vector<std::string> StageMapMediator::ListNotificationInterests() {
    return {HubReplyNote::StageMapMsg0396.Name(), HubReplyNote::StageMapMsg0401.Name(),
            HubReplyNote::StageMapMsg0551.Name(), SharedNote::CloseWindows.Name()};
}

void StageMapMediator::HandleNotification(framework::INotification& notification) {
    StageMapWindow* window = GetWindow();
    if (!window) return;
    if (const auto* m = framework::TryBodyOf(HubReplyNote::StageMapMsg0396, notification)) {
        // The body may hold a null message; ShowPage and ShowRewards return at once in that case.
        window->ShowPage(m->get());
    } else if (const int32_t* p = framework::TryBodyOf(HubReplyNote::StageMapMsg0401, notification)) {
        window->RequestPage(*p);
    } else if (const auto* r = framework::TryBodyOf(HubReplyNote::StageMapMsg0551, notification)) {
        window->ShowRewards(r->get());
    } else if (SharedNote::CloseWindows.Matches(notification)) {
        // Close removes this mediator and resets the window's pointer to it, so no member may be
        // used after the call.
        window->Close();
    }
}

// ---------------------------------------------------------------- registration

void RegisterStageMap() {
    // The window name and the class registration use the same constant and have to stay in step.
    framework::WindowNames::Provide(n::kHubStageMapWindowName, "RequestHub");
    engine::Class<StageMapWindow>(n::kHubStageMapWindowName).Base<ui::WindowBase>();
}

}  // namespace features
