/*
 * Builds Module74's window once its atlas has loaded and draws the states it receives: a card for
 * the current step, a card for the next, a row of markers and the action button. ShowInfo stores a
 * state and draws it at once or, when the step has risen, after the cards have turned. TextsOf
 * turns a state into texts without touching a widget, and Draw puts them on screen. When a pending
 * state ends, a texture and then a model are loaded for an effect. Loads finish later, so their
 * callbacks first check that the window is still open.
 */
#include "features/module74/Module74Window.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "features/module74/Module74.h"
#include "features/module74/Module74Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/TextPopup.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0686.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;

// ---- layout
constexpr float kBackdropX = 500, kBackdropY = -221;
constexpr float kCardAX = 201, kCardBX = 800, kCardY = -218;
constexpr int32_t kCardW = 211, kCardH = 255;
constexpr float kSealX = 415, kSealY = -442;
constexpr int kTitleAX = 164, kTitleBX = 761, kTitleY = -70, kTitleW = 100, kTitleH = 30;
constexpr int kValuesAX = 134, kValuesBX = 719, kValuesY = -124, kValuesAW = 150, kValuesBW = 200, kValuesH = 250;
// Draw moves the value labels so that their printed text is centred on these x positions;
// kValuesAX and kValuesBX only hold until the first draw.
constexpr float kValuesACentre = 200, kValuesBCentre = 800;
constexpr int kCountX = 315, kCostX = 590, kLineY = -438, kCountW = 300, kCostW = 250, kLineH = 30;
constexpr int kLinkAX = 46, kLinkBX = 873, kLinkY = -503, kLinkW = 100, kLinkH = 30;
constexpr float kLinkColliderX = 40, kLinkColliderY = -10, kLinkColliderW = 80, kLinkColliderH = 20;
constexpr int kActionX = 500, kActionY = -496, kActionW = 125, kActionH = 60, kActionFont = 24;
// Marker i stands at 307 + 65 * i, so the first three are at 307, 372 and 437.
constexpr float kMarkerX = 307, kMarkerStep = 65, kMarkerY = -409;
constexpr float kShortcutX = -127, kShortcutY = -7;
constexpr int32_t kShortcutGroup = 9;
constexpr int32_t kFontSize = 20;
constexpr int32_t kValueSpacing = 7;
// Seconds before the first FlipStep and between later ones. The first wait leaves the newly lit
// last marker in view before the cards start to turn.
constexpr float kFlipFirst = 0.5f, kFlipRepeat = 0.03f;

std::string Text(const char* key) { return TextTable::GetText(key); }

// The seven current values and the seven increments, in drawing order.
std::array<int32_t, 7> CurrentValues(const net::Msg0686& m) {
    return {m.currentA, m.currentB, m.currentC, m.currentD, m.currentE, m.currentF, m.currentG};
}
std::array<int32_t, 7> Increments(const net::Msg0686& m) {
    return {m.incrementA, m.incrementB, m.incrementC, m.incrementD, m.incrementE, m.incrementF, m.incrementG};
}

