// Module52's window, its two pages, the entry cell and the name dialog.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module52/Module52.h"
#include "features/module52/Module52Names.h"
#include "features/module65/Module65Data.h"
#include "features/text/TextFilter.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1083.h"
#include "scene/main/SessionGlobals.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using N = Module52Notes;

std::string T(int32_t id) { return TextTable::GetTextById(id); }

// Creates either kind of input and brings it to w by h: the single-line one is made at 100 by 30,
// so SetSize is what gives it its real size. The field starts empty, and limit and lines bound
// what can be typed into it.
engine::Handle<ui::InputField> Input(engine::GameObject* parent, bool multiLine, int x, int y, int w, int h,
                                     int32_t limit, int32_t lines, const char* name) {
    auto input = multiLine ? UIFactory::CreateInputFieldB(parent, x, y, w, h)
                           : UIFactory::CreateInputField(parent, x, y, 100, 30);
    input->SetSize(w, h);
    input->maxLength = limit;
    input->maxLines = lines;
    input->SetInitialText("");
    if (multiLine) input->SetOverflow(3);
    input->gameObject()->SetName(name);
    return input;
}

// A toggle's state, also before its build.
bool IsOn(const ui::GroupedToggle* toggle) {
    if (!toggle) return false;
    return toggle->checkBox ? toggle->GetState() : toggle->state;
}

// The text cut to its first `limit` characters (not bytes).
std::string CutToCharacters(const std::string& utf8, int32_t limit) {
    int32_t count = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so a cut can only
        // fall before a character's first byte. With limit 2, "a", a three-byte character and "b"
        // give count 2 at byte 4, and the first four bytes are kept.
        if ((uint8_t(utf8[i]) & 0xC0) == 0x80) continue;
        if (count == limit) return utf8.substr(0, i);
        ++count;
    }
    return utf8;
}

// Categories count from 1 and share the text ids of the form page's toggles: 1 gives 106653 and 4
// gives 106656. Anything else, such as the 0 that ClearCurrent sets, gives an empty caption.
std::string CategoryCaption(int32_t category) {
    if (category >= 1 && category <= 4) return T(106652 + category);
    return "";
}

// A picture of the window's bundle (its registry name in the module's
// folder), of the size and depth; it shows once the bundle has loaded.
engine::Handle<ui::GameSprite> WindowArt(engine::GameObject* parent, const char* sprite, float x, float y, int w, int h,
                                         int depth) {
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule52WindowName, sprite, n::kModule52BundleName), x, y,
        0, w, h);
    s->SetDepth(depth);
    return s;
}
}  // namespace

// ================================================================ form page

void Module52FormPage::Awake() {
    gameObject()->SetName(n::kModule52FormPageName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // Fetched once and kept, because SetData takes the side text from this table when a form comes
    // without a note.
    infoTable = framework::ConfigTables::Instance().Get(n::kModule52InfoTable);
}

std::string Module52FormPage::GetTitle() const { return T(106651); }

// The widgets are built on the first show, but the form is requested on each one. Building comes
// first so that the reply finds widgets to fill.
void Module52FormPage::OnShow() {
    if (!built) Build();
    framework::Send(framework::AppFacade::Instance(), N::RequestForm);
}

// Each widget is made only if its handle is empty, so a repeated call adds just what is missing.
// The two inputs have their own methods because OnSend makes them again later.
void Module52FormPage::Build() {
    engine::GameObject* go = gameObject();
    if (!captionLabel) {
        captionLabel = UIFactory::CreateLabelB(go, T(106652), 30, -30, 100, 30, 20);
        captionLabel->gameObject()->SetName(n::kModule52CaptionName);
    }
    if (toggles.empty()) {
        // The position in toggles is the category less one, which GetSelectedIndex and FormOf rely
        // on. Index 2, for example, has text 106655, stands at x 435 and is named with the suffix
        // 3.
        for (int32_t i = 0; i < 4; ++i) {
            auto t = UIFactory::CreateGroupedToggle(go, T(106653 + i), 135 + 150 * i, -35);
            t->gameObject()->SetName(n::kModule52CategoryName + std::to_string(i + 1));
            t->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module52FormPage::OnCategoryClick);
            toggles.push_back(t);
        }
    }
    if (!background) {
        background = SizedSprite(go, n::kModule52FrameSprite, 455, -234, 902, 355, 0);
        background->gameObject()->SetName(n::kModule52BackgroundName);
    }
    if (!titleLabel) {
        titleLabel = UIFactory::CreateLabelB(go, T(106657), 30, -84, 100, 30, 20);
        titleLabel->gameObject()->SetName(n::kModule52TitleLabelName);
    }
    CreateTitleInput();
    if (!bodyLabel) {
        bodyLabel = UIFactory::CreateLabelB(go, T(106658), 30, -130, 100, 30, 20);
        bodyLabel->gameObject()->SetName(n::kModule52BodyLabelName);
    }
    CreateBodyInput(-123);
    if (!hintLabel) {
        hintLabel = UIFactory::CreateLabelB(go, T(106659), 90, -373, 400, 30, 20);
        hintLabel->SetPivot(0);
        hintLabel->SetSpacingY(3);
        hintLabel->gameObject()->SetName(n::kModule52HintLabelName);
    }
    if (!sideLabel) {
        sideLabel = UIFactory::CreateLabel(go, "", 625, -190, 100, 30, 20);
        sideLabel->SetSpacingY(10);
        sideLabel->gameObject()->SetName(n::kModule52SideLabelName);
    }
    if (!sendButton) {
        sendButton = UIFactory::CreateWidget(go, T(106670), 605, -331, 104, 52, 24);
        sendButton->gameObject()->SetName(n::kModule52SendButtonName);
        sendButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module52FormPage::OnSend);
    }
    built = true;
}

