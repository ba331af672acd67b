/*
 * Draws one list row as a background sprite with three labels and keeps track of the picked row.
 * Build makes the widgets, SetData stores a value and Refresh copies it into the labels, while a
 * tap moves the highlight from the former row to this one. The selected id and the handle of its
 * row live in Module87Data, so the rows need no link to each other.
 */
#include "features/module87/PlainListCell.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/module87/Module87Data.h"
#include "features/module87/Module87Names.h"
#include "ui/UIFactory.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using ui::UIFactory;
constexpr int32_t kLeftPivot = 3, kCentrePivot = 4;
}  // namespace

void PlainListCell::Build() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &PlainListCell::OnTap);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    rowBackground = UIFactory::CreateButton(go, n::kPlainListRowSprite, 0, 0);
    rowBackground->SetDimensions(kWidth, kHeight);
    rowBackground->gameObject()->SetName("PlainListRow");
    auto label = [&](engine::Handle<uikit::UILabel>& field, const char* name, int32_t pivot, float x) {
        field = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        field->SetPivot(pivot);
        field->SetDepth(2);
        field->transform()->SetLocalPosition(engine::Vector3(x, -2, 0));
        field->gameObject()->SetName(name);
    };
    label(firstLabel, "PlainListFirst", kLeftPivot, -106);
    label(secondLabel, "PlainListSecond", kCentrePivot, -20);
    label(thirdLabel, "PlainListThird", kCentrePivot, 80);
}

void PlainListCell::SetData(const engine::Value& value) {
    data = value;
    Refresh();
}

void PlainListCell::Refresh() {
    const auto* shown = data.TryAs<std::shared_ptr<PlainListItem>>();
    // A value that holds no PlainListItem pointer leaves item null, which also makes OnTap ignore
    // the row.
    item = shown ? *shown : nullptr;
    if (!item) return;
    if (firstLabel) firstLabel->SetText(item->name);
    if (secondLabel) secondLabel->SetText(item->secondText);
    if (thirdLabel) thirdLabel->SetText(item->thirdText);
}

void PlainListCell::OnTap(engine::GameObject*) {
    if (!item) return;
    Module87Data& d = Module87Data::Instance();
    // Compares ids rather than rows, so tapping the record already selected changes nothing.
    if (item->id == d.selectedRecordId) return;
    d.selectedRecordId = item->id;
    // The former row is reset before its handle is overwritten, since no other member here
    // remembers which row it was.
    if (d.selectedRow) d.selectedRow->SetSelected(false);
    d.selectedRow = engine::Handle<PlainListCell>(this);
    SetSelected(true);
}

void PlainListCell::SetSelected(bool selected) {
    if (rowBackground) rowBackground->SetSpriteName(selected ? n::kPlainListSelectedSprite : n::kPlainListRowSprite);
}

void PlainListCell::OnRelease() { rowBackground = {}; }

}  // namespace features
