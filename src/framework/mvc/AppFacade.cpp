/*
 * Builds the application facade on demand and replays the start-up tables into the shared cores.
 * Feature modules fill the static tables first; the first Instance call then registers the
 * commands, and Startup sends the notification whose command makes the proxies from their slots.
 * The tables outlive a Reset, so the next facade is built from the same entries. Registration here
 * removes an existing entry of the same name before handing over to the base facade.
 */
#include "framework/mvc/AppFacade.h"

#include <atomic>
#include <stdexcept>

#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"

namespace framework {

namespace {

// Non-owning: the object belongs to the Retired list from the moment it is published, so Reset
// merely has to clear this pointer.
AppFacade* g_instance = nullptr;
bool g_constructing = false;

// Facades dropped by Reset stay allocated: code that still holds one gets a
// clear error from its empty core fields instead of freed memory. They live
// to the end of the process, past the statics' destructors: an object of
// static storage that removes its mediator as it goes (a panel kept by a
// static holder) may run after the statics made later than it are gone.
std::vector<std::unique_ptr<AppFacade>>& Retired() {
    static auto* retired = new std::vector<std::unique_ptr<AppFacade>>();
    return *retired;
}

}  // namespace

AppFacade& AppFacade::Instance() {
    if (g_instance) return *g_instance;
    if (g_constructing)
        throw std::logic_error("AppFacade::Instance called while the application facade is being built");
    g_constructing = true;
    // The constructor is protected, which make_unique cannot reach; the derived struct has a
    // public one.
    struct Made : AppFacade {};
    std::unique_ptr<AppFacade> made;
    try {
        made = std::make_unique<Made>();
        made->InitializeFacade();
    } catch (...) {
        // Without this, one failed construction would make every later Instance call throw the
        // logic_error above. Commands registered before the failure stay in the cores and are
        // replaced on the next attempt.
        g_constructing = false;
        throw;
    }
    g_constructing = false;
    g_instance = made.get();
    Retired().push_back(std::move(made));
    return *g_instance;
}

bool AppFacade::HasInstance() { return g_instance != nullptr; }

void AppFacade::Reset() {
    if (!g_instance) return;
    g_instance->controller_ = nullptr;
    g_instance->model_ = nullptr;
    g_instance->view_ = nullptr;
    g_instance = nullptr;
}

void AppFacade::Startup() { SendNotification(kStartup.Name()); }

void AppFacade::RegisterCommand(const std::string& notificationName, CommandClass commandClass) {
    // The controller could swap the class in place, but removal also drops its observer, so the
    // new registration joins the end of the name's observer list.
    if (Ctl().HasCommand(notificationName)) Ctl().RemoveCommand(notificationName);
    Facade::RegisterCommand(notificationName, std::move(commandClass));
}

void AppFacade::RegisterProxy(std::shared_ptr<IProxy> proxy) {
    // Copied because ProxyName returns a reference and the proxy is moved away below. Removing the
    // old proxy first is what gets its OnRemove called; the model's own replacement skips that.
    const std::string name = proxy->ProxyName();
    if (Mdl().HasProxy(name)) Mdl().RemoveProxy(name);
    Facade::RegisterProxy(std::move(proxy));
}

void AppFacade::RegisterMediator(std::shared_ptr<IMediator> mediator) {
    const std::string name = mediator->MediatorName();
    // Needed for the newer mediator to win: the view ignores a second one under a name already
    // taken.
    if (Vw().HasMediator(name)) Vw().RemoveMediator(name);
    Facade::RegisterMediator(std::move(mediator));
}

void AppFacade::RegisterCommands(const CommandClass& commandClass, const std::vector<std::string>& names) {
    for (const auto& name : names) RegisterCommand(name, commandClass);
}

void AppFacade::RemoveCommands(const std::vector<std::string>& names) {
    for (const auto& name : names) RemoveCommand(name);
}

void AppFacade::InitializeController() {
    // Must come first, since RegisterCommand throws while controller_ is empty. view_ is still
    // empty throughout this method, so the entries may register commands but cannot send
    // notifications through this facade.
    Facade::InitializeController();
    RegisterCommand(kStartup.Name(), CommandClass::Of<StartupCommand>());
    RegisterCommand(kWindowOpen.Name(), CommandClass::Of<OpenWindowCommand>());
    for (const auto& [name, commandClass] : ModuleCommands()) RegisterCommand(name, commandClass);
    // Later registrations replace earlier ones, so a slot wins over a module command of the same
    // name, and both win over the two commands above.
    for (auto& entry : CommandEntries()) {
        if (entry.registerAll) entry.registerAll(*this);
    }
}

namespace {
std::vector<std::pair<std::string, CommandClass>>& ModuleCommandList() {
    static std::vector<std::pair<std::string, CommandClass>> commands;
    return commands;
}
}  // namespace

void AppFacade::SetModuleCommand(const std::string& notificationName, CommandClass commandClass) {
    for (auto& [name, cls] : ModuleCommandList()) {
        if (name == notificationName) {
            // Replacing keeps the entry's original place in the order. A facade already built is
            // not updated; the change counts from the next construction.
            cls = std::move(commandClass);
            return;
        }
    }
    ModuleCommandList().emplace_back(notificationName, std::move(commandClass));
}

const std::vector<std::pair<std::string, CommandClass>>& AppFacade::ModuleCommands() { return ModuleCommandList(); }

std::vector<AppFacade::CommandEntry>& AppFacade::CommandEntries() {
    static std::vector<CommandEntry> entries(static_cast<std::size_t>(CommandSlot::Count));
    return entries;
}

std::vector<std::function<std::shared_ptr<IProxy>()>>& AppFacade::ProxyEntries() {
    static std::vector<std::function<std::shared_ptr<IProxy>()>> entries(static_cast<std::size_t>(ProxySlot::Count));
    return entries;
}

void AppFacade::CheckCommandEntry(CommandSlot slot, std::size_t count) {
    auto i = static_cast<std::size_t>(slot);
    // Checked before the count, because i indexes kCommandSlotNameCounts next.
    if (i >= static_cast<std::size_t>(CommandSlot::Count)) throw std::out_of_range("no such command slot");
    if (count != static_cast<std::size_t>(kCommandSlotNameCounts[i]))
        throw std::invalid_argument("command slot " + std::to_string(i) + " registers " +
                                    std::to_string(kCommandSlotNameCounts[i]) + " names, not " + std::to_string(count));
}

void AppFacade::ClearTableForTests() {
    // Entries are emptied in place, not erased: the vectors must keep their full length for
    // indexing by slot.
    for (auto& e : CommandEntries()) e = CommandEntry{};
    for (auto& e : ProxyEntries()) e = nullptr;
    ModuleCommandList().clear();
}

void StartupCommand::InitializeMacroCommand() { AddSubCommand(CommandClass::Of<RegisterProxiesCommand>()); }

void RegisterProxiesCommand::Execute(INotification&) {
    for (auto& make : AppFacade::ProxyEntries()) {
        if (!make) continue;
        auto proxy = make();
        // Goes through AppFacade, not the base facade a Command carries, so that a proxy of the
        // same name is removed first. The new proxy is constructed while the old one is still
        // registered.
        AppFacade::Instance().RegisterProxy(std::move(proxy));
    }
}

}  // namespace framework
