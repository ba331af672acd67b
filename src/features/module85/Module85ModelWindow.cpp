/*
 * Shows the model collection in a paged window, announces a new model in a popup and lists level
 * figures in a second window. Once built, the window registers its mediator and asks for the list;
 * the notes then arrive through the mediator. The list kept in listData feeds both the detail text
 * and the pages, whose cells hold copies, so a change goes into listData first and RebuildPages
 * follows. Cells also read the window's ActiveId and SelectedId. Paths of loaded models and
 * effects are collected as they are requested and released in one go later.
 */
#include "features/module85/Module85ModelWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/config/LenientConfig.h"
#include "features/items/LinkLabel.h"
#include "features/messages/MessageCopy.h"
#include "features/module85/Module85.h"
#include "features/module85/Module85Names.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0838.h"
#include "net/messages/Msg0854.h"
#include "net/messages/Msg1133.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ModelAnimator.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Ties two places together: RebuildPages cuts the list into groups of this size and BuildCells
// lays out as many cells, three across and two down. Another value also needs another cell layout.
constexpr int32_t kPageSize = 6;
// Ids in the game's text table, turned into words by Id() at the moment of use.
constexpr int32_t kNotOwnedText = 110766, kUsedText = 101006, kTimeText = 110752, kAvailableText = 110767;
constexpr int32_t kSourceText = 110755, kSourceKind1 = 110769, kSourceKind0 = 110756, kSourceKind2 = 110770,
                  kSourceTimed = 110761, kStatsLinkText = 110757, kLevelCaption = 110758, kPrevText = 110759,
                  kNextText = 110760, kFirstPageText = 110763, kLastPageText = 110764;

std::string Dec(int64_t v) { return std::to_string(v); }
std::string Id(int32_t id) { return TextTable::GetTextById(id); }
// The collection's names, places, progress, special ids and level stats are
// in the shared table, each model's under its id.
const framework::JsonValue* Table() { return ConfigCache::Table1(); }

// A missing name and a failing lookup both end as an empty string, so a model without a configured
// name still gets its cell and detail, with a blank caption.
std::string ModelName(int32_t id) {
    try {
        return ui::ConfigPath::GetString(Table(), Dec(id) + n::kModule85NameSuffix).value_or("");
    } catch (const std::exception&) {
        return "";
    }
}

// A model's bundle is named by its id.
std::string ModelBundle(int32_t id) { return framework::AssetPaths::BundlePath(Dec(id), n::kModule85ModelFolder); }

// Stores the new label in the caller's handle and also returns it, so that one more setting can be
// chained on the call. The object is named only when a name is given; otherwise it keeps the one
// the factory gave it.
uikit::UILabel* Label(engine::Handle<uikit::UILabel>& field, engine::GameObject* parent, const std::string& text, int x,
                      int y, int32_t depth, const char* name = nullptr) {
    field = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    field->SetEffectStyle(0);
    field->SetDepth(depth);
    if (name) field->gameObject()->SetName(name);
    return field.get();
}

// A picture of the module's image bundle, at its own pixel size.
engine::Handle<ui::GameSprite> Image(engine::GameObject* parent, const std::string& image, float x, float y,
                                     int32_t depth) {
    engine::Handle<ui::GameSprite> sprite = UIFactory::CreateSprite(parent, Module85ImagePath(image), x, y, 0, 1, 1);
    sprite->SetDepth(depth);
    return sprite;
}

// Clears the handle as well, so a second call does nothing. The popup relies on this: Close
// destroys its images and the next Build passes the same handles here again.
void DestroyImage(engine::Handle<ui::GameSprite>& sprite) {
    if (sprite) sprite->DestroySprite();
    sprite = {};
}

// Callers destroy their own sprites of the bundle first and then come here, so that those pictures
// no longer use it when unused assets are unloaded.
void ReleaseImages() {
    framework::ResourceLoader::Instance().Release(Module85ImageBundlePath());
    framework::ResourceLoader::Instance().UnloadUnused();
}

// The effect list of a model in the shared table: pairs of anchor and
// effect (null without one).
const framework::JsonValue* PreviewEffects(int32_t id) {
    // Checks just that the node is an array. Whether an element really is a pair is left to the
    // two loops that read the list.
    const framework::JsonValue* list =
        ui::ConfigPath::GetNode(ConfigCache::Table1(), Dec(id) + n::kModule85PreviewEffectsSuffix);
    return list && list->IsArray() ? list : nullptr;
}

std::string EffectBundle(const std::string& effect) {
    return framework::AssetPaths::BundlePath(n::kModule85EffectPrefix + effect, n::kModule85EffectFolder);
}

// The effect under the anchor; its path goes to the paths to release.
void AttachEffect(engine::Transform* anchor, const std::string& path, std::vector<std::string>& loadedPaths) {
    // The path is recorded right after the request, so the owner's next release covers the effect
    // too, even if its load has not finished.
    engine::Handle<ui::ScalableView> effect = UIFactory::CreateScaledChild(anchor->gameObject(), path, 0, 0, 0);
    loadedPaths.push_back(path);
    effect->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
}

// Position and rotation are read from six keys made of the id and a suffix, for example "12.px"
// and "12.rz" for model 12. They are read as integers, so fractions cannot be configured here.
void Place(engine::Transform* t, int32_t id) {
    const std::string key = Dec(id);
    auto at = [&](const char* suffix) { return float(config::IntAt(Table(), key + suffix)); };
    t->SetLocalPosition(Vector3(at(".px"), at(".py"), at(".pz")));
    t->SetLocalEulerAngles(Vector3(at(".rx"), at(".ry"), at(".rz")));
}

}  // namespace

