/*
 * Records which story passage the guide window should show, asks the window framework to open that
 * window, and turns the passage's configuration rows into line records. The request travels
 * through the shared GuideWindowArgs: OpenGuideWindow writes the key there, and BuildEntries reads
 * it back, so a key must be set before the lines are built.
 */
#include "features/guidance/GuideWindowRequest.h"

#include <stdexcept>

#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "ui/util/ConfigPath.h"

namespace features {

GuideFlags& GuideFlags::Instance() {
    if (!instance_) instance_ = std::make_unique<GuideFlags>();
    return *instance_;
}

void GuideFlags::ClearInstance() { instance_.reset(); }

void GuideActions::OpenGuideWindow(const std::string& key) {
    GuideFlags::Instance().GuideReady = false;
    // Arguments left from an earlier request are reused: only Key changes, while OnClose and the
    // two switches keep their values until Clear.
    if (!GuideWindowArgs::Instance) GuideWindowArgs::Instance = std::make_shared<GuideWindowArgs>();
    GuideWindowArgs::Instance->Key = key;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{names::kGuideWindowName, 0, 1, {}});
}

namespace {

const framework::JsonValue* ListNode(const framework::JsonValue* node) {
    return node && node->IsArray() ? node : nullptr;
}

std::string VariantElement(const framework::JsonValue& list, int64_t index) {
    const auto& items = list.AsArray();
    // The signed index lets a variant of 0, which arrives as -1, be caught before the cast to
    // size_t.
    if (index < 0 || index >= int64_t(items.size()))
        throw std::out_of_range("guide window: no variant element " + std::to_string(index));
    return ui::ConfigPath::TextOf(items[size_t(index)]);
}

}  // namespace

std::optional<std::vector<Module96Data>> GuideWindowArgs::BuildEntries() const {
    if (!Key) throw std::invalid_argument("guide window: no passage key");
    // passage points into this table, so the pointer must stay held until the loop ends.
    auto table = framework::ConfigTables::Instance().Get(names::kGuideDialogTable);
    const framework::JsonValue* passage = ListNode(ui::ConfigPath::GetNode(table.get(), *Key));
    if (!passage) return std::nullopt;
    std::vector<Module96Data> entries;
    auto names = framework::ConfigTables::Instance().Get(names::kGuideNameTable);
    const std::string dot = ".";
    for (size_t i = 0; i < passage->AsArray().size(); ++i) {
        Module96Data entry;
        const std::string at = std::to_string(i) + dot;
        entry.Speaker = ui::ConfigPath::GetString(passage, at + names::kGuideFieldSpeaker);
        entry.SpeakerId = ui::ConfigPath::GetString(passage, at + names::kGuideFieldSpeakerId);
        entry.SpeakerName = ui::ConfigPath::GetString(passage, at + names::kGuideFieldName);
        // A row without its own name is looked up in the name table by Speaker, or by SpeakerId
        // when Speaker is absent.
        if (!entry.SpeakerName) {
            std::string who = entry.Speaker ? *entry.Speaker : entry.SpeakerId.value_or("");
            entry.SpeakerName = ui::ConfigPath::GetString(names.get(), who + names::kGuideNameSuffix);
        }
        entry.LineText = ui::ConfigPath::GetString(passage, at + names::kGuideFieldText);
        const auto* a = ListNode(ui::ConfigPath::GetNode(passage, at + names::kGuideFieldVariantA));
        const auto* b = ListNode(ui::ConfigPath::GetNode(passage, at + names::kGuideFieldVariantB));
        if (a || b) {
            const auto& own = framework::DataManager::Instance().LocalPlayer;
            if (!own) throw std::invalid_argument("guide window: no own character");
            const int64_t v = own->Field5;  // the character variant, 1-based
            // Only a two-element A list is chosen by variant; any other length uses element 0. B
            // always follows the variant: with v = 2 and three elements in each, A takes element 0
            // and B element 1.
            if (a) entry.VariantA = VariantElement(*a, a->AsArray().size() == 2 ? v - 1 : 0);
            if (b) entry.VariantB = VariantElement(*b, v - 1);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace features
