/*
 * Runs the lobby where a team gathers before an instance: it shows the members on cards, offers
 * tiers and rewards, and sends the invite, ready, start and leave requests. Notes reach
 * InstanceEnterMediator, which unpacks them for InstanceEnterWindow, and the window passes ready
 * states and details to the TeamMemberCard with the same member id. The chosen map and tier live
 * in SceneInstanceWindow's TargetMapId and TargetLevel; requestedMapId remembers the map last
 * asked for, so SelectTier does not ask twice. A leader's choice goes out through SelectTier, a
 * member's comes in through OnTargetMap. RecruitCountdown ticks by itself and looks the lobby up
 * through Instance().
 */
#include "features/instance/InstanceLobby.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/instance/InstanceLobby.h"
#include "features/instance/InstanceWindow.h"
#include "features/messages/MessageCopy.h"
#include "features/module01/Module01Data.h"
#include "features/module19/Module19Window.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/DropListSelector.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0323.h"
#include "net/messages/Msg0413.h"
#include "net/messages/Msg1063.h"
#include "net/messages/Msg1081.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::JsonValue;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

// Holds the lobby from its constructor until Close empties it. Instance() casts it back and gives
// null when there is none, so callers such as RecruitCountdown::OnTick test the result first.
engine::Handle<engine::Object> gLobby;

std::string Text(const char* key) { return TextTable::GetText(key); }

// Borrowed, and null while there is no local player; callers test it before reading a field.
framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

// Without a local player the level counts as 0, so RefreshTiers then disables each tab whose tier
// asks for level 1 or more.
int32_t InstanceLobbyOwnLevel() { return Own() ? Own()->Level : 0; }

// The own team (none without the party module).
const ITeamRoster* Team() { return engine::Service<ITeamRoster>::Find(); }

bool InTeam() { return Team() && Team()->InTeam(); }
bool Leads() { return InTeam() && Team()->IsLeader(); }
// A player without a team passes here but not in Leads(): this one decides who gets the invite and
// start buttons, Leads() who gets the buttons on the cards. InTeam() is asked first, so Team() is
// not null when IsLeader() is called.
bool LeadsOrAlone() { return !InTeam() || Team()->IsLeader(); }

// Reads the leading digits and stops at the first other character: "22010" gives 22010, "22a"
// gives 22. Empty text, text that does not start with a number and a number too large for int32_t
// leave the 0, which SelectTier takes as no map.
int32_t ParseId(const std::string& text) {
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// The tab of a tier: 0-3 their own, 4 the last; any other tier none.
int32_t TierTab(int32_t tier) {
    return tier >= 0 && tier <= 4 ? std::min(tier, 3) : features::InstanceEnterWindow::kNoTab;
}

}  // namespace

// ---------------------------------------------------------------- member card

namespace {

// Both ends count. The shared target is read anew on each call, so the answer can change while a
// card is alive; Build uses it once for the layout, Refresh and ShowDetail ask again.
bool TowerTarget() { return SceneInstanceWindow::TargetMapId >= 28110 && SceneInstanceWindow::TargetMapId <= 28140; }

// The targets whose empty slots recruit instead of adding or inviting.
bool RecruitTarget() {
    // The tower maps, all of 22000 to 22999, and just the two single maps 23000 and 24000: 22010
    // recruits, 23010 does not.
    const int32_t t = SceneInstanceWindow::TargetMapId;
    return TowerTarget() || (t >= 22000 && t <= 22999) || t == 23000 || t == 24000;
}

// Map id as text; empty means that no map is remembered. It is a reference to the shared string,
// which the lobby's Close clears.
const std::string& RememberedMap() { return Module01Data::Instance().StageMapId; }

}  // namespace

// Load, the card's OnDestroy and the window's Close all build the path here, because a release has
// to name the very path that was loaded.
std::string TeamMemberCard::AtlasPath() {
    return framework::AssetPaths::BundlePathMapped(n::kInstanceCardBundle, "", n::kInstanceCardFolder) +
           n::kInstanceCardAtlasSuffix;
}

std::string TeamMemberCard::PowerText(int32_t power) {
    if (power >= 1000 || power <= -1000) {
        // The rest below the thousands keeps its three places (12045 reads
        // 12 and 045); the sign stands on the thousands.
        std::string rest = std::to_string(std::abs(power % 1000));
        // The remainder has one to three digits, so the count of zeros is 0 to 2 and cannot wrap
        // below zero. 1005 leaves "5" and becomes "005"; -12045 leaves -45, which abs turns into
        // "045" beside the -12.
        rest.insert(0, 3 - rest.size(), '0');
        return framework::FormatIndexedSafe(TextTable::GetTextById(n::kInstanceCardPowerThousandsText),
                                            {std::to_string(power / 1000), rest});
    }
    return std::to_string(power);
}

// The atlas comes later through Build. Until then the card has no widgets, so the other methods
// must cope with null ones: Refresh keeps its entry for later, the rest return at once.
void TeamMemberCard::Load() {
    framework::ResourceLoader::Instance().LoadAtlas(AtlasPath(), framework::LoadCallback(this, &TeamMemberCard::Build),
                                                    {}, {}, {}, 2);
}