// ---------------------------------------------------------------- rules

std::string Module85CellStatus(const net::Msg1133& e) {
    // Ownership is tested first: state and remaining have no influence on the text of a model the
    // player does not own.
    if (!e.owned) return Id(kNotOwnedText);
    if (e.state == 0) return std::string(n::kModule85ColourB) + Id(kUsedText) + n::kModule85ColourEnd;
    // An owned model in state 1 with no time remaining gets neither text; its cell shows the
    // active marker instead, see MarkerShown.
    if (e.state == 1 && e.remaining != 0) {
        const int32_t r = e.remaining;
        // Splits seconds into days, hours and minutes and drops the rest. With 93784 seconds:
        // 93784 / 86400 = 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes, and 4 seconds are left
        // out.
        return std::string(n::kModule85ColourA) +
               TextFormat(Id(kTimeText), {Dec(r / 86400), Dec((r / 3600) % 24), Dec((r / 60) % 60)}) +
               n::kModule85ColourEnd;
    }
    return "";
}

// The detail panel's shorter variant of the cell status: an owned model that is used up or still
// has time running gives an empty string here, and ShowDetail covers those two cases with its
// source text.
std::string Module85DetailStatus(const net::Msg1133& e) {
    if (!e.owned) return Id(kNotOwnedText);
    if (e.remaining == 0 && e.state == 1) return Id(kAvailableText);
    return "";
}

// Owned model 12 uses the picture "12"; without ownership the grey suffix is added, so both
// pictures have to be in the image bundle.
std::string Module85ModelImage(int32_t id, bool owned) { return Dec(id) + (owned ? "" : n::kModule85GreySuffix); }

std::string Module85ImageBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule85ImageBundle, n::kModule85ImageFolder);
}

// Joins bundle and picture with the separator of GameSprite, the form in which both CreateSprite
// and SetSpriteName receive it here.
std::string Module85ImagePath(const std::string& image) {
    return Module85ImageBundlePath() + ui::GameSprite::kPathSeparator + image;
}

// ---------------------------------------------------------------- cell and page

bool Module85ModelCell::MarkerShown() const { return data && data->owned && data->remaining == 0 && data->state == 1; }

void Module85ModelCell::Build() {
    // The frame doubles as the mark that the parts exist, so a repeated call adds nothing. Without
    // data there is no name, status or picture to build from, so SetData has to come first.
    if (frame || !data) return;
    engine::GameObject* go = gameObject();
    Label(nameLabel, go, ModelName(data->modelId), 2, 72, 2, n::kModule85CellNameLabel)
        ->SetPivot(uikit::UIElementPivot::Center);
    // Set once more after the pivot, so the label ends at exactly this spot whatever the pivot
    // change did to its position.
    nameLabel->transform()->SetLocalPosition(Vector3(2, 72, 0));
    Label(statusLabel, go, statusText, 2, -61, 2, n::kModule85CellStatusLabel)->SetPivot(uikit::UIElementPivot::Center);
    statusLabel->transform()->SetLocalPosition(Vector3(2, -61, 0));
    statusLabel->SetOverflowMethod(1);
    statusLabel->SetDimensions(118, 48);
    frame = UIFactory::CreateButton(go, n::kModule85CellFrameSprite, 0, 0);
    frame->SetDimensions(140, 190);
    frame->SetDepth(1);
    frameTop = UIFactory::CreateButton(go, n::kModule85CellFrameTopSprite, 0, 13);
    frameTop->SetDepth(2);
    modelImage = Image(go, Module85ModelImage(data->modelId, data->owned), 0, 0, 3);
    activeMarker = Image(go, n::kModule85ActiveMarkerImage, 0, 0, 4);
    activeMarker->gameObject()->SetActive(MarkerShown());
    // The collider sits on the cell itself and is slightly larger than the 140 by 190 frame, so a
    // press anywhere on the picture or the labels reaches OnClick.
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(146, 195, 0));
    uikit::UIEventRelay::Get(go)->onClick = uikit::UIObjectEventHandler::Callback(this, &Module85ModelCell::OnClick);
}

void Module85ModelCell::OnDestroy() {
    DestroyImage(modelImage);
    DestroyImage(activeMarker);
    engine::MonoBehaviour::OnDestroy();
}

// Works before and after Build. Before it, the entry and status text are merely stored for Build
// to use; afterwards the existing parts are refreshed in place. A null entry leaves the cell as it
// was.
void Module85ModelCell::SetData(const std::shared_ptr<net::Msg1133>& entry) {
    if (!entry) return;
    data = entry;
    statusText = Module85CellStatus(*entry);
    // The marker is among the last parts Build creates, so its presence tells that the cell has
    // been built.
    if (activeMarker) {
        activeMarker->gameObject()->SetActive(MarkerShown());
        if (statusLabel) statusLabel->SetText(statusText);
        if (modelImage) modelImage->SetSpriteName(Module85ImagePath(Module85ModelImage(entry->modelId, entry->owned)));
    }
    // The rest places the selection frame without a press. Once that has happened for this cell,
    // later refreshes leave the frame where the player put it.
    if (!firstRefresh) return;
    // The active model's cell takes the frame. With no active model (ActiveId 0) the selected
    // model's cell takes it, provided there is no frame yet.
    if (entry->modelId == Module85ModelWindow::ActiveId ||
        (Module85ModelWindow::ActiveId == 0 && entry->modelId == Module85ModelWindow::SelectedId && !SelectionFrame)) {
        OnClick(nullptr);
        firstRefresh = false;
    }
}

