// Module53's member page (tab 0): the member's model, name, summary, table,
// pips and slot strip with the rename, release and deploy actions; and the
// slot cell of the strip.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/guidance/GuideSession.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Names.h"
#include "features/module53/Module53Panels.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/PageDots.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ModelOverWidgets.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/InputField.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using N = Module53Notes;
// The render queue of a member model, above the page's widgets.
constexpr int32_t kModelRenderQueue = 3400;

std::string MemberPageText(const char* key) { return TextTable::GetText(key); }

// The same sprite serves as the normal, pressed and third look, so the button's picture does not
// change with its state. Page buttons that need distinct looks go through FramedButton.
engine::Handle<ui::IconCell> Button(engine::GameObject* parent, const char* name, const char* sprite, int x, int y,
                                    uikit::UIObjectEventHandler::Callback onClick) {
    return UIFactory::CreateIconCell(parent, name, sprite, sprite, sprite, x, y, std::move(onClick), "", true);
}

// A button of the three frame sprites: normal, pressed and the third look.
engine::Handle<ui::IconCell> FramedButton(engine::GameObject* parent, const char* name, int x, int y,
                                          uikit::UIObjectEventHandler::Callback onClick) {
    return UIFactory::CreateIconCell(parent, name, n::kModule53ButtonSprite, n::kModule53ButtonPressedSprite,
                                     n::kModule53ButtonThirdSprite, x, y, std::move(onClick), "", true);
}

// The name passes through the picture mapping table before the bundle path is built, so callers
// hand over the unmapped name.
std::string MemberPagePicture(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule53PictureFolder, name, n::kModule53PictureMapping);
}

void SendNote(const framework::NotificationDef<>& def) { framework::Send(framework::AppFacade::Instance(), def); }

// Maps a strip button's object name to its direction, 0 for back and 1 for forward. TurnPage looks
// the clicked object up here, so Build must create the buttons under these same names or a click
// moves nothing.
const std::map<std::string, int32_t>& StripButtons() {
    static const std::map<std::string, int32_t> table{{n::kModule53StripPrevName, 0}, {n::kModule53StripNextName, 1}};
    return table;
}

}  // namespace

// ================================================================ shared helpers

Module53ModelPlacement Module53ModelPlacement::For(const std::string& name) {
    // Scale, position and angles are hand-set for five named models. The match is on the exact
    // name, and any other name gets the struct's default placement.
    struct Row {
        const char* name;
        Module53ModelPlacement placement;
    };
    static const Row rows[] = {
        {n::kModule53SpecialModel1, {1.3f, {153, -184, -40}, {0, -177, 0}}},
        {n::kModule53SpecialModel2, {1.0f, {141, -182, -104}, {0, 166, 0}}},
        {n::kModule53SpecialModel3, {1.1f, {148, -206, -95}, {0, -174, 0}}},
        {n::kModule53SpecialModel4, {0.6f, {144, -190, -40}, {0, 141, 0}}},
        {n::kModule53SpecialModel5, {1.5f, {145, -190, -40}, {7, 117, -19}}},
    };
    for (const Row& r : rows)
        if (name == r.name) return r.placement;
    return {};
}

// Walks the grades from 5 down to 0 and returns the first whose configured threshold the score
// reaches. If grade 4 needed 800 and grade 3 needed 500, a score of 600 would fail at 4 and return
// 3. This relies on thresholds rising with the grade. A score below each configured threshold, or
// a table without any, gives -1.
int32_t Module53GradeOf(int32_t score) {
    for (int32_t g = 5; g >= 0; --g) {
        const std::string path = std::string(n::kModule53GradeKey) + std::to_string(g);
        // The text lookup tells a missing threshold from a real one, so a grade that is not
        // configured is skipped and not compared as a number.
        if (!ui::ConfigPath::GetString(ConfigCache::Table2(), path)) continue;
        if (ui::ConfigPath::GetInt(ConfigCache::Table2(), path) <= score) return g;
    }
    return -1;
}

// Takes the result of Module53GradeOf, including its -1. The range check keeps that value, and
// anything above 5, from indexing outside the six prefixes.
std::string Module53GradePrefix(int32_t grade) {
    static const char* prefixes[] = {n::kModule53GradePrefix0, n::kModule53GradePrefix1, n::kModule53GradePrefix2,
                                     n::kModule53GradePrefix3, n::kModule53GradePrefix4, n::kModule53GradePrefix5};
    // Below the grade-0 threshold the name shows without a prefix.
    return grade >= 0 && grade <= 5 ? prefixes[grade] : "";
}

// Spreads a total over eight pips as evenly as possible, with the remainder going to the first
// pips. For 19, q is 2 and m is 3, so the first three sprites end in 3 and the other five in 2,
// which adds up to 19 again. The result has eight names even for a total of 0.
std::vector<std::string> Module53PipSprites(int32_t total) {
    // A negative total would give a negative quotient and so a sprite name with a minus sign; it
    // is treated as 0.
    total = std::max(0, total);
    const int32_t q = total / 8, m = total % 8;
    std::vector<std::string> out;
    for (int32_t k = 0; k < 8; ++k) out.push_back(n::kModule53PipPrefix + std::to_string(k < m ? q + 1 : q));
    return out;
}

// Rounds up to pages of five entries: 0 entries give 0 pages, 5 give 1 and 6 give 2. TurnPage must
// therefore cope with a count of 0.
int32_t Module53PageCount(size_t entries) { return int32_t((entries + 4) / 5); }