void TeamMemberCard::Build(framework::LoadParam& loaded) {
    // One load, one build.
    if (background || IsDestroyed()) return;
    // The cast gives null for a missing or different asset. That is logged, yet the card is still
    // built, since the later methods take a set background as the sign that the widgets exist.
    atlas = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    if (!atlas) engine::Debug::LogError("TeamMemberCard: no atlas in " + loaded.path);
    engine::GameObject* go = gameObject();
    background = UIFactory::CreateButton(go, n::kInstanceCardEmptySprite, 0, 0, nullptr, atlas.get());
    background->gameObject()->SetName(n::kInstanceCardBackgroundName);
    // The x given to CreateLabel is replaced right away: each label is moved to x 0 and pivots on
    // its centre, so texts of different length stay centred on the card.
    auto label = [&](int y) {
        auto l = UIFactory::CreateLabel(go, "", -77, y, 100, 30, 20);
        l->transform()->SetLocalPosition(Vector3(0, float(y), 0));
        l->SetPivot(Pivot::Center);
        return l;
    };
    nameLabel = label(164);
    nameLabel->transform()->SetLocalPosition(Vector3(0, -57, 0));
    powerLabel = label(-132);
    detailLabel = label(-108);
    levelLabel = label(-84);
    // Starts with the not-ready picture. From here on SetReady chooses the picture, while Refresh
    // only decides whether the marker is seen.
    readyMarker = UIFactory::CreateButton(go, n::kInstanceCardNotReadySprite, 0, 0, nullptr, atlas.get());
    readyMarker->gameObject()->SetName(n::kInstanceCardReadyName);
    leaderBadge = UIFactory::CreateButton(go, n::kInstanceCardLeaderSprite, 47, 160);
    leaderBadge->gameObject()->SetName(n::kInstanceCardLeaderName);
    stateMarker = UIFactory::CreateButton(go, n::kInstanceCardStateSprite, 47, 160);
    stateMarker->gameObject()->SetName(n::kInstanceCardStateName);
    actionButton = UIFactory::CreateWidget(go, Text(n::kInstanceCardTextOwn), 0, 0, 119, 52, 24);
    actionButton->transform()->SetLocalPosition(Vector3(0, -180, -1));
    actionButton->gameObject()->SetName(n::kInstanceCardButtonName);
    actionButton->SetDepth(3);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &TeamMemberCard::OnClick);
    // Tower targets show no detail line, so the level label moves down from -84 to -106, close to
    // the place of the hidden label at -108.
    if (TowerTarget()) {
        detailLabel->gameObject()->SetActive(false);
        levelLabel->transform()->SetLocalPosition(Vector3(0, -106, 0));
    }
    // An entry that came before the atlas is shown now. This has to stay at the end, because
    // Refresh touches all the widgets made above.
    if (hasPending) {
        hasPending = false;
        Refresh(pendingData);
    }
}

// Shows one slot. An entry holding a TeamRosterMember fills the card; anything else, such as the
// empty values OnTeamChanged pads with, makes it an empty slot.
void TeamMemberCard::Refresh(const engine::Value& entry) {
    // Before Build only the latest entry is kept; an earlier one still waiting is overwritten.
    if (!background) {
        pendingData = entry;
        hasPending = true;
        return;
    }
    const TeamRosterMember* r = entry.TryAs<TeamRosterMember>();
    if (!r) {
        member.reset();
        background->SetSpriteName(n::kInstanceCardEmptySprite);
        readyMarker->gameObject()->SetActive(false);
        // The later test wins: add is the default, a remembered map turns it into invite, and a
        // recruit target overrides both. The caption is more than a label, as OnClick picks its
        // action by it.
        std::string caption = Text(n::kInstanceCardTextAdd);
        if (!RememberedMap().empty()) caption = Text(n::kInstanceCardTextInvite);
        if (RecruitTarget()) caption = n::kInstanceCardRecruitCaption;
        actionButton->SetText(caption);
        // Only a team's leader can fill an empty slot, so a player without a team sees no button
        // here.
        actionButton->gameObject()->SetActive(Leads());
        for (auto* l : {nameLabel.get(), powerLabel.get(), levelLabel.get(), detailLabel.get()}) l->SetText("");
        nameLabel->SetColor(engine::Color(1, 1, 1, 1));
        stateMarker->gameObject()->SetActive(false);
        leaderBadge->gameObject()->SetActive(false);
        return;
    }
    member = *r;
    // The leader carries the badge instead of a ready marker, and state 3 shows the state marker
    // in its place. An ordinary member in another state shows the ready marker alone.
    readyMarker->gameObject()->SetActive(!r->isLeader && r->state != 3);
    leaderBadge->gameObject()->SetActive(r->isLeader);
    stateMarker->gameObject()->SetActive(r->state == 3);
    background->SetSpriteName(n::kInstanceCardPicturePrefix + std::to_string(r->portrait));
    actionButton->gameObject()->SetActive(true);
    nameLabel->SetText(r->name);
    framework::LocalPlayerData* own = Own();
    // The own name is drawn green. This compares names, whereas the button caption further down
    // compares ids.
    const bool ownName = own && own->ExtraText && *own->ExtraText == r->name;
    nameLabel->SetColor(ownName ? engine::Color(0, 1, 0, 1) : engine::Color(1, 1, 1, 1));
    // Has to follow SetText, because the place depends on the printed width of the new name: a
    // name 80 wide puts the marker at x 43.
    stateMarker->transform()->SetLocalPosition(Vector3(nameLabel->GetPrintedSize().x - 37, 164, 0));
    powerLabel->SetText(Text(n::kInstanceCardTextPower) + n::kInstanceCardPowerSeparator + PowerText(r->power));
    levelLabel->SetText(Text(n::kInstanceCardTextLevel) + std::to_string(r->level));
    // The button was switched on above for every member; for anyone but the leader it is hidden
    // again here.
    if (Leads())
        actionButton->SetText(
            Text(own && r->id == own->EntityId ? n::kInstanceCardTextOwn : n::kInstanceCardTextMember));
    else
        actionButton->gameObject()->SetActive(false);
}

// Does nothing until Build has made the marker. The window calls it for the card whose member id
// the server named.
void TeamMemberCard::SetReady(bool ready) {
    if (!readyMarker) return;
    readyMarker->SetSpriteName(ready ? n::kInstanceCardReadySprite : n::kInstanceCardNotReadySprite);
}

void TeamMemberCard::ShowDetail(const net::Msg1081& record) {
    if (!detailLabel) return;
    detailLabel->SetText(
        framework::FormatIndexedSafe(Text(n::kInstanceCardTextDetail), {std::to_string(record.detail), "1"}));
    // Tower targets never show the line. Elsewhere it shows when no map is remembered, and with a
    // remembered map only for a detail of 0: then 0 is shown and 3 is hidden. The text is set in
    // either case.
    const bool shown = TowerTarget() ? false : RememberedMap().empty() || record.detail == 0;
    detailLabel->gameObject()->SetActive(shown);
}

std::string TeamMemberCard::Caption() const { return actionButton ? actionButton->GetText() : std::string(); }