// The group names of the comma-separated list text.
std::vector<std::string> GroupNames() {
    // The last name has no comma after it and is added after the loop, so "a,b" gives two names
    // and an empty text gives one empty name.
    std::vector<std::string> names;
    const std::string list = Text(n::kModule74TextGroupNames);
    std::string part;
    for (char c : list) {
        if (c == ',') {
            names.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    names.push_back(part);
    return names;
}

// The cards pass a null atlas because their sprite belongs to the shared atlases; the other
// sprites come from the window's own bundle.
engine::Handle<uikit::UIAtlasSprite> WindowSprite(engine::GameObject* parent, const char* sprite, float x, float y,
                                                  uikit::UISpriteAtlas* atlas) {
    auto s = ui::UIFactory::CreateButton(parent, sprite, x, y, nullptr, atlas);
    s->gameObject()->SetName(sprite);
    return s;
}

}  // namespace

std::string Module74Window::CostText(int32_t cost) {
    if (cost <= 1000) return std::to_string(cost);
    return FormatIndexedSafe(Text(n::kModule74TextCostThousands),
                             {std::to_string(cost / 1000), std::to_string(cost % 100)});
}

// Works out what a state shows on both cards and in the lines below them. An empty result means
// that the state's group, or the next group it needs, has no name, and Draw then leaves the
// window's texts as they were.
std::optional<Module74Texts> Module74Window::TextsOf(const net::Msg0686& m) {
    const std::vector<std::string> groups = GroupNames();
    // A group outside the ten, or one the name list does not have, draws
    // nothing (the next group's name is needed after a group's last step).
    if (m.group < 1 || m.group > kGroupCount || m.group > int32_t(groups.size())) return std::nullopt;
    const bool lastOfGroup = m.step == kLastStep;
    const bool lastOfAll = lastOfGroup && m.group == kGroupCount;
    if (lastOfGroup && !lastOfAll && m.group >= int32_t(groups.size())) return std::nullopt;
    Module74Texts t;
    const std::string& group = groups[std::size_t(m.group - 1)];
    t.titleA = FormatIndexedSafe(TextTable::GetTextById(n::kModule74TitleTextId), {group, std::to_string(m.step)});
    const std::string nextFormat = Text(n::kModule74TextNextTitle);
    if (lastOfAll)
        t.titleB.clear();
    else if (lastOfGroup)
        t.titleB = FormatIndexedSafe(nextFormat, {groups[std::size_t(m.group)], "1"});
    else
        t.titleB = FormatIndexedSafe(nextFormat, {group, std::to_string(m.step + 1)});
    std::array<int32_t, 7> a = CurrentValues(m);
    const std::array<int32_t, 7> b = Increments(m);
    std::vector<std::string> numbers, texts;
    // The right card's text is taken before the left card's value is lowered. A value below
    // litCount already contains its increment, so the left card subtracts it: 1200 with increment
    // 100 shows 1100 left and 1200 right. The value at litCount shows its increment as still to
    // come, and later ones look the same on both cards. In a pending state all seven show their
    // increments and none is lowered.
    for (int32_t i = 0; i < 7; ++i) {
        std::string text = std::to_string(a[std::size_t(i)]);
        if (i == m.litCount || m.pendingCount != 0)
            text += FormatIndexedSafe(n::kModule74IncrementFormat, {std::to_string(b[std::size_t(i)])});
        else if (i < m.litCount && m.step != kLastStep)
            a[std::size_t(i)] -= b[std::size_t(i)];
        texts.push_back(text);
    }
    // Built only after the loop, since the left card needs the lowered values.
    for (int32_t v : a) numbers.push_back(std::to_string(v));
    const std::string valuesFormat = Text(n::kModule74TextValues);
    t.valuesA = FormatIndexedSafe(valuesFormat, numbers);
    // An empty titleB stands for the very last step, where the right card says that nothing
    // follows instead of listing values.
    t.valuesB = t.titleB.empty() ? Text(n::kModule74TextNoNext) : FormatIndexedSafe(valuesFormat, texts);
    // Each suffix ends with two closing marks: one for its own colour and one for the colour the
    // prefix opened. Owning exactly the needed amount counts as enough.
    const std::string costSuffix = m.costOwned < m.cost ? n::kModule74ShortSuffix : n::kModule74EnoughSuffix;
    t.cost = FormatIndexedSafe(n::kModule74CostPrefix + Text(n::kModule74TextCost) + costSuffix, {CostText(m.cost)});
    t.pending = m.pendingCount != 0;
    if (t.pending) {
        // A pending state has its own pair of needed and owned counts; countNeeded and countOwned
        // are used only outside it.
        const std::string suffix = m.pendingOwned < m.pendingCount ? n::kModule74ShortSuffix : n::kModule74EnoughSuffix;
        t.count = FormatIndexedSafe(n::kModule74CountPrefix + Text(n::kModule74TextCount) + suffix,
                                    {std::to_string(m.pendingCount), std::to_string(m.pendingOwned)});
    } else {
        const std::string suffix = m.countOwned < m.countNeeded ? n::kModule74ShortSuffix : n::kModule74EnoughSuffix;
        // Outside a pending state the count line has the cost line's colour.
        t.count = FormatIndexedSafe(n::kModule74CostPrefix + Text(n::kModule74TextCount) + suffix,
                                    {std::to_string(m.countNeeded), std::to_string(m.countOwned)});
    }
    t.litMarkers = m.litCount;
    return t;
}

std::string Module74Window::UiBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule74Bundle, n::kModule74BundleFolder);
}