// ================================================================ member page

Module53MemberPage::Module53MemberPage() = default;
Module53MemberPage::~Module53MemberPage() = default;

std::string Module53MemberPage::GetTitle() const { return MemberPageText(n::kModule53TextMemberTitle); }
std::string Module53MemberPage::GetName() const { return n::kModule53PageMember; }

// Sets up the two content roots and the config tables before Build, because Build parents its
// widgets to the roots and may call Refresh at once, which reads table5.
void Module53MemberPage::Start() {
    instance = engine::Handle<Module53MemberPage>(this);
    gameObject()->SetName(GetName());
    transform()->SetLocalScale(Vector3(1, 1, 1));
    contentRoot1 = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    contentRoot1->transform()->SetLocalPosition(Vector3(0, 10.6f, 0));
    contentRoot2 = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    contentRoot2->transform()->SetLocalPosition(Vector3(0, 0, 0.1f));
    table2 = ConfigCache::Table2();
    table3 = ConfigCache::Table3();
    table5 = ConfigCache::Table5();
    Build();
    // The guide step needs toggleButton as its target, so it can only start after Build. Clicking
    // through the step ends the guide session.
    if (GuideSession::IsCurrent(std::string(n::kModule53WindowName)) && toggleButton)
        GuideSession::Start(
            toggleButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

// The 525 given to the grid is five times the 105 given to SetupCells. Module53PageCount's five
// entries per page and ScrollToPage's step of 525 depend on the same numbers, so change them
// together.
void Module53MemberPage::CreateSlotGrid() {
    slotGrid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::HORIZONTAL, n::kModule53SlotGridName, 210,
                                                0, 525, 90);
    slotGrid->SetupCells<Module53MemberSlotCell>(100, 105, 1, 1, 0, 83);
    slotGrid->SetLayout(130, -375, 0);
    slotGrid->SetScrollBarVisible(false);
    slotGrid->SetDepth(ui::WindowManager::NextDepth());
    slotGrid->EnableCulling(50, 40);
}

// Creates the widgets on two roots: r1 carries the buttons, input, values and pips, r2 the
// pictures, headers and strip arrows. Data may have arrived before the widgets exist, so once they
// do, this catches up on a pending selection and a stored record.
void Module53MemberPage::Build() {
    engine::GameObject* r1 = contentRoot1.get();
    engine::GameObject* r2 = contentRoot2.get();
    using CB = uikit::UIObjectEventHandler::Callback;
    renameButton = FramedButton(r1, n::kModule53RenameButton, 645, -40, CB(this, &Module53MemberPage::OnRenameClick));
    renameButton->SetText(MemberPageText(n::kModule53TextRename), true);
    renameButton->SetSize(80, 38);
    renameButton->SetPartPosition(0, 0, 0);
    renameButton->SetSelected(true);
    releaseButton =
        FramedButton(r1, n::kModule53ReleaseButton, 70, -265, CB(this, &Module53MemberPage::OnReleaseClick));
    releaseButton->SetPartColor(1, 1, 1, 1);
    releaseButton->SetPartPosition(0, 0, 0);
    releaseButton->SetText(MemberPageText(n::kModule53TextRelease), true);
    releaseButton->SetDepth(1);
    releaseButton->SetSize(86, 52);
    toggleButton = Button(r1, n::kModule53DeployButton, n::kModule53ButtonSprite, 220, -265,
                          CB(this, &Module53MemberPage::OnToggleClick));
    toggleButton->SetPartColor(1, 1, 1, 1);
    toggleButton->SetPartPosition(0, 0, 0);
    toggleButton->SetText(MemberPageText(n::kModule53TextDeployOn), true);
    toggleButton->SetDepth(1);
    toggleButton->SetSize(86, 52);
    toggleButton->SetSelected(true);
    auto label = [&](engine::GameObject* parent, const std::string& text, float x, float y) {
        auto l = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        return l;
    };
    summary1 = label(r1, MemberPageText(n::kModule53TextLabel1), 25, -50);
    summary2 = label(r1, MemberPageText(n::kModule53TextLabel2), 25, -75);
    summary3 = label(r1, MemberPageText(n::kModule53TextLabel3), 230, -50);
    nameInput = UIFactory::CreateInputField(r1, 327, -20, 265, 33);
    nameInput->SetLabelPivot(1);
    // This limit and the byte limit checked in OnNameChanged are separate: size() counts bytes, so
    // a character stored in three bytes counts three times there.
    nameInput->maxLength = 6;
    nameInput->SetInitialText("");
    nameInput->changeHandler = CB([this](engine::GameObject*) { OnNameChanged(); });
    const float hintY[] = {-224, -246, -270};
    // The three hints start with the same text and hidden; only their heights differ.
    engine::Handle<uikit::UILabel>* hints[] = {&hint1, &hint2, &hint3};
    for (int i = 0; i < 3; ++i) {
        *hints[i] = label(r1, MemberPageText(n::kModule53TextHintShared), 315, hintY[i]);
        (*hints[i])->gameObject()->SetActive(false);
    }
    SizedSprite(r1, n::kModule53RowSprite, 345, -325, 314, 33, 0);
    verticalText = UIFactory::CreateLabelStyled(r1, MemberPageText(n::kModule53TextVertical), 15, -345, 100, 30, 20);
    verticalText->transform()->SetLocalPosition(Vector3(305, -327, 0));
    verticalText->SetSpacingY(5);
    verticalText->SetDimensions(20, 92);
    // The stripes are 33 apart, from -103 down to -268. The row headers, the value rows and the
    // pip rows use the same step, so a change of row height has to be made in all of them.
    for (int k = 0; k < 6; ++k) {
        auto s = UIFactory::CreateSprite(r2, MemberPagePicture(n::kModule53StripePicture), 507, float(-103 - 33 * k), 0,
                                         330, 29);
        s->SetSpriteType(uikit::UISpriteType::Sliced);
        s->SetAlpha(0.6784314f);
        s->SetDepth(1);
        stripes.push_back(s);
    }
    separator = UIFactory::CreateSprite(r2, MemberPagePicture(n::kModule53StripePicture), 507, -82, 0, 330, 2);
    separator->SetSpriteType(uikit::UISpriteType::Sliced);
    separator->SetDepth(1);
    const float xs[] = {455, 535, 615}, ys[] = {-115, -148, -181};
    // Fills the table column by column: i / 3 picks the column and i % 3 the row. values[4] lands
    // in the middle column at x 535 and the middle row at y -148. Refresh must list its nine
    // numbers in this same order.
    for (int i = 0; i < 9; ++i) values[size_t(i)] = label(r1, n::kModule53Placeholder, xs[i / 3], ys[i % 3]);
    std::vector<engine::Handle<uikit::UIAtlasSprite>>* pipRows[] = {&pipRow1, &pipRow2, &pipRow3};
    const float pipY[] = {-199, -232, -265};
    // One loop makes three rows of eight pips. Pip 13, for instance, is in row 13 / 8 = 1 at place
    // 13 % 8 = 5, so it goes to pipRow2 at x 440 + 29 * 5 = 585 and y -232.
    for (int i = 0; i < 24; ++i) {
        auto pip = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(r1);
        pip->SetPivot(uikit::UIElementPivot::TopLeft);
        pip->gameObject()->SetName(n::kModule53PipObjectPrefix + std::to_string(i));
        pip->SetAtlas(ui::UIAssets::GetAtlasA());
        pip->SetSpriteName(n::kModule53PipEmptySprite);
        pip->SetDimensions(28, 28);
        pip->transform()->SetLocalScale(Vector3(1, 1, 1));
        pip->transform()->SetLocalPosition(Vector3(float(440 + 29 * (i % 8)), pipY[i / 8], -0.01f));
        pipRows[i / 8]->push_back(pip);
    }
    modelBackdrop = SizedSprite(r2, n::kModule53FrameSprite, 145, -151, 284, 280, 0);
    modelFrame = SizedSprite(r2, n::kModule53InnerFrameSprite, 145, -157, 261, 141, 1);
    SizedSprite(r2, n::kModule53DividerSprite, 315, -170, 40, 247, 0);
    statsPicture = UIFactory::CreateSprite(r2, MemberPagePicture(n::kModule53StatsPicture), 505, -170, 0, 360, 240);
    bottomPanel = SizedSprite(r2, n::kModule53FrameSprite, 345, -360, 680, 125, 0);
    CreateSlotGrid();
    leftArrowPicture = UIFactory::CreateSprite(r2, MemberPagePicture(n::kModule53ArrowPicture), 40, -360, 0, 1, 1);
    rightArrowPicture = UIFactory::CreateSprite(r2, MemberPagePicture(n::kModule53ArrowPicture), 650, -360, 0, 1, 1);
    // From here on Clear and OnSelected may touch the widgets; before this point both return
    // early.
    built = true;
    // OnSelected could not ask for the member's data while the page was unbuilt, so the request it
    // put off is sent now. With a currentId of 0 there is no member to ask for.
    if (selectPending && Module53Data::currentId != 0) SendNote(N::RequestMsg0098);
    // Refresh stores a record even when the labels are missing, and this shows such a record now
    // that they exist. It has to come after the input, the deploy button, the values and the slot
    // grid, which Refresh fills.
    if (record) Refresh(record);
    auto header = [&](const char* key, float x, float y) { label(r2, MemberPageText(key), x, y); };
    auto vertical =
        UIFactory::CreateLabelStyled(r2, MemberPageText(n::kModule53TextTableHeader), 347, -70, 100, 30, 20);
    vertical->SetSpacingY(5);
    vertical->SetDimensions(20, 92);
    header(n::kModule53TextColumn1, 455, -70);
    header(n::kModule53TextColumn2, 535, -70);
    header(n::kModule53TextColumn3, 615, -70);
    const char* rowKeys[] = {n::kModule53TextRow1, n::kModule53TextRow2, n::kModule53TextRow3,
                             n::kModule53TextRow4, n::kModule53TextRow5, n::kModule53TextRow6};
    for (int i = 0; i < 6; ++i) header(rowKeys[i], 350, float(-105 - 33 * i));
    // Each strip button draws the arrow named after it.
    auto strip = [&](const char* name, int x) {
        auto b = Button(r1, name, name, x, -390, CB(this, &Module53MemberPage::TurnPage));
        b->SetDepth(2);
        b->SetSize(33, 56);
        return engine::Handle<engine::GameObject>(b->gameObject());
    };
    prevButton = strip(n::kModule53StripPrevName, 57);
    nextButton = strip(n::kModule53StripNextName, 630);
}

// Shows a member record: swaps the model if its name changed, then fills the summary, name, deploy
// button, slots, pips and table. It may be called before Build, in which case it keeps the record
// and stops early. A null detail replaces the stored record too, but leaves the displayed values
// as they are.
void Module53MemberPage::Refresh(const std::shared_ptr<Module53Detail>& detail) {
    if (!slotGrid) CreateSlotGrid();
    // A new record re-enables renaming, which OnRenameClick switched off when it sent its request.
    if (renameButton) renameButton->SetSelected(true);
    if (!table5) table5 = ConfigCache::Table5();
    // Stored before the early return below, so that Build can replay it.
    record = detail;
    dataLoaded = true;
    if (!summary1 || !detail) return;
    // The old name is kept because the release below must build its path from the model being
    // replaced, not from the new one.
    previousModelName = modelName;
    // The model name comes from table5 under the record's value2. Without such a key the name is
    // empty, which removes the old model and loads no new one.
    modelName =
        ui::ConfigPath::GetString(table5, std::to_string(detail->value2) + n::kModule53ModelKeySuffix).value_or("");
    auto& loader = framework::ResourceLoader::Instance();
    // Only a changed name touches the model, so refreshing the same member with new numbers does
    // not reload it.
    if (modelName != previousModelName) {
        // The old model goes before the new bundle arrives, so the viewport is empty during the
        // load and never shows the previous member's model beside the new member's numbers.
        DestroyModel();
        if (!previousModelName.empty())
            loader.Release(framework::AssetPaths::BundlePath(previousModelName, n::kModule53ModelFolder));
        if (!modelName.empty())
            loader.LoadBundle(framework::AssetPaths::BundlePath(modelName, n::kModule53ModelFolder),
                              framework::LoadCallback(this, &Module53MemberPage::OnModelLoaded), {}, {}, {}, 2);
    }
    summary1->SetText(MemberPageText(n::kModule53TextSummary1) + std::to_string(detail->value7));
    summary2->SetText(MemberPageText(n::kModule53TextSummary2) + std::to_string(detail->value6));
    summary3->SetText(std::to_string(detail->value5) + MemberPageText(n::kModule53TextSummary3));
    nameInput->SetInitialText(detail->name);
    if (nameInput->GetLabel()) nameInput->SetText(detail->name);
    // The flag drives both the caption and the button's selected look, so the two agree.
    const bool deployed = detail->value4 != 0;
    toggleButton->SetText(MemberPageText(deployed ? n::kModule53TextDeployOn : n::kModule53TextDeployOff), true);
    toggleButton->SetSelected(deployed);
    std::vector<engine::Value> cells;
    // Each slot gets a table with its entry, the member's value5 as level, and its position.
    // Module53MemberSlotCell::ApplyData reads the same keys and expects the level and index as
    // int32_t. Empty entries are passed on as well, so that the index still matches the position
    // in the strip.
    for (size_t i = 0; i < detail->entries.size(); ++i) {
        Module53KeyTable cell;
        cell[Module53CellKeys::entry] = engine::Value(detail->entries[i]);
        cell[Module53CellKeys::level] = engine::Value(detail->value5);
        cell[Module53CellKeys::index] = engine::Value(int32_t(i));
        cells.emplace_back(std::move(cell));
    }
    slotGrid->Reload(std::move(cells));
    const int32_t totals[] = {detail->value12, detail->value13, detail->value14};
    std::vector<engine::Handle<uikit::UIAtlasSprite>>* rows[] = {&pipRow1, &pipRow2, &pipRow3};
    // Each total fills one row of pips through Module53PipSprites. The bound of 8 matches the
    // number of names it returns and keeps sprites[k] in range.
    for (int r = 0; r < 3; ++r) {
        const auto sprites = Module53PipSprites(totals[r]);
        for (size_t k = 0; k < rows[r]->size() && k < 8; ++k)
            if ((*rows[r])[k]) (*rows[r])[k]->SetSpriteName(sprites[k]);
    }
    // Listed by column to match the layout of values: value8 to value10 go down the first column,
    // value19 to value21 down the second. The third column reads value16, value18, value17 from
    // top to bottom.
    const int32_t shown[] = {detail->value8,  detail->value9,  detail->value10, detail->value19, detail->value20,
                             detail->value21, detail->value16, detail->value18, detail->value17};
    for (size_t i = 0; i < 9; ++i)
        if (values[i]) values[i]->SetText(std::to_string(shown[i]));
}

// Puts the display back to placeholders, empties the slots and pips, and destroys the model. It
// does not touch the stored record or dataLoaded, so it is a change of display only.
void Module53MemberPage::Clear() {
    if (!built) return;
    for (auto& v : values)
        if (v) v->SetText(n::kModule53Placeholder);
    summary1->SetText(std::string(n::kModule53ClearPrefix) + MemberPageText(n::kModule53TextLabel1));
    summary2->SetText(std::string(n::kModule53ClearPrefix) + MemberPageText(n::kModule53TextLabel2));
    summary3->SetText(std::string(n::kModule53Placeholder) + MemberPageText(n::kModule53TextSummary3));
    nameInput->SetInitialText("");
    if (nameInput->GetLabel()) nameInput->SetText("");
    // Only cells that the list currently holds are reset; the cast passes over any that are not
    // slot cells.
    if (slotGrid && slotGrid->GetList())
        for (const auto& cell : slotGrid->GetList()->cells)
            if (auto* c = dynamic_cast<Module53MemberSlotCell*>(cell.get())) c->Reset();
    for (auto* row : {&pipRow1, &pipRow2, &pipRow3})
        for (auto& pip : *row)
            if (pip) pip->SetSpriteName(n::kModule53PipEmptySprite);
    DestroyModel();
}

// Turns the rename button back on without a new record, for when a rename has been answered but no
// Refresh follows.
void Module53MemberPage::EnableRename() {
    if (renameButton) renameButton->SetSelected(true);
}

// Asks for fresh data when the tab is chosen. While the page is still being built, it only notes
// the selection for Build to act on.
void Module53MemberPage::OnSelected() {
    // Blocks the deploy action until Refresh has run again, so that OnToggleClick does not act on
    // data from an earlier visit.
    dataLoaded = false;
    if (!built) {
        selectPending = true;
        return;
    }
    if (Module53Data::currentId != 0) {
        // With pageRequested still false, this selection sends nothing and only sets the flag, so
        // the next selection is the one that sends the request.
        if (Module53PageHost::pageRequested) SendNote(N::RequestMsg0098);
        Module53PageHost::pageRequested = true;
    }
    // A model left from an earlier visit gets its animator parameter set back to 0 and a speed of
    // 0.8.
    if (model)
        if (auto animator = model->GetComponent<engine::Animator>()) {
            animator->SetInteger(n::kModule53AnimatorParameter, 0);
            animator->SetSpeed(0.8f);
        }
}

// Checks the typed name and sends the rename request. An empty, refused or overlong name gets a
// notice and sends nothing, and the button stays usable for another try.
void Module53MemberPage::OnRenameClick(engine::GameObject*) {
    const std::string text = nameInput ? nameInput->GetText() : "";
    if (text.empty()) {
        ShowNotice(MemberPageText(n::kModule53NoticeNoName));
        return;
    }
    // The whole name is checked again here: it may have been pasted past
    // the input's checks.
    const auto* filter = engine::Service<ITextEntryFilter>::Find();
    // The filter is optional: without the service only the length is checked. If a name is both
    // refused and too long, the length notice is the one shown.
    if ((filter && filter->Refuses(text)) || text.size() > size_t(n::kModule53NameMaxBytes)) {
        ShowNotice(MemberPageText(text.size() > size_t(n::kModule53NameMaxBytes) ? n::kModule53NoticeTooLong
                                                                                 : n::kModule53NoticeBadName));
        return;
    }
    // Switched off while the request is under way; Refresh or EnableRename switches it on again.
    if (renameButton) renameButton->SetSelected(false);
    framework::Send(framework::AppFacade::Instance(), N::RequestMsg0101, text);
}

// Needs both a name in the input and a stored record. The question shows the record's name, not
// the text in the input, which may have been edited but not yet sent.
void Module53MemberPage::OnReleaseClick(engine::GameObject*) {
    if (!nameInput || nameInput->GetText().empty() || !record) {
        ShowNotice(MemberPageText(n::kModule53NoticeNoMember));
        return;
    }
    // The name is typed by a player, so it is escaped to keep label markup in it from being
    // interpreted within the question.
    ShowModule53Confirm(MemberPageText(n::kModule53TextReleaseAsk1) + uikit::UITextLayout::EscapeSymbols(record->name) +
                            MemberPageText(n::kModule53TextReleaseAsk2),
                        framework::DialogCallback(this, &Module53MemberPage::OnReleaseConfirmed),
                        MemberPageText(n::kModule53TextRelease) + record->name);
}

// Runs as the dialog's callback from OnReleaseClick. The note carries no member id, so whoever
// handles it has to know the current member.
void Module53MemberPage::OnReleaseConfirmed() { SendNote(N::RequestMsg0102); }

// Raises the deploy note only when Refresh has run since the last selection and the record has a
// name. The deployed look itself changes in Refresh, from the record's value4, not here.
void Module53MemberPage::OnToggleClick(engine::GameObject*) {
    if (dataLoaded && record && !record->name.empty()) {
        SendNote(N::PageDeploy);
        return;
    }
    ShowNotice(MemberPageText(n::kModule53NoticeNoDeploy));
}

// Reports whether the text is over the byte limit, and shows a notice if so. A text of exactly the
// limit passes: with a limit of 18, 18 bytes give false and 19 give true. The text is not
// shortened here; OnRenameClick stops it from being sent.
bool Module53MemberPage::OnNameChanged() {
    if (!nameInput || nameInput->GetText().size() < size_t(n::kModule53NameMaxBytes) + 1) return false;
    ShowNotice(MemberPageText(n::kModule53NoticeTooLong));
    return true;
}

// Moves one page back or forward and stays within the pages. With 12 entries there are 3 pages, so
// page runs from 0 to 2, and a forward click on page 2 leaves it there.
void Module53MemberPage::TurnPage(engine::GameObject* button) {
    const size_t count = Module53Data::detail ? Module53Data::detail->entries.size() : 0;
    const int32_t pages = Module53PageCount(count);
    // A null button or an unknown name matches no direction; the strip is then just scrolled to
    // the current page again.
    auto it = button ? StripButtons().find(button->name()) : StripButtons().end();
    if (it != StripButtons().end()) {
        if (it->second == 1 && page < pages - 1) ++page;
        if (it->second == 0 && page >= 1) --page;
    }
    ScrollToPage();
}

// Springs the panel to the left by 525 for each page, so page 2 rests at x -1050. The slot cells
// compare their own position with this offset in UpdateVisibility.
void Module53MemberPage::ScrollToPage() {
    if (slotGrid && slotGrid->PanelObject())
        uikit::UIPanelSpring::Begin(slotGrid->PanelObject(), Vector3(float(page) * -525.0f, 0, 0), 15);
}

// Can be called with no model. The handle is emptied at once, so later checks of model see that it
// is gone.
void Module53MemberPage::DestroyModel() {
    if (model) engine::Object::Destroy(model.get());
    model = {};
}

// Gives back one reference for each entry. LoadModelEffects adds an entry for each load, so a path
// loaded twice is also released twice.
void Module53MemberPage::ReleaseEffectBundles() {
    for (const std::string& path : effectPaths) framework::ResourceLoader::Instance().Release(path);
    effectPaths.clear();
}

void Module53MemberPage::OnDestroy() {
    // A newer page may already have registered itself; its handle must not be cleared by the old
    // page's teardown.
    if (instance.get() == this) instance = {};
    for (auto* s : {&statsPicture, &leftArrowPicture, &rightArrowPicture})
        if (*s) (*s)->DestroySprite();
    DestroyModel();
    for (auto* b : {&renameButton, &releaseButton, &toggleButton}) {
        if (*b) (*b)->DestroyCell();
        *b = {};
    }
    for (auto& s : stripes)
        if (s) s->DestroySprite();
    stripes.clear();
    if (separator) separator->DestroySprite();
    separator = {};
    if (slotGrid) slotGrid->Destroy();
    slotGrid.reset();
    if (!modelName.empty())
        framework::ResourceLoader::Instance().Release(
            framework::AssetPaths::BundlePath(modelName, n::kModule53ModelFolder));
    modelName.clear();
    ReleaseEffectBundles();
}

// ---------------------------------------------------------------- model display

void Module53MemberPage::OnModelLoaded(framework::LoadParam& loaded) {
    // The bundle keeps its reference while the page cannot show the model.
    if (Module85ModelWindowOpen() || !gameObject()) return;
    // A bundle of an older record gives its reference back; the current
    // model is on its way.
    if (loaded.path != framework::AssetPaths::BundlePath(modelName, n::kModule53ModelFolder)) {
        framework::ResourceLoader::Instance().Release(loaded.path);
        return;
    }
    // Clears whatever model is still standing, so the page does not end up with two after this
    // load.
    DestroyModel();
    model = Module53ShowModel(loaded, modelName, transform());
    // Effects are attached to mount points on the model, so they are loaded only once the model
    // exists.
    if (model) LoadModelEffects(modelName);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Creates the model from the loaded bundle, places it and starts its animator at 0. The result is
// empty if the asset could not be created, and the caller has to check it. The caller also owns
// the returned object and must destroy it.
engine::Handle<engine::GameObject> Module53ShowModel(framework::LoadParam& loaded, const std::string& modelName,
                                                     engine::Transform* parent) {
    engine::Handle<engine::GameObject> model = scene::InstantiateAsset(loaded.bundle, modelName);
    if (!model) return model;
    // Parented first, because the scale, position and angles set below are local to the page.
    model->transform()->SetParent(parent, false);
    const Module53ModelPlacement p = Module53ModelPlacement::For(modelName);
    model->transform()->SetLocalScale(Vector3(p.scale, p.scale, p.scale));
    model->transform()->SetLocalPosition(p.position);
    model->transform()->SetLocalEulerAngles(p.angles);
    // The model stands in the page's viewport: on the page's layer, which
    // the window's camera draws, and in front of the viewport's frame.
    ui::ShowModelOverWidgets(model.get(), parent->gameObject()->layer(), kModelRenderQueue);
    if (auto animator = model->GetComponent<engine::Animator>()) animator->SetInteger(n::kModule53AnimatorParameter, 0);
    return model;
}

// Reads a model's effects from table5 as a list of arrays. The first two elements of each array
// are used, and the second gets the effect prefix. A missing or non-list node gives an empty
// result, and an element that is no array or has fewer than two parts is skipped without losing
// the rest.
std::vector<EffectLoadContext> Module53ModelEffects(const std::string& modelName) {
    std::vector<EffectLoadContext> effects;
    const framework::JsonValue* node =
        ui::ConfigPath::GetNode(ConfigCache::Table5(), modelName + n::kModule53EffectSuffix);
    if (!node || !node->IsArray()) return effects;
    for (const framework::JsonValue& element : node->AsArray()) {
        if (!element.IsArray() || element.AsArray().size() < 2) continue;
        effects.push_back(
            EffectLoadContext{element.AsArray()[0].ToText(), n::kModule53EffectPrefix + element.AsArray()[1].ToText()});
    }
    return effects;
}

// Hangs one effect on the model's matching mount point. If the model, the mount point or the asset
// is missing, the model stays as it is, without that effect.
void Module53MountEffect(framework::LoadParam& loaded, engine::GameObject* model, const EffectLoadContext& context) {
    if (!model) return;
    engine::Transform* mount = model->transform()->Find(n::kModule53MountPrefix + context.mountName);
    if (!mount) return;
    auto effect = scene::InstantiateAsset(loaded.bundle, context.bundleName);
    if (!effect) return;
    effect->transform()->SetParent(mount, false);
    // Zero offset and angles with unit scale make the effect follow its mount point exactly,
    // whatever transform the asset came with.
    effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    effect->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
}

void Module53MemberPage::LoadModelEffects(const std::string& name) {
    for (const EffectLoadContext& context : Module53ModelEffects(name)) {
        const std::string path = framework::AssetPaths::BundlePath(context.bundleName, n::kModule53EffectFolder);
        // Recorded before the load starts, so that teardown covers this path even if the load has
        // not finished by then.
        effectPaths.push_back(path);
        // The context travels with the load as user data, because several effects may be loading
        // at once and OnEffectLoaded needs to know which mount point each belongs to.
        framework::ResourceLoader::Instance().LoadBundle(
            path, framework::LoadCallback(this, &Module53MemberPage::OnEffectLoaded), engine::Value(context), {}, {},
            2);
    }
}

void Module53MemberPage::OnEffectLoaded(framework::LoadParam& loaded) {
    const auto* context = loaded.userData.TryAs<EffectLoadContext>();
    // The model may have been destroyed while the effect was loading; there is then nothing to
    // attach it to.
    if (!context || !instance || !model) return;
    Module53MountEffect(loaded, model.get(), *context);
    // The page's teardown releases every effect path it loaded.
}

void Module53MemberPage::SetModelVisible(bool visible) {
    if (model) model->SetActive(visible);
}

// ================================================================ slot cell

void Module53MemberSlotCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module53MemberSlotCell::OnClick);
    ListCell::Build();
    table4 = ConfigCache::Table4();
    if (!built) {
        // The picture comes from a service that may be absent. The slot then works without a
        // picture, and the methods that use ModelCell find null.
        if (auto* cells = engine::Service<IModule53Cells>::Find()) {
            auto go = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
            go->SetName(n::kModule53ModelCellName);
            cells->AddModelCell(go.get(), modelFlag);
            modelCellObject = go;
        } else if (!warnedNoCells) {
            warnedNoCells = true;  // once per run
            engine::Debug::LogWarning("Module53: no record cells; the slot shows no picture");
        }
        if (collider) {
            collider->SetSize(Vector3(100, 100, 1));
            collider->SetCenter(Vector3(0, 0, -1.3f));
        }
        lockSprite = SizedSprite(gameObject(), n::kModule53LockSprite, 0, 0, 61, 61, 3);
        lockSprite->gameObject()->SetActive(false);
        built = true;
    }
    // Comes last so that a centre given through SetColliderCenter wins over the default set above.
    if (useColliderCentre && collider) collider->SetCenter(colliderCentre);
}