void Module85ModelCell::OnClick(engine::GameObject*) {
    if (!data) return;
    // While no frame exists, a click just creates it and sends nothing; the window makes its first
    // selection itself in ShowList. With a frame in place, the click is reported and the window's
    // Select follows through the mediator.
    if (SelectionFrame) {
        framework::Send(framework::AppFacade::Instance(), Module85Note::ModelSelect, data->modelId);
    } else {
        SelectionFrame = UIFactory::CreateButton(gameObject(), n::kModule85SelectionSprite, 0, 0);
        SelectionFrame->SetDimensions(150, 200);
        SelectionFrame->SetDepth(3);
    }
    // Moves the existing frame under this cell instead of making another. The local position is
    // reset because the cell is now its origin.
    SelectionFrame->transform()->SetParent(transform(), false);
    SelectionFrame->transform()->SetLocalPosition(Vector3(0, 0, 0));
}

void Module85ModelPage::BuildCells() {
    for (int32_t i = 0; i < kPageSize; ++i) {
        // Index 4, for example, is column 1 and row 1: x = 149 - 147 = 2 and y = -203 + 105 = -98.
        // Index 0 lands at (-147, 105).
        auto cell = UIFactory::AddChildComponent<Module85ModelCell>(gameObject(), float((i % 3) * 149 - 147),
                                                                    float((i / 3) * -203 + 105), 0);
        cell->gameObject()->SetName(n::kModule85CellName + Dec(i));
        cells.push_back(cell);
    }
    built = true;
}

// Entry point for the data the grid hands to a page. The value is type-erased, so anything other
// than a Module85PageData is ignored.
void Module85ModelPage::HookB(const engine::Value& value) {
    ListCell::HookB(value);
    if (const auto* page = value.TryAs<Module85PageData>()) SetData(*page);
}

// Cells are created with the first data and reused for later data, so a reload of the same page
// does not build them again.
void Module85ModelPage::SetData(const Module85PageData& entries) {
    if (!built) BuildCells();
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        // The last page may be short: with 14 models it has 2 entries, and cells 2 to 5 are
        // hidden.
        if (i < entries.size())
            cells[i]->SetData(entries[i]);
        else
            cells[i]->gameObject()->SetActive(false);
    }
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module85ModelMediator::ListNotificationInterests() {
    return {Module85Note::ModelList.Name(), Module85Note::ModelSelect.Name(), Module85Note::ActiveModel.Name(),
            Module85Note::ModelUpdate.Name()};
}

// Tests the notes one after the other. A branch is entered only if the name matches and the body
// could be read, so a note without a usable body falls through and has no effect.
void Module85ModelMediator::HandleNotification(framework::INotification& notification) {
    Module85ModelWindow* window = Window();
    if (!window) return;
    if (const auto* list = Module85Note::ModelList.Matches(notification)
                               ? framework::BodyOf(Module85Note::ModelList, notification)
                               : nullptr) {
        window->ShowList(*list);
    } else if (const int32_t* id = Module85Note::ModelSelect.Matches(notification)
                                       ? framework::BodyOf(Module85Note::ModelSelect, notification)
                                       : nullptr) {
        window->Select(*id);
    } else if (const int32_t* active = Module85Note::ActiveModel.Matches(notification)
                                           ? framework::BodyOf(Module85Note::ActiveModel, notification)
                                           : nullptr) {
        window->OnActiveChanged(*active);
    } else if (const auto* update = Module85Note::ModelUpdate.Matches(notification)
                                        ? framework::BodyOf(Module85Note::ModelUpdate, notification)
                                        : nullptr) {
        // The body is itself a shared pointer, so there are two things to check: that the note has
        // a body, and that the pointer in it is set.
        if (*update) window->UpdateEntry(**update);
    }
}

// ---------------------------------------------------------------- window

void Module85ModelWindow::OnBuilt() {
    WindowBase::OnBuilt();
    // The order matters. The widgets must exist before the mediator can pass notes on, and the
    // mediator must be registered before the request goes out, or a prompt reply would find no
    // listener.
    Build();
    mediator = std::make_shared<Module85ModelMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(framework::AppFacade::Instance(), Module85Note::RequestModelList);
}

Module85ModelWindow::Module85ModelWindow() = default;
Module85ModelWindow::~Module85ModelWindow() = default;

