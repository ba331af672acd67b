/*
 * Draws a three-stage bracket from a state record and turns taps into notes and window openings.
 * OnBuilt sets up the background and the mediator; BuildLayout creates the rest once, when the
 * picture has loaded or a delay has run out. A record may come before or after that: ShowState
 * keeps it, fills the entrant lists and redraws what exists, and BuildLayout replays a kept
 * record. ShowState sets the Module70State values before it redraws the cells, because the cells
 * read them. Object names carry data to the click handlers: an entrant id, a match number, or a
 * stage and group.
 */
#include "features/module70/Module70Window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/messages/MessageCopy.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70Names.h"
#include "features/module70/Module70Widgets.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/TextPopup.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/DateTimeText.h"
#include "net/messages/Msg0926.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1144.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using namespace module70;

constexpr int32_t kWidth = 1140, kHeight = 640;
// The longest wait for the background picture before the layout is built without it.
constexpr int32_t kDeferredBuildTicks = 30;
constexpr float kMatchDelaySeconds = 0.3f;
constexpr int32_t kMarkerDelayTicks = 5;
constexpr int32_t kCellCount = 27, kGroupCount = 9;
const Module70Window::Point kFinalPosition{572, -220};
// OnBottomAreaClick compares a tapped collider's centre with these same numbers, so a change here
// needs the same change there. Whole numbers this small are exact in a float, which lets the
// comparison use ==.
const float kBottomAreaX[] = {85, 206, 880, 980, 1080};
constexpr float kBottomAreaY = -533;
// A sprite's place, size and scale; a scale of -1 mirrors it, so one image serves all four
// corners.
struct ConnectorPlace {
    float x, y;
    int32_t w, h;
    float sx, sy;
};
// The order matters to ShowPaths: each pair belongs to one triple of groups (left, right, bottom),
// and the winner of the triple's first group uses the even index, that of its third group the odd
// one.
const ConnectorPlace kConnectors[] = {{301, -200, 94, 138, 1, -1},     {301, -337, 94, 138, 1, 1},
                                      {838, -200, 94, 138, -1, -1},    {838, -337, 94, 138, -1, 1},
                                      {480.5f, -437, 180, 82, -1, -1}, {660, -437, 180, 82, 1, -1}};
// One line per triple, in the order of kLineNames and of the expected indices in ShowPaths.
const ConnectorPlace kLines[] = {{301, -268.5f, 94, 5, 1, 1}, {840, -268.5f, 96, 5, 1, 1}, {570, -438, 78, 5, 1, 1}};
const ConnectorPlace kFinals[] = {
    {457, -290, 220, 48, 1, -1}, {683, -290, 220, 48, -1, -1}, {549.5f, -350, 46, 100, 1, -1}};
const char* const kLineNames[] = {n::kModule70LineLeftName, n::kModule70LineRightName, n::kModule70LineBottomName};

// Makes a new record on each call. IndexIn compares pointers, so two empty places never count as
// the same entrant.
Module70Entrant EmptyPlace() { return std::make_shared<net::Msg1144>(); }

std::string Id(int64_t id) { return std::to_string(id); }

void SetImage(ui::GameSprite* sprite, const char* image) {
    if (sprite) sprite->SetSpriteName(ImagePath(image));
}

// The marker must stand after the first character of the path; a match at position 0 does not
// count.
bool HasImage(const ui::GameSprite* sprite, const char* marker) {
    if (!sprite) return false;
    const auto at = sprite->GetSpritePath().find(marker);
    return at != std::string::npos && at >= 1;
}

void OpenWindow(const char* name, int32_t mode) { Module70OpenWindow(name, mode); }

}  // namespace