// Looks the view up anew on each call and holds no pointer to it. Null means that the service, the
// picture object or its view is missing, so callers must check.
IModule53ModelCellView* Module53MemberSlotCell::ModelCell() {
    auto* cells = engine::Service<IModule53Cells>::Find();
    return cells && modelCellObject ? cells->ModelCellOf(modelCellObject.get()) : nullptr;
}

// Takes the table that Refresh builds for each slot. Without a usable level and index the cell
// stays unchanged. With an empty entry it stores both numbers but starts no fill.
void Module53MemberSlotCell::ApplyData(const engine::Value& value) {
    const auto* table = value.TryAs<Module53KeyTable>();
    if (!table) return;
    auto get = [&](const char* key) -> const engine::Value* {
        auto it = table->find(key);
        return it == table->end() ? nullptr : &it->second;
    };
    const engine::Value* level = get(Module53CellKeys::level);
    const engine::Value* index = get(Module53CellKeys::index);
    if (!level || !index || !level->TryAs<int32_t>() || !index->TryAs<int32_t>()) return;
    memberLevel = *level->TryAs<int32_t>();
    slotIndex = *index->TryAs<int32_t>();
    const engine::Value* e = get(Module53CellKeys::entry);
    const Module53Record* record = e ? e->TryAs<Module53Record>() : nullptr;
    if (record && *record) StartFill(*record);
}

