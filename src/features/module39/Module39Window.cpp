#include "features/module39/Module39Window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/models/ModelPreview.h"
#include "features/module39/Module39Names.h"
#include "features/text/IndexedFormat.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
using engine::Vector3;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kMarkedNameText = 100452;
constexpr float kDragThreshold = 15;
constexpr float kSpringStrength = 13;
// The featured model leans toward the camera, so its head lies up to 116
// units nearer than the widgets; what stands over it is set nearer still:
// the first featured text and the plate above the viewport, and the name
// plate the figure's feet stand behind.
constexpr float kFrontZ = -150;

struct Image {
    const char* sprite;
    bool back;
    float x, y;
    int w, h, depth;
    bool sliced;
    // Nearer the camera than the featured model (see kFrontZ).
    bool front = false;
};
// A1, A2, B, C, D, E, F, A3, G.
constexpr Image kImages[] = {
    {n::kModule39ImageA, true, 407, -120, 755, 100, 0, true},
    {n::kModule39ImageA, true, 312, -333, 565, 318, 0, true},
    {n::kModule39ImageB, false, 220, -287, 404, 325, 1, false},
    {n::kModule39ImageC, false, 310, -145, 194, 26, 2, false},
    {n::kModule39ImageD, false, 310, -165, 505, 3, 2, true},
    {n::kModule39ImageE, false, 693, -140, 190, 31, 1, false, true},
    {n::kModule39ImageF, false, 693, -280, 190, 245, 1, false},
    {n::kModule39ImageA, true, 693, -475, 190, 35, 1, true, true},
    {n::kModule39ImageG, false, 672, -391, 246, 164, 0, false},
};
}  // namespace

// ---------------------------------------------------------------- mediator