// The clicked object's name is sent as the entrant's id. SetEntrant and ShowState keep the names
// of the cell labels and the champion label up to date for this.
void Module70RequestEntrySummary(engine::GameObject* clicked) {
    OpenWindow(n::kModule70SummaryWindowName, 0);
    framework::Send(AppFacade::Instance(), Module70Note::RequestEntry,
                    std::vector<std::string>{std::to_string(Module70State::stageValue), clicked->name()});
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module70Mediator::ListNotificationInterests() {
    return {Module70Note::StateReceived.Name(), names::kModule70NoteOwnValueChanged};
}

// A change of the own value closes the window at once, and that note's body is not read.
void Module70Mediator::HandleNotification(framework::INotification& notification) {
    Module70Window* window = Window();
    if (!window) return;
    if (notification.Name() == names::kModule70NoteOwnValueChanged) {
        window->Close();
        return;
    }
    // Both the body and the pointer inside it are tested, because ShowState throws on a null
    // record.
    if (const auto* record = framework::BodyOf(Module70Note::StateReceived, notification); record && *record)
        window->ShowState(*record);
}

// ---------------------------------------------------------------- entrant cell

void Module70EntrantCell::Start() {
    // Reads index, so BuildLayout has to set it before Start runs. An entrant stored earlier is
    // drawn at the end, once the label and connector exist.
    engine::GameObject* go = gameObject();
    Image(go, n::kModule70PlateImage, 0, 0, 171, 38);
    nameLabel = ui::UIFactory::CreateLabelB(go, "", -75, 8, 160, 30, 22);
    nameLabel->gameObject()->SetName(n::kModule70CellLabelName);
    nameLabel->SetDepth(2);
    nameLabel->autoResizeBoxCollider = true;
    nameLabel->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(160, 30, 0));
    uikit::UIEventRelay::Get(nameLabel->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module70EntrantCell::OnNameClick);
    // Cells 0 to 8 stand in the left column and 9 to 17 in the right one; from 18 on they stand in
    // the bottom groups, with an upright line as connector.
    if (index < 18) {
        connector = Image(go, n::kModule70ConnectorImage, 113, 21, 57, 48);
        engine::Transform* t = connector->transform();
        // Mirrors the right column. Cell 9 is not covered here, but as the first of its group it
        // gets its mirrored scale and place in the next branch.
        if (index >= 10) {
            connector->SetLocalScale(-1, 1, 1);
            t->SetLocalPosition(Vector3(-113, 21, 0));
        }
        // The first plate of a group has its connector flipped to run downwards: cell 0 ends at
        // (113, -21), cell 9 at (-113, -21) with both axes mirrored. The third plate keeps the
        // upward one set above.
        if (index % 3 == 0) {
            connector->SetLocalScale(index > 8 ? -1.0f : 1.0f, -1, 1);
            t->SetLocalPosition(Vector3(index > 8 ? -113.0f : 113.0f, -21, 0));
        } else if (index % 3 == 1) {
            // Middle plates need a longer connector. Cells 7 and 16 send it upwards, the others
            // downwards: cell 1 gets (160, -22), cell 16 gets (-160, 21).
            const float sy = (index == 7 || index == 16) ? 1.0f : -1.0f;
            connector->SetLocalScale(t->localScale().x, sy, 1);
            const float earlierX = t->localPosition().x;
            t->SetLocalPosition(Vector3(earlierX > 0 ? 160.0f : -160.0f, sy < 1 ? -22.0f : 21.0f, 0));
            connector->SetSize(150, 48);
            // The middle plate of a column's middle group is level with its target, so a straight
            // line replaces the bent connector. Its height of 5 is also how SetEntrant recognises
            // a line.
            if (index == 4 || index == 13) {
                connector->SetSpriteName(ImagePath(n::kModule70ThinLineImage));
                connector->SetSize(56, 5);
                t->SetLocalPosition(Vector3(earlierX > 4 ? 112.0f : -112.0f, -0.5f, 0));
            }
        }
        if (entry) SetEntrant(entry);
    } else {
        nameLabel->SetPivot(kPivotCentre);
        nameLabel->transform()->SetLocalPosition(Vector3(0, -2, 0));
        connector = Image(go, n::kModule70ThinLineImage, 3, 27, 17, 5);
        // Turned by 90 degrees, the line's width becomes its length upwards; the top plate of each
        // bottom group gets the longer one, 40 instead of 17.
        connector->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
        if (index % 3 == 0) {
            connector->SetSize(40, 5);
            connector->transform()->SetLocalPosition(Vector3(3, 37, 0));
        }
        if (entry) SetEntrant(entry);
    }
}

// May be called before Start: the entrant is then only stored, and Start draws it. Afterwards each
// call redraws the same label and connector for the new entrant.
void Module70EntrantCell::SetEntrant(Module70Entrant e) {
    entry = e ? std::move(e) : EmptyPlace();
    if (!nameLabel) return;
    const net::Msg1144& r = *entry;
    std::string text;
    // An empty place (id 0) has no name text. An entrant of the player's own server shows the bare
    // name, any other one has its server's name in front.
    if (r.id != 0)
        text = r.serverId == Module70State::stateValue ? r.name : r.serverName + n::kModule70ServerSeparator + r.name;
    // The click handler reads the id back from this name.
    nameLabel->gameObject()->SetName(Id(r.id));
    auto collider = nameLabel->gameObject()->GetComponent<engine::BoxCollider>();
    const bool own = r.id == Module70State::ownEntrantId;
    nameLabel->SetColor(own ? kGreen : kWhite);
    // The own entrant's name takes no taps. The collider is set on every call, so a cell that
    // later shows someone else can be tapped again.
    if (collider) collider->SetEnabled(!own);
    if (own) text = std::string(n::kModule70OwnColourOpen) + text + n::kModule70OwnColourClose;
    nameLabel->SetText(text);
    if (!connector) return;
    // With any other number of results the connector keeps its image. The last test overrides the
    // first two: results {2, 1, 0} first set the stage image and then the eliminated one, for an
    // entrant that won once and then lost.
    if (r.results.size() == 3) {
        if (r.results[0] == 1) SetImage(connector.get(), n::kModule70ConnectorImage);
        if (r.results[0] == 2) SetImage(connector.get(), n::kModule70StageImage);
        if (r.results[1] == 1 || r.results[2] == 1) SetImage(connector.get(), n::kModule70EliminatedImage);
    }
    // Read after the image change above, since the depth and the line variant depend on the image
    // now shown.
    const std::string& path = connector->GetSpritePath();
    if (path.find(n::kModule70StageImage) != std::string::npos) connector->SetDepth(1);
    if (index >= 18 && path.find(n::kModule70EliminatedImage) != std::string::npos) connector->SetDepth(1);
    // A connector of height 5 is a straight line and needs the line variant of its image. The
    // search keeps the suffix from being added twice when the same image is drawn again.
    if (connector->GetHeight() == 5 && path.find(n::kModule70LineSuffix) == std::string::npos)
        connector->SetSpriteName(path + n::kModule70LineSuffix);
}