// Fills the slot after a delay of 0.1 and not at once. The record is kept in entry, which FillStep
// shows and OnClick uses for the tip.
void Module53MemberSlotCell::StartFill(const Module53Record& record) {
    if (!record) return;
    entry = record;
    locked = false;
    fillStep = 0;
    // The list may give the cell another record before the delay is over. Cancelling first leaves
    // a single pending step, which then shows the latest entry.
    CancelInvoke("FillStep");
    Invoke("FillStep", 0.1f);
}

void Module53MemberSlotCell::FillStep() {
    // A negative fillStep means that no fill is under way. Reset and OnDestroy set it, so a step
    // that was already scheduled does nothing.
    if (fillStep < 0) return;
    ++fillStep;
    IModule53ModelCellView* cell = ModelCell();
    if (!cell) {
        // The picture cell is not there yet: look again a moment later.
        if (engine::Service<IModule53Cells>::Find()) Invoke("FillStep", 0.1f);
        return;
    }
    cell->SetPicture(n::kModule53CellPictureSprite);
    cell->SetRecord(entry);
    if (lockSprite) lockSprite->gameObject()->SetActive(false);
    // Marks the fill as finished, so a further call does nothing until StartFill sets the step to
    // 0 again.
    fillStep = -1;
}

// The level depends on the slot's position, read from table4 under the prefix plus slotIndex. It
// is therefore only meaningful after ApplyData has stored the index.
int32_t Module53MemberSlotCell::RequiredLevel() {
    if (!table4) table4 = ConfigCache::Table4();
    return ui::ConfigPath::GetInt(table4, n::kModule53SlotLevelPrefix + std::to_string(slotIndex));
}