void TeamMemberCard::OnClick(engine::GameObject*) {
    // The caption is the button's state: each branch compares it with the text that Refresh or
    // ShowCountdown put there. Whoever changes a caption in one place has to change it here too,
    // or the click falls through to the member branch, which does nothing on an empty slot.
    const std::string caption = Caption();
    AppFacade& facade = AppFacade::Instance();
    if (caption == Text(n::kInstanceCardTextOwn)) {
        framework::Send(facade, HubNote::Command10100415);
    } else if (caption == Text(n::kInstanceCardTextAdd)) {
        framework::Send(facade, framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kInstanceCandidateWindow, 0, 0, {}});
    } else if (caption == Text(n::kInstanceCardTextInvite)) {
        framework::Send(facade, framework::kWindowOpen,
                        framework::WindowOpenRequest{n::kInstanceInviteWindow, 0, 0, {}});
    } else if (caption == n::kInstanceCardRecruitCaption) {
        // Sends the recruit note and then starts the countdown shared by all cards, whose ticks
        // come back through UpdateCardCountdowns.
        framework::Send(facade, HubNote::Command10100402);
        RecruitCountdown::Instance().Start();
    } else if (const TeamRosterMember* r = GetData().TryAs<TeamRosterMember>()) {
        // The party module asks for the member's card.
        if (const ITeamRoster* team = Team()) facade.SendNotification(team->MemberCardNote(), engine::Value(r->id));
    }
}

// Called on each tick for every card. Only a card whose caption already starts with the countdown
// prefix gets the new number and stays disabled; the others are enabled and keep their text.
void TeamMemberCard::SetCountdown(int32_t value) {
    // -1 is the closing value and must get through, as ShowCountdown restores the button on it;
    // anything lower is ignored.
    if (value < -1 || !actionButton) return;
    if (Caption().starts_with(n::kInstanceCardCountdownPrefix)) {
        actionButton->SetEnabled(false);
        ShowCountdown(value);
    } else {
        actionButton->SetEnabled(true);
    }
}

void TeamMemberCard::ShowCountdown(int32_t value) {
    if (!actionButton) return;
    // From 0 up the number is shown, so 0 still appears as a count. At -1 the button is enabled
    // again and its caption depends on whether the slot has a member by now. Lower values change
    // nothing.
    if (value >= 0) {
        actionButton->SetText(framework::FormatIndexedSafe(n::kInstanceCardCountdownFormat, {std::to_string(value)}));
    } else if (value == -1) {
        actionButton->SetEnabled(true);
        actionButton->SetText(member ? n::kInstanceCardEndCaption : n::kInstanceCardRecruitCaption);
    }
}

// Unloads the atlas's texture. A card whose load never came, or brought no atlas, has nothing to
// unload.
void TeamMemberCard::ReleaseAtlas() {
    if (!atlas) return;
    if (engine::Texture* texture = atlas->GetTexture())
        engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
}

void TeamMemberCard::ResetColliderSize() {
    // The same 119 by 52 that Build gives the button; change both together.
    if (actionButton) actionButton->SetColliderSize(119, 52);
}

// The cards share one atlas path, so the callback handed to ReleasePath has to be the one Load
// gave, with this card as its object.
void TeamMemberCard::OnDestroy() {
    // A load that has not come yet no longer reaches the card.
    if (!background)
        framework::ResourceLoader::Instance().ReleasePath(AtlasPath(),
                                                          framework::LoadCallback(this, &TeamMemberCard::Build));
    ReleaseAtlas();
}

// ---------------------------------------------------------------- recruit countdown

RecruitCountdown& RecruitCountdown::Instance() {
    // One countdown for the whole program, created on first use. It outlives the lobby and the
    // cards, so closing the window does not stop the count.
    static RecruitCountdown countdown;
    return countdown;
}

// Restarting during a count sets the value back. The tick is unsubscribed before it is subscribed
// again, so that a second start does not leave two subscriptions and count down two steps at a
// time.
void RecruitCountdown::Start() {
    value = kFirstValue;
    const framework::SecondTickCallback tick(this, &RecruitCountdown::OnTick);
    framework::SecondTicker::Unsubscribe(tick);
    framework::SecondTicker::Subscribe(tick);
}

// The value drops before it is handed out, so the first number the cards get is kFirstValue - 1.
// With no lobby open the count simply goes on.
void RecruitCountdown::OnTick() {
    --value;
    if (InstanceEnterWindow* lobby = InstanceEnterWindow::Instance()) lobby->UpdateCardCountdowns(value);
    // True from the tick that reaches kLastValue on. The cards have been given that value just
    // above, so they see the end before the ticks stop.
    if (value < kLastValue + 1)
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &RecruitCountdown::OnTick));
}

// ---------------------------------------------------------------- mediator