Module39Mediator::Module39Mediator(Module39Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module39Mediator::ListNotificationInterests() {
    return {Module39Note::ListChanged.Name(), Module39Note::ListUpdated.Name()};
}

void Module39Mediator::HandleNotification(framework::INotification& notification) {
    Module39Window* window = Window();
    if (!window) return;
    if (Module39Note::ListChanged.Matches(notification))
        window->RefreshFromFirstPage();
    else if (Module39Note::ListUpdated.Matches(notification))
        window->RefreshKeepPage();
}

// ---------------------------------------------------------------- window

Module39Window::Module39Window() = default;
Module39Window::~Module39Window() = default;

std::string Module39Window::ShownName(const std::string& name) {
    const size_t at = name.find(n::kModule39NameMarker);
    if (at != std::string::npos && at >= 1) return framework::TextTable::GetTextById(kMarkedNameText);
    return name;
}

std::shared_ptr<framework::PlayerData> Module39Window::BuildAppearance() {
    if (!Module39Data::FeaturedLook) return nullptr;
    const Module39Look& l = *Module39Data::FeaturedLook;
    auto data = std::make_shared<framework::PlayerData>();
    data->Field5 = l.numberA;
    data->Field6 = l.modelKind;
    data->ModelName = std::string(n::kModule39ModelPrefix) + std::to_string(l.modelKind);
    data->KindText = n::kModule39PreviewKind;
    data->ExtraText = "";
    data->Field13 = 1;
    data->Kind = ModelPreview::kPlayerKind;
    auto put = [](std::map<int32_t, std::shared_ptr<framework::ItemData>>& table, int32_t key, int32_t id) {
        if (id == 0) return;
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill(std::to_string(id));
        table[key] = item;
    };
    put(data->ItemsA, scene::PlayerLook::kOutfitSlot, l.firstPartA);
    put(data->ItemsA, scene::PlayerLook::kHeldSlot, l.firstPartB);
    put(data->ItemsB, scene::PlayerLook::kOutfitSlot, l.secondPartA);
    put(data->ItemsB, scene::PlayerLook::kHeldSlot, l.secondPartB);
    return data;
}

std::shared_ptr<framework::PlayerData> Module39Window::BuildAppearanceAndTexts() {
    if (!Module39Data::FeaturedLook || !Module39Data::Featured) {
        if (featuredText1) featuredText1->SetText("");
        if (featuredText2) featuredText2->SetText("");
        return nullptr;
    }
    if (featuredText1) featuredText1->SetText(Module39Data::Featured->textA);
    if (featuredText2) featuredText2->SetText(Module39Data::Featured->textB);
    return BuildAppearance();
}

void Module39Window::OnBuilt() {
    mediator = std::make_shared<Module39Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    SetBackgroundSprite(n::kModule39FrameSprite);
    Init(kWidth, kHeight);
    auto table = framework::ConfigTables::Instance().Get(n::kModule39ConfigTable);
    config = table.get();
    Build();
    framework::Send(framework::AppFacade::Instance(), Module39Note::WindowOpened);
}

void Module39Window::Build() {
    engine::GameObject* content = contentRoot.get();
    engine::GameObject* own = gameObject();
    entryFormat = ui::ConfigPath::GetString(config, n::kModule39KeyEntryFormat).value_or("");
    if (closeButton) closeButton->gameObject()->SetActive(false);
    ownClose = UIFactory::CreateIconCell(
        content, n::kModule39CloseName, n::kModule39CloseSprite, n::kModule39CloseSprite, "", 800, -10,
        uikit::UIObjectEventHandler::Callback(this, &Module39Window::OnCloseClick), ui::widgets::kSharedAtlasKey, true);
    if (ownClose) ownClose->SetDepth(10);
    for (const Image& image : kImages) {
        auto s = UIFactory::CreateSprite(
            image.back ? own : content,
            framework::AssetPaths::BundlePathMapped(n::kModule39ImageBundle, image.sprite, n::kModule39ImageFolder),
            image.x, image.y, 0, image.w, image.h);
        if (image.sliced) s->SetSpriteType(1);
        if (image.front) s->transform()->SetLocalPosition(Vector3(image.x, image.y, kFrontZ));
        s->SetDepth(image.depth);
        images.push_back(s);
    }
    // The frame behind the model: a sprite that takes no taps.
    modelFrame = UIFactory::CreateButton(content, n::kModule39ImageF, 690, -345);
    modelFrame->SetDimensions(237, 107);
    modelFrame->SetDepth(2);
    introLabel = UIFactory::CreateLabelC(own, "", 45, -85, 100, 30, 20);
    introLabel->transform()->SetLocalPosition(Vector3(50, -75, 0));
    introLabel->SetPivot(Pivot::TopLeft);
    introLabel->transform()->SetLocalPosition(Vector3(50, -75, 0));
    introLabel->SetOverflowMethod(3);
    introLabel->SetFontSize(18);
    introLabel->SetSpacingY(5);
    introLabel->SetDimensions(725, 20);
    introLabel->SetDepth(2);
    introLabel->SetText(ui::ConfigPath::GetString(config, n::kModule39KeyIntro).value_or(""));
    featuredText1 = UIFactory::CreateLabel(content, "", 693, -178, 100, 30, 20);
    featuredText1->SetPivot(Pivot::Center);
    featuredText1->transform()->SetLocalPosition(Vector3(693, -178, kFrontZ));
    featuredText1->SetDepth(2);
    featuredText2 = UIFactory::CreateLabelC(content, "", 693, -425, 100, 30, 20);
    featuredText2->SetPivot(Pivot::Center);
    featuredText2->transform()->SetLocalPosition(Vector3(693, -425, kFrontZ));
    featuredText2->SetDepth(2);
    listRoot = UIFactory::AddChildAt(content, 0, 0, 0);
    pageStrip = UIFactory::AddChildAt(listRoot.get(), kStripX, kStripY, 0);
    pageStrip->SetName("PageStrip");
    stripPanel = pageStrip->AddComponent<uikit::UIRenderPanel>();
    stripPanel->SetDepth(ui::WindowManager::NextDepth());
    stripPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    stripPanel->SetBaseClipRegion(engine::Vector4(3, -11, 538, 254));
    dragPanel = pageStrip->AddComponent<uikit::UILegacyDragPanel>();
    dragPanel->lockWhenContentFits = true;
    dragPanel->axisScale = Vector3(1, 0, 0);
    dragPanel->dragFinished += engine::Callback<void()>(this, &Module39Window::OnPageDragFinished);
    pageGrid = UIFactory::AddChildAt(pageStrip.get(), 0, 0, 0);
    pageGrid->SetName("PageGrid");
}

void Module39Window::ClearPages() {
    for (auto& dot : pageDots)
        if (dot) engine::Object::Destroy(dot.get());
    pageDots.clear();
    for (auto& label : entryLabels)
        if (label) engine::Object::Destroy(label->gameObject());
    entryLabels.clear();
    for (auto& page : pageObjects)
        if (page) engine::Object::Destroy(page.get());
    pageObjects.clear();
    entries.clear();
}

void Module39Window::BuildPages() {
    engine::Handle<engine::GameObject> current;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int32_t p = int32_t(i) / Module39Data::EntriesPerPage;
        const int32_t row = int32_t(i) % Module39Data::EntriesPerPage;
        if (row == 0) {
            current = UIFactory::AddChildAt(pageGrid.get(), float(kPageWidth * p), 0, 0);
            current->SetName("Page" + std::to_string(p));
            pageObjects.push_back(current);
        }
        auto label = UIFactory::CreateLabel(current.get(), "", 0, 0, 100, 30, 20);
        label->SetPivot(Pivot::TopLeft);
        label->SetFontSize(20);
        label->SetDepth(2);
        label->gameObject()->SetName("Entry" + std::to_string(i));
        const Module39Entry& e = entries[i];
        std::string text;
        try {
            text =
                FormatIndexed(entryFormat, {ShownName(e.name), std::to_string(e.numberA), std::to_string(e.numberB)});
        } catch (const std::exception&) {
            text = ShownName(e.name);
        }
        label->SetText(text);
        label->SetOverflowMethod(1);
        label->SetDimensions(535, 20);
        label->transform()->SetLocalPosition(Vector3(-265, float(110 - 30 * row), 0));
        const engine::Vector2 printed = label->GetPrintedSize();
        auto collider = label->gameObject()->AddComponent<engine::BoxCollider>();
        collider->SetCenter(Vector3(printed.x * 0.5f, printed.y * -0.5f, 0));
        collider->SetSize(Vector3(printed.x, 30, 0));
        auto contents = label->gameObject()->AddComponent<uikit::UILegacyDragContents>();
        contents->dragPanel = dragPanel;
        entryLabels.push_back(label);
    }
}