void Module53MemberSlotCell::Reset() {
    locked = false;
    entry.reset();
    // Stops a fill that is still waiting, which would otherwise run against the entry just
    // cleared.
    fillStep = -1;
    if (auto* cell = ModelCell()) cell->Reset();
    if (slotIndex != 100 && memberLevel <= RequiredLevel()) {
        if (lockSprite) lockSprite->gameObject()->SetActive(true);
        if (auto* cell = ModelCell()) cell->SetPicture(n::kModule53EmptyPictureSprite);
    }
    RefreshLock();
}

// Compares the local player's own Level, not memberLevel, with the slot's requirement. If a slot
// needs 30, it is locked at 29 and open at 30. Without a local player the level counts as 0.
void Module53MemberSlotCell::RefreshLock() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t level = own ? own->Level : 0;
    locked = level < RequiredLevel();
    if (lockSprite && lockSprite->gameObject()) lockSprite->gameObject()->SetActive(locked);
}

// Only stores the centre; the collider takes it the next time Build runs.
void Module53MemberSlotCell::SetColliderCenter(bool use, float cx, float cy, float cz) {
    useColliderCentre = use;
    colliderCentre = Vector3(cx, cy, cz);
}

// With tips disabled the click is ignored altogether. An empty slot still plays the click sound
// but opens nothing.
void Module53MemberSlotCell::OnClick(engine::GameObject*) {
    if (!tipEnabled) return;
    framework::SoundFacade::PlayFixed2();
    if (!entry) return;
    Module53TipRequest request;
    request.selection = std::make_shared<Module53Selection>();
    request.selection->kind = 3;
    request.selection->record = entry;
    request.itemId = entry->recordId;
    // Without a current detail the request carries 0 as the member id.
    request.memberId = Module53Data::detail ? Module53Data::detail->id : 0;
    request.flag = tipFlag;
    // The window is requested before the panel gets the record, so the tip has its window when
    // Open is called.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule53TipWindowName, 0, 0, {}});
    if (auto* tips = engine::Service<IModule53TipPanel>::Find())
        tips->Open(request);
    else
        engine::Debug::LogWarning("Module53: no tip panel for the slot's record");
}