// Does nothing while a title input exists. A caller that wants a fresh one must destroy the old
// one and empty the handle first, as OnSend does.
void Module52FormPage::CreateTitleInput() {
    if (!titleInput)
        titleInput = Input(gameObject(), false, 90, -75, 440, 27, kTitleLimit, 1, n::kModule52TitleInputName);
}

// The height is a parameter because the first build puts the input at -123 and the one made after
// a send at -117.
void Module52FormPage::CreateBodyInput(int32_t y) {
    if (!bodyInput)
        bodyInput = Input(gameObject(), true, 90, y, 440, 231, kBodyLimit, kBodyLines, n::kModule52BodyInputName);
}

// The input limits the typing; a text set otherwise is cut here too, so
// nothing longer than the limits is sent.
std::string Module52FormPage::TitleText() const { return CutToCharacters(InputText(titleInput.get()), kTitleLimit); }
std::string Module52FormPage::BodyText() const { return CutToCharacters(InputText(bodyInput.get()), kBodyLimit); }

// Gathers what the widgets hold at this moment, so it must run while the inputs and toggles still
// exist. submit is 1 from the send button and 0 for text left over at closing. The category goes
// out counted from 1, so the first toggle is sent as 1.
Module52FormBody Module52FormPage::FormOf(int32_t submit) const {
    return Module52FormBody{submit, TitleText(), BodyText(), GetSelectedIndex() + 1};
}

// The title is checked before the body, and the first one found empty gives its notice and ends
// the call. Nothing is sent then, and the typed text stays in place.
void Module52FormPage::OnSend(engine::GameObject*) {
    if (TitleText().empty()) {
        ShowNotice(T(106671));
        return;
    }
    if (BodyText().empty()) {
        ShowNotice(T(106672));
        return;
    }
    // Sent before the inputs are destroyed, since FormOf reads them.
    framework::Send(framework::AppFacade::Instance(), N::SendForm, FormOf(1));
    // The inputs are replaced, not just emptied. Each handle must be reset here, or the create
    // methods would take the old input as still present and make none. The new ones start empty,
    // so closing right after a send leaves no text to send again.
    for (auto* input : {&titleInput, &bodyInput}) {
        if (*input) engine::Object::Destroy((*input)->gameObject());
        *input = {};
    }
    CreateTitleInput();
    CreateBodyInput(-117);
}

// Text in either input is sent with submit 0, so an unfinished form is handed over instead of
// being dropped. This has to come before the toggles and inputs are destroyed, because the form is
// read from them.
void Module52FormPage::OnClose() {
    if (!TitleText().empty() || !BodyText().empty())
        framework::Send(framework::AppFacade::Instance(), N::SendForm, FormOf(0));
    for (auto& t : toggles)
        if (t) engine::Object::Destroy(t->gameObject());
    toggles.clear();
    for (auto* input : {&titleInput, &bodyInput}) {
        if (*input) engine::Object::Destroy((*input)->gameObject());
        *input = {};
    }
}

// With no toggle on, or none built, this gives 0, which FormOf sends as category 1. If more than
// one were on, the last would win.
int32_t Module52FormPage::GetSelectedIndex() const {
    int32_t index = 0;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (IsOn(toggles[i].get())) index = int32_t(i);
    return index;
}

// Keeps one category on by hand: all toggles go off, then the clicked one goes on. Clicking the
// category already chosen therefore leaves it chosen.
void Module52FormPage::OnCategoryClick(engine::GameObject* clicked) {
    for (auto& t : toggles)
        if (t) t->SetState(false);
    if (auto t = clicked ? clicked->GetComponent<ui::GroupedToggle>() : nullptr) t->SetState(true);
}

// Takes an index from 0, not a category number. An index outside the list leaves every toggle off,
// and GetSelectedIndex then answers 0.
void Module52FormPage::SelectCategory(int32_t index) {
    for (auto& t : toggles)
        if (t) t->SetState(false);
    if (index >= 0 && size_t(index) < toggles.size() && toggles[size_t(index)]) toggles[size_t(index)]->SetState(true);
}

// Fills the page from an arrived form, replacing whatever the inputs held. A negative category is
// raised to 0 and so selects the first toggle.
void Module52FormPage::SetData(const Module52FormArrival& form) {
    SelectCategory(std::max(0, form.category));
    SetInputText(titleInput.get(), form.title);
    SetInputText(bodyInput.get(), form.body);
    // No side label means the page has not been built, so there is nowhere to put the note.
    if (!sideLabel) return;
    // A note that came with the form wins over the configured text.
    if (!form.note.empty()) {
        sideLabel->SetText(form.note);
        return;
    }
    const framework::JsonValue* root = infoTable.get();
    const std::string session = scene::SessionGlobals::GetString25().value_or("");
    // The session string is used as a key only if it is not empty and the table has a node of that
    // name. For the string "7" the path is "7.text" if node 7 exists, and "default.text"
    // otherwise.
    const bool hasKey = root && root->IsObject() && !session.empty() && ui::ConfigPath::GetNode(root, session);
    const std::string path = hasKey ? session + n::kModule52InfoEntrySuffix : std::string(n::kModule52InfoDefaultPath);
    sideLabel->SetText(ui::ConfigPath::GetString(root, path).value_or(""));
}