void Module70EntrantCell::OnNameClick(engine::GameObject* go) { Module70RequestEntrySummary(go); }

// ---------------------------------------------------------------- window

void Module70Window::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    if (frameObject) frameObject->SetActive(false);
    SetActive(closeButton.get(), false);
    // The full-window picture; the layout is built as soon as it is in
    // place, or by the deferred call below when it comes late or not at all.
    backgroundTexture = ui::UIFactory::CreateTextureView(
        gameObject(), framework::AssetPaths::SimplePath(n::kModule70BackgroundTexture), 570, -320, 0, 0, 0);
    backgroundTexture->SetDepth(-1);
    backgroundTexture->onLoaded = ui::TextureView::TextureViewCallback(this, &Module70Window::OnBackgroundLoaded);
    // The mediator listens before the layout exists, so a record can reach ShowState early. That
    // is why ShowState tests its handles and BuildLayout replays the kept record.
    mediator = std::make_shared<Module70Mediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->AddListener(kDeferredBuildTicks, 1, framework::ChannelListener(this, &Module70Window::OnDeferredBuild));
}

void Module70Window::Layout() {
    WindowBase::Layout();
    PlaceCloseButton();
}

void Module70Window::PlaceCloseButton() {
    if (!closeButton) return;
    // The full-screen window stands with its top-left corner on the screen's:
    // the button keeps its place in the screen's top-right corner.
    closeButton->SetPosition(1115, -35, -10);
}

// Takes back what OnBuilt registered. The deferred build and the timed calls are stopped before
// the base closes, so that neither runs on a closing window.
void Module70Window::Close() {
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module70Window::OnDeferredBuild));
    // Without a name this stops the countdown as well as a match send that is still waiting.
    CancelInvoke();
    ForgetModuleArt(gameObject());
    WindowBase::Close();
    AppFacade::Instance().RemoveMediator(Module70Mediator::NAME);
    mediator.reset();
}

void Module70Window::OnDeferredBuild() { BuildLayout(); }

void Module70Window::OnBackgroundLoaded(const std::string&) { BuildLayout(); }