void Module85ModelWindow::Build() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule85ModelWindowName);
    engine::GameObject* c = contentRoot.get();
    auto bar = engine::GameObject::Create(n::kModule85ModelShortcutBarName);
    bar->SetLayer(c->layer());
    bar->transform()->SetParent(c->transform(), false);
    bar->transform()->SetLocalPosition(Vector3(-140, 30, 0));
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(16, n::kModule85ModelWindowName);
    auto sprite = [&](const char* name, float x, float y, int w, int h, int32_t depth) {
        auto s = UIFactory::CreateButton(c, name, x, y);
        // A width of 0 leaves the sprite at the size the factory gave it, as the stand sprite
        // below does.
        if (w > 0) s->SetDimensions(w, h);
        s->SetDepth(depth);
        return s;
    };
    sprite(n::kModule85PanelSprite, 263, -222, 462, 346, 0);
    sprite(n::kModule85PanelSprite, 735, -256, 466, 414, 0);
    sprite(n::kModule85StandSprite, 263, -308, 0, 0, 1);
    sprite(n::kModule85StripSprite, 263, -75, 370, 33, 1);
    Label(nameLabel, c, "", 261, -76, 2)->SetPivot(uikit::UIElementPivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(261, -76, 0));
    Label(detailLabel, c, "", 51, -439, 2)->SetSpacingY(10);
    auto detailBox = detailLabel->gameObject()->AddComponent<engine::BoxCollider>();
    detailBox->SetSize(Vector3(105, 35, 0));
    detailBox->SetCenter(Vector3(123, -10, 0));
    detailLabel->gameObject()->AddComponent<LinkLabel>();
    Label(levelLabel, c, "", 25, -489, 2)->SetFontSize(24);
    levelLabel->SetColor(engine::Color(0, 0, 0, 1));
    levelLabel->SetOverflowMethod(0);
    levelLabel->SetDimensions(56, 24);
    engine::Handle<uikit::UILabel> link, levelCaption;
    Label(link, c, Id(kStatsLinkText), 52, -517, 2, n::kModule85StatsLinkName);
    link->SetColor(engine::Color(247 / 255.0f, 236 / 255.0f, 119 / 255.0f, 1));
    link->SetEffectStyle(2);
    auto box = link->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(100, 30, 0));
    box->SetCenter(Vector3(30, 0, 0));
    uikit::UIEventRelay::Get(link->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module85ModelWindow::OnButton);
    Label(levelCaption, c, Id(kLevelCaption), 270, -517, 2)->SetColor(engine::Color(0, 0, 0, 1));
    // The three buttons share one handler, and so does the stats link. OnButton tells them apart
    // by object name, so the names given here must be the ones it compares with.
    auto button = [&](engine::Handle<ui::SpriteButton>& b, int32_t caption, int x, int y, const char* name) {
        b = UIFactory::CreateWidget(c, Id(caption), x, y, 125, 60, 24);
        b->SetSize(105, 58);
        b->gameObject()->SetName(name);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, &Module85ModelWindow::OnButton);
    };
    button(actionButton, kActivateCaption, 439, -432, n::kModule85ActionButtonName);
    button(prevButton, kPrevText, 626, -498, n::kModule85PrevButtonName);
    button(nextButton, kNextText, 851, -498, n::kModule85NextButtonName);
    progressBar = UIFactory::AddChildComponent<ui::ValueBar>(c, 0, 0, 0);
    progressBar->SetPosition(93, -486);
    progressBar->SetSize(390, 25);
    progressBar->SetDepth(2);
    progressBar->SetText("");
    pageGrid = std::make_unique<ui::ScrollGrid>(c, ui::ScrollGrid::HORIZONTAL, n::kModule85PageGridName, -3, 1,
                                                pageWidth, 406);
    pageGrid->SetLayout(737, -260, -1);
    pageGrid->SetupCells<Module85ModelPage>(398, 450, 1, 1, 0, 0);
    // One above the window's own panel, so the pages are drawn over the window's background.
    pageGrid->SetDepth(GetPanelDepth() + 1);
    pageGrid->SetScrollBarVisible(false);
    pageGrid->pageChanged += engine::Callback<void(int32_t, bool)>(this, &Module85ModelWindow::OnGridPageChanged);
    // Until a list comes the buttons take the construction's page count; a
    // press beyond the pages shows the first- or last-page notice.
    UpdatePageButtons();
}

int64_t Module85ModelWindow::ProgressMax(int32_t level) {
    const framework::JsonValue* list = config::NodeAt(Table(), n::kModule85ProgressTablePath);
    // A level outside the configured list has no maximum to show.
    if (!list || !list->IsArray() || level < 0 || size_t(level) >= list->AsArray().size()) return 0;
    // An element that is not an integer counts as 0, the same answer as for a missing one.
    const framework::JsonValue& v = list->AsArray()[size_t(level)];
    return v.IsInt() ? v.AsInt() : 0;
}

// A missing or malformed list means that no model is special; elements that are not integers are
// skipped.
bool Module85ModelWindow::IsSpecial(int32_t id) {
    const framework::JsonValue* list = config::NodeAt(Table(), n::kModule85SpecialIdsPath);
    if (!list || !list->IsArray()) return false;
    for (const auto& v : list->AsArray())
        if (v.IsInt() && v.AsInt() == id) return true;
    return false;
}

// Picks the model to show when a list arrives, in this order: the new one, the active one if it is
// special, the first owned one, the first of the list. With models 3 (not owned) and 5 (owned), no
// new model and an active id that is not special, the result is 5. Zero means nothing to select.
int32_t Module85ModelWindow::InitialSelection(const net::Msg0838& list) {
    if (list.newId != 0) return list.newId;
    int32_t candidate = 0;
    if (IsSpecial(list.activeId)) {
        candidate = list.activeId;
    } else {
        for (size_t i = 0; i < list.models.size(); ++i)
            if (list.models[i] && list.models[i]->owned) {
                candidate = list.models[i]->modelId;
                break;
            }
    }
    // Reached with 0 if the player owns nothing. It stays 0 for an empty list or an empty first
    // entry, and ShowList then selects nothing.
    if (candidate == 0 && !list.models.empty() && list.models[0]) candidate = list.models[0]->modelId;
    return candidate;
}

// The bar's maximum belongs to the level, so it is looked up again on each call and set before the
// value. For value 40 and a maximum of 100 the text is "40", the separator, "100"; an unknown
// level shows 0 as maximum.
void Module85ModelWindow::ShowLevel(int32_t level, int32_t value) {
    if (levelLabel) levelLabel->SetText(TextTable::GetText(n::kModule85TextLevelPrefix) + Dec(level));
    const int64_t max = ProgressMax(level);
    if (progressBar) {
        progressBar->SetMax(max);
        progressBar->SetValue(value);
        progressBar->SetText(Dec(value) + n::kModule85ProgressSeparator + Dec(max));
    }
}