InstanceEnterMediator::InstanceEnterMediator(InstanceEnterWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> InstanceEnterMediator::ListNotificationInterests() {
    std::vector<std::string> names{HubReplyNote::Msg0323Arrived.Name(), InstanceLobbyNote::TargetMap.Name(),
                                   SharedNote::CloseWindows.Name(), HubReplyNote::Msg0413List.Name()};
    // The team's note gets its name from the party module at run time, so it can be listed only if
    // that service exists when the interests are asked for.
    if (const ITeamRoster* team = Team()) names.insert(names.begin(), team->ChangedNote());
    return names;
}

// Routes each note to one method of the window. The team's note is compared by its name because it
// has no fixed constant like the others; without the party module that test is skipped.
void InstanceEnterMediator::HandleNotification(framework::INotification& notification) {
    InstanceEnterWindow* window = Window();
    if (!window) return;
    if (Team() && notification.Name() == Team()->ChangedNote()) {
        window->OnTeamChanged();
    } else if (InstanceLobbyNote::TargetMap.Matches(notification)) {
        // A note without a text body is dropped. OnTargetMap itself ignores the note for a leader
        // or a player without a team.
        if (const std::string* text = framework::BodyOf(InstanceLobbyNote::TargetMap, notification))
            window->OnTargetMap(*text);
    } else if (SharedNote::CloseWindows.Matches(notification)) {
        window->Close();
    } else if (HubReplyNote::Msg0323Arrived.Matches(notification)) {
        // The request hub's proxy passes the server's ready states and
        // member details on as its replies.
        const auto* m = framework::BodyOf(HubReplyNote::Msg0323Arrived, notification);
        // A missing body is passed on as null, which OnReadyStates takes as nothing to do.
        window->OnReadyStates(m && *m ? m->get() : nullptr);
    } else if (HubReplyNote::Msg0413List.Matches(notification)) {
        const auto* m = framework::BodyOf(HubReplyNote::Msg0413List, notification);
        std::vector<std::shared_ptr<const net::Msg1081>> list;
        if (m && *m)
            for (const auto& e : (*m)->updates)
                if (e) list.push_back(CopyMessage(*e));
        // Null updates were left out above. The call is made even with an empty list, which then
        // changes no card.
        window->OnMemberDetails(list);
    }
}

// ---------------------------------------------------------------- window

InstanceEnterWindow* InstanceEnterWindow::Instance() { return dynamic_cast<InstanceEnterWindow*>(gLobby.get()); }

// Set this early so that Instance() already finds the lobby while its widgets are being built.
InstanceEnterWindow::InstanceEnterWindow() { gLobby = engine::Handle<engine::Object>(this); }
// The engine knows the component from its Awake on.
void InstanceEnterWindow::Awake() { gLobby = engine::Handle<engine::Object>(this); }
InstanceEnterWindow::~InstanceEnterWindow() = default;

// Gives the map of a tier within the target's hundred: 22010 at tier 2 becomes 22000 + 20 = 22020.
// The maps from 28100 to 28199 count from ten, so 28130 at tier 1 gives 28120. Target 20800 leaves
// out a step: tiers 0 to 2 give 20800, 20810 and 20820, tier 3 gives 20840.
int32_t InstanceEnterWindow::TierMapId(int32_t target, int32_t tier) {
    if (target == 20800) return tier == 3 ? target + 40 : target + 10 * tier;
    if (target >= 28100 && target < 28200) return target / 100 * 100 + 10 + 10 * tier;
    return target / 100 * 100 + 10 * tier;
}

// Builds all widgets first, then the map list, then registers the mediator, and fills the cards
// last. Notes can arrive as soon as the mediator is registered, and OnTeamChanged uses the buttons
// and cards without testing them, so these must exist before that.
void InstanceEnterWindow::OnBuilt() {
    ApplyPanelDepth(kPanelDepth);
    Init(873, 595);
    engine::GameObject* root = contentRoot.get();
    root->transform()->SetLocalPosition(Vector3(3, -60, 0));
    auto sprite = [&](const char* name, float x, float y, int w, int h, int depth) {
        return SizedSprite(root, name, x, y, w, h, depth);
    };
    sprite(n::kInstanceMenuSprite, 694, -242, 294, 514, 0);
    sprite(n::kInstanceBackSprite, 432, -238, 825, 546, -1);
    // The frame's place is taken by the divider, turned upside down.
    frame = UIFactory::CreateButton(root, n::kInstanceDividerSprite, 635, -159);
    frame->SetDepth(1);
    frame->transform()->SetLocalScale(Vector3(1, -1, 1));
    frame->SetDimensions(0, 0);
    mapSelector = UIFactory::AddChildComponent<DropListSelector>(root, 0, 0, 0);
    mapSelector->SetPosition(694, -118, 0.5f);
    mapSelector->SetSize(280, 250);
    mapSelector->nameField = n::kInstanceKeyName;
    mapSelector->SetCellType<InstanceBlankCell>();
    mapSelector->clickHandler = uikit::UIObjectEventHandler::Callback(this, &InstanceEnterWindow::OnMapClicked);
    // One panel above the window, so that the list is drawn over the window's own content.
    mapSelector->depth = GetPanelDepth() + 1;
    // The picture over the list's header: the remembered map's or the plain one.
    const bool remembered = !Module01Data::Instance().StageMapId.empty();
    picture = UIFactory::CreateTextureView(
        gameObject(),
        framework::AssetPaths::SimplePath(remembered ? n::kInstanceLobbyRememberedPicture : n::kInstanceLobbyPicture),
        696, -178, 0, 0, 0);
    const float cardX[kTeamSize] = {112, 290, 462};
    // Each card loads its atlas by itself and may not be built when OnTeamChanged gives it a
    // member; it then keeps the entry until it is.
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i] = UIFactory::AddChildComponent<TeamMemberCard>(root, cardX[i], -200, 0);
        cards[i]->gameObject()->SetName(n::kInstanceMemberCardPrefix + std::to_string(i));
    }
    rewardGrid = UIFactory::AddChildAt(root, 611, -378, 0);
    rewardLayout = rewardGrid->AddComponent<uikit::UIGridLayout>();
    rewardLayout->SetMaxPerLine(3);
    rewardLayout->cellWidth = 83;
    rewardLayout->cellHeight = 75;
    for (int32_t i = 0; i < kRewardSlots; ++i) {
        // Three to a row, 85 apart across and 75 down: slot 4 is the second of the second row, at
        // 696, -453. SelectTier sets the cells with the same steps, counted from the grid's own
        // origin at 611, -378.
        const float x = 611.0f + float(i % 3) * 85, y = -378.0f - float(i / 3) * 75;
        rewardFrames[size_t(i)] = sprite(n::kInstanceSlotSprite, x, y, 68, 68, 2);
    }
    auto button = [&](const char* text, int x, void (InstanceEnterWindow::*handler)(engine::GameObject*)) {
        auto b = UIFactory::CreateWidget(root, Text(text), x, -462, 128, 64, 24);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
        return b;
    };
    // Invite and ready share the place at x 160, start and leave the one at x 360. OnTeamChanged
    // shows one pair and hides the other, so they must be switched together.
    inviteButton = button(n::kInstanceTextInvite, 160, &InstanceEnterWindow::OnInvite);
    inviteButton->gameObject()->SetName(n::kInstanceInviteButtonName);
    startButton = button(n::kInstanceTextStart, 360, &InstanceEnterWindow::OnStart);
    readyButton = button(n::kInstanceTextReady, 160, &InstanceEnterWindow::OnReady);
    leaveButton = button(n::kInstanceTextLeave, 360, &InstanceEnterWindow::OnLeave);
    // The title and the rewards caption on a panel of their own, one above
    // the window's, with the bars behind them.
    engine::GameObject* labels = UIFactory::AddChildAt(root, 0, 0, 0).get();
    labels->AddComponent<uikit::UIRenderPanel>()->SetDepth(GetPanelDepth() + 1);
    titleLabel = UIFactory::CreateLabel(labels, "", 0, 0, 100, 30, 20);
    titleLabel->SetPivot(Pivot::Center);
    titleLabel->transform()->SetLocalPosition(Vector3(692, -14, 0));
    titleLabel->SetDepth(3);
    titleLabel->SetGradient(true);
    titleLabel->SetGradientBottom(engine::Color(0.96078f, 0.77255f, 0.38039f, 1));
    auto rewards = UIFactory::CreateLabel(labels, Text(n::kInstanceTextRewards), 0, 0, 100, 30, 20);
    rewards->SetPivot(Pivot::Center);
    rewards->transform()->SetLocalPosition(Vector3(703, -319, 0));
    rewards->SetDepth(3);
    rewards->SetGradient(true);
    rewards->SetGradientBottom(engine::Color(0.96078f, 0.77255f, 0.38039f, 1));
    // A tab's index is its tier, which OnTabClick relies on. Each highlight is a child of its tab,
    // so it goes with the tab when OnMapClicked hides it.
    const float tabX[4] = {590, 661, 732, 803};
    for (int32_t k = 0; k < 4; ++k) {
        // The last tier's caption is a text of its own.
        const std::string caption = k == 3 ? framework::TextTable::GetTextById(kLastTierTextId)
                                           : Text((std::string(n::kInstanceTextTier) + std::to_string(k)).c_str());
        tabs[size_t(k)] = UIFactory::CreateWidget(root, caption, int(tabX[k]), -273, 60, 50, 24);
        tabs[size_t(k)]->onClick = uikit::UIObjectEventHandler::Callback(this, &InstanceEnterWindow::OnTabClick);
        highlights[size_t(k)] =
            UIFactory::CreateButton(tabs[size_t(k)]->gameObject(), n::kInstanceTabHighlightSprite, 0, 0);
        highlights[size_t(k)]->SetDimensions(68, 50);
        highlights[size_t(k)]->gameObject()->SetActive(false);
    }
    SizedSprite(labels, n::kInstanceStripSprite, 695, -15, 163, 32, 1);
    SizedSprite(labels, n::kInstanceStripSprite, 695, -320, 163, 27, 1);
    // For the tower maps the tabs stand for floors, so the tier captions set above are replaced.
    if (SceneInstanceWindow::TargetMapId >= 28110 && SceneInstanceWindow::TargetMapId <= 28140)
        for (size_t k = 0; k < tabs.size(); ++k) tabs[k]->SetText(n::kInstanceFloorCaptions[k]);
    // A leader or a lone player also gets the delayed selection of the target map and tier. A team
    // member only gets the list, as the leader's choice comes in through OnTargetMap.
    if (LeadsOrAlone())
        LoadMaps();
    else
        ReloadMaps();
    // The map already targeted counts as requested, so the first SelectTier sends a request only
    // if the tier leads to another map.
    requestedMapId = SceneInstanceWindow::TargetMapId;
    mediator = std::make_shared<InstanceEnterMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    FirstOpen();
    OnTeamChanged();
    // Module19's marker stays hidden while the lobby is open.
    if (Module19Window* module19 = Module19Window::instance.get()) module19->SetMarkerVisible(false);
}