// Reached from the picture's load and from the deferred call, whichever comes first. It removes
// the deferred listener, and the built flag turns a second call away.
void Module70Window::BuildLayout() {
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module70Window::OnDeferredBuild));
    if (built) return;
    // Set before the work below because ShowMarkers does nothing while it is false, and ShowState
    // is called from this method's end.
    built = true;
    // The close button stands in the window base's frame, which stays hidden
    // but for it: the frame comes back with only the close button shown.
    if (frameObject) frameObject->SetActive(true);
    SetActive(titleBar.get(), false);
    SetActive(titleLabel.get(), false);
    SetActive(closeButton.get(), true);
    // The frame's own layout ran on the first frame and put the close button
    // back in its corner, outside the screen for this full-width window.
    PlaceCloseButton();
    engine::GameObject* self = gameObject();
    engine::GameObject* content = contentRoot ? contentRoot.get() : self;
    background = Image(self, n::kModule70BracketImage, 570, -262, 1, 1, 2);
    // The prefix alone is a placeholder; ShowState adds the stage number to it, and the sprite
    // stays hidden until then.
    stageSprite = Image(content, n::kModule70StagePrefix, 582, -49);
    SetActive(stageSprite.get(), false);
    countdownLabel = CentredLabel(content, "", 570, -95, 300, 30, 24);
    championLabel = ui::UIFactory::CreateLabelB(content, "", 497, -40, 200, 30, 24);
    championLabel->autoResizeBoxCollider = true;
    championLabel->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(200, 30, 0));
    uikit::UIEventRelay::Get(championLabel->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module70Window::OnChampionClick);
    rewardIcon = Image(content, n::kModule70RewardIcon, 206, -531);
    rewardGlow = ui::UIFactory::CreateScaledChild(
        content, framework::AssetPaths::BundlePath(n::kModule70GlowEffect, n::kModule70EffectFolder), 207, -530, 0);
    SetActive(rewardGlow.get(), false);
    for (float x : kBottomAreaX) {
        auto area = ui::UIFactory::CreateLabelB(content, "", 0, 0, 100, 30, 20);
        // Named by their place: the tap tells them apart by the collider's centre.
        area->gameObject()->SetName(n::kModule70BottomAreaName + std::to_string(int32_t(x)));
        auto collider = area->gameObject()->AddComponent<engine::BoxCollider>();
        collider->SetSize(Vector3(100, 100, 1));
        // The object itself stays at (0, 0); the collider's centre alone puts the tap area in
        // place.
        collider->SetCenter(Vector3(x, kBottomAreaY, 0));
        uikit::UIEventRelay::Get(area->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module70Window::OnBottomAreaClick);
        bottomAreas.push_back(area);
    }
    cells.clear();
    // Nine cells go down each side, then three columns of three along the bottom. Cell 10 stands
    // at (1026, -83); cell 22 has j = 4 and stands at (567, -498).
    for (int32_t i = 0; i < kCellCount; ++i) {
        float x, y;
        if (i < 18) {
            x = i < 9 ? 113.0f : 1026.0f;
            y = -38.0f - 45.0f * float(i % 9);
        } else {
            const int32_t j = i - 18;
            x = 390.0f + 177.0f * float(j / 3);
            y = -445.0f - 53.0f * float(j % 3);
        }
        auto cell = ui::UIFactory::AddChildComponent<Module70EntrantCell>(content, x, y, 0);
        cell->gameObject()->SetName(n::kModule70CellPrefix + std::to_string(i));
        // Index and entrant are stored directly and not through SetEntrant, as the cell builds its
        // label and connector in Start. The entrants are already filled if a record came before
        // the layout.
        cell->index = i;
        if (size_t(i) < entrants.size()) cell->entry = entrants[size_t(i)];
        cells.push_back(cell);
    }
    connectors.clear();
    for (size_t k = 0; k < std::size(kConnectors); ++k) {
        const ConnectorPlace& p = kConnectors[k];
        auto c = Image(self, n::kModule70ConnectorImage, p.x, p.y, p.w, p.h, 1);
        c->gameObject()->SetName(n::kModule70ConnectorPrefix + std::to_string(k));
        c->SetLocalScale(p.sx, p.sy, 1);
        connectors.push_back(c);
    }
    lines.clear();
    for (size_t k = 0; k < std::size(kLines); ++k) {
        const ConnectorPlace& p = kLines[k];
        auto l = Image(self, n::kModule70PlainLineImage, p.x, p.y, p.w, p.h);
        l->gameObject()->SetName(kLineNames[k]);
        // The bottom line joins upwards, so it is turned to stand upright.
        if (k == 2) l->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
        lines.push_back(l);
    }
    matchButtons.clear();
    // The buttons start hidden at (0, 0), and ShowMatchButtons places them. The number at the end
    // of the name is the match that OnMatchButtonClick reads back.
    for (int32_t k = 0; k < kGroupCount; ++k) {
        auto b = ui::UIFactory::CreateButton(
            content, n::kModule70MatchButtonSprite, 0, 0,
            uikit::UIObjectEventHandler::Callback(this, &Module70Window::OnMatchButtonClick));
        b->gameObject()->SetName(n::kModule70MatchButtonPrefix + std::to_string(k));
        b->SetDimensions(84, 34);
        b->SetDepth(3);
        auto label = CentredLabel(b->gameObject(), Text(n::kModule70TextMatchButton), 0, -1, 84, 30, 20);
        label->SetDepth(4);
        b->gameObject()->SetActive(false);
        matchButtons.push_back(b);
    }
    finalConnectors.clear();
    for (size_t k = 0; k < std::size(kFinals); ++k) {
        const ConnectorPlace& p = kFinals[k];
        auto c = Image(self, n::kModule70ConnectorImage, p.x, p.y, p.w, p.h);
        c->gameObject()->SetName(n::kModule70FinalConnectorPrefix + std::to_string(k));
        c->SetLocalScale(p.sx, p.sy, 1);
        finalConnectors.push_back(c);
    }
    // Draws a record that arrived before the layout; the request after it asks for a current one
    // in either case.
    if (state) ShowState(state);
    framework::Send(AppFacade::Instance(), Module70Note::RequestState);
}

int32_t Module70Window::ResultOf(const net::Msg1144& e, size_t stage) {
    // Stages count from 1 but results from 0, so stage 1's result is at index 0.
    return stage < e.results.size() ? e.results[stage] : 0;
}

