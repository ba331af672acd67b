// Recorders of what the facade and the notice service were asked to do, for
// the tests of the areas that send notifications (ui, scene, features).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Services.h"

namespace support {

// Registered on the facade for the names while it lives; keeps each
// notification in arrival order.
class NotificationRecorder {
public:
    struct Entry {
        std::string name;
        engine::Value body;
    };
    explicit NotificationRecorder(std::vector<std::string> names)
        : mediator_(std::make_shared<Recorder>(this, std::move(names))) {
        framework::Facade::InstanceBase().RegisterMediator(mediator_);
    }
    ~NotificationRecorder() { framework::Facade::InstanceBase().RemoveMediator(mediator_->MediatorName()); }
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    std::vector<Entry> entries;
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.name);
        return out;
    }
    // The body of the last notification of the name as T, or null.
    template <class T>
    const T* Last(const std::string& name) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->name == name) return it->body.TryAs<T>();
        return nullptr;
    }

private:
    class Recorder : public framework::Mediator {
    public:
        Recorder(NotificationRecorder* log, std::vector<std::string> names)
            : framework::Mediator("support.NotificationRecorder"), log_(log), names_(std::move(names)) {}
        std::vector<std::string> ListNotificationInterests() override { return names_; }
        void HandleNotification(framework::INotification& n) override { log_->entries.push_back({n.Name(), n.Body()}); }

    private:
        NotificationRecorder* log_;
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

}  // namespace support