void Module74Window::Open(int32_t openArgument) {
    ui::WindowBase::Open(openArgument);
    // The mediator lives from Open to Close, and Close removes it by its NAME, so the two calls
    // must stay paired for states to reach only an open window.
    mediator = std::make_shared<Module74Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module74Window::OnBuilt() {
    ui::WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule74WindowName);
    if (contentRoot) {
        auto bar =
            ui::UIFactory::AddChildComponent<ui::WindowShortcutBar>(contentRoot.get(), kShortcutX, kShortcutY, 0);
        bar->SetTarget(kShortcutGroup, n::kModule74WindowName);
    }
    // The widgets need the atlas, so they are built in the load's callback. Until then their
    // handles are empty, and ShowInfo can only store a state.
    std::string path = framework::AssetPaths::BundlePathMapped(n::kModule74Bundle, "", n::kModule74BundleFolder);
    const std::string cut = n::kModule74RemovedPathText;
    // Removes every occurrence of the cut text. After an erase the rest of the path has moved down
    // to the same index, so the search goes on from there.
    for (std::size_t at = path.find(cut); at != std::string::npos; at = path.find(cut, at)) path.erase(at, cut.size());
    framework::ResourceLoader::Instance().LoadAtlas(path, framework::LoadCallback(this, &Module74Window::BuildWidgets),
                                                    {}, {}, {}, 2);
}

// The single handles are not cleared here because BuildWidgets assigns new widgets to them right
// afterwards. The markers are appended to a list, so without the clear a second delivery would
// leave old entries in front of the new ones.
void Module74Window::DestroyWidgets() {
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             backdrop.get(), cardA.get(), cardB.get(), seal.get(), titleA.get(), titleB.get(), valuesA.get(),
             valuesB.get(), countLabel.get(), costLabel.get(), linkA.get(), linkB.get(), actionButton.get()})
        if (c) engine::Object::Destroy(c->gameObject());
    for (const auto& marker : markers)
        if (marker) engine::Object::Destroy(marker->gameObject());
    markers.clear();
}

void Module74Window::BuildWidgets(framework::LoadParam& loaded) {
    // A bundle that arrives after the window closed builds nothing.
    if (!isOpen || !contentRoot) return;
    atlas = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    // A second delivery replaces the widgets of the first.
    DestroyWidgets();
    engine::GameObject* c = contentRoot.get();
    backdrop = WindowSprite(c, n::kModule74BackdropSprite, kBackdropX, kBackdropY, atlas.get());
    cardA = WindowSprite(c, n::kModule74CardSprite, kCardAX, kCardY, nullptr);
    cardA->SetDimensions(kCardW, kCardH);
    cardB = WindowSprite(c, n::kModule74CardSprite, kCardBX, kCardY, nullptr);
    cardB->SetDimensions(kCardW, kCardH);
    seal = WindowSprite(c, n::kModule74SealSprite, kSealX, kSealY, atlas.get());
    titleA = ui::UIFactory::CreateLabelStyled(c, "", kTitleAX, kTitleY, kTitleW, kTitleH, kFontSize);
    titleB = ui::UIFactory::CreateLabelStyled(c, "", kTitleBX, kTitleY, kTitleW, kTitleH, kFontSize);
    valuesA = ui::UIFactory::CreateLabelB(c, "", kValuesAX, kValuesY, kValuesAW, kValuesH, kFontSize);
    valuesA->SetSpacingY(kValueSpacing);
    valuesB = ui::UIFactory::CreateLabelB(c, "", kValuesBX, kValuesY, kValuesBW, kValuesH, kFontSize);
    valuesB->SetSpacingY(kValueSpacing);
    countLabel = ui::UIFactory::CreateLabelB(c, "", kCountX, kLineY, kCountW, kLineH, kFontSize);
    costLabel = ui::UIFactory::CreateLabelB(c, "", kCostX, kLineY, kCostW, kLineH, kFontSize);
    linkA = ui::UIFactory::CreateLabelB(c, Text(n::kModule74TextLinkA), kLinkAX, kLinkY, kLinkW, kLinkH, kFontSize);
    linkB = ui::UIFactory::CreateLabelB(c, Text(n::kModule74TextLinkB), kLinkBX, kLinkY, kLinkW, kLinkH, kFontSize);
    linkA->gameObject()->SetName(n::kModule74HelpLinkName);
    linkB->gameObject()->SetName(n::kModule74WindowLinkName);
    // The button starts with the normal caption, which Draw later reads as the previous state. The
    // first state drawn after a build therefore never starts the effect.
    actionButton = ui::UIFactory::CreateWidget(c, Text(n::kModule74TextActionNormal), kActionX, kActionY, kActionW,
                                               kActionH, kActionFont);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module74Window::OnActionClick);
    for (uikit::UILabel* link : {linkA.get(), linkB.get()}) {
        auto collider = uikit::UITools::AddBoxCollider(link->gameObject());
        // Centre (40, -10) and size 80 by 20 cover x from 0 to 80 and y from -20 to 0, measured
        // from the label's own origin.
        collider->SetCenter(Vector3(kLinkColliderX, kLinkColliderY, 0));
        collider->SetSize(Vector3(kLinkColliderW, kLinkColliderH, 0));
        uikit::UIEventRelay::Get(link->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module74Window::OnLinkClick);
    }
    for (int32_t i = 0; i < kMarkerCount; ++i)
        markers.push_back(
            WindowSprite(c, n::kModule74MarkerSprite, kMarkerX + kMarkerStep * float(i), kMarkerY, atlas.get()));
    // A state that came before the widgets is drawn now.
    if (info) Draw(*info);
    // Asked for last, so that the reply finds all widgets in place.
    framework::Send(framework::AppFacade::Instance(), Module74Note::RequestInfo);
}

