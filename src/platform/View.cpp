#include "platform/View.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace platform {

UIView::~UIView() {
    for (auto& s : subviews_) s->superview_ = nullptr;
}

void UIView::addSubview(std::shared_ptr<UIView> view) {
    if (!view || view.get() == this) return;
    view->removeFromSuperview();
    view->superview_ = this;
    subviews_.push_back(std::move(view));
}

void UIView::removeFromSuperview() {
    UIView* parent = superview_;
    if (!parent) return;
    superview_ = nullptr;
    auto& list = parent->subviews_;
    auto it =
        std::find_if(list.begin(), list.end(), [this](const std::shared_ptr<UIView>& v) { return v.get() == this; });
    if (it == list.end()) return;
    std::shared_ptr<UIView> keep = std::move(*it);  // this view may end with the erase
    list.erase(it);
}

UIView* UnityGetGLView() { return UnityGetGLViewController()->view.get(); }

UIViewController* UnityGetGLViewController() {
    static UIViewController* c = new UIViewController();
    return c;
}

// ---------------------------------------------------------------- alerts

namespace {

struct AlertState {
    std::mutex mutex;
    std::vector<std::shared_ptr<UIAlertView>> visible;
    std::vector<std::string> labels;
};

AlertState& Al() {
    static AlertState* a = new AlertState();
    return *a;
}

}  // namespace

std::shared_ptr<UIAlertView> UIAlertView::initWithTitle(std::string title, std::string message,
                                                        UIAlertViewDelegate* delegate, std::string cancelButtonTitle,
                                                        std::vector<std::string> otherButtonTitles) {
    auto a = std::make_shared<UIAlertView>();
    a->title = std::move(title);
    a->message = std::move(message);
    a->delegate = delegate;
    if (!cancelButtonTitle.empty()) a->buttonTitles.push_back(std::move(cancelButtonTitle));
    for (auto& b : otherButtonTitles) a->buttonTitles.push_back(std::move(b));
    return a;
}

void UIAlertView::show() {
    if (visible_) return;
    visible_ = true;
    {
        std::lock_guard<std::mutex> lock(Al().mutex);
        Al().visible.push_back(shared_from_this());
    }
    NSLog("alert: " + title + (message.empty() ? "" : " / " + message));
}

void UIAlertView::dismiss() {
    if (!visible_) return;
    visible_ = false;
    std::shared_ptr<UIAlertView> keep;
    std::lock_guard<std::mutex> lock(Al().mutex);
    auto& v = Al().visible;
    auto it = std::find_if(v.begin(), v.end(), [this](const auto& a) { return a.get() == this; });
    if (it != v.end()) {
        keep = *it;
        v.erase(it);
    }
}

void UIAlertView::clickButton(int index) {
    if (index < 0 || index >= int(buttonTitles.size())) return;
    auto self = shared_from_this();
    dismiss();
    if (delegate) delegate->alertView(*this, index);
}

std::vector<std::shared_ptr<UIAlertView>> UIAlertView::VisibleAlerts() {
    std::lock_guard<std::mutex> lock(Al().mutex);
    return Al().visible;
}

void UIAlertView::DismissAll() {
    std::vector<std::shared_ptr<UIAlertView>> all;
    {
        std::lock_guard<std::mutex> lock(Al().mutex);
        all.swap(Al().visible);
    }
    for (auto& a : all) a->visible_ = false;
}

// ---------------------------------------------------------------- overlay

std::shared_ptr<ProgressHUD> ProgressHUD::initWithView(UIView* view) {
    return std::make_shared<ProgressHUD>(view ? CGRect{0, 0, view->frame.width, view->frame.height} : CGRect{});
}

void ProgressHUD::show(bool) {
    if (hideTimer_) {
        MainThread::Cancel(hideTimer_);
        hideTimer_ = 0;
    }
    shown_ = true;
    std::lock_guard<std::mutex> lock(Al().mutex);
    Al().labels.push_back(labelText);
}

void ProgressHUD::hide(bool) {
    if (hideTimer_) {
        MainThread::Cancel(hideTimer_);
        hideTimer_ = 0;
    }
    shown_ = false;
    if (removeFromSuperViewOnHide) removeFromSuperview();
}

void ProgressHUD::hide(bool animated, double afterDelay) {
    if (hideTimer_) MainThread::Cancel(hideTimer_);
    std::weak_ptr<UIView> weak = weak_from_this();
    hideTimer_ = MainThread::After(afterDelay, [weak, animated] {
        if (auto self = std::static_pointer_cast<ProgressHUD>(weak.lock())) {
            self->hideTimer_ = 0;
            self->hide(animated);
        }
    });
}

void ProgressHUD::showWhileExecuting(std::function<void()> task, bool animated, std::function<void()> completion) {
    show(animated);
    auto self = std::static_pointer_cast<ProgressHUD>(shared_from_this());
    std::thread([self, task = std::move(task), completion = std::move(completion), animated]() mutable {
        try {
            if (task) task();
        } catch (...) {}
        MainThread::Post([self, completion = std::move(completion), animated] {
            self->hide(animated);
            if (completion) completion();
        });
    }).detach();
}

std::vector<std::string> ProgressHUD::ShownLabels() {
    std::lock_guard<std::mutex> lock(Al().mutex);
    return Al().labels;
}

void ProgressHUD::ClearShownLabels() {
    std::lock_guard<std::mutex> lock(Al().mutex);
    Al().labels.clear();
}

}  // namespace platform