void Module53MemberSlotCell::Update() {
    ListItemView::Update();
    UpdateVisibility();
}

// Switches the slot's model on only while the slot is near the visible part of the strip. On page
// 1 the content stands at -525, so a is 525: a slot at x 525 passes both tests, while one at 420
// fails because 525 is not below 470.
void Module53MemberSlotCell::UpdateVisibility() {
    // The scrolled content is two levels above the cell. Without both levels there is no offset to
    // compare with, and the model keeps its state.
    engine::Transform* parent = transform()->parent();
    engine::Transform* content = parent ? parent->parent() : nullptr;
    if (!content) return;
    const int32_t a = int32_t(std::fabs(content->localPosition().x));
    const int32_t b = int32_t(transform()->localPosition().x);
    SetModelActive(b < a + 475 && a < b + 50);
}

// Runs on each update, so a model that appears later than its cell is also shown or hidden
// correctly on the next one.
void Module53MemberSlotCell::SetModelActive(bool active) {
    modelActive = active;
    IModule53ModelCellView* cell = ModelCell();
    if (cell && cell->GetModel()) cell->GetModel()->SetActive(active);
}

// The name plate is created the first time it is shown and then only switched on and off, so
// hiding one that was never made costs nothing.
void Module53MemberSlotCell::ShowNameButton(bool show) {
    if (show) {
        if (!nameButton) {
            nameButton = UIFactory::CreateButton(gameObject(), n::kModule53NamePlateSprite, 0, 0);
            nameButton->SetDepth(2);
        }
        nameButton->gameObject()->SetActive(true);
    } else if (nameButton) {
        nameButton->gameObject()->SetActive(false);
    }
}