// Before OnBuilt has made the mediator only the base's work is done. Afterwards the mediator is
// registered again and FirstOpen runs once more, which may take its other branch since
// FirstOpenDone is set by then.
void InstanceEnterWindow::RefreshDepth() {
    WindowBase::RefreshDepth();
    if (!mediator) return;
    AppFacade::Instance().RegisterMediator(mediator);
    FirstOpen();
}

// The first pass sets the flag and, for a leader or a lone player, sends the target map. Later
// passes in a team of mode 2 send the other command instead; in any other case the target map is
// sent again. Close clears the flag for a leader outside the maps 20000 to 29999.
void InstanceEnterWindow::FirstOpen() {
    if (FirstOpenDone && InTeam() && Team()->Mode() == 2) {
        framework::Send(AppFacade::Instance(), HubNote::Command10100301);
        return;
    }
    FirstOpenDone = true;
    if (LeadsOrAlone()) framework::Send(AppFacade::Instance(), HubNote::Msg0293, SceneInstanceWindow::TargetMapId);
}

void InstanceEnterWindow::LoadMaps() {
    ReloadMaps();
    // The order follows from the delays, not from the lines: SelectTargetMap comes at 0.5 and sets
    // selectedEntry, which RefreshTiers reads at 1.0 to find the tier levels. Keep the first delay
    // the shorter one.
    Invoke(kRefreshTiersMethod, 1.0f);
    Invoke(kSelectTargetMapMethod, 0.5f);
}

// Fills the selector from the instance table, keeping only the nodes whose kind equals the group
// text in the current language. If the table is no object, the list is emptied.
void InstanceEnterWindow::ReloadMaps() {
    std::vector<DropListSelector::Entry> entries;
    const JsonValue& table = InstanceTable::Get();
    if (const framework::JsonObject* object = table.TryObject()) {
        const std::string kind = Text(n::kInstanceTextGroupKind);
        for (const auto& [key, node] : *object) {
            // The table's other top-level values (the stage reward lists) are no instances.
            if (key.size() < 3 || !node.IsObject() ||
                ConfigPath::GetString(&node, n::kInstanceKeyKind).value_or("") != kind)
                continue;
            // The list's copy of the node carries its key as its map id.
            auto entry = std::make_shared<JsonValue>(node);
            if (entry->IsObject()) entry->AsObject().Set(n::kInstanceKeyMapId, JsonValue(ParseId(key)));
            entries.push_back(std::move(entry));
        }
    }
    if (mapSelector) mapSelector->SetData(std::move(entries));
}