void Module39Window::BuildPageDots() {
    if (!dotContainer) {
        dotContainer = UIFactory::AddChildAt(contentRoot.get(), 310, -453, 0);
        dotContainer->SetName("PageDots");
    }
    for (int32_t p = 0; p < pageCount; ++p) {
        // One 30-wide cell per dot, centred on the container.
        const float x = (float(p) - float(pageCount - 1) / 2.0f) * 30.0f;
        auto dot = UIFactory::AddChildAt(dotContainer.get(), x, 0, 0);
        dot->SetName("Dot" + std::to_string(p));
        auto toggle = dot->AddComponent<ui::TwoStateToggle>();
        toggle->SetState(0);
        toggle->SetSprites(n::kModule39DotOff, n::kModule39DotOn);
        pageDots.push_back(dot);
    }
}

void Module39Window::UpdatePageDots() {
    for (int32_t i = 0; i < int32_t(pageDots.size()); ++i) {
        if (!pageDots[i]) continue;
        if (auto toggle = pageDots[i]->GetComponent<ui::TwoStateToggle>()) toggle->SetState(i == currentPage ? 1 : 0);
    }
}

void Module39Window::GoToPage(int32_t page) {
    currentPage = std::min(std::max(page, 0), pageCount - 1);
    stripTarget = kStripX - float(kPageWidth * currentPage);
    if (pageStrip) uikit::UIPanelSpring::Begin(pageStrip.get(), Vector3(stripTarget, kStripY, 0), kSpringStrength);
    UpdatePageDots();
}

void Module39Window::OnPageDrag(float totalX) {
    if (std::fabs(totalX) <= kDragThreshold) return;
    GoToPage(currentPage - (totalX >= 0 ? 1 : -1));
}

void Module39Window::OnPageDragFinished() {
    const uikit::UIPointerState* touch = uikit::UICamera::currentPointer;
    if (!touch) return;
    OnPageDrag(touch->totalDelta.x);
}

void Module39Window::RefreshFromFirstPage() {
    ClearPages();
    entries.assign(Module39Data::Entries.rbegin(), Module39Data::Entries.rend());
    BuildPages();
    pageCount = int32_t(std::ceil(float(Module39Data::Entries.size()) / float(Module39Data::EntriesPerPage)));
    BuildPageDots();
    GoToPage(0);
    if (!preview) {
        if (auto data = BuildAppearanceAndTexts()) {
            preview = std::make_unique<ModelPreview>(contentRoot.get(), "", BuildAppearance(), nullptr, nullptr);
            preview->Place(kModelX, kModelY, kModelZ);
            preview->Refresh();
        }
    } else if (!BuildAppearanceAndTexts()) {
        preview->Destroy();
        preview.reset();
    }
}

void Module39Window::RefreshKeepPage() {
    ClearPages();
    entries.assign(Module39Data::Entries.rbegin(), Module39Data::Entries.rend());
    BuildPages();
    pageCount = int32_t(std::ceil(float(Module39Data::Entries.size()) / float(Module39Data::EntriesPerPage)));
    BuildPageDots();
    GoToPage(currentPage);
    auto data = BuildAppearanceAndTexts();
    if (preview && data) {
        preview->CopyAppearance(*BuildAppearance());
    } else if (!preview && data) {
        preview = std::make_unique<ModelPreview>(contentRoot.get(), "", BuildAppearance(), nullptr, nullptr);
        preview->Place(kModelX, kModelY, kModelZ);
        preview->Refresh();
    } else if (preview && !data) {
        preview->Destroy();
        preview.reset();
    }
}

void Module39Window::OnCloseClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule39WindowName, 0, 2, {}});
}

void Module39Window::Close() {
    // The frame's background outlives the window: the next window opened
    // here takes it over with its sprite, and this window's own, drawn only
    // as far as its content reaches, would cut that window's frame short.
    SetBackgroundSprite(kBackgroundSprite);
    WindowBase::Close();
    if (introLabel) introLabel->SetText("");
    for (auto& image : images)
        if (image) image->DestroySprite();
    images.clear();
    modelFrame = {};
    if (ownClose) ownClose->DestroyCell();
    ownClose = {};
    if (preview) {
        preview->Destroy();
        preview.reset();
    }
    ClearPages();
    auto& loader = framework::ResourceLoader::Instance();
    loader.Release(framework::AssetPaths::BundlePath(n::kModule39ImageBundle, n::kModule39ImageFolder));
    loader.UnloadUnused();
    framework::Send(framework::AppFacade::Instance(), Module39Note::WindowClosed);
    framework::AppFacade::Instance().RemoveMediator(Module39Mediator::NAME);
    mediator.reset();
}

}  // namespace features