// Only the value 1 gives a notice; other values pass without a sign to the player.
void Module52FormPage::OnFormResult(int32_t value) {
    if (value == 1) ShowNotice(T(106673));
}

// ================================================================ entry page

Module52EntryPage::Module52EntryPage() : current(std::make_shared<net::Msg1083>()) {}
Module52EntryPage::~Module52EntryPage() = default;

void Module52EntryPage::Awake() {
    // Set before any cell can exist, because the cells find their page through this handle when
    // they are filled or clicked.
    instance = engine::Handle<Module52EntryPage>(this);
    gameObject()->SetName(n::kModule52EntryPageName);
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

std::string Module52EntryPage::GetTitle() const { return T(106674); }

// There is no built flag here: Build runs on each show and its own checks skip what already
// exists. The entries are requested anew each time, which also brings a page up to date that was
// hidden when an update came.
void Module52EntryPage::OnShow() {
    Build();
    framework::Send(framework::AppFacade::Instance(), N::RequestEntries);
}

void Module52EntryPage::Build() {
    engine::GameObject* go = gameObject();
    // Names the object and hands the same handle back, so that creating, naming and storing fit
    // into one assignment.
    auto named = [](auto handle, const std::string& name) {
        handle->gameObject()->SetName(name);
        return handle;
    };
    if (!leftPicture)
        leftPicture =
            named(WindowArt(go, n::kModule52PictureSprite, 142, -213, 289, 406, 0), n::kModule52LeftPictureName);
    if (!rightPicture)
        rightPicture =
            named(WindowArt(go, n::kModule52PictureSprite, 601, -213, 625, 406, 0), n::kModule52RightPictureName);
    if (!heading1)
        heading1 = named(UIFactory::CreateLabelB(go, T(106675), 536, -24, 100, 30, 20),
                         n::kModule52HeadingName + std::string("1"));
    // Shows the caption of category 1 until ShowEntry puts in the entry's own.
    if (!categoryLabel)
        categoryLabel =
            named(UIFactory::CreateLabelB(go, T(106653), 780, -24, 100, 30, 20), n::kModule52CategoryLabelName);
    if (!frame1)
        frame1 = named(SizedSprite(go, n::kModule52TextFrameSprite, 600, -106, 604, 110, 0),
                       n::kModule52TextFrameName + std::string("1"));
    // A text scrolls inside its own clip panel when it is longer than its frame.
    auto text = [&](int y, int index, Vector3 colliderSize, Vector3 colliderCenter) {
        // The label grows in height from here on before it is sized and
        // pivoted: as it was made it would shrink to its empty text's width.
        auto l = UIFactory::CreateLabelC(go, "", 303, y, 580, 100, 20);
        l->SetOverflowMethod(3);
        l->SetDimensions(580, 200);
        l->SetPivot(0);
        l->SetDepth(2);
        l->gameObject()->SetName(n::kModule52TextName + std::to_string(index));
        // The panel sits on the label's own object, so each text is clipped by itself and can be
        // dragged without moving the rest of the page.
        auto panel = l->gameObject()->AddComponent<uikit::UIRenderPanel>();
        panel->SetDepth(ui::WindowManager::NextDepth());
        panel->SetClipping(3);
        panel->SetBaseClipRegion(kTextClip);
        auto drag = l->gameObject()->AddComponent<uikit::UILegacyDragPanel>();
        // Dragging is vertical only, through the axis scale (0, 1, 0), and is locked while the
        // text fits its frame.
        drag->lockWhenContentFits = true;
        drag->axisScale = Vector3(0, 1, 0);
        l->gameObject()->AddComponent<uikit::UILegacyDragContents>()->dragPanel = drag;
        // The collider gives the drag an area to be grasped by. The size passed in serves until an
        // entry is shown; ResetTextScroll then fits it to the text.
        auto collider = l->gameObject()->AddComponent<engine::BoxCollider>();
        collider->SetSize(colliderSize);
        collider->SetCenter(colliderCenter);
        return l;
    };
    if (!text1) text1 = text(-56, 1, Vector3(600, 200, 0), Vector3(291, -88, 0));
    if (!heading2)
        heading2 = named(UIFactory::CreateLabelB(go, T(106676), 541, -172, 100, 30, 20),
                         n::kModule52HeadingName + std::string("2"));
    if (!frame2)
        frame2 = named(SizedSprite(go, n::kModule52TextFrameSprite, 600, -253, 604, 110, 0),
                       n::kModule52TextFrameName + std::string("2"));
    if (!text2) text2 = text(-208, 2, Vector3(600, 110, 0), Vector3(292, -49, 0));
    if (!submitButton) {
        submitButton = UIFactory::CreateWidget(go, T(106677), 842, -375, 125, 60, 24);
        submitButton->gameObject()->SetName(n::kModule52SubmitButtonName);
        submitButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module52EntryPage::OnSubmitChoice);
        // Hidden until ShowEntry meets an entry with status 1, the one case in which there is
        // something to choose.
        submitButton->gameObject()->SetActive(false);
    }
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule52ListName, 0, -121, 255, 382);
        grid->SetLayout(141, -90, 0);
        grid->SetupCells<Module52EntryCell>(142, 255, 1, 1, 0, 0);
        grid->SetScrollBarVisible(false);
        grid->SetDepth(ui::WindowManager::NextDepth());
    }
}