// Compares pointers, not ids. This works because stageTwo and stageThree share the objects held in
// entrants. Gives -1 when the entrant is not in the list.
int32_t Module70Window::IndexIn(const std::vector<Module70Entrant>& list, const Module70Entrant& e) {
    auto it = std::find(list.begin(), list.end(), e);
    return it == list.end() ? -1 : int32_t(it - list.begin());
}

// Finds the player's own match in a stage, counted from 0, or -1. The number packs stage and
// match: 203 gives stage 203 / 100 = 2 and slot 203 % 100 - 1 = 2.
int32_t Module70Window::FindMatchSlot(int32_t stage) const {
    if (!state) return -1;
    for (size_t i = 0; i < state->ownMatches.size(); ++i) {
        const auto& m = state->ownMatches[i];
        if (m && m->first / 100 == stage) return m->first % 100 - 1;
    }
    return -1;
}

// Any stage other than 2 and 3 falls back to the full list of 27. The result refers to the
// window's own list, which the next ShowState rebuilds; a caller that changes it or keeps it must
// copy.
const std::vector<Module70Entrant>& Module70Window::EntrantsOfStage(int32_t stage) const {
    if (stage == 2) return stageTwo;
    if (stage == 3) return stageThree;
    return entrants;
}

// Works with or without the layout. The order counts: shared values first, then entrants, the
// later stages' lists, buttons, markers and paths, each step using the ones before it.
void Module70Window::ShowState(std::shared_ptr<net::Msg0926> record) {
    if (!record) throw std::invalid_argument("Module70: no state record");
    state = std::move(record);
    const net::Msg0926& s = *state;
    // A record of stage 0 is kept, but nothing is drawn from it and the previous entrants stay.
    if (s.stage == 0) return;
    // Set before the cells are redrawn: SetEntrant uses them to tell the own entrant and the own
    // server.
    Module70State::stageValue = s.stageValue;
    Module70State::ownEntrantId = s.ownEntrantId;
    Module70State::stateValue = s.ownServerId;
    if (const auto& own = framework::DataManager::Instance().LocalPlayer)
        own->Modules.Get<Module70PlayerValue>().value = s.ownServerId;

    // The entrants by place; a place the record does not fill is empty.
    entrants.assign(size_t(kCellCount), nullptr);
    // Every place gets a record, an empty one if need be, so the code below can follow these
    // pointers without testing them.
    for (size_t i = 0; i < size_t(kCellCount); ++i) {
        const net::Msg1144* e = i < s.entrants.size() ? s.entrants[i].get() : nullptr;
        entrants[i] = e ? CopyMessage(*e) : EmptyPlace();
    }

    if (stageSprite) {
        stageSprite->gameObject()->SetActive(true);
        stageSprite->SetSpriteName(ImagePath(n::kModule70StagePrefix + std::to_string(s.stage)));
        // The stage title and the champion's name take turns: once there is a champion, the title
        // gives way.
        stageSprite->gameObject()->SetActive(s.championId == 0);
    }
    SetActive(championLabel.get(), s.championId != 0);

    Module70Entrant own;
    // Without an own entrant the search is skipped, as id 0 would match an empty place.
    if (s.ownEntrantId != 0)
        for (const auto& e : entrants)
            if (e->id == s.ownEntrantId) {
                own = e;
                break;
            }
    // The action is open in phase 2 to an entrant in the bracket with no lost stage; a result of 1
    // is a loss. OnBottomAreaClick later reads the glow's active state as the permission.
    const bool available =
        s.phase == 2 && own && std::find(own->results.begin(), own->results.end(), 1) == own->results.end();
    SetActive(rewardGlow.get(), available);
    if (rewardIcon) rewardIcon->SetColor(available ? kWhite : engine::Color(0, 0, 0, 1));

    Module70Entrant champion;
    for (const auto& e : entrants)
        if (e->id == s.championId) champion = e;
    if (champion && championLabel) {
        // OnChampionClick passes this name on as the entrant's id.
        championLabel->gameObject()->SetName(Id(champion->id));
        championLabel->SetText(
            champion->serverId == s.ownServerId
                ? FormatIndexedSafe(Text(n::kModule70TextChampionOwn), {champion->name})
                : FormatIndexedSafe(Text(n::kModule70TextChampionOther), {champion->serverName, champion->name}));
    }

    stageTwo.clear();
    stageThree.clear();
    // Builds the winners' lists. Each group's first entrant is pushed as a stand-by before
    // stageTwo[i / 3] is written, and a member with first result 2 replaces it: entrant 13 goes to
    // stageTwo[4]. stageThree has no stand-bys, so it holds just the second stage's winners, in
    // bracket order.
    for (size_t i = 0; i < entrants.size(); ++i) {
        const Module70Entrant& e = entrants[i];
        if (i < cells.size() && cells[i]) cells[i]->SetEntrant(e);
        if (i % 3 == 0) stageTwo.push_back(e);
        if (e->id != 0 && ResultOf(*e, 0) == 2) stageTwo[i / 3] = e;
        if (e->id != 0 && ResultOf(*e, 1) == 2) stageThree.push_back(e);
    }

    // Buttons come before markers, because ShowMarkers hides the marker under each active button.
    ShowMatchButtons(s.stage, s.phase, s.championId);
    ShowMarkers(s.stage, s.phase, s.championId);
    ShowPaths(s.stage, champion);

    if (s.countdown != 0) {
        // Stops the running tick first; otherwise each new record would add another one and the
        // time would run down too fast. A record without a countdown leaves the current tick
        // alone.
        CancelInvoke(n::kModule70CountdownTickName);
        secondsLeft = s.countdown;
        InvokeRepeating(n::kModule70CountdownTickName, 1, 1);
    }
}

