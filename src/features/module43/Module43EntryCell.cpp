/*
 * Shows one entry as a framed picture with its name and, while time is left, a countdown. SetData
 * binds the entry and joins the timer; each Tick takes one second off until the name stands alone
 * and the cell leaves the timer. The entry is shared, not copied, so the remaining seconds are
 * written back where its other holders see them. A click walks to the object once the countdown is
 * over.
 */
#include "features/module43/Module43EntryCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace n = names;
constexpr int32_t kTimeLeftText = 101812, kNoEntityText = 101813;
}  // namespace
// ---------------------------------------------------------------- Module43's entry cell

void Module43EntryCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    background = ui::UIFactory::CreateButton(go, n::kModule43EntryFrameSprite, 0, 16);
    background->SetDimensions(80, 80);
    background->SetDepth(1);
    picture = ui::UIFactory::CreateCellGroupView(go, "", 1, 17, 80, 80);
    picture->SetDepth(2);
    // The picture takes the click, not the frame: it lies above it (depth 2 over 1) and covers
    // almost the same 80 by 80 area.
    picture->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module43EntryCell::OnClick);
    label = ui::UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    label->SetPivot(uikit::UIElementPivot::Center);
    label->transform()->SetLocalPosition(engine::Vector3(0, -40, 0));
    label->SetFontSize(16);
    // Data may have come before the build; SetData then had no label to write to, so the text is
    // set here.
    if (!name.empty() && entry) ShowCountdown(entry->secondsLeft);
}

// Adding and removing both build their listener here, so StopListening names the same object and
// method that SetData added.
framework::ChannelListener Module43EntryCell::Listener() {
    return framework::ChannelListener(this, &Module43EntryCell::Tick);
}

void Module43EntryCell::StopListening() {
    if (!listening) return;
    if (auto timer = framework::EventChannels::GetTimer(n::kModule43EntryTimer)) timer->Remove(Listener());
    listening = false;
}

void Module43EntryCell::ShowCountdown(int32_t seconds) {
    if (!label) return;
    label->SetText(name + n::kModule43EntrySeparator + framework::DateTimeText::Instance().FormatHourMinSec(seconds));
}

void Module43EntryCell::SetData(const engine::Value& data) {
    const std::shared_ptr<Module43Entry>* e = data.TryAs<std::shared_ptr<Module43Entry>>();
    if (!e || !*e) {
        entry.reset();
        return;
    }
    entry = *e;
    // A reused cell may still be on the timer for its previous entry. Without this it would be
    // added twice and count two seconds per tick.
    StopListening();
    auto table = framework::ConfigTables::Instance().Get(n::kModule43EntryTable);
    name = ui::ConfigPath::GetString(table.get(),
                                     FormatIndexed(n::kModule43EntryNamePath, {std::to_string(entry->configKey)}))
               .value_or("");
    if (picture) {
        // The picture is named by the entry's model, looked up by its key.
        framework::EntityData look;
        look.ConfigKey = std::to_string(entry->configKey);
        picture->SetTextureName(framework::AssetPaths::SimplePath(
            std::string(n::kModule43EntryPicturePrefix) + look.GetModelName() + n::kModule43EntryPictureSuffix));
    }
    // Nothing to count: Tick is called once by hand to show the plain name and turn the highlight
    // off, and the timer is not joined.
    if (entry->secondsLeft == 0) {
        Tick();
        return;
    }
    if (picture) picture->SetHighlight(true);
    ShowCountdown(entry->secondsLeft);
    if (auto timer = framework::EventChannels::GetTimer(n::kModule43EntryTimer)) {
        timer->Add(1, 0, Listener());
        listening = true;
    }
}

void Module43EntryCell::Tick() {
    if (!label || !entry) return;
    const int32_t s = entry->secondsLeft;
    entry->secondsLeft = s - 1;
    // Covers 1, the last second running out, and the 0 passed on by SetData. From 3 the ticks show
    // 2, then 1, then the name alone; a countdown of 0 is not shown.
    if (s < 2) {
        entry->secondsLeft = 0;
        label->SetText(name);
        if (picture) picture->SetHighlight(false);
        StopListening();
        return;
    }
    ShowCountdown(s - 1);
}

void Module43EntryCell::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    if (!entry) return;
    if (entry->secondsLeft >= 1) {
        ShowNotice(framework::TextTable::GetTextById(kTimeLeftText));
        return;
    }
    IModule43EntryWalk* walk = engine::Service<IModule43EntryWalk>::Find();
    // A missing walk service and an object that cannot be reached give the player the same notice.
    if (!walk || !walk->WalkTo(entry->entityId)) ShowNotice(framework::TextTable::GetTextById(kNoEntityText));
}

// The timer goes first, as its listener points at this cell. Clearing the handle lets the picture
// checks elsewhere skip it and makes a second call harmless.
void Module43EntryCell::Release() {
    StopListening();
    if (picture) {
        picture->DestroySelf();
        picture = {};
    }
}

}  // namespace features