// Settles which entry the lobby shows. A remembered map replaces the one passed in, and an entry
// already chosen in InstanceEnterTarget outranks the row the list selects.
void InstanceEnterWindow::SelectMap(int32_t mapId) {
    const std::string& remembered = Module01Data::Instance().StageMapId;
    if (!remembered.empty()) mapId = ParseId(remembered);
    SelectEntryOf(mapId);
    const JsonValue* selected = mapSelector ? mapSelector->SelectedItem() : nullptr;
    if (!remembered.empty() && selected && titleLabel)
        titleLabel->SetText(ConfigPath::GetString(selected, n::kInstanceKeyName).value_or(""));
    // The entry the instance windows chose; where they left none, the one
    // the list selected.
    selectedEntry = InstanceEnterTarget::entry;
    if (selectedEntry.empty() && selected)
        selectedEntry = std::to_string(ConfigPath::GetInt(selected, n::kInstanceKeyMapId));
    const JsonValue* node = InstanceTable::Node(selectedEntry);
    // The name from the table replaces a title set from the list row above. SelectTier(kNoTab)
    // then redraws the rewards for the new entry without changing the tier.
    if (const auto name = ConfigPath::GetString(node, n::kInstanceKeyName)) {
        if (titleLabel) titleLabel->SetText(*name);
        SelectTier(kNoTab);
    }
}

// Looks for an exact id. A tier map such as 22020 does not match the row 22000, and the list then
// keeps the selection it had. Without a selector the loop runs over an empty list.
void InstanceEnterWindow::SelectEntryOf(int32_t mapId) {
    const auto& entries = mapSelector ? mapSelector->Entries() : std::vector<DropListSelector::Entry>{};
    for (size_t i = 0; i < entries.size(); ++i)
        if (ConfigPath::GetInt(entries[i].get(), n::kInstanceKeyMapId) == mapId) {
            mapSelector->Select(int32_t(i));
            return;
        }
}

void InstanceEnterWindow::SelectTargetMap() { SelectMap(SceneInstanceWindow::TargetMapId); }

// Marks the tier and disables the tabs the player's level does not reach. TierLevel counts tiers
// from 1 and the tabs from 0, so tab 0 asks for tier 1. Tabs are only disabled here, never enabled
// again.
void InstanceEnterWindow::RefreshTiers() {
    SelectTier(TierTab(SceneInstanceWindow::TargetLevel));
    const JsonValue* entry = InstanceTable::Node(selectedEntry);
    for (size_t k = 0; k < tabs.size(); ++k)
        if (tabs[k] && InstanceLobbyOwnLevel() < InstanceRules::TierLevel(entry, int32_t(k) + 1))
            tabs[k]->SetEnabled(false);
    // The map list is locked: its header takes no more taps and the list
    // is closed.
    if (mapSelector) {
        if (mapSelector->header)
            if (auto c = mapSelector->header->gameObject()->GetComponentInChildren<engine::BoxCollider>(true))
                c->SetEnabled(false);
        mapSelector->SetOpen(false);
    }
}

void InstanceEnterWindow::OnMapClicked(engine::GameObject*) {
    const JsonValue* entry = mapSelector ? mapSelector->SelectedItem() : nullptr;
    if (!entry) return;
    if (titleLabel) titleLabel->SetText(ConfigPath::GetString(entry, n::kInstanceKeyName).value_or(""));
    // A map without a tier list needs no tabs, so all of them are hidden and the tier is left as
    // it stands.
    const bool hasTiers = ConfigPath::GetNode(entry, n::kInstanceKeyTierMaps) != nullptr;
    for (auto& tab : tabs)
        if (tab) tab->gameObject()->SetActive(hasTiers);
    const int32_t tier = SceneInstanceWindow::TargetLevel;
    if (!hasTiers)
        SelectTier(kNoTab);
    else if (tier >= 0 && tier <= 3)
        SelectTier(tier);
    delayCounter = 5;
}

void InstanceEnterWindow::OnDelayTick() {
    const int32_t d = delayCounter--;
    if (d >= 2) return;
    framework::Send(AppFacade::Instance(), HubNote::Msg0302, SceneInstanceWindow::TargetMapId);
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnDelayTick));
}

// Finds the tab by its object, since one handler serves all four.
void InstanceEnterWindow::OnTabClick(engine::GameObject* button) {
    for (size_t k = 0; k < tabs.size(); ++k)
        if (tabs[k] && tabs[k]->gameObject() == button) SelectTier(int32_t(k));
}

void InstanceEnterWindow::OnRewardClick(engine::GameObject* clicked) {
    for (const auto& cell : rewardCells)
        if (cell && cell->gameObject() == clicked) cell->HandleTap();
}

// Tier 4 lights the last tab, as tier 3 does; a tier outside 0 to 4 turns all highlights off.
void InstanceEnterWindow::HighlightTier(int32_t tier) {
    for (int32_t k = 0; k < 4; ++k)
        if (highlights[size_t(k)]) highlights[size_t(k)]->gameObject()->SetActive(k == tier || (k == 3 && tier == 4));
}