// Chooses between a plain draw and a card turn. lastStep is 0 until a state has been drawn, so the
// first state never turns the cards. Going from step 4 to 5 does, while moving from a group's last
// step to step 1 of the next is drawn at once because the number falls.
void Module74Window::ShowInfo(const std::shared_ptr<const net::Msg0686>& state) {
    if (!state) return;
    info = state;
    if (lastStep != 0 && state->step > lastStep) {
        // Completes the marker row before the turn, since the old step is now finished. Draw sets
        // the markers for the new step once the turn ends.
        if (!markers.empty() && markers.back()) markers.back()->SetSpriteName(n::kModule74MarkerLitSprite);
        // Stored before the turn starts, so that another reply with the same step does not count
        // as a new rise.
        lastStep = state->step;
        InvokeRepeating(n::kModule74FlipMethod, kFlipFirst, kFlipRepeat);
        return;
    }
    Draw(*state);
}

void Module74Window::Draw(const net::Msg0686& m) {
    // The step counts as drawn even when the state cannot be drawn.
    lastStep = m.step;
    std::optional<Module74Texts> t = TextsOf(m);
    // The window keeps its earlier texts when the state has none.
    if (!t) return;
    if (!titleA) return;  // the widgets come with the bundle
    titleA->SetText(t->titleA);
    titleB->SetText(t->titleB);
    valuesA->SetText(t->valuesA);
    valuesB->SetText(t->valuesB);
    // The printed size depends on the text, so this must follow SetText. A text 151 wide is halved
    // in whole numbers to 75, which puts the left label at x 125.
    valuesA->transform()->SetLocalPosition(
        Vector3(kValuesACentre - float(int32_t(valuesA->GetPrintedSize().x) / 2), float(kValuesY), 0));
    valuesB->transform()->SetLocalPosition(
        Vector3(kValuesBCentre - float(int32_t(valuesB->GetPrintedSize().x) / 2), float(kValuesY), 0));
    costLabel->SetText(t->cost);
    countLabel->SetText(t->count);
    // The cost line is shown only in a pending state, although its text is set each time.
    costLabel->gameObject()->SetActive(t->pending);
    if (t->pending) {
        seal->SetSpriteName(n::kModule74SealPendingSprite);
        actionButton->SetText(Text(n::kModule74TextActionPending));
    } else {
        seal->SetSpriteName(n::kModule74SealSprite);
        // The pending state has just ended: the group's effect.
        if (actionButton->GetText() == Text(n::kModule74TextActionPending)) {
            // The texture is chosen by the group of the new state: group 3 loads the name ending
            // in 3. OnTextureLoaded then asks for the model.
            framework::ResourceLoader::Instance().LoadTexture(
                framework::AssetPaths::SimplePath(n::kModule74TexturePrefix + std::to_string(m.group) +
                                                  n::kModule74TextureSuffix),
                framework::LoadCallback(this, &Module74Window::OnTextureLoaded), {}, {}, {}, 2);
            actionButton->SetText(Text(n::kModule74TextActionNormal));
        }
    }
    // With litMarkers 2, markers 0 and 1 are lit. A count at or above the number of markers lights
    // the whole row.
    for (int32_t i = 0; i < int32_t(markers.size()); ++i)
        if (markers[std::size_t(i)])
            markers[std::size_t(i)]->SetSpriteName(i < t->litMarkers ? n::kModule74MarkerLitSprite
                                                                     : n::kModule74MarkerSprite);
}