void Module52EntryPage::OnClose() {
    if (grid) grid->Destroy();
    grid.reset();
    // The pictures are destroyed explicitly because their sprite comes from the module's own
    // bundle, which the window releases once its pages are closed. The frames come from the shared
    // atlases, so dropping their handles is enough.
    for (auto* p : {&leftPicture, &rightPicture}) {
        if (*p) (*p)->DestroySprite();
        *p = {};
    }
    frame1 = {};
    frame2 = {};
    if (selectedCell) selectedCell->HookC();
    selectedCell = {};
    ClearChoices();
}

// Blanks the current entry and gives it the status passed in: -1 for an emptied list, 1 from
// ResetCurrent. The id 0 marks it as no real entry, so ShowEntry reports nothing for it and
// OnSubmitChoice refuses it.
void Module52EntryPage::ClearCurrent(int32_t status) {
    if (!current) current = std::make_shared<net::Msg1083>();
    current->entryId = 0;
    current->status = status;
    current->category = 0;
    current->secondText.clear();
    current->firstText.clear();
}

// A list with entries only reloads the grid; while no cell is selected, the first cell to be
// filled shows its entry by itself. An empty list has no cell to do that, so the page is blanked
// here before the grid is emptied.
void Module52EntryPage::SetList(const std::vector<Module52Entry>& list) {
    std::vector<engine::Value> values;
    for (const auto& e : list) values.emplace_back(e);
    if (!list.empty()) {
        if (grid) grid->Reload(values);
        return;
    }
    ClearCurrent(-1);
    ShowEntry(current);
    if (grid) grid->Reload({});
}

// Draws the right side of the page for one entry and makes it current, which is what submitting
// and SendEntryAction act on. Status 1 shows the second text with five choices, 0 a fixed text,
// and other values the second text without choices.
void Module52EntryPage::ShowEntry(const Module52Entry& e) {
    if (!e) return;
    current = e;
    if (categoryLabel) categoryLabel->SetText(CategoryCaption(e->category));
    if (text1) text1->SetText(e->firstText);
    // Runs before the status is looked at, so the previous entry's toggles never remain. It also
    // sets selectedChoice to -1, and only the branch for status 1 gives it a value again.
    ClearChoices();
    if (e->status == 1) {
        if (text2) text2->SetText(e->secondText);
        if (submitButton) submitButton->gameObject()->SetActive(true);
        if (!choiceCaption) {
            choiceCaption = UIFactory::CreateLabel(gameObject(), T(106679), 314, -326, 100, 30, 20);
            choiceCaption->SetDepth(1);
            choiceCaption->gameObject()->SetName(n::kModule52ChoiceCaptionName);
        } else {
            // ClearChoices blanks the caption but keeps the label, so its text has to be put back.
            choiceCaption->SetText(T(106679));
        }
        // The three arrays are read side by side, and toggle i stands for the choice value i + 1.
        // For i = 2 this is text 106682 at (574, -355), sent as choice 3. A new choice needs a
        // place in each array and a higher loop bound.
        const int32_t texts[] = {106680, 106681, 106682, 106683, 106684};
        const int32_t xs[] = {462, 336, 574, 462, 336};
        const int32_t ys[] = {-390, -390, -355, -355, -355};
        for (int32_t i = 0; i < 5; ++i) {
            auto c = UIFactory::CreateGroupedToggle(gameObject(), T(texts[i]), xs[i], ys[i]);
            c->gameObject()->SetName(n::kModule52ChoiceName + std::to_string(i + 1));
            c->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module52EntryPage::OnChoiceClick);
            choices.push_back(c);
        }
        // The fifth choice is preselected. The highlight takes an index and selectedChoice a
        // value, hence 4 and 5 for the same toggle.
        HighlightChoice(4);
        selectedChoice = 5;
        // An entry may still carry choice 0 although its answer was accepted while this page
        // existed. The page's own records fill that in, and the latest record for the id wins.
        for (const auto& r : records)
            if (r.entryId == e->entryId) e->choice = r.choice;
        if (submitButton) {
            // Choice 0 means not answered yet. An answered entry shows its choice, value 3
            // lighting index 2, and its button is disabled so it cannot be answered twice.
            const bool answered = e->choice != 0;
            submitButton->SetEnabled(!answered);
            submitButton->SetText(T(answered ? 106685 : 106677));
            if (answered) HighlightChoice(e->choice - 1);
        }
    } else if (e->status == 0) {
        if (text2) text2->SetText(T(106678));
        if (submitButton) submitButton->gameObject()->SetActive(false);
    } else {
        // No entry to answer (the list emptied): the submit button goes
        // with the choices, so no choice is sent for entry 0.
        if (text2) text2->SetText(e->secondText);
        if (submitButton) submitButton->gameObject()->SetActive(false);
    }
    // The heights must match those given to the two texts in Build. This comes after the texts are
    // set because it measures the labels.
    ResetTextScroll(text1.get(), -56);
    ResetTextScroll(text2.get(), -208);
    // Reports the entry as shown, except for the blank one with id 0, which stands for no entry.
    if (e->entryId != 0) framework::Send(framework::AppFacade::Instance(), N::EntryShown, e->entryId);
}

