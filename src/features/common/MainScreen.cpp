/*
 * Builds the row of entry buttons in the corner of the main scene and turns taps into window
 * requests. The registered command calls Show, which creates the object once and remembers it in a
 * static handle; Start then makes one button per table row and places them. Buttons and table rows
 * are matched by index, so both must keep the same order. Taps are matched back to a row by the
 * button's object name.
 */
#include "features/common/MainScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "features/common/FeatureNames.h"
#include "features/common/ItemNames.h"
#include "features/common/WindowRequests.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "scene/main/MainSceneNames.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

namespace {

// The one live screen. A function-local static is built on first use, so it does not depend on the
// initialization order of other files.
engine::Handle<MainScreen>& Instance() {
    static engine::Handle<MainScreen> instance;
    return instance;
}

void Log(const std::string& line) { engine::Debug::Log("main screen: " + line); }

}  // namespace

const std::vector<MainScreen::Entry>& MainScreen::Entries() {
    // Object names must be unique in this table, because OnEntryClick acts on the first row whose
    // name matches.
    static const std::vector<Entry> entries = {
        {names::kMainScreenBagEntry, names::kMainScreenTextBag, item_names::Module88Window, true},
    };
    return entries;
}

MainScreen* MainScreen::Show() {
    if (Instance()) return Instance().get();
    engine::GameObject* root = ui::UIRoots::UIRoot();
    // Without a UI root nothing is created or remembered, so callers must expect null and a later
    // call can try again.
    if (!root) return nullptr;
    auto go = engine::GameObject::Create(names::kMainScreenObjectName);
    go->SetLayer(root->layer());
    go->transform()->SetParent(root->transform(), false);
    // At the screen's bottom-right corner (the root counts pixels), its
    // parts in the scene's design units (scaled by the screen scale).
    go->transform()->SetLocalPosition(
        engine::Vector3(float(engine::Screen::width() / 2), float(-engine::Screen::height() / 2), 0));
    // A scale of zero or less is replaced by 1, since it would collapse or mirror the whole
    // screen.
    const float scale = framework::SceneContext::UiScale > 0 ? framework::SceneContext::UiScale : 1.0f;
    go->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    Instance() = go->AddComponent<MainScreen>();
    Log("shown");
    return Instance().get();
}

MainScreen* MainScreen::Current() { return Instance().get(); }

void MainScreen::Start() {
    auto panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(2);
    for (const Entry& e : Entries()) {
        auto button = ui::UIFactory::CreateWidget(gameObject(), framework::TextTable::GetText(e.textKey), 0, 0,
                                                  kEntrySize, kEntrySize, 24);
        button->gameObject()->SetName(e.objectName);
        uikit::UIEventRelay::Get(button->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &MainScreen::OnEntryClick);
        // Pushed in table order, one per row, which is what lets the other methods pair entries[i]
        // with table[i].
        entries.push_back(button);
    }
    RefreshOpenStates();
}

void MainScreen::OnDestroy() {
    // Only the remembered screen clears the handle, so the late end of an old screen cannot drop a
    // newer one.
    if (Instance().get() == this) Instance() = {};
}

ui::SpriteButton* MainScreen::FindEntry(const std::string& window) const {
    const auto& table = Entries();
    // Bounded by both lists: before Start has run there are no buttons, and the answer is null
    // rather than a read past the end.
    for (std::size_t i = 0; i < table.size() && i < entries.size(); ++i)
        if (window == table[i].window) return entries[i].get();
    return nullptr;
}

void MainScreen::RefreshOpenStates() {
    const auto& table = Entries();
    int32_t slot = 0;
    for (std::size_t i = 0; i < table.size() && i < entries.size(); ++i) {
        // A button that is gone is skipped without using up a slot, so the others close the gap.
        if (!entries[i]) continue;
        const bool shown = table[i].always || ui::GameGlobals::IsFeatureOpen(table[i].window, false);
        entries[i]->gameObject()->SetActive(shown);
        if (!shown) continue;
        // Slots count only shown entries and step left by 80 + 10 = 90: slot 0 sits at x = -46,
        // slot 1 at -136.
        const int32_t x = -int32_t(kRightInset) - slot * (kEntrySize + kEntryGap);
        entries[i]->SetPosition(x, int32_t(kBottomInset), -10);
        ++slot;
    }
}

void MainScreen::OnEntryClick(engine::GameObject* button) {
    if (!button) return;
    for (const Entry& e : Entries()) {
        if (button->name() != e.objectName) continue;
        // The check is repeated at tap time because a feature may have closed since the last
        // refresh. Passing true, unlike the silent false in RefreshOpenStates, is what lets the
        // closed feature show its tip.
        if (!e.always && !ui::GameGlobals::IsFeatureOpen(e.window, true)) return;
        Log("opening " + std::string(e.window) + " from its entry button");
        SendWindowRequest(e.window, 0, 1);
        return;
    }
}

void MainScreenCommand::Execute(framework::INotification&) { MainScreen::Show(); }

void RegisterMainScreen() {
    engine::Class<MainScreen>("MainScreen");
    // Only the first name of kFirstEntryA is bound to the command; that notification is what makes
    // the screen appear.
    framework::AppFacade::SetModuleCommand<MainScreenCommand>(scene::mainnames::kFirstEntryA[0]);
}

}  // namespace features
