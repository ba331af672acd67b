/*
 * Drives a paged card picker from three pieces of shared state: the record list, currentPage and
 * selectedIndex. A tap, a page change and SetSelectedIndex all end in SelectItem, which sets
 * selectedIndex and tells the owner. Page changes go through SelectPage, which hands the page's
 * records to the cards and then selects its first card, so another card has to be selected after
 * it. Update turns a drag into a direction, and StartPageTurn puts two timed callbacks on the main
 * channel, the second of which changes the page. OnDestroy takes those callbacks back and releases
 * the image bundle.
 */
#include "features/instance/PagedCardSelector.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/instance/InstanceNames.h"
#include "features/windows/TouchMask.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using ui::UIFactory;

std::shared_ptr<framework::EventChannel> Main() { return framework::EventChannels::Get(framework::kMainChannelName); }

engine::Handle<ui::GameSprite> Sprite(engine::GameObject* parent, const char* name, float x, float y) {
    return UIFactory::CreateSprite(parent, PagedCardSelector::ImagePath(name), x, y, 0, 1, 1);
}

void SetShown(const engine::Handle<ui::GameSprite>& sprite, bool shown) {
    if (sprite) sprite->gameObject()->SetActive(shown);
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The record's value of the key as an int (a number or a number's text);
// none without the key.
std::optional<int64_t> IntAt(const SelectorItem& item, const char* key) {
    // A missing record and a missing key both give none, while a value of some other type gives 0.
    // A double loses its fraction (2.9 becomes 2), and text is read up to its first non-digit, so
    // "3x" is 3 and "x" is 0.
    if (!item) return std::nullopt;
    const framework::JsonValue* v = item->Find(key);
    if (!v) return std::nullopt;
    if (v->IsInt()) return v->AsInt();
    if (v->IsDouble()) return int64_t(v->AsDouble());
    if (const std::string* text = v->TryString()) return std::strtoll(text->c_str(), nullptr, 10);
    return 0;
}

// The cards, as the selector lays them out: place, portrait, star anchor,
// marker height, mirrored.
struct CardLayout {
    float x, y;
    const char* portrait;
    int32_t starX, starY, markerY;
    bool mirrored;
};
// The order matters: on page p, entry i shows items[4 * p + i], so swapping two entries swaps
// where their records stand.
constexpr CardLayout kCards[PagedCardSelector::kCardsPerPage] = {
    {-181, 0, n::kSelectorPortraitA, 0, 0, 121, false},
    {-57, -5, n::kSelectorPortraitB, 10, 103, -70, true},
    {68, -5, n::kSelectorPortraitB, 31, -20, 108, false},
    {187, 2, n::kSelectorPortraitA, 55, 127, -62, true},
};

}  // namespace

// ---------------------------------------------------------------- card

void SelectorCard::Start() {
    // Reads portraitName, mirror, the layout numbers and clickHandler once, so the selector has to
    // set them before this runs; later changes to the first three move or redraw nothing.
    engine::GameObject* self = gameObject();
    const bool mirrored = mirror != Vector3(1, 1, 1);
    const bool first = portraitName == n::kSelectorPortraitA;
    // The offset depends on both the picture and the mirroring: the second card (portrait B,
    // mirrored) puts its portrait at (-11, 17), the third (portrait B, plain) at (9, 16).
    const engine::Vector2 at = first ? (mirrored ? engine::Vector2(28, 15) : engine::Vector2(-25, 17))
                                     : (mirrored ? engine::Vector2(-11, 17) : engine::Vector2(9, 16));
    portrait = UIFactory::CreateSprite(self, PagedCardSelector::ImagePath(portraitName.c_str()), at.x, at.y, 0, 1, 1);
    if (mirrored) portrait->SetLocalScale(mirror.x, mirror.y, mirror.z);
    portrait->MakePixelPerfect();

    // The stars stand in a column below one another. For the second card, with starX 10 and starY
    // 103, they are at x 29 and y 111, 76 and 39.
    const float x = float(starX + 19);
    star1 = Sprite(self, n::kSelectorStar, x, float(starY + 8));
    star2 = Sprite(self, n::kSelectorStar, x, float(starY - 27));
    star3 = Sprite(self, n::kSelectorStar, x, float(starY - 64));
    marker = Sprite(self, n::kSelectorMarker, 0, float(markerY));

    // The collider gives the click relay an area to hit; one already on the object is reused and
    // resized.
    auto collider = self->GetComponent<engine::BoxCollider>();
    if (!collider) collider = self->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(115, 320, 0));
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(self);
    relay->onClick = clickHandler;

    if (item) Refresh();
    SetHighlight(false);
    // After that refresh: a marker it showed stays hidden until the next one.
    SetShown(marker, false);
    // From here SetData and SelectPage redraw the card at once. Before it they just store the
    // record, and the refresh above picks it up.
    ready = true;
}

// Stores numbers that Start turns into sprite positions, so it has to be called before Start.
void SelectorCard::SetLayout(int32_t x, int32_t y, int32_t markerAt) {
    starX = x;
    starY = y;
    markerY = markerAt;
}