// Turns the slot into a named one that no longer opens a tip, since OnClick stops while tipEnabled
// is false. An empty text is ignored and leaves the previous name and state in place.
void Module53MemberSlotCell::SetName(const std::string& text) {
    if (text.empty()) return;
    ShowNameButton(true);
    if (auto* cell = ModelCell()) {
        cell->SetName(text);
        cell->SetPicture(n::kModule53CellPictureSprite);
    }
    tipEnabled = false;
    tipFlag = true;
}

// The reverse of SetName: hides the name plate, passes the data to the list item and lets clicks
// open the tip again.
void Module53MemberSlotCell::SetLabelOnly(const engine::Value& object) {
    labelObject = object;
    ShowNameButton(false);
    ListItemView::SetData(object);
    tipEnabled = true;
    tipFlag = true;
}

// Removes the name and the model and disables the tip. The stored entry stays, but OnClick does
// not reach it until SetLabelOnly turns the tip on again.
void Module53MemberSlotCell::ClearDisplay() {
    ShowNameButton(false);
    if (auto* cell = ModelCell()) {
        cell->SetPicture(n::kModule53CellPictureSprite);
        cell->SetName("");
        if (cell->GetModel()) engine::Object::Destroy(cell->GetModel());
    }
    tipEnabled = false;
}

// Returns the view's picture object, not its 3D model; GetModel returns that. Either may be null.
engine::GameObject* Module53MemberSlotCell::GetModelObject() {
    auto* cell = ModelCell();
    return cell ? cell->GetPictureObject() : nullptr;
}

engine::GameObject* Module53MemberSlotCell::GetModel() {
    auto* cell = ModelCell();
    return cell ? cell->GetModel() : nullptr;
}

void Module53MemberSlotCell::OnDestroy() {
    // A fill step that is still scheduled then returns at once.
    fillStep = -1;
    // Must come before the handle is emptied below, because ModelCell finds the view through
    // modelCellObject.
    if (auto* cell = ModelCell()) cell->ClearModel();
    modelCellObject = {};
    HookC();
}

}  // namespace features
