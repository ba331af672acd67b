// The game's own facade. Its construction registers the command table; its
// register operations replace an entry of the same name (a newer mediator
// wins, where the view core alone keeps the first); Startup() sends the
// start-up notification, whose command registers the feature proxies, whose
// constructors put their reply handlers on the message hub.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/StartupTable.h"

namespace framework {

class AppFacade : public Facade {
public:
    // The application facade, built on first use and stored only once its
    // construction has finished (code reached from the construction must use
    // the base facade; calling Instance from there is refused).
    static AppFacade& Instance();
    static bool HasInstance();
    // Clears the facade's core fields and drops it; the cores keep their
    // registrations. The next Instance() builds a new facade on them.
    static void Reset();

    void Startup();

    void RegisterCommand(const std::string& notificationName, CommandClass commandClass) override;
    void RegisterProxy(std::shared_ptr<IProxy> proxy) override;
    void RegisterMediator(std::shared_ptr<IMediator> mediator) override;

    // Registers the class for every name of the list, in list order.
    void RegisterCommands(const CommandClass& commandClass, const std::vector<std::string>& names);
    // The same with a newly made object of T, which is then discarded.
    template <class T>
    void RegisterCommands(const std::vector<std::string>& names) {
        T made;
        RegisterCommands(CommandClass::OfObject(made), names);
    }
    void RemoveCommands(const std::vector<std::string>& names);

    // -- the start-up table, filled by the feature modules as the program starts
    struct CommandEntry {
        std::function<void(AppFacade&)> registerAll;  // RegisterCommands<T>(names)
    };
    // Sets the command class and names of a slot (replacing an earlier
    // entry). The list must have the slot's specified length.
    template <class T>
    static void SetCommandEntry(CommandSlot slot, std::vector<std::string> names) {
        CheckCommandEntry(slot, names.size());
        CommandEntries()[static_cast<std::size_t>(slot)] =
            CommandEntry{[names = std::move(names)](AppFacade& f) { f.RegisterCommands<T>(names); }};
    }
    template <class T>
    static void SetProxyEntry(ProxySlot slot) {
        ProxyEntries()[static_cast<std::size_t>(slot)] = [] {
            return std::static_pointer_cast<IProxy>(std::make_shared<T>());
        };
    }
    // A feature module's command outside the slot table, under one
    // notification name of its own (replacing an earlier one of that name):
    // registered after the facade's own commands and before the slots, in
    // the order set.
    template <class T>
    static void SetModuleCommand(const std::string& notificationName) {
        SetModuleCommand(notificationName, CommandClass::Of<T>());
    }
    static void SetModuleCommand(const std::string& notificationName, CommandClass commandClass);
    static const std::vector<std::pair<std::string, CommandClass>>& ModuleCommands();

    // Empties the slot table and the module commands.
    static void ClearTableForTests();
    static std::vector<CommandEntry>& CommandEntries();
    static std::vector<std::function<std::shared_ptr<IProxy>()>>& ProxyEntries();

protected:
    AppFacade() = default;
    // The base initialisation, then the command table.
    void InitializeController() override;

private:
    static void CheckCommandEntry(CommandSlot slot, std::size_t count);
};

// Runs its one sub-command, RegisterProxiesCommand.
class StartupCommand : public MacroCommand {
protected:
    void InitializeMacroCommand() override;
};

// Makes and registers the proxies of the filled proxy slots, in slot order.
class RegisterProxiesCommand : public Command {
public:
    void Execute(INotification& notification) override;
};

}  // namespace framework