// Brings a text back to its start after it was dragged or replaced: the label returns to its
// place, the clip offset to zero and the collider to the new size. Without this a new entry would
// open at the old one's scroll position.
void Module52EntryPage::ResetTextScroll(uikit::UILabel* label, int32_t y) {
    if (!label) return;
    engine::GameObject* go = label->gameObject();
    if (auto collider = go->GetComponent<engine::BoxCollider>()) {
        const int32_t w = label->GetWidth(), h = label->GetHeight();
        collider->SetSize(Vector3(float(w), float(h), 0));
        // The label's origin is its top left corner, so the centre lies half the width to the
        // right and half the height down: 580 by 200 gives (290, -100).
        collider->SetCenter(Vector3(float(w / 2), float(-(h / 2)), 0));
    }
    go->transform()->SetLocalPosition(Vector3(303, float(y), 0));
    if (auto panel = go->GetComponent<uikit::UIRenderPanel>()) {
        panel->SetClipOffset(0, 0);
        panel->SetBaseClipRegion(kTextClip);
    }
}

// Destroys the toggles and leaves selectedChoice at -1, a value OnSubmitChoice refuses. It is used
// both between entries and when the page closes.
void Module52EntryPage::ClearChoices() {
    if (choiceCaption) choiceCaption->SetText("");
    for (auto& c : choices)
        if (c) engine::Object::Destroy(c->gameObject());
    choices.clear();
    selectedChoice = -1;
}

// The clicked object is looked up among the toggles, and its position gives the value: the second
// toggle is index 1 and choice 2. An object that is not in the list changes nothing.
void Module52EntryPage::OnChoiceClick(engine::GameObject* clicked) {
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] && choices[i]->gameObject() == clicked) {
            HighlightChoice(int32_t(i));
            selectedChoice = int32_t(i) + 1;
            return;
        }
    }
}

// Sets each toggle on or off by comparing its position, so just one can be lit. An index that
// matches none turns them all off.
void Module52EntryPage::HighlightChoice(int32_t index) {
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i]) choices[i]->SetState(int32_t(i) == index);
}

void Module52EntryPage::OnSubmitChoice(engine::GameObject*) {
    // Only a shown choice for a real entry is sent.
    if (selectedChoice < 1 || !current || current->entryId == 0) return;
    // An entry already answered has its button disabled by ShowEntry or RecordChoice; a click that
    // still arrives is dropped here.
    if (submitButton && !submitButton->IsEnabled()) return;
    // The button is not disabled yet. That waits for RecordChoice, which the window calls when the
    // choice has been accepted, so a choice that fails can be sent again.
    framework::Send(framework::AppFacade::Instance(), N::SendChoice,
                    Module52ChoiceBody{selectedChoice, current->entryId});
}

bool Module52EntryPage::SubmitVisible() const { return submitButton && submitButton->gameObject()->activeSelf(); }

// Shows a blank entry with status 1 and id 0. The choices are drawn, but no EntryShown goes out
// and nothing can be submitted for it.
void Module52EntryPage::ResetCurrent() {
    ClearCurrent(1);
    ShowEntry(current);
}

// Called for an accepted choice. The record lets ShowEntry mark the entry as answered when it is
// opened again, and the button is locked at once without redrawing the page.
void Module52EntryPage::RecordChoice(const Module52ChoiceBody& body) {
    records.push_back(Module52ChoiceRecord{body.entryId, body.choice});
    if (submitButton) {
        submitButton->SetEnabled(false);
        submitButton->SetText(T(106685));
    }
}

// Sends the current entry's id, or 0 when there is no entry.
void Module52EntryPage::SendEntryAction() {
    framework::Send(framework::AppFacade::Instance(), N::EntryAction, current ? current->entryId : int64_t(0));
}

// An update without entries leaves the list as it is, whereas SetList would blank the page.
void Module52EntryPage::SetFromTable(const Module52EntriesUpdate& table) {
    if (table.entries.empty() || !grid) return;
    std::vector<engine::Value> values;
    for (const auto& e : table.entries) values.emplace_back(e);
    grid->Reload(values);
}

// ================================================================ entry cell

