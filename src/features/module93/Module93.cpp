/*
 * Carries skill requests out to the server and its replies back into Module93Data. A bar edit is
 * made in the data first, which posts a notification; the command matches it and hands the body to
 * the proxy, which sends the message. Replies take the other way: the proxy writes the new state
 * into the data and only then notifies, so a listener that reads the data on the notification
 * finds it up to date. Registration has to run before either direction works.
 */
#include "features/module93/Module93.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "features/config/LenientConfig.h"
#include "features/messages/MainConnection.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/module93/Module93NewSkillPopup.h"
#include "features/module93/Module93SlotView.h"
#include "features/module93/Module93Window.h"
#include "features/module93/TargetCycleButton.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/ClientSettings.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0153.h"
#include "net/messages/Msg0154.h"
#include "net/messages/Msg0155.h"
#include "net/messages/Msg0156.h"
#include "net/messages/Msg0391.h"
#include "net/messages/Msg0664.h"
#include "net/messages/Msg0665.h"
#include "scene/combat/SkillRules.h"

namespace features {

namespace {

namespace n = names;

// A skill record from the reply's id and level and the skill's row.
Module93Skill SkillFromRow(int32_t id, int32_t level) {
    // The fixed parts of the record come from the configuration, so the reply only has to carry id
    // and level.
    const framework::JsonValue* row = config::NodeAt(Module93Table::Get(), std::to_string(id));
    Module93Skill skill;
    skill.Id = id;
    skill.Level = level;
    // A record rebuilt from a list reply starts ready, even if the one it replaces was cooling
    // down.
    skill.Ready = true;
    const framework::JsonValue* levels = config::NodeAt(row, n::kModule93LevelListKey);
    // The number of entries in the level list is the top level, so a list of 10 gives 10. A
    // missing node or one that is no array falls back to 41, the same default as in Module93Skill.
    skill.MaxLevel = levels && levels->IsArray() ? static_cast<int32_t>(levels->AsArray().size()) : 41;
    skill.Cost = config::IntAt(row, n::kModule93CostPrefix + std::to_string(int64_t(level) - 1));
    // The row counts in grid units; the record holds the product, so a row value of 3 is stored as
    // 3 times GridUnit.
    skill.Range = config::IntAt(row, n::kModule93RangeKey) * framework::ClientSettings::GridUnit;
    return skill;
}

}  // namespace

// ---------------------------------------------------------------- proxy

Module93Proxy::Module93Proxy() : framework::Proxy(std::string(NAME)) { connection_ = MainConnectionAtStart(NAME); }

void Module93Proxy::OnRegister() {
    // The handlers are bound once for each proxy object; registering it again leaves the first
    // bindings in place.
    if (listening_) return;
    listening_ = true;
    framework::OnReply(this, &Module93Proxy::OnSkillList);
    framework::OnReply(this, &Module93Proxy::OnSlotList);
    framework::OnReply(this, &Module93Proxy::OnSkillLevel);
}

void Module93Proxy::SendOn(net::MessageBase& message) { SendOnMainConnection(connection_, message); }

void Module93Proxy::RequestSkills() {
    SendOnMainConnection(connection_, framework::CommandRequest(n::kModule93SkillsCommand));
}

void Module93Proxy::SendSetSlot(const BodyTable& body) {
    net::Msg0156 m;
    m.kind = 1;
    // The bar index goes out one higher, so slot 3 is sent as 4. Both keys are read before SendOn,
    // which is why a body lacking one throws with nothing sent.
    m.slot = BodyInt(body, n::kModule93SlotKey) + 1;
    m.skillId = BodyInt(body, n::kModule93IdKey);
    SendOn(m);
}

void Module93Proxy::SendSwapSlots(const BodyTable& body) {
    net::Msg0391 m;
    m.first = BodyInt(body, n::kModule93FirstKey) + 1;
    m.second = BodyInt(body, n::kModule93SecondKey) + 1;
    SendOn(m);
}

// The stored level is left alone here; it changes when OnSkillLevel receives a level.
void Module93Proxy::SendUpgrade(int32_t skillId) {
    net::Msg0664 m;
    m.skillId = skillId;
    SendOn(m);
}

void Module93Proxy::SendValue(int32_t value) {
    net::Msg0154 m;
    m.value = value;
    SendOn(m);
}

int32_t Module93Proxy::NewlyLearnedKind2(const std::vector<int32_t>& replyIds) {
    // With fewer than five known skills nothing counts as new, which keeps the first list of a
    // run, arriving while Skills is still empty, from announcing a skill.
    if (Module93Data::Skills.size() < 5) return 0;
    for (int32_t id : replyIds)
        if (!Module93Data::Skills.contains(id) && scene::MapIdRules::IsIn20MillionBand(id)) return id;
    return 0;
}

void Module93Proxy::OnSkillList(const net::Msg0153& m) {
    std::vector<int32_t> ids;
    std::vector<int32_t> levels;
    for (size_t i = 0; i < m.skills.size(); ++i) {
        const net::Msg1012* entry = m.skills[i].get();
        // A null entry becomes id 0 at level 0, which keeps both lists the same length for the
        // loop below.
        ids.push_back(entry ? entry->skillId : 0);
        levels.push_back(entry ? entry->level : 0);
    }
    // This has to come before ClearSkills: the check compares the reply with the skills known so
    // far, and on an emptied map it would return 0 each time.
    if (const int32_t learned = NewlyLearnedKind2(ids)) Module93NewSkillPopup::ShowLearned(learned);
    Module93Data::ClearSkills();
    Module93Data::Points = m.points;
    // The message is const and SetSlots overwrites slot 0, so the data gets its own copy of the
    // list.
    Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(m.slots));
    for (size_t i = 0; i < ids.size(); ++i) {
        Module93Skill skill = SkillFromRow(ids[i], levels[i]);
        // ClearSkills has set the maximum back to 0, so it ends as the highest cost in this reply.
        // An id listed twice keeps its last record, yet both costs count here.
        Module93Data::RaiseMaxCost(skill.Cost);
        Module93Data::PutSkill(skill.Id, skill);
    }
    framework::Send(*this, Module93Note::SkillListUpdated);
}