// The stage decides the places: nine, three or one. If the player has no match in it, every place
// gets a button during phases up to 1; otherwise button 0 alone marks the player's match.
void Module70Window::ShowMatchButtons(int32_t stage, int32_t phase, int64_t champion) {
    std::vector<Point> positions = stage == 1   ? matchPositions
                                   : stage == 2 ? finalPositions
                                                : std::vector{kFinalPosition};
    int32_t slot = FindMatchSlot(stage);
    // A slot beyond the stage's places marks no match of ours.
    if (slot >= int32_t(positions.size())) slot = -1;
    // Shows button k at a point and ignores a k that has no button, as before the layout is built.
    auto place = [&](size_t k, Point p) {
        if (k >= matchButtons.size() || !matchButtons[k]) return;
        matchButtons[k]->gameObject()->SetActive(true);
        matchButtons[k]->transform()->SetLocalPosition(Vector3(p.first, p.second, 0));
    };
    if (slot == -1 || phase > 1) {
        if (phase <= 1)
            for (size_t k = 0; k < positions.size(); ++k) place(k, positions[k]);
        if (stage == 3 && champion != 0 && !matchButtons.empty() && matchButtons[0])
            matchButtons[0]->gameObject()->SetActive(false);
        return;
    }
    for (size_t k = 1; k < matchButtons.size(); ++k)
        if (matchButtons[k]) matchButtons[k]->gameObject()->SetActive(false);
    // Button 0 moves to the player's match: slot 2 of stage 1 puts it at (251, -351).
    place(0, positions[size_t(slot)]);
    if (matchButtons.empty() || !matchButtons[0]) return;
    engine::GameObject* b = matchButtons[0]->gameObject();
    if (auto label = b->GetComponentInChildren<uikit::UILabel>()) {
        label->SetText(Text(n::kModule70TextOwnMatch));
        label->SetColor(engine::Color(0, 1, 1, 1));
    }
    // The moved button still has 0 at the end of its name, so a tap would select match 0 wherever
    // it stands. Switching its collider off prevents that.
    if (auto collider = b->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
}

// Adds markers for the current stage and those before it, then hides some. It needs the layout and
// the 27 filled entrants.
void Module70Window::ShowMarkers(int32_t stage, int32_t phase, int64_t champion) {
    if (!built) return;
    if (stage >= 1)
        for (size_t k = 0; k < matchPositions.size(); ++k)
            AddMarker(n::kModule70MarkerPrefix1 + std::to_string(k), matchPositions[k]);
    if (stage >= 2)
        for (size_t k = 0; k < finalPositions.size(); ++k)
            AddMarker(n::kModule70MarkerPrefix2 + std::to_string(k), finalPositions[k]);
    // All three share one point and AddMarker keeps the first, so a single marker appears here,
    // named with 0.
    if (stage >= 3)
        for (int k = 0; k < 3; ++k) AddMarker(n::kModule70MarkerPrefix3 + std::to_string(k), kFinalPosition);
    // Finds a marker by its exact coordinates. For the buttons this relies on their local position
    // coming back just as ShowMatchButtons set it from the same table.
    auto hide = [&](Point p) {
        auto it = markers.find(p);
        if (it != markers.end() && it->second) it->second->gameObject()->SetActive(false);
    };
    for (const auto& b : matchButtons)
        if (b && b->gameObject()->activeSelf()) {
            const Vector3 at = b->transform()->localPosition();
            hide({at.x, at.y});
        }
    // While the current stage is still open, its matches are offered through buttons, so their
    // markers are hidden.
    if (phase <= 1 && champion == 0) {
        const std::vector<Point> positions = stage == 1   ? matchPositions
                                             : stage == 2 ? finalPositions
                                                          : std::vector{kFinalPosition};
        for (Point p : positions) hide(p);
    }
    // A group whose second place is empty has no match: group 4 looks at entrant 13. Its button is
    // hidden in stage 1 alone, where button k stands for group k.
    for (int32_t g = 0; g < kGroupCount; ++g) {
        if (entrants[size_t(3 * g + 1)]->id != 0) continue;
        if (stage == 1 && size_t(g) < matchButtons.size() && matchButtons[size_t(g)])
            matchButtons[size_t(g)]->gameObject()->SetActive(false);
        hide(matchPositions[size_t(g)]);
    }
}

// Colours the joins between groups. It compares positions in stageTwo and stageThree, so ShowState
// has to rebuild both first.
void Module70Window::ShowPaths(int32_t stage, const Module70Entrant& champion) {
    if (stage == 1) {
        for (size_t k = 0; k < 4 && k < connectors.size(); ++k)
            if (connectors[k]) connectors[k]->SetDepth(2);
        return;
    }
    if (stage == 2) {
        for (const auto& c : connectors) SetImage(c.get(), n::kModule70StageImage);
        return;
    }
    if (stage != 3) return;
    for (const auto& c : finalConnectors) SetImage(c.get(), n::kModule70StageImage);
    // The stageTwo indices of the middle groups' winners, one per triple. Line k lights up when
    // the triple's second-stage winner came from there.
    const int32_t expected[] = {1, 4, 7};
    for (size_t k = 0; k < 3 && k < lines.size(); ++k) {
        const bool reached = k < stageThree.size() && IndexIn(stageTwo, stageThree[k]) == expected[k];
        SetImage(lines[k].get(), reached ? n::kModule70HighLineImage : n::kModule70PlainLineImage);
    }
    // -1 stands for no champion in stageTwo; the connectors below then show each winner's path as
    // still alive.
    const int32_t c = champion ? IndexIn(stageTwo, champion) : -1;
    if (champion)
        for (size_t k = 0; k < 3 && k < lines.size(); ++k)
            if (c != expected[k] && HasImage(lines[k].get(), n::kModule70HighlightMarker))
                SetImage(lines[k].get(), n::kModule70DimLineImage);
    // Follows each second-stage winner back to its connector. The first of a triple takes the even
    // one, the third the odd one: p = 5 gives 3, the lower right one. The middle one has no
    // connector, as its line was handled above.
    for (int32_t p = 0; p < int32_t(stageTwo.size()); ++p) {
        if (IndexIn(stageThree, stageTwo[size_t(p)]) != p / 3) continue;
        int32_t which = -1;
        if (p % 3 == 2) which = 2 * (p / 3) + 1;
        if (p % 3 == 0) which = 2 * (p / 3);
        if (which < 0 || size_t(which) >= connectors.size()) continue;
        SetImage(connectors[size_t(which)].get(),
                 (p == c || c == -1) ? n::kModule70StageImage : n::kModule70EliminatedImage);
    }
}

void Module70Window::OnBottomAreaClick(engine::GameObject* go) {
    engine::Handle<engine::BoxCollider> collider;
    if (go) collider = go->GetComponent<engine::BoxCollider>();
    if (!collider) return;
    const float x = collider->center().x;
    if (x == 85) {
        if (TextPopup* popup = TextPopup::Show(Text(n::kModule70TextHelp), -1)) popup->Show();
    } else if (x == 206) {
        // The request goes out only while the glow that ShowState switches on is showing.
        if (rewardGlow && rewardGlow->gameObject()->activeSelf())
            framework::Send(AppFacade::Instance(), Module70Note::RequestAction);
    } else if (x == 880) {
        OpenWindow(n::kModule70RosterWindowName, 0);
    } else if (x == 980) {
        OpenWindow(n::kModule70RecordWindowName, 0);
    } else if (x == 1080) {
        OpenWindow(n::kModule70EntrantWindowName, 0);
    }
}

void Module70Window::OnChampionClick(engine::GameObject* go) { Module70RequestEntrySummary(go); }

void Module70Window::OnMatchButtonClick(engine::GameObject* go) {
    OpenWindow(n::kModule70EntryWindowName, 0);
    const std::string name = go->name();
    const std::string prefix = n::kModule70MatchButtonPrefix;
    // The cut is limited to the name's length, since substr throws when it starts past the end.
    selectedMatch = int32_t(Module70ParseInt(name.substr(std::min(name.size(), prefix.size()))));
    // The entrants are sent a moment after the window is asked to open, not in the same call.
    Invoke(n::kModule70MatchSendName, kMatchDelaySeconds);
}

// Sends the three entrants of the selected match one by one, then the match number and the whole
// state. Match 4 of stage 1 takes entries 12, 13 and 14.
void Module70Window::SendMatchEntrants() {
    if (!state) throw std::logic_error("Module70: a match without a state");
    const auto& list = EntrantsOfStage(state->stage);
    const size_t k = size_t(selectedMatch);
    for (size_t j = 0; j < 3; ++j) {
        // A match place the stage has not filled is an empty place.
        Module70Entrant e = 3 * k + j < list.size() ? list[3 * k + j] : EmptyPlace();
        framework::Send(AppFacade::Instance(), Module70Note::MatchEntrant, e);
    }
    // The stage query is left out when no such service is registered.
    if (auto* module22 = engine::Service<IModule22Queries>::Get()) module22->QueryStage(state->stage + 100);
    // The same note goes out twice with different bodies, first the number and then the record, so
    // a receiver has to tell them apart.
    AppFacade::Instance().SendNotification(Module70Note::MatchInfo, engine::Value(selectedMatch));
    AppFacade::Instance().SendNotification(Module70Note::MatchInfo, engine::Value(state));
}

void Module70Window::TickCountdown() {
    if (countdownLabel) {
        const char* format = state && state->phase == 1 ? n::kModule70TextCountdown1 : n::kModule70TextCountdown2;
        countdownLabel->SetText(
            FormatIndexedSafe(Text(format), {framework::DateTimeText::Instance().FormatHourMinSec(secondsLeft)}));
    }
    // Stops after showing zero: the value is drawn first and lowered last, so a countdown of 2
    // shows 2, 1 and 0 over three ticks.
    if (secondsLeft <= 0) CancelInvoke();
    --secondsLeft;
}

// Markers are keyed by position, so repeated records do not stack new ones; the first name given
// to a point stays.
void Module70Window::AddMarker(const std::string& name, Point position) {
    if (markers.count(position)) return;
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    auto marker = Image(content, n::kModule70MarkerImage, position.first, position.second, 40, 40, 2);
    marker->gameObject()->SetName(name);
    // The tap area is larger than the 40 x 40 picture, which makes the marker easier to hit.
    marker->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(57, 57, 0));
    uikit::UIEventRelay::Get(marker->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module70Window::OnMarkerClick);
    markers[position] = marker;
}