void Module85ModelWindow::ShowList(const std::shared_ptr<net::Msg0838>& list) {
    if (!list) return;
    // Shares the message rather than copying it. UpdateEntry later writes into these same entries,
    // and any other holder of the list sees the change.
    listData = list;
    // Set ahead of the pages and the detail, since cells compare their model with ActiveId and
    // ShowDetail picks the button caption by it.
    ActiveId = list->activeId;
    ShowLevel(list->level, list->progressValue);
    RebuildPages();
    const int32_t selection = InitialSelection(*list);
    if (selection != 0) Select(selection);
    if (list->newId != 0) Module85NewModelPopup::Instance()->OpenFor(list->newId);
}

// Shows the details of a model and starts loading its preview. The former preview stays on screen
// until the new one has loaded; TrimModels then removes it.
void Module85ModelWindow::Select(int32_t id) {
    // The preview object carries the model id as its name, so choosing the shown model again is
    // recognised here and does not load it a second time.
    if (previewModel && previewModel->gameObject()->name() == Dec(id)) return;
    ShowDetail(id);
    // Must be set before the load is requested, because OnModelLoaded looks up the effects by
    // SelectedId.
    SelectedId = id;
    const std::string path = ModelBundle(id);
    previewModel = UIFactory::CreateScaledChild(contentRoot.get(), path, 0, 0, 0,
                                                engine::Callback<void()>(this, &Module85ModelWindow::OnModelLoaded));
    previewModel->gameObject()->SetName(Dec(id));
    // Appended at the end, which makes the last element the newest model; TrimModels depends on
    // this order when it removes from the front.
    previewModels.push_back(engine::Handle<engine::GameObject>(previewModel->gameObject()));
    loadedPaths.push_back(path);
    Place(previewModel->transform(), id);
}

// Runs when the preview's load is done: gives the model the window's layer, lets go of the
// collected paths, then starts attaching effects over the following frames.
void Module85ModelWindow::OnModelLoaded() {
    // The loaded copy draws with the window's camera.
    if (previewModel) uikit::UITools::SetLayer(previewModel->gameObject(), gameObject()->layer());
    // Comes before the coroutine, so the effects it attaches are collected in an emptied list.
    // They are released at the next model's load or on Close.
    ReleaseLoadedPaths();
    StartCoroutine(StartAttachEffects(PreviewEffects(SelectedId)));
}

// Attaches one effect per frame, which spreads the cost of loading. A null list is allowed: the
// old models are still trimmed and the loop has nothing to do.
engine::IEnumerator Module85ModelWindow::StartAttachEffects(const framework::JsonValue* list) {
    // The list stays with the shared table, which outlives the window.
    co_yield engine::WaitForEndOfFrame();
    TrimModels();
    const size_t count = list ? list->AsArray().size() : 0;
    for (size_t index = 0; index < count; ++index) {
        co_yield engine::WaitForEndOfFrame();
        const framework::JsonValue& element = list->AsArray()[index];
        // A malformed pair ends the whole run, not just this element; effects attached before it
        // stay.
        if (!element.IsArray() || element.AsArray().size() != 2) co_return;
        const std::string anchorName = ui::ConfigPath::TextOf(element.AsArray()[0]);
        const std::string effect = ui::ConfigPath::TextOf(element.AsArray()[1]);
        // Checked again after each wait, because the preview may have been replaced or destroyed
        // in the meantime.
        if (!previewModel || !previewModel->modelInstance) co_return;
        engine::GameObject* loaded = previewModel->modelInstance.get();
        // Searched from the root of the loaded model, so the configured anchor name has to be a
        // path that Find can follow from there.
        engine::Transform* anchor = loaded->transform()->Find(n::kModule85AnchorPrefix + anchorName);
        if (!anchor) {
            engine::Debug::LogError(effect + n::kModule85MissingAnchorSuffix);
            co_return;
        }
        ui::ModelAnimator(loaded).SetState(0, 1, true);
        AttachEffect(anchor, EffectBundle(effect), loadedPaths);
    }
}

// Leaves at most one model, the newest. With three quick selections pending, the two oldest are
// destroyed and the third remains. An entry whose object is already gone is simply dropped.
void Module85ModelWindow::TrimModels() {
    while (previewModels.size() >= 2) {
        if (previewModels.front()) engine::Object::Destroy(previewModels.front().get());
        previewModels.erase(previewModels.begin());
    }
}

void Module85ModelWindow::ReleaseLoadedPaths() {
    for (const std::string& path : loadedPaths) framework::ResourceLoader::Instance().Release(path);
    // Emptied so that a path is given back once for each time it was recorded; Close calls this
    // too and must not release the same paths again.
    loadedPaths.clear();
}

// Fills the name, button caption and detail text. The first two need nothing but the id, so they
// are set even if the list has no entry for it; the detail label then keeps its former text.
void Module85ModelWindow::ShowDetail(int32_t id) {
    if (nameLabel) nameLabel->SetText(ModelName(id));
    // Compares with the id passed in, not with SelectedId, because Select calls this before it
    // stores the new selection.
    if (actionButton) actionButton->SetText(Id(ActiveId == id ? kActiveCaption : kActivateCaption));
    const net::Msg1133* entry = nullptr;
    if (listData)
        for (size_t i = 0; i < listData->models.size(); ++i)
            if (listData->models[i] && listData->models[i]->modelId == id) {
                entry = listData->models[i].get();
                break;
            }
    if (!entry) {
        engine::Debug::Log("Module85: no entry for the selected model " + Dec(id));
        return;
    }
    // The base text for where a model comes from. Kind 2 fills placeholders in it with a coloured
    // text, while kinds 1 and 0 append theirs; any other kind leaves it as it is.
    std::string source = Id(kSourceText) + n::kModule85ColourEnd;
    if (entry->sourceKind == 2)
        source = TextFormat(source, {n::kModule85ColourA, Id(kSourceKind2), n::kModule85ColourEnd});
    else if (entry->sourceKind == 1)
        source += Id(kSourceKind1);
    else if (entry->sourceKind == 0)
        source += Id(kSourceKind0);
    // A model that is used up or has time remaining is described as timed, whatever its source
    // kind; the text built above is discarded.
    if ((entry->owned && entry->state == 0) || entry->remaining != 0)
        source = Id(kSourceText) + n::kModule85ColourEnd + Id(kSourceTimed);
    if (detailLabel)
        detailLabel->SetText(
            TextFormat(TextTable::GetText(n::kModule85TextDetailFormat), {Module85DetailStatus(*entry), "\n", source}));
}

