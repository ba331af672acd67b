// Views, view controllers, alerts and the progress overlay of the phone OS,
// as plain objects: nothing is drawn. Tests look at what is shown and answer
// alerts; the sign-in screens and the account centre build on UIView.
//
// The engine's main view and root view controller (UnityGetGLView,
// UnityGetGLViewController) are created on first use and live for the run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct CGRect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const CGRect&, const CGRect&) = default;
};

class UIView : public std::enable_shared_from_this<UIView> {
public:
    explicit UIView(CGRect frame = {}) : frame(frame) {}
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // Adds on top of the other subviews, taking the view from its earlier parent.
    void addSubview(std::shared_ptr<UIView> view);
    void removeFromSuperview();
    UIView* superview() const { return superview_; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    // This view and every view below it that is of type T.
    template <typename T>
    std::vector<T*> FindAll() {
        std::vector<T*> out;
        Collect<T>(this, out);
        return out;
    }

    CGRect frame;
    bool hidden = false;
    std::string name;  // for logs and tests

private:
    template <typename T>
    static void Collect(UIView* v, std::vector<T*>& out) {
        if (auto* t = dynamic_cast<T*>(v)) out.push_back(t);
        for (auto& s : v->subviews_) Collect<T>(s.get(), out);
    }
    UIView* superview_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
};

class UIViewController {
public:
    UIViewController() : view(std::make_shared<UIView>(CGRect{0, 0, 1136, 640})) {}
    virtual ~UIViewController() = default;
    std::shared_ptr<UIView> view;
};

UIView* UnityGetGLView();
UIViewController* UnityGetGLViewController();

class UIAlertView;

class UIAlertViewDelegate {
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertView(UIAlertView& alert, int buttonIndex) = 0;
};

class UIAlertView : public std::enable_shared_from_this<UIAlertView> {
public:
    // The cancel button, when given, has index 0; the other buttons follow.
    static std::shared_ptr<UIAlertView> initWithTitle(std::string title, std::string message,
                                                      UIAlertViewDelegate* delegate, std::string cancelButtonTitle,
                                                      std::vector<std::string> otherButtonTitles = {});
    void show();
    void dismiss();
    bool visible() const { return visible_; }
    // The user taps a button: the alert goes away and the delegate hears of it.
    void clickButton(int index);

    std::string title;
    std::string message;
    std::vector<std::string> buttonTitles;
    UIAlertViewDelegate* delegate = nullptr;  // not owned

    static std::vector<std::shared_ptr<UIAlertView>> VisibleAlerts();
    static void DismissAll();

private:
    bool visible_ = false;
};

// The progress overlay: a label (and a picture in custom-view mode) over a
// view. Every label it shows is recorded for tests (ShownLabels).
class ProgressHUD : public UIView {
public:
    enum class Mode { Indeterminate, CustomView, Text };

    explicit ProgressHUD(CGRect frame) : UIView(frame) {}
    static std::shared_ptr<ProgressHUD> initWithView(UIView* view);

    void show(bool animated);
    void hide(bool animated);
    void hide(bool animated, double afterDelay);
    // Shown while `task` runs on a background thread; then hidden, and
    // `completion` runs on the main thread.
    void showWhileExecuting(std::function<void()> task, bool animated, std::function<void()> completion = {});
    bool isShown() const { return shown_; }

    std::string labelText;
    double labelFontSize = 0;
    Mode mode = Mode::Indeterminate;
    std::string customViewImage;
    bool removeFromSuperViewOnHide = false;

    static std::vector<std::string> ShownLabels();
    static void ClearShownLabels();

private:
    bool shown_ = false;
    uint64_t hideTimer_ = 0;
};

}  // namespace platform