// The name holds stage and group around a comma: "2,1" means entries 3 to 5 of stageTwo. The slots
// window is opened first and gets its data some ticks later.
void Module70Window::OnMarkerClick(engine::GameObject* go) {
    OpenWindow(n::kModule70SlotsWindowName, 0);
    const std::string name = go->name();
    const auto comma = name.find(',');
    if (comma == std::string::npos) throw std::invalid_argument("Module70: a marker name without its stage");
    const int32_t stage = int32_t(Module70ParseInt(name.substr(0, comma)));
    const int32_t group = int32_t(Module70ParseInt(name.substr(comma + 1)));
    // A copy, because the padding and swapping below must not reach the window's own lists.
    std::vector<Module70Entrant> list = EntrantsOfStage(stage);
    // A negative group becomes 0 before the cast, which would otherwise turn it into a huge index.
    const size_t g = size_t(std::max(group, 0));
    while (list.size() < 3 * g + 3) list.push_back(EmptyPlace());
    // Moves the match's winner to the front. Results 1, 2, 1 swap the first two entrants, and the
    // loop ends there; equal results leave the order as it is.
    for (size_t j = 1; j <= 2; ++j) {
        const Module70Entrant& e = list[3 * g + j];
        if (e->id == 0) continue;
        const size_t result = size_t(std::max(stage - 1, 0));
        if (ResultOf(*e, result) > ResultOf(*list[3 * g], result)) {
            std::swap(list[3 * g], list[3 * g + j]);
            break;
        }
    }
    // The window may be gone when the delayed call runs, so the lambda holds a handle and tests
    // it. The entrants are those of the tap, while stage and phase are read at delivery.
    engine::Handle<Module70Window> self(this);
    auto deliver = [self, stage, g, list] {
        Module70Window* window = self.get();
        if (!window || !window->state) return;
        const net::Msg0926& s = *window->state;
        // 0 means the match is over: its stage has passed or there is a champion. Otherwise it is
        // 1 in phase 1 and 2 in any other phase. A stage 1 marker tapped during stage 2 gives 0.
        const int32_t slotState = (stage >= s.stage && s.championId == 0) ? (s.phase == 1 ? 1 : 2) : 0;
        // The slot state goes first, then the three entrants in their slot order, all under the
        // same note.
        AppFacade::Instance().SendNotification(Module70Note::SlotsUpdate, engine::Value(slotState));
        for (size_t j = 0; j < 3; ++j)
            AppFacade::Instance().SendNotification(Module70Note::SlotsUpdate, engine::Value(list[3 * g + j]));
    };
    framework::EventChannels::Get(n::kDefaultChannelName)
        ->AddListener(kMarkerDelayTicks, 1, framework::ChannelListener(deliver));
}

}  // namespace features