void Module93Proxy::OnSlotList(const net::Msg0155& m) {
    Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(m.slots));
    framework::Send(*this, Module93Note::SlotsUpdated);
}

void Module93Proxy::OnSkillLevel(const net::Msg0665& m) {
    Module93Data::Points = m.points;
    // An id that is not known changes no record, but the points are still taken over and the
    // notification still goes out.
    Module93Data::SetSkillLevel(m.skillId, m.level);
    framework::Send(*this, Module93Note::SkillLevelChanged, m.skillId);
}

// ---------------------------------------------------------------- command

void Module93Command::Execute(framework::INotification& notification) {
    // The proxy is looked up at the first request and then kept. While none is registered the
    // request is dropped, and the next one looks again.
    if (!proxy) proxy = framework::RetrieveProxy<Module93Proxy>();
    if (!proxy) return;
    using N = Module93Note;
    try {
        if (N::RequestSkills.Matches(notification)) {
            proxy->RequestSkills();
        } else if (N::SetSlot.Matches(notification)) {
            // A notification that matches by name but yields no body is ignored.
            if (const auto* body = framework::BodyOf(N::SetSlot, notification)) proxy->SendSetSlot(*body);
        } else if (N::SwapSlots.Matches(notification)) {
            if (const auto* body = framework::BodyOf(N::SwapSlots, notification)) proxy->SendSwapSlots(*body);
        } else if (N::Upgrade.Matches(notification)) {
            if (const int32_t* id = framework::BodyOf(N::Upgrade, notification)) proxy->SendUpgrade(*id);
        }
    } catch (const std::invalid_argument& e) {
        // A body without the keys the sender reads: nothing goes out.
        engine::Debug::LogWarning(std::string("Module93Command: ") + e.what());
    }
}

void RegisterModule93() {
    using N = Module93Note;
    // These names must agree with the ones Execute tests: a name missing here does not reach the
    // command through this entry, and one missing there is silently ignored.
    framework::AppFacade::SetCommandEntry<Module93Command>(
        framework::CommandSlot::Module93Command,
        {N::RequestSkills.Name(), N::SetSlot.Name(), N::SwapSlots.Name(), N::Upgrade.Name()});
    framework::AppFacade::SetProxyEntry<Module93Proxy>(framework::ProxySlot::Module93Proxy);
    Module93NewSkillPopup::RegisterType();
    Module93SlotView::RegisterType();
    TargetCycleButton::RegisterType();
    RegisterModule93Windows();
}

}  // namespace features