void Module52EntryCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module52EntryCell::OnClick);
    ListCell::Build();
    // The cell starts with an empty message, so entry becomes null only when SetData receives
    // something that is not an entry.
    entry = std::make_shared<net::Msg1083>();
    engine::GameObject* go = gameObject();
    if (!frame) {
        frame = SizedSprite(go, n::kModule52TextFrameSprite, 0, 0, 251, 134, 0);
        frame->gameObject()->SetName(n::kModule52CellFrameName);
    }
    if (!titleBar) {
        titleBar = SizedSprite(go, n::kModule52TitleBarSprite, 0, 40, 250, 33, 1);
        titleBar->gameObject()->SetName(n::kModule52CellTitleBarName);
    }
    if (!dateLabel) {
        // The current date and time until an entry comes.
        const auto& dates = framework::DateTimeText::Instance();
        dateLabel =
            UIFactory::CreateLabel(go, dates.FromEpoch(std::stoll(dates.NowEpochSeconds())), -100, 40, 100, 30, 20);
        dateLabel->SetPivot(3);
        dateLabel->SetDepth(3);
        dateLabel->gameObject()->SetName(n::kModule52CellDateName);
    }
    if (!headingLabel) {
        // Growing in height before it is sized and pivoted, as the page's texts.
        headingLabel = UIFactory::CreateLabelC(go, "", -112, 12, 100, 30, 20);
        headingLabel->SetOverflowMethod(3);
        headingLabel->SetDimensions(230, 10);
        headingLabel->SetPivot(0);
        headingLabel->transform()->SetLocalPosition(Vector3(-112, 12, 0));
        headingLabel->SetDepth(3);
        headingLabel->gameObject()->SetName(n::kModule52CellHeadingName);
    }
    if (!statusLabel) {
        statusLabel = UIFactory::CreateLabelC(go, T(106688), -112, -40, 100, 30, 20);
        statusLabel->SetDepth(3);
        statusLabel->gameObject()->SetName(n::kModule52CellStatusName);
    }
}

void Module52EntryCell::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<Module52Entry>();
    entry = p ? *p : nullptr;
    // Anything but an entry leaves the cell without one and its labels as
    // they are, rather than failing on the missing entry.
    if (!entry) return;
    Module52EntryPage* page = Module52EntryPage::instance.get();
    // The first cell filled while nothing is selected selects itself and shows its entry, which is
    // how the page gets its content without a click. Later cells find selectedCell set and only
    // fill their labels.
    if (page && !page->selectedCell) {
        page->selectedCell = engine::Handle<Module52EntryCell>(this);
        page->ShowEntry(entry);
    }
    if (dateLabel) dateLabel->SetText(framework::DateTimeText::Instance().FromEpoch(entry->time));
    if (headingLabel) headingLabel->SetText(T(106690) + entry->heading);
    if (statusLabel) statusLabel->SetText(T(entry->status == 1 ? 106688 : 106689));
}

void Module52EntryCell::OnClick(engine::GameObject*) {
    Module52EntryPage* page = Module52EntryPage::instance.get();
    // A cell without an entry has nothing to show.
    if (!page || !entry) return;
    page->selectedCell = engine::Handle<Module52EntryCell>(this);
    page->ShowEntry(entry);
}

// ================================================================ window

void Module52Window::OnBuilt() {
    instance = engine::Handle<Module52Window>(this);
    Init(kStandardWidth, kStandardHeight);
    BuildWidgets();
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module52Mediator>(this));
}

void Module52Window::BuildWidgets() {
    // The bar, the badge and the tab host stand on the window itself (its
    // top-left corner), not on the content root below the header.
    engine::GameObject* root = gameObject();
    engine::Handle<engine::GameObject> bar = engine::GameObject::Create(n::kModule52ShortcutBarName);
    // The new object takes over the window's layer, so that it is drawn together with the window.
    bar->SetLayer(gameObject()->layer());
    bar->transform()->SetParent(root->transform(), false);
    bar->transform()->SetLocalPosition(Vector3(-127, -7, 0));
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(10, n::kModule52WindowName);
    if (!badge) {
        badge = SizedSprite(root, n::kModule52BadgeSprite, 233, -80, 30, 30, 3);
        // The badge stays hidden until a count other than 0 arrives through SetBadge.
        badge->gameObject()->SetActive(false);
    }
    if (!badgeLabel) {
        badgeLabel = UIFactory::CreateLabel(root, "", 228, -80, 100, 30, 20);
        badgeLabel->SetPivot(4);
        badgeLabel->transform()->SetLocalPosition(Vector3(228, -80, 0));
        badgeLabel->SetDepth(4);
        badge->gameObject()->SetActive(false);
    }
    if (!pages) {
        pages = UIFactory::CreateTabBar(root);
        pages->SetPosition(44, -106);
        pages->hidePages = false;
        pages->SetUnderlineSize(925, 418);
        pages->SetUnderlineEnabled(true);
        // The order of these two calls fixes the page numbers: FindPages expects the form at 0 and
        // the entries at 1. The first page is selected only after both have been added.
        pages->AddPage<Module52FormPage>();
        pages->AddPage<Module52EntryPage>();
        pages->SetSelectedIndex(0);
    }
    // Set at the very end, because OnEnable takes it as the sign that the depth may be refreshed.
    windowBuilt = true;
}

void Module52Window::OnEnable() {
    WindowBase::OnEnable();
    // The first enable comes before the build; the opening gives the depth then.
    if (windowBuilt) RefreshDepth();
}

// A count of 0 hides the badge and empties its label; 3 shows the badge with "3".
void Module52Window::SetBadge(int32_t count) {
    if (!badge || !badgeLabel) return;
    badge->gameObject()->SetActive(count != 0);
    badgeLabel->SetText(count != 0 ? std::to_string(count) : "");
}