// Hides the texts while the cards turn. The active state of titleA also tells OnActionClick that a
// turn is running, so it must stay in this list.
void Module74Window::SetFlipLabelsActive(bool active) {
    for (uikit::UILabel* label : {valuesA.get(), valuesB.get(), titleA.get(), titleB.get()})
        if (label) label->gameObject()->SetActive(active);
}

// One tick of the turn, repeated by name from ShowInfo. Card A's x scale falls from 1 through 0
// until it passes -1, and then jumps back to 1 and the repeat ends. If the cards are not built
// yet, the repeat simply stops and BuildWidgets draws the stored state.
void Module74Window::FlipStep() {
    if (!cardA) {
        CancelInvoke();
        return;
    }
    Vector3 scale = cardA->transform()->localScale();
    scale.x -= kFlipStep;
    cardA->transform()->SetLocalScale(scale);
    SetFlipLabelsActive(false);
    if (scale.x < -1) {
        cardA->transform()->SetLocalScale(Vector3(1, 1, 1));
        SetFlipLabelsActive(true);
        CancelInvoke();
        // Draws the newest stored state, which may have arrived after the one that started the
        // turn.
        if (info) Draw(*info);
    }
    // Runs on the last tick too, so card B returns to full scale together with card A.
    if (cardB) cardB->transform()->SetLocalScale(cardA->transform()->localScale());
}

// The click changes nothing in the window itself. The action's reply makes the proxy ask for the
// state again, and that state brings the redraw.
void Module74Window::OnActionClick(engine::GameObject*) {
    if (!titleA || !titleA->gameObject()->activeSelf()) return;  // not during a flip
    framework::Send(framework::AppFacade::Instance(), Module74Note::RequestAction);
}

void Module74Window::OnLinkClick(engine::GameObject* clicked) {
    if (clicked && linkA && clicked == linkA->gameObject()) {
        if (TextPopup* popup = TextPopup::Show(Text(n::kModule74TextHelp), -1)) popup->Show();
        return;
    }
    // Any clicked object other than linkA ends up here. After Close the code uses only constants,
    // so it does not depend on widgets that may be gone.
    Close();
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule35WindowName, 0, 0, {}});
}

void Module74Window::OnTextureLoaded(framework::LoadParam& loaded) {
    if (!isOpen) return;
    // Kept in the window because OnModelLoaded puts it on the model; the model is requested only
    // now, so the texture is already there when it arrives.
    texture = loaded.texture;
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule74ModelName, n::kModule74ModelFolder),
        framework::LoadCallback(this, &Module74Window::OnModelLoaded), {}, {}, {}, 2);
}

void Module74Window::OnModelLoaded(framework::LoadParam& loaded) {
    // A model that arrives after the window closed is not placed.
    if (!isOpen) return;
    // A model left from an earlier effect is removed first, so the window holds one at most.
    if (model) {
        engine::Object::Destroy(model.get());
        model = {};
    }
    model = scene::InstantiateAsset(loaded.bundle, n::kModule74ModelName);
    if (!model) return;
    if (engine::GameObject* root = ui::GameObjectUtil::FindCached1())
        model->transform()->SetParent(root->transform(), false);
    // Set after the parent, so that scale and position are relative to it.
    model->transform()->SetLocalScale(Vector3(1, 1, 1));
    model->transform()->SetLocalPosition(Vector3(0, 0, 0));
    // Both parts get the same group texture; a part that is missing, or has no renderer or
    // material, is passed over.
    for (const char* child : {n::kModule74ModelChildA, n::kModule74ModelChildB}) {
        engine::Transform* part = model->transform()->Find(child);
        if (!part) continue;
        if (auto renderer = part->gameObject()->GetComponent<engine::Renderer>())
            if (auto material = renderer->material())
                material->SetMainTexture(engine::Handle<engine::Texture>(texture.get()));
    }
    scene::GameObjectUtil::RefreshShaders(model->transform(), false);
}

// Stops a running turn before the window goes, so that FlipStep is not called during the rest of
// the shutdown. The model is placed under a scene object and not under contentRoot, so it is
// destroyed here by itself.
void Module74Window::Close() {
    CancelInvoke();
    framework::ResourceLoader::Instance().Release(UiBundlePath());
    framework::AppFacade::Instance().RemoveMediator(Module74Mediator::NAME);
    mediator.reset();
    if (model) engine::Object::Destroy(model.get());
    model = {};
    ui::WindowBase::Close();
}

}  // namespace features