// Changes the alpha alone and keeps the portrait's tint. Without a portrait the call is dropped,
// and Start leaves the card dimmed whatever was asked before.
void SelectorCard::SetHighlight(bool on) {
    if (!portrait) return;
    engine::Color c = portrait->GetColor();
    c.a = on ? 1.0f : kDimmedAlpha;
    portrait->SetColor(c);
}

void SelectorCard::SetData(SelectorItem record) {
    item = std::move(record);
    if (ready) Refresh();
}

// Stars fill up by threshold: a value of 2 shows the first two, 5 shows three, and a missing
// record, a missing key or 0 shows none. The marker needs a value of exactly 1.
void SelectorCard::Refresh() {
    const std::optional<int64_t> stars = IntAt(item, n::kSelectorStarKey);
    const int64_t count = stars.value_or(0);
    SetShown(star1, count > 0);
    SetShown(star2, count > 1);
    SetShown(star3, count > 2);
    const std::optional<int64_t> mark = IntAt(item, n::kSelectorMarkerKey);
    SetShown(marker, mark && *mark == 1);
}

// ---------------------------------------------------------------- selector

std::string PagedCardSelector::ImagePath(const char* sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kSelectorImageBundle, sprite, n::kSelectorImageFolder);
}

// Picture names count from 1, so page 0 asks for number 1.
std::string PagedCardSelector::PicturePath(int32_t page) {
    return framework::AssetPaths::SimplePath(std::string(n::kSelectorPicturePrefix) + std::to_string(page + 1) +
                                             n::kSelectorPictureSuffix);
}

void PagedCardSelector::Start() {
    engine::GameObject* self = gameObject();
    pagePicture = UIFactory::AddChildComponent<ui::CellGroupView>(self, 0, -8, 0);
    pagePicture->SetTextureName(framework::AssetPaths::SimplePath(n::kSelectorFirstPicture));
    pagePicture->SetDepth(-1);

    for (const CardLayout& layout : kCards) {
        // The card's fields are filled in right after it is added, because its own Start builds
        // from them.
        engine::Handle<SelectorCard> card = UIFactory::AddChildComponent<SelectorCard>(self, layout.x, layout.y, 0);
        card->portraitName = layout.portrait;
        card->clickHandler = uikit::UIObjectEventHandler::Callback(this, &PagedCardSelector::SelectItem);
        card->SetLayout(layout.starX, layout.starY, layout.markerY);
        if (layout.mirrored) card->mirror = Vector3(-1, 1, 1);
        cards.push_back(card);
    }
    // The two dots stand at x -10 and 30, both off. No record reaches a card and nothing is
    // selected until SelectPage runs.
    for (int32_t i = 0; i < kPageCount; ++i)
        pageDots.push_back(UIFactory::CreateButton(self, n::kSelectorDotOff, float(-10 + 40 * i), -220));

    arrowNextA = Sprite(self, n::kSelectorArrowSecond, 150, 14);
    arrowNextA->SetDepth(2);
    arrowNextB = Sprite(self, n::kSelectorArrowFirst, 138, 14);
    arrowNextB->SetDepth(1);
    // The arrows back reuse the two forward sprites, flipped by a parent scaled -1 in x; showing
    // or hiding acts on that parent.
    arrowPrevA = UIFactory::AddChildAt(self, -143, 14, 0);
    arrowPrevA->transform()->SetLocalScale(Vector3(-1, 1, 1));
    Sprite(arrowPrevA.get(), n::kSelectorArrowSecond, 0, 0)->SetDepth(2);
    arrowPrevB = UIFactory::AddChildAt(self, -130, 14, 0);
    arrowPrevB->transform()->SetLocalScale(Vector3(-1, 1, 1));
    Sprite(arrowPrevB.get(), n::kSelectorArrowFirst, 0, 0)->SetDepth(1);
    SetShown(arrowNextA, false);
    SetShown(arrowNextB, false);
    SetShown(arrowPrevA, false);
    SetShown(arrowPrevB, false);
}

void PagedCardSelector::OnDestroy() {
    // A page turn may still be pending, and its callbacks must not reach a destroyed selector.
    Main()->RemoveListener(framework::ChannelListener(this, &PagedCardSelector::ArrowSecondFrame));
    Main()->RemoveListener(framework::ChannelListener(this, &PagedCardSelector::FinishPageTurn));
    if (!arrowNextA) return;
    uikit::UISpriteAtlas* atlas = arrowNextA->GetAtlas();
    engine::Texture* texture = atlas ? atlas->GetTexture() : nullptr;
    if (!texture) return;
    // The texture is taken first: the loader may drop the atlas with the bundle.
    engine::Handle<engine::Object> held(texture);
    const std::string path = ImagePath(n::kSelectorArrowSecond);
    // The path up to its last separator names the bundle, which is what the loader releases.
    framework::ResourceLoader::Instance().Release(path.substr(0, path.rfind(ui::GameSprite::kPathSeparator)));
    engine::Resources::UnloadAsset(held);
}