// The caption belongs to the selected model, so it changes only when that is the one that became
// active. For another model ShowDetail sets the caption once it is selected.
void Module85ModelWindow::OnActiveChanged(int32_t id) {
    ActiveId = id;
    if (SelectedId == id && actionButton) actionButton->SetText(Id(kActiveCaption));
}

// Applies a change to a single model. The stored entry is written first, because ShowDetail and
// RebuildPages both read listData. An id that is not in the list changes no entry, but level and
// pages are still refreshed.
void Module85ModelWindow::UpdateEntry(const net::Msg0854& m) {
    if (listData)
        for (size_t i = 0; i < listData->models.size(); ++i)
            if (net::Msg1133* e = listData->models[i].get(); e && e->modelId == m.modelId) {
                e->remaining = m.remaining;
                e->state = m.state;
                e->owned = m.owned;
                break;
            }
    ShowLevel(m.level, m.progressValue);
    ShowDetail(m.modelId);
    RebuildPages();
}

// Cuts the list into pages and hands them to the grid. 14 models give pages of 6, 6 and 2; 12 give
// two full pages and no empty third.
void Module85ModelWindow::RebuildPages() {
    std::vector<engine::Value> pages;
    Module85PageData page;
    if (listData)
        for (size_t i = 0; i < listData->models.size(); ++i) {
            // Empty entries take no place on a page, so the models after them move up.
            if (!listData->models[i]) continue;
            // Cells get their own copy, so a later change to listData does not reach them until
            // the pages are rebuilt.
            page.push_back(CopyMessage(*listData->models[i]));
            if (page.size() == size_t(kPageSize)) {
                pages.emplace_back(page);
                page.clear();
            }
        }
    if (!page.empty()) pages.emplace_back(page);
    // Counted before the pages are moved into the grid, as the vector cannot be relied on
    // afterwards.
    pageCount = int32_t(pages.size());
    if (pageGrid) pageGrid->Reload(std::move(pages));
}

// Accepts a page outside the range: the player gets a notice and the nearest existing page. With
// three pages, a request for page 3 shows the last-page notice and goes to page 2.
void Module85ModelWindow::GoToPage(int32_t page) {
    if (page < 0) ShowNotice(Id(kFirstPageText));
    if (page >= pageCount) ShowNotice(Id(kLastPageText));
    // The inner max keeps the upper bound at 0 when there are no pages. Without it the bounds
    // would be 0 and -1, which std::clamp does not allow.
    currentPage = std::clamp(page, 0, std::max(pageCount - 1, 0));
    // Page 0 rests at x = 0 and later pages lie to the right, so the panel is drawn left by one
    // page width for each page.
    if (pageGrid && pageGrid->PanelObject())
        uikit::UIPanelSpring::Begin(pageGrid->PanelObject(), Vector3(-float(currentPage * pageWidth), 0, -1), 15);
}

// The reported value is just logged. The panel springs back to currentPage, so the page index
// stays under the control of GoToPage.
void Module85ModelWindow::OnPageSettled(int32_t value) {
    engine::Debug::Log(n::kModule85PageSettledLog + Dec(value));
    GoToPage(currentPage);
}

// Pages count from 0: with three pages, page 0 disables the previous button and page 2 the next
// one.
void Module85ModelWindow::UpdatePageButtons() {
    if (prevButton) prevButton->SetEnabled(currentPage > 0);
    if (nextButton) nextButton->SetEnabled(currentPage < pageCount - 1);
}

void Module85ModelWindow::OnButton(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == n::kModule85ActionButtonName) {
        if (ActiveId == SelectedId) {
            framework::Send(framework::AppFacade::Instance(), Module85Note::DeactivateModel);
            // Deactivation is shown at once, without waiting for a note. Activation below merely
            // sends the request; caption and ActiveId follow in OnActiveChanged.
            ActiveId = 0;
            if (actionButton) actionButton->SetText(Id(kActivateCaption));
        } else {
            framework::Send(framework::AppFacade::Instance(), Module85Note::ActivateModel, SelectedId);
        }
    } else if (name == n::kModule85PrevButtonName) {
        GoToPage(currentPage - 1);
    } else if (name == n::kModule85NextButtonName) {
        GoToPage(currentPage + 1);
    } else if (name == n::kModule85StatsLinkName) {
        Module85LevelStatsWindow::Instance()->OpenFor(listData ? listData->level : 0);
    }
    // Done after the branches, since GoToPage may have changed currentPage.
    UpdatePageButtons();
}