// The pages are looked up when a notification needs them, and until then formPage and entryPage
// are empty. A page the tab host does not return leaves its handle unchanged.
void Module52Window::FindPages() {
    if (!pages) return;
    if (engine::GameObject* p = pages->GetPage(0)) formPage = p->GetComponent<Module52FormPage>();
    if (engine::GameObject* p = pages->GetPage(1)) entryPage = p->GetComponent<Module52EntryPage>();
}

void Module52Window::OnFormArrived(const Module52FormArrival& form) {
    FindPages();
    SetBadge(form.badgeCount);
    if (formPage) formPage->SetData(form);
}

void Module52Window::OnEntriesArrived(const std::vector<Module52Entry>& list) {
    FindPages();
    if (entryPage) entryPage->SetList(list);
}

void Module52Window::OnFormResult(int32_t value) {
    FindPages();
    if (formPage) formPage->OnFormResult(value);
}

// The badge follows each update, but the list is replaced only while the entry page is on screen.
// A hidden page misses nothing, as its OnShow requests the entries again.
void Module52Window::OnEntriesUpdated(const Module52EntriesUpdate& update) {
    SetBadge(update.badgeCount);
    if (entryPage && entryPage->gameObject()->activeInHierarchy()) entryPage->SetList(update.entries);
}

void Module52Window::OnReplyBDone() {
    if (entryPage) entryPage->ResetCurrent();
}

// Passes the accepted choice on to the entry page, which records it and locks the submit button.
void Module52Window::OnChoiceAccepted(const Module52ChoiceBody& body) {
    if (entryPage) entryPage->RecordChoice(body);
}

void Module52Window::Close() {
    // The mediator goes first, so that no notification reaches the window while its pages are
    // being taken down.
    framework::AppFacade::Instance().RemoveMediator(Module52Mediator::NAME);
    // Only the pages a notification has already found are closed.
    if (formPage) formPage->OnClose();
    formPage = {};
    if (entryPage) entryPage->OnClose();
    entryPage = {};
    badge = {};
    WindowBase::Close();
    // The bundle is released only after the pages and the window are closed, since the entry
    // page's pictures draw from it.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule52WindowName, n::kModule52BundleName));
    // Another window may have taken the instance in the meantime; its handle must not be cleared.
    if (instance.get() == this) instance = {};
}

// ================================================================ name dialog

namespace {
// The own character's group (0: none, or no own character yet).
int64_t OwnGroupId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->GroupId : 0;
}
}  // namespace

// Creates the dialog's object on first use and returns the same one until it is destroyed.
// OnDestroy then empties the handle, and the next call starts a fresh dialog. Code that only wants
// to close it should read the instance field, since this call would create one.
Module52NameDialog* Module52NameDialog::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create("Module52NameDialog");
        // On the root's layer: the UI camera draws that layer alone.
        if (engine::GameObject* root = ui::UIRoots::UIRoot()) {
            go->transform()->SetParent(root->transform(), false);
            go->SetLayer(root->layer());
        }
        instance = go->AddComponent<Module52NameDialog>();
    }
    return instance.get();
}

// Expects item to be set already. Kind A needs a group and a matching state before anything is
// drawn; other kinds build the dialog at once.
void Module52NameDialog::ShowDialog() {
    if (item.kind != n::kModule52NameKindA) {
        BuildDialog();
        return;
    }
    if (OwnGroupId() == 0) {
        ShowNotice(TextTable::GetText(n::kModule52TextNoGroup));
        // Nothing has been drawn, but the dialog's object exists, so it is removed after two
        // seconds.
        Invoke("CloseDialog", 2.0f);
        return;
    }
    framework::Send(framework::AppFacade::Instance(), N::NameStateRequest);
    // Gives the requested state 0.3 seconds to arrive before CheckState compares it.
    Invoke("CheckState", 0.3f);
}

// The second half of ShowDialog for kind A. A matching state builds the dialog; otherwise a notice
// appears and the empty object is removed one second later.
void Module52NameDialog::CheckState() {
    if (Module65Data::MatchesStateId()) {
        BuildDialog();
        return;
    }
    ShowNotice(TextTable::GetText(n::kModule52TextStateMismatch));
    Invoke("CloseDialog", 1.0f);
}

