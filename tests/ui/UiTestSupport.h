// Helpers of the game UI's tests: a recorder of facade notifications and a
// notice service that keeps what it was asked to show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Services.h"

namespace ui::test {

// Registered on the facade for the given names while it lives; keeps each
// notification's name and body in order.
class NotificationLog {
public:
    struct Entry {
        std::string name;
        engine::Value body;
    };
    explicit NotificationLog(std::vector<std::string> names)
        : mediator_(std::make_shared<Recorder>(this, std::move(names))) {
        framework::Facade::InstanceBase().RegisterMediator(mediator_);
    }
    ~NotificationLog() { framework::Facade::InstanceBase().RemoveMediator(mediator_->MediatorName()); }
    NotificationLog(const NotificationLog&) = delete;
    NotificationLog& operator=(const NotificationLog&) = delete;

    std::vector<Entry> entries;
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.name);
        return out;
    }

private:
    class Recorder : public framework::Mediator {
    public:
        Recorder(NotificationLog* log, std::vector<std::string> names)
            : framework::Mediator("ui.test.NotificationLog"), log_(log), names_(std::move(names)) {}
        std::vector<std::string> ListNotificationInterests() override { return names_; }
        void HandleNotification(framework::INotification& n) override { log_->entries.push_back({n.Name(), n.Body()}); }

    private:
        NotificationLog* log_;
        std::vector<std::string> names_;
    };
    std::shared_ptr<Recorder> mediator_;
};

// Installed while it lives; keeps every notice text.
class NoticeLog : public framework::INoticeService {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;

private:
    engine::ScopedService<framework::INoticeService> slot_{this};
};

}  // namespace ui::test