void Module85ModelWindow::Close() {
    // Goes first, so that no note reaches the window while its parts are being taken down.
    framework::AppFacade::Instance().RemoveMediator(Module85ModelMediator::NAME);
    mediator.reset();
    ReleaseLoadedPaths();
    // Asks for an existing popup and tests for null; going through Instance() here would create
    // one just to close it.
    if (Module85NewModelPopup* popup = Module85NewModelPopup::Current(); popup && popup->IsOpen()) popup->Close();
    // The grid holds the cells with their pictures, so it is destroyed before ReleaseImages gives
    // up the bundle.
    if (pageGrid) {
        pageGrid->Destroy();
        pageGrid.reset();
    }
    ReleaseImages();
    WindowBase::Close();
}

// ---------------------------------------------------------------- new-model popup

Module85NewModelPopup* Module85NewModelPopup::Instance() {
    // Creates the popup on first use and hands out the same one afterwards. OpenFor is the way to
    // show it, since it sets the model first.
    if (!instance_) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule85NewModelPopupName);
        UIFactory::PlaceUnderFifthCached(go.get());
        instance_ = go->AddComponent<Module85NewModelPopup>();
        // Kept hidden after a close, for the next show.
        instance_->destroyOnClose = false;
    }
    return instance_.get();
}

void Module85NewModelPopup::OpenFor(int32_t id) {
    // Stored before Show, because Fill and OnModelLoaded read the model id from here.
    modelId = id;
    Show();
}

void Module85NewModelPopup::Show() {
    RegisteredView::Show();
    // Build has to run right before Fill on each show: Fill replaces the placeholders in the
    // caption, and a caption already filled has none left for the next model.
    Build();
    Fill();
    zOffset = int32_t(kParentZ);
    SetParentPosition(0, 0, kParentZ);
}

void Module85NewModelPopup::Build() {
    // Each show starts from fresh parts: the earlier images, caption,
    // button, camera and model go with their holder.
    DestroyImage(background);
    DestroyImage(nameImage);
    if (content) engine::Object::Destroy(content.get());
    for (const std::string& path : loadedPaths) framework::ResourceLoader::Instance().Release(path);
    loadedPaths.clear();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    content = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    engine::GameObject* c = content.get();
    background = Image(c, n::kModule85PopupBackground, 0, 0, 0);
    Label(caption, c, Id(kCaptionText), -76, -136, 1, n::kModule85PopupCaptionName)->SetFontSize(24);
    closeButtonB = UIFactory::CreateWidget(c, Id(kCloseText), 0, 0, 125, 60, 24);
    closeButtonB->SetPosition(-5, -180, -10);
    closeButtonB->SetSize(122, 58);
    closeButtonB->SetDepth(1);
    // The whole screen closes the popup.
    closeButtonB->SetColliderSize(10000, 1000);
    closeButtonB->onClick = uikit::UIObjectEventHandler::Callback(this, &Module85NewModelPopup::OnCloseClick);
    previewCamera = UIFactory::AddChildComponent<engine::Camera>(c, 0, 0, -1000);
    // Clears depth alone, so what was drawn before this camera stays visible behind its picture.
    previewCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    previewCamera->SetCullingMask(1);
    previewCamera->SetOrthographic(true);
    previewCamera->SetDepth(1.0f);
    previewCamera->SetOrthographicSize(1.0f);
    transform()->SetLocalPosition(Vector3(kX, kY, 0));
}

// Puts the model's name into the caption and adds its name picture and preview. The preview hangs
// under a holder that fixes its place in the popup, so the configured position from Place is
// relative to that holder.
void Module85NewModelPopup::Fill() {
    if (caption)
        caption->SetText(
            TextFormat(caption->GetText(), {n::kModule85ColourA, ModelName(modelId), n::kModule85ColourEnd}));
    nameImage = Image(content.get(), Dec(modelId) + n::kModule85NameImageSuffix, 0, 182, 1);
    engine::Handle<engine::GameObject> holder = UIFactory::AddChildAt(content.get(), -282, 269, 0);
    const std::string path = ModelBundle(modelId);
    model = UIFactory::CreateScaledChild(holder.get(), path, 0, 0, 0,
                                         engine::Callback<void()>(this, &Module85NewModelPopup::OnModelLoaded));
    loadedPaths.push_back(path);
    Place(model->transform(), modelId);
}

// The popup's counterpart to the window's coroutine: it attaches the effects in one pass, without
// waits, and stops at the first malformed pair or missing anchor.
void Module85NewModelPopup::OnModelLoaded() {
    if (!model || !model->modelInstance) return;
    // The model draws with the popup's parts.
    uikit::UITools::SetLayer(model->gameObject(), gameObject()->layer());
    const framework::JsonValue* list = PreviewEffects(modelId);
    if (!list) return;
    engine::GameObject* loaded = model->modelInstance.get();
    for (const framework::JsonValue& element : list->AsArray()) {
        if (!element.IsArray() || element.AsArray().size() != 2) return;
        const std::string effect = ui::ConfigPath::TextOf(element.AsArray()[1]);
        engine::Transform* anchor =
            loaded->transform()->Find(n::kModule85AnchorPrefix + ui::ConfigPath::TextOf(element.AsArray()[0]));
        if (!anchor) {
            engine::Debug::LogError(effect + n::kModule85MissingAnchorSuffix);
            return;
        }
        AttachEffect(anchor, EffectBundle(effect), loadedPaths);
        // The effect was added after the model got its layer above, so the layer is applied again
        // from the anchor.
        uikit::UITools::SetLayer(anchor->gameObject(), gameObject()->layer());
    }
}

void Module85NewModelPopup::OnCloseClick(engine::GameObject*) { Close(); }