// Does three things in turn: stores and highlights the tier, shows its rewards, and asks the
// server for the tier's map if that differs from the last one requested.
void InstanceEnterWindow::SelectTier(int32_t tier) {
    // A tab's tier; with none (kNoTab) the tier stays.
    if (tier >= 0 && tier <= 3) SceneInstanceWindow::TargetLevel = tier;
    // Read back rather than taken from the argument, because with kNoTab the stored tier is the
    // one to show.
    const int32_t k = SceneInstanceWindow::TargetLevel;
    HighlightTier(k);
    // A member shows the entry of the leader's target map.
    const JsonValue* entry = InTeam() && !Leads() ? InstanceTable::Node(std::to_string(targetMap / 100 * 100))
                                                  : InstanceTable::Node(selectedEntry);
    const bool remembered = !Module01Data::Instance().StageMapId.empty();
    // The tier number ends the key, so tier 2 reads the reward list whose key ends in 2. With a
    // remembered map there are no rows, the count is 0 and all cells are hidden below.
    const JsonValue* rows =
        remembered ? nullptr : ConfigPath::GetNode(entry, std::string(n::kInstanceKeyRewards) + std::to_string(k));
    const int32_t count = rows && rows->IsArray() ? int32_t(rows->AsArray().size()) : 0;
    shownRewards = std::min(count, kRewardSlots);
    // Cells are made once and reused by index for every tier. The index goes up by one, so adding
    // a single cell is enough for it to exist.
    for (int32_t i = 0; i < shownRewards && rewardGrid; ++i) {
        const JsonValue& row = rows->AsArray()[size_t(i)];
        auto item = ui::ItemUtil::GetItemData(ConfigPath::GetString(&row, n::kInstanceKeyItem).value_or(""));
        if (item) item->count = ConfigPath::GetInt(&row, n::kInstanceKeyCount);
        if (size_t(i) >= rewardCells.size()) {
            auto made = UIFactory::AddChildComponent<ui::ItemIconCell>(rewardGrid.get(), 0, 0, 0);
            made->clickHandler = uikit::UIObjectEventHandler::Callback(this, &InstanceEnterWindow::OnRewardClick);
            rewardCells.push_back(made);
        }
        const auto& cell = rewardCells[size_t(i)];
        cell->gameObject()->SetActive(true);
        cell->SetSize(65, 65);
        cell->SetDepth(3);
        cell->SetOrClearData(item);
        cell->ShowCountLabel(false);
        cell->SetContextKind(12);
        cell->SetPosition(float(i % 3) * 85, -float(i / 3) * 75, 0);
    }
    // Cells left from a tier with more rewards are hidden.
    for (size_t i = rewardCells.size(); i > size_t(shownRewards); --i)
        if (rewardCells[i - 1]) rewardCells[i - 1]->gameObject()->SetActive(false);
    const int32_t target = SceneInstanceWindow::TargetMapId;
    // Nothing is requested without a target, nor at tier 0 while no map has been requested yet.
    if ((requestedMapId == 0 && k == 0) || target == 0) return;
    if (remembered) {
        // The remembered map is a tier map, which no row of the list
        // equals: the selected entry's tier list names the tier's map.
        const JsonValue* tiers = ConfigPath::GetNode(InstanceTable::Node(selectedEntry), n::kInstanceKeyTierMaps);
        // A tier outside the list or an id that is no string gives 0, which sends no request.
        const JsonValue* id = tiers && tiers->IsArray() && k >= 0 && size_t(k) < tiers->AsArray().size()
                                  ? &tiers->AsArray()[size_t(k)]
                                  : nullptr;
        const int32_t t = id && id->IsString() ? ParseId(id->AsString()) : 0;
        if (t != 0 && t != requestedMapId) RequestTarget(t);
    } else {
        // With target 22010 already requested, tab 2 gives 22020 and a request goes out; tab 1
        // gives 22010 again and nothing is sent. The player's level must also reach the tier,
        // again counted from 1.
        const int32_t t = TierMapId(target, k);
        const JsonValue* selected = mapSelector ? mapSelector->SelectedItem() : nullptr;
        if (t != requestedMapId && InstanceLobbyOwnLevel() >= InstanceRules::TierLevel(selected, k + 1))
            RequestTarget(t);
    }
    if (rewardLayout) rewardLayout->RequestReposition(true);
}

// The map is noted before the send, so a SelectTier set off by the answer finds it already
// requested. TargetMapId is not changed here.
void InstanceEnterWindow::RequestTarget(int32_t mapId) {
    requestedMapId = mapId;
    framework::Send(AppFacade::Instance(), HubNote::Msg0302, mapId);
}

// Shows the pair of buttons for the player's role and deals the members out to the cards in the
// team's order.
void InstanceEnterWindow::OnTeamChanged() {
    const bool leads = LeadsOrAlone();
    inviteButton->gameObject()->SetActive(leads);
    startButton->gameObject()->SetActive(leads);
    readyButton->gameObject()->SetActive(!leads);
    leaveButton->gameObject()->SetActive(!leads);
    // The cards show a padded copy: the team's own list stays as it is (an
    // empty entry in it would count as a member for its other readers).
    std::vector<engine::Value> slots;
    if (const ITeamRoster* team = Team())
        for (const TeamRosterMember& m : team->Members()) slots.emplace_back(m);
    // Members beyond kTeamSize do not make the number negative: the count is capped first, so a
    // full team leaves 0.
    FreeSlots = kTeamSize - int32_t(std::min<size_t>(slots.size(), kTeamSize));
    while (slots.size() < size_t(kTeamSize)) slots.emplace_back();
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetData(slots[i]);
}

// A server entry can match a card, the own player, or both. Entries for members no card shows
// change nothing on the cards.
void InstanceEnterWindow::OnReadyStates(const net::Msg0323* m) {
    if (!m) return;
    framework::LocalPlayerData* own = Own();
    for (const auto& r : m->entries) {
        if (!r) continue;
        for (auto& card : cards)
            if (const auto* shown = card->GetData().TryAs<TeamRosterMember>(); shown && shown->id == r->memberId)
                card->SetReady(r->ready);
        // The button names what a tap will do, so a player who is ready reads the unready text.
        // OnReady relies on this.
        if (own && r->memberId == own->EntityId)
            readyButton->SetText(Text(r->ready ? n::kInstanceTextUnready : n::kInstanceTextReady));
    }
}

// Each record goes to the card that shows its member; records for ids on no card are skipped.
void InstanceEnterWindow::OnMemberDetails(const std::vector<std::shared_ptr<const net::Msg1081>>& list) {
    for (const auto& r : list) {
        if (!r) continue;
        for (auto& card : cards)
            if (const auto* shown = card->GetData().TryAs<TeamRosterMember>(); shown && shown->id == r->memberId)
                card->ShowDetail(*r);
    }
}