void Module52NameDialog::BuildDialog() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalPosition(Vector3(0, 0, -500));
    transform()->SetLocalScale(Vector3(1, 1, 1));
    if (!go->GetComponent<uikit::UIRenderPanel>()) {
        auto panel = go->AddComponent<uikit::UIRenderPanel>();
        // Above the panels of the windows shown, the bag it is opened from
        // among them.
        int32_t depth = GetPanelDepth();
        // Looks through the panels under each shown window's parent and ends one above the
        // highest. A panel at depth 40 raises the dialog to at least 41, while its own default
        // stays if that is higher.
        for (const auto& shown : ui::WindowManager::ShownWindows()) {
            engine::Transform* holder = shown ? shown->transform()->parent() : nullptr;
            if (!holder) continue;
            for (const auto& other : holder->gameObject()->GetComponentsInChildren<uikit::UIRenderPanel>())
                if (other) depth = std::max(depth, other->GetDepth() + 1);
        }
        panel->SetDepth(depth);
        panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
        panel->startingRenderQueue = kRenderQueue;
    }
    SizedSprite(go, n::kModule52NameBackSprite, 0, 15, 350, 290, -1);
    SizedSprite(go, n::kModule52NameFrameSprite, 0, 48, 322, 189, 0);
    SizedSprite(go, n::kModule52NameTitleBarSprite, 0, 118, 320, 33, 0);
    const bool kindB = item.kind == n::kModule52NameKindB;
    auto title = kindB ? UIFactory::CreateLabelB(go, TextTable::GetText(n::kModule52TextTitleA), -45, 126, 100, 30, 21)
                       : UIFactory::CreateLabelB(go, TextTable::GetText(n::kModule52TextTitleB), -65, 126, 150, 30, 21);
    title->SetDepth(2);
    auto prompt = UIFactory::CreateLabelB(go,
                                          std::string(n::kModule52NamePromptPrefix) +
                                              TextTable::GetText(n::kModule52TextPrompt) + n::kModule52NamePromptSuffix,
                                          -102, 10, 200, 30, 20);
    prompt->SetDepth(2);
    // One line; the character limit stays the input's own.
    input = UIFactory::CreateInputField(go, -105, 74, 200, 30);
    input->SetSize(200, 30);
    input->maxLines = 1;
    input->SetInitialText(TextTable::GetText(n::kModule52TextInitial));
    confirmButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule52TextConfirm), -9, -87, 123, 59, 24);
    confirmButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module52NameDialog::OnConfirm);
    auto close = UIFactory::CreateWidget(go, "", 165, 148, 73, 73, 24);
    close->spriteName = n::kModule52NameCloseSprite;
    close->onClick = uikit::UIObjectEventHandler::Callback(this, &Module52NameDialog::OnCloseClick);
    ++builds;
    // The filter is attached a second after the build, because it belongs to the field's inner
    // input and AttachValidator can do nothing while that is missing.
    Invoke("AttachValidator", 1.0f);
}

void Module52NameDialog::AttachValidator() {
    if (!input || !input->input) return;
    input->input->onValidate = &Module52NameDialog::ValidateChar;
}

// Returns the character to accept it or 0 to drop it. ASCII letters and digits and the range
// U+4E00 to U+9FA5 pass; a space or an underscore does not. It sees one UTF-16 unit at a time, so
// characters made of a surrogate pair are dropped too.
char16_t Module52NameDialog::ValidateChar(const std::u16string&, int, char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) return c;
    if (c >= 0x4E00 && c <= 0x9FA5) return c;
    return 0;
}

// Returns the name to send, or an empty string if it was refused, in which case the player has
// already been shown a notice.
std::string Module52NameDialog::CheckedName(const std::string& typed) {
    std::string name = typed;
    const std::string removed = n::kModule52NameRemoved;
    // The removed text is two characters, a backslash and an n, not a line break. The search
    // starts over after each removal, so a pair formed by the removal goes too: two backslashes
    // followed by two n end up as nothing. An empty search text would match forever, hence the
    // check.
    for (size_t at = name.find(removed); !removed.empty() && at != std::string::npos; at = name.find(removed))
        name.erase(at, removed.size());
    // Removal can leave nothing, so the empty check comes after it. The placeholder text counts as
    // no name.
    if (name.empty() || name == TextTable::GetText(n::kModule52TextPlaceholder)) {
        ShowNotice(TextTable::GetText(n::kModule52TextInvalid));
        return "";
    }
    // The text filter, a space or the forbidden part anywhere in the name refuses it, so "xGMy"
    // fails as well.
    if (TextRefused(name, true, 0) || name.find(' ') != std::string::npos ||
        name.find(n::kModule52NameForbiddenPart) != std::string::npos) {
        ShowNotice(framework::BuiltinText::Get(n::kModule52NameForbiddenNotice));
        return "";
    }
    return name;
}

void Module52NameDialog::OnConfirm(engine::GameObject*) {
    const std::string name = CheckedName(InputText(input.get()));
    if (name.empty()) return;
    // The number goes first, as text, then the name: item 42 and "Ann" give "42", "Ann". The kind
    // only decides which notification carries them. The dialog stays open here, so another name
    // can be tried.
    std::vector<std::string> body{std::to_string(item.number), name};
    if (item.kind == n::kModule52NameKindB)
        framework::Send(framework::AppFacade::Instance(), item_names::RequestMsg0618, std::move(body));
    else
        framework::Send(framework::AppFacade::Instance(), N::NameSubmitB, std::move(body));
}

void Module52NameDialog::OnCloseClick(engine::GameObject*) { CloseDialog(); }

void Module52NameDialog::CloseDialog() {
    // Stops the delayed calls still waiting, such as CheckState or AttachValidator, before the
    // object they would act on goes.
    CancelInvoke();
    engine::Object::Destroy(gameObject());
}

void Module52NameDialog::OnDestroy() {
    RegisteredView::OnDestroy();
    // The handle may already read as empty while its object is being destroyed, so that case is
    // reset too. A handle to another, living dialog is left alone.
    if (instance.get() == this || !instance) instance = {};
}

}  // namespace features