// Gives back images and paths but does not destroy the content holder; the next Build removes it
// before making a new one.
void Module85NewModelPopup::Close() {
    DestroyImage(nameImage);
    DestroyImage(background);
    for (const std::string& path : loadedPaths) framework::ResourceLoader::Instance().Release(path);
    loadedPaths.clear();
    ReleaseImages();
    RegisteredView::Close();
}

// ---------------------------------------------------------------- level stats window

Module85LevelStatsWindow* Module85LevelStatsWindow::Instance() {
    // Unlike the popup, this window does not switch off destroyOnClose, so a closed one is
    // replaced by a new object here.
    if (!instance_) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule85LevelStatsWindowName);
        UIFactory::PlaceUnderFifthCached(go.get());
        instance_ = go->AddComponent<Module85LevelStatsWindow>();
    }
    return instance_.get();
}

void Module85LevelStatsWindow::OpenFor(int32_t value) {
    // Stored before Show, since a window already on screen fills its rows during that call.
    level = value;
    Show();
}

void Module85LevelStatsWindow::Show() {
    WindowBase::Show();
    // A window already on screen shows the new level at once; a new one
    // builds when it starts (a closed one is gone: the next is new).
    if (!contentRoot) return;
    BuildRows();
    Fill();
}

void Module85LevelStatsWindow::Start() {
    WindowBase::Start();
    zOffset = int32_t(kParentZ);
    SetParentPosition(0, 0, kParentZ);
    ApplyPanelDepth(kPanelDepth);
}

void Module85LevelStatsWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    SetBackgroundSprite(n::kModule85FrameSprite);
    // On a first opening Show returns early because there is no content yet, so the rows are built
    // and filled from here.
    BuildRows();
    Fill();
}

void Module85LevelStatsWindow::BuildRows() {
    // One set of seven rows per show: the earlier rows go first.
    for (auto& image : rowImages) DestroyImage(image);
    rowImages.clear();
    if (rows) engine::Object::Destroy(rows.get());
    nameLabels.clear();
    valueLabels.clear();
    rows = UIFactory::AddChildAt(contentRoot.get(), 0, 0, 0);
    engine::GameObject* c = rows.get();
    auto sprite = [&](const char* name, float x, float y, int w, int h, int32_t depth) {
        auto s = UIFactory::CreateButton(c, name, x, y);
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        return s;
    };
    sprite(n::kModule85PanelSprite, 210, -140, 395, 350, 0);
    sprite(n::kModule85PanelSprite, 210, -159, 374, 298, 1);
    auto strip = sprite(n::kModule85StripSprite, 210, 13, 392, 33, 1);
    for (int32_t i = 0; i < kRows; ++i) {
        // Rows are 37 apart going down: row 0 is at -63 and row 6 at -285.
        const int y = -63 - 37 * i;
        rowImages.push_back(Image(c, n::kModule85StatsRowImage, 222, float(y), 2));
        engine::Handle<uikit::UILabel> name, value;
        // The names use consecutive text ids starting at kFirstName, so the texts must stand in
        // the table in row order. The list position of a figure in Fill is the same row index.
        Label(name, c, Id(kFirstName + i), 37, y, 2)->gameObject()->SetName(n::kModule85StatNameLabel + Dec(i));
        Label(value, c, "", 284, y, 2)->gameObject()->SetName(n::kModule85StatValueLabel + Dec(i));
        value->SetColor(engine::Color(0, 1, 0, 1));
        nameLabels.push_back(name);
        valueLabels.push_back(value);
    }
    sprite(n::kModule85SeparatorSprite, 209, -44, 350, 3, 2);
    engine::Handle<uikit::UILabel> headerA, headerB, title;
    Label(headerA, c, Id(kHeaderA), 117, -29, 2, n::kModule85StatsHeaderAName);
    Label(headerB, c, Id(kHeaderB), 282, -29, 2, n::kModule85StatsHeaderBName);
    Label(title, strip->gameObject(), Id(kTitle), -38, 0, 2, n::kModule85StatsTitleName);
}

// Puts the current level's figures behind the row names and the next level's in the second column.
// At level 3 these are the lists of levels 3 and 4, and figure i goes to row i. A missing list or
// figure gives an empty text.
void Module85LevelStatsWindow::Fill() {
    const framework::JsonValue* levels = config::NodeAt(Table(), n::kModule85StatsLevelsPath);
    const int32_t levelCount = levels && levels->IsArray() ? int32_t(levels->AsArray().size()) : 0;
    // With ten levels configured, level 9 still shows level 10 beside it; at level 10 the second
    // column stays blank.
    const bool hasNext = level < levelCount;
    auto element = [&](const std::string& path, size_t i) {
        const framework::JsonValue* list = config::NodeAt(Table(), path);
        if (!list || !list->IsArray() || i >= list->AsArray().size()) return std::string();
        return ui::ConfigPath::TextOf(list->AsArray()[i]);
    };
    for (size_t i = 0; i < nameLabels.size(); ++i) {
        // Appends to the text already in the label, so the rows must be fresh from BuildRows.
        // Filling the same rows twice would put two figures behind the name.
        if (nameLabels[i])
            nameLabels[i]->SetText(nameLabels[i]->GetText() + element(n::kModule85StatsPrefix + Dec(level), i));
        if (hasNext && i < valueLabels.size() && valueLabels[i])
            valueLabels[i]->SetText(element(n::kModule85StatsPrefix + Dec(level + 1), i));
    }
}

// The row images are destroyed before their bundle is released, and the handles are dropped so
// that none is left for a later BuildRows.
void Module85LevelStatsWindow::Close() {
    for (auto& image : rowImages) DestroyImage(image);
    rowImages.clear();
    ReleaseImages();
    WindowBase::Close();
}

}  // namespace features