void InstanceEnterWindow::OnTargetMap(const std::string& text) {
    // A leader or a lone player makes the choice here, so a target coming from outside must not
    // overwrite it.
    if (!InTeam() || Leads()) return;
    const int32_t id = ParseId(text);
    // Stored before SetTargetMap, which ends in SelectTier, and that works the tier's map out from
    // this value.
    SceneInstanceWindow::TargetMapId = id;
    // The fourth digit is the tier as it stands: one above 4 selects no tab.
    if (text.size() >= 4 && text[3] >= '0' && text[3] <= '9') SceneInstanceWindow::TargetLevel = text[3] - '0';
    SetTargetMap(id);
}

void InstanceEnterWindow::SetTargetMap(int32_t mapId) {
    targetMap = mapId;
    // The maps 28110-28140 name their tier in their fourth digit, one up.
    const std::string digits = std::to_string(mapId);
    // Here the fourth digit counts from 1: 28130 has a 3 and means tier 2. This replaces the 3
    // that OnTargetMap stored from the same digit.
    if (mapId >= 28110 && mapId <= 28140 && digits.size() >= 4)
        SceneInstanceWindow::TargetLevel = std::clamp(digits[3] - '0' - 1, 0, 4);
    // A member cannot choose the tier, so the tabs lose their colliders and take no more taps.
    if (InTeam() && !Leads())
        for (auto& tab : tabs)
            if (tab)
                if (auto c = tab->gameObject()->GetComponentInChildren<engine::BoxCollider>(true)) c->SetEnabled(false);
    // Must come before SelectTier, or the member would send the leader's map back as a request.
    // For 28130 the tier is 2, TierMapId gives 28130 again, and the two are equal.
    requestedMapId = mapId;
    SelectEntryOf(mapId);
    // The name belongs to the base entry, so the tier part is cut off: 22030 looks up 22000.
    if (titleLabel)
        titleLabel->SetText(
            ConfigPath::GetString(InstanceTable::Node(std::to_string(mapId / 100 * 100)), n::kInstanceKeyName)
                .value_or(""));
    SelectTier(TierTab(SceneInstanceWindow::TargetLevel));
}

void InstanceEnterWindow::OnInvite(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kInstanceInviteWindow, 0, 0, {}});
}

// The map to enter is read from the entry's own key for the tier, ending in 2 for level 2, and not
// worked out with TierMapId.
void InstanceEnterWindow::OnStart(engine::GameObject*) {
    const JsonValue* entry = InstanceTable::Node(selectedEntry);
    const int32_t map = ConfigPath::GetInt(
        entry, std::string(n::kInstanceKeyTierMap) + std::to_string(SceneInstanceWindow::TargetLevel));
    framework::Send(AppFacade::Instance(), HubNote::Msg0303, std::vector<int32_t>{map, 0});
}

void InstanceEnterWindow::OnReady(engine::GameObject*) {
    // The caption serves as the state: the ready text means not ready yet, so true is sent, and
    // the unready text sends false. The caption changes only when the server's ready states
    // arrive.
    framework::Send(AppFacade::Instance(), HubNote::Msg0301, readyButton->GetText() == Text(n::kInstanceTextReady));
}

// Without the party module no request is sent and the lobby just closes.
void InstanceEnterWindow::OnLeave(engine::GameObject*) {
    // The party module turns the note into the leave request.
    if (const ITeamRoster* team = Team()) AppFacade::Instance().SendNotification(team->LeaveNote());
    Close();
}

void InstanceEnterWindow::OnRecruit() {
    framework::Send(AppFacade::Instance(), HubNote::Command10100402);
    // The end is kept as a point in server time, and StartRecruitCooldown subtracts the current
    // time to get the seconds left.
    RecruitReadyAt = framework::SceneContext::ServerTime + kRecruitSeconds;
    StartRecruitCooldown();
}

void InstanceEnterWindow::StartRecruitCooldown() {
    recruitSeconds = RecruitReadyAt - framework::SceneContext::ServerTime;
    inviteButton->SetEnabled(false);
    inviteButton->SetText(inviteButton->GetText() + n::kInstanceRecruitOpen + std::to_string(recruitSeconds) +
                          n::kInstanceRecruitClose);
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnRecruitTick));
}

// Rewrites the caption from the plain recruit text on each tick, so the numbers do not pile up.
// Starting from 3, the ticks show 2 and 1, and the third restores the text, enables the button and
// ends the ticks.
void InstanceEnterWindow::OnRecruitTick() {
    const int32_t s = recruitSeconds--;
    if (s < 2) {
        inviteButton->SetText(Text(n::kInstanceTextRecruit));
        inviteButton->SetEnabled(true);
        framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnRecruitTick));
        return;
    }
    inviteButton->SetText(Text(n::kInstanceTextRecruit) + n::kInstanceRecruitOpen + std::to_string(recruitSeconds) +
                          n::kInstanceRecruitClose);
}

// Called by RecruitCountdown for all cards; each decides by its caption whether the number
// concerns it.
void InstanceEnterWindow::UpdateCardCountdowns(int32_t value) {
    for (auto& card : cards)
        if (card) card->SetCountdown(value);
}

void InstanceEnterWindow::Close() {
    if (Module19Window* module19 = Module19Window::instance.get()) module19->SetMarkerVisible(true);
    // Both ticks call into this window and OnRecruitTick uses the invite button without a test, so
    // they have to end with the window.
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnRecruitTick));
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &InstanceEnterWindow::OnDelayTick));
    // A remembered map is good for one lobby only; left in place, it would override the target in
    // the next one's SelectMap.
    Module01Data::Instance().StageMapId.clear();
    framework::ResourceLoader::Instance().Release(TeamMemberCard::AtlasPath());
    WindowBase::Close();
    auto own = Own();
    const int32_t map = own ? own->MapId : 0;
    // Leads() leaves out a lone player, who keeps FirstOpenDone. Without a local player the map
    // counts as 0 and so lies outside 20000 to 29999. On a map inside that range, both ends
    // included, neither the flag nor the notice is touched.
    if (Leads() && (map < 20000 || map > 29999)) {
        FirstOpenDone = false;
        framework::Send(AppFacade::Instance(), SharedNote::StageEntryNotice);
    }
    // From here Instance() gives null, so a recruit countdown still running no longer reaches the
    // closed window.
    gLobby = {};
    AppFacade::Instance().RemoveMediator(InstanceEnterMediator::NAME);
}

}  // namespace features
