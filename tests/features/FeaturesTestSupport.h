// Helpers of the feature tests: a recorder of notifications sent through
// the facade, a log of notices, and the item configuration of the item
// tests set as a config table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace features::test {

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
            : framework::Mediator("features.test.NotificationRecorder"), log_(log), names_(std::move(names)) {}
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

// The item configuration of the item tests: general items 100301 and
// 100302, equipment 21039 (jump 1004), 21088 (jump 8100), 22001 (stacks of
// 5), 23001 (asks for the amount) and 24001 (directly usable).
inline void SetItemConfig() {
    framework::ConfigTables::Instance().SetTableForTests("item", framework::Json::Deserialize(R"({
        "100301": {"name": "药水", "quality": 2, "type": 3, "level": 5},
        "100302": {"name": "宝箱", "quality": 1, "type": 3, "level": 1},
        "21039": {"name": "强化石", "quality": 3, "jump": 1004},
        "21088": {"name": "藏宝图", "quality": 2, "jump": 8100},
        "22001": {"name": "羽毛", "stackLimit": 5},
        "23001": {"name": "礼包", "askAmount": 1},
        "24001": {"name": "卷轴", "kindNumber": 2002}
    })"));
}

}  // namespace features::test