SelectorItem PagedCardSelector::SelectedItem() const {
    if (selectedIndex < 0 || size_t(selectedIndex) >= items.size()) return nullptr;
    return items[size_t(selectedIndex)];
}

// Index 6 gives page 1 and card 2: SelectPage first selects card 0 (index 4), then SelectItem
// moves to 6, so the owner hears twice. An index past the last page, such as 8, is stored and
// nothing is redrawn.
void PagedCardSelector::SetSelectedIndex(int32_t index) {
    selectedIndex = index;
    const int32_t page = index / kCardsPerPage;
    if (page < 0 || size_t(page) >= pageDots.size()) return;
    SelectPage(pageDots[size_t(page)]->gameObject());
    const int32_t card = index - kCardsPerPage * page;
    if (card >= 0 && size_t(card) < cards.size() && cards[size_t(card)]) SelectItem(cards[size_t(card)]->gameObject());
}

// Finds the page by comparing objects; an object that is no dot turns the dots off and redraws the
// current page.
void PagedCardSelector::SelectPage(engine::GameObject* dot) {
    for (size_t i = 0; i < pageDots.size(); ++i) {
        if (!pageDots[i]) continue;
        if (pageDots[i]->gameObject() == dot) {
            pageDots[i]->SetSpriteName(n::kSelectorDotOn);
            currentPage = int32_t(i);
        } else {
            pageDots[i]->SetSpriteName(n::kSelectorDotOff);
        }
    }
    if (pagePicture) pagePicture->SetTextureName(PicturePath(currentPage));
    if (!items.empty()) {
        for (size_t i = 0; i < cards.size(); ++i) {
            // Page 1 takes records 4 to 7.
            const size_t at = i + size_t(kCardsPerPage * currentPage);
            // A list shorter than its pages leaves the card's record empty.
            cards[i]->item = at < items.size() ? items[at] : nullptr;
            if (cards[i]->ready) cards[i]->Refresh();
        }
    }
    if (!cards.empty()) SelectItem(cards[0]->gameObject());
}

// Hiding the arrows here is also what ends a page turn's animation, since FinishPageTurn arrives
// through SelectPage. The index is set before the callback, so the owner can read SelectedItem
// inside it.
void PagedCardSelector::SelectItem(engine::GameObject* card) {
    SetShown(arrowNextA, false);
    SetShown(arrowNextB, false);
    SetShown(arrowPrevA, false);
    SetShown(arrowPrevB, false);
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]) continue;
        if (cards[i]->gameObject() == card) {
            cards[i]->SetHighlight(true);
            selectedIndex = int32_t(i) + kCardsPerPage * currentPage;
            if (selectionCallback) selectionCallback(card);
        } else {
            cards[i]->SetHighlight(false);
        }
    }
}

void PagedCardSelector::Update() {
    if (TouchMask::IsShowing) return;
    if (engine::Input::GetMouseButton(0)) {
        const float x = engine::Input::mousePosition().x;
        if (touchStartX == -1) touchStartX = x;
        // One press turns at most one page: swiped stays set until the button is released. A press
        // at x 200 qualifies at 190 or 210. The way comes from the axis, and while that reads 0
        // the next frame tries again.
        if (!swiped && std::fabs(x - touchStartX) >= kSwipeDistance) {
            const float a = engine::Input::GetAxis(n::kSelectorAxis);
            if (a > 0) direction = 1;
            if (a < 0) direction = -1;
            if (a != 0) {
                swiped = true;
                StartPageTurn();
            }
        }
    } else {
        swiped = false;
        touchStartX = -1;
    }
}

void PagedCardSelector::StartPageTurn() {
    const int32_t count = int32_t(pageDots.size());
    // Direction 1 goes back a page and -1 goes forward, so a swipe past either end stops here
    // without arrows or callbacks.
    if (currentPage == count - 1 && direction < 0) return;
    if (currentPage == 0 && direction >= 1) return;
    if (direction >= 1)
        SetShown(arrowPrevB, true);
    else
        SetShown(arrowNextB, true);
    Main()->AddListener(kSecondFrameTicks, 1, framework::ChannelListener(this, &PagedCardSelector::ArrowSecondFrame));
    Main()->AddListener(kTurnTicks, 1, framework::ChannelListener(this, &PagedCardSelector::FinishPageTurn));
}

// Reads direction again, as FinishPageTurn does, so it has to keep its value until the turn is
// over.
void PagedCardSelector::ArrowSecondFrame() {
    if (direction >= 1)
        SetShown(arrowPrevA, true);
    else
        SetShown(arrowNextA, true);
}

void PagedCardSelector::FinishPageTurn() {
    // The bounds are checked again because the page may have changed since the swipe began.
    // SelectPage runs even if the page stayed, which clears the arrows.
    const int32_t count = int32_t(pageDots.size());
    if (currentPage < count - 1 && direction < 0)
        ++currentPage;
    else if (currentPage >= 1 && direction >= 1)
        --currentPage;
    if (size_t(currentPage) < pageDots.size() && pageDots[size_t(currentPage)])
        SelectPage(pageDots[size_t(currentPage)]->gameObject());
}

}  // namespace features
