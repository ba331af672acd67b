// The controls of the phone OS's view toolkit (see View.h): labels, picture
// views, buttons with target-action, text fields with the keyboard, table
// views with editing, tap recognisers, the named-image cache and the
// repeating timer.
//
// Text is drawn with the engine's default (CJK) font; sizes are the
// system font's, in points.
//
// Text fields: becomeFirstResponder opens the engine's on-screen keyboard
// (engine TouchScreenKeyboard) with the field's text; what is typed there
// (in a window the real keyboard, headless an input script) reaches the
// field when the toolkit syncs (UITextField::SyncKeyboard, once a frame),
// and the keyboard's return key asks the delegate. The text of a secure
// field is shown as dots and never written to a log.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/View.h"

namespace engine {
class TouchScreenKeyboard;
}

namespace platform {

// Pictures by their path relative to the application's resource folder
// (the main bundle's folder), decoded once and kept; nothing when there is
// no such picture.
std::shared_ptr<UIImage> UIImageNamed(const std::string& path);
void ClearImageCache();

class UILabel : public UIView {
public:
    // Labels let touches through unless touch handling is turned on.
    explicit UILabel(CGRect frame = {}) : UIView(frame) { userInteractionEnabled = false; }
    // The default label font is the system font of 17 points.
    static constexpr double kDefaultFontSize = 17;
    // A line of a label of several lines is this many times the font size high.
    static constexpr double kLineSpacing = 1.25;

    // Shrinks or grows the frame (origin kept) to the text's one-line size.
    void sizeToFit();
    CGSize textSize() const;
    // The lines as drawn: the text on one line when numberOfLines is 1;
    // otherwise broken within the width (Painter::WrapText), at most
    // numberOfLines of them (0: as many as it takes).
    std::vector<std::string> lines() const;
    bool pointInside(CGPoint point) override { return userInteractionEnabled && UIView::pointInside(point); }
    void Draw(Painter& painter) override;

    std::string text;
    double fontSize = kDefaultFontSize;
    UIColor textColor = UIColor::black();
    NSTextAlignment textAlignment = NSTextAlignment::Left;
    int numberOfLines = 1;
};

class UIImageView : public UIView {
public:
    explicit UIImageView(CGRect frame = {}, std::string imagePath = {});
    void Draw(Painter& painter) override;
    bool pointInside(CGPoint point) override { return userInteractionEnabled && UIView::pointInside(point); }

    std::string imagePath;
    std::shared_ptr<UIImage> image;
};

enum class UIControlState { Normal = 0, Highlighted = 1, Disabled = 2 };
enum class UIControlEvent { TouchDown = 1, TouchUpInside = 2, AllEvents = 3 };

class UIButton : public UIView {
public:
    using Action = std::function<void()>;
    using UIView::UIView;

    void setTitle(std::string title, UIControlState state = UIControlState::Normal);
    void setTitleColor(UIColor color, UIControlState state = UIControlState::Normal);
    void setImage(std::string path, UIControlState state = UIControlState::Normal);
    void setBackgroundImage(std::string path, UIControlState state = UIControlState::Normal);
    // The title (or picture) of the current state, falling back to Normal's.
    std::string currentTitle() const;
    std::string currentImage() const;
    void addTarget(Action action, UIControlEvent events = UIControlEvent::TouchUpInside);
    void clearTargets() { actions_.clear(); }
    // As a touch would: the actions of those events run.
    void sendActionsForControlEvents(UIControlEvent events);

    void touchesBegan(const UITouch& touch) override;
    void touchesEnded(const UITouch& touch, bool inside) override;
    void touchesCancelled() override { highlighted = false; }
    void Draw(Painter& painter) override;

    bool highlighted = false;
    bool enabled = true;
    double titleFontSize = 18;

private:
    std::string Lookup(const std::map<int, std::string>& table) const;
    std::map<int, std::string> titles_, images_, backgrounds_;
    std::map<int, UIColor> titleColors_;
    std::vector<std::pair<UIControlEvent, Action>> actions_;
};

class UITextField;

class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldReturn(UITextField& field) = 0;
};

enum class UIReturnKeyType { Default, Next, Done };
enum class UITextFieldViewMode { Never, WhileEditing, Always };
enum class UITextBorderStyle { None, RoundedRect };

class UITextField : public UIView {
public:
    using UIView::UIView;
    ~UITextField() override;

    void becomeFirstResponder();
    void resignFirstResponder();
    bool isFirstResponder() const;
    // The field that has the keyboard, if any.
    static UITextField* FirstResponder();
    // Brings typed text from the keyboard into the focused field and
    // handles its return key (the overlay calls it once a frame).
    static void SyncKeyboard();

    void setText(std::string text);
    const std::string& text() const { return text_; }
    // The return key, as the keyboard's return would press it.
    void pressReturn();

    void touchesBegan(const UITouch&) override {}
    void touchesEnded(const UITouch& touch, bool inside) override;
    void Draw(Painter& painter) override;

    std::string placeholder;
    bool secureTextEntry = false;
    UIReturnKeyType returnKeyType = UIReturnKeyType::Default;
    UITextFieldViewMode clearButtonMode = UITextFieldViewMode::Never;
    UITextFieldViewMode leftViewMode = UITextFieldViewMode::Never;
    UITextBorderStyle borderStyle = UITextBorderStyle::None;
    std::shared_ptr<UIView> leftView;
    std::string backgroundImage;
    double fontSize = 17;
    UIColor textColor = UIColor::black();
    UITextFieldDelegate* delegate = nullptr;  // not owned
    bool autocorrection = false;

private:
    CGRect ClearButtonRect() const;
    std::shared_ptr<engine::TouchScreenKeyboard> keyboard_;
    std::string text_;
};

class UITableView;
class UIPanGestureRecognizer;

// A row drawn by views of its own instead of a title. The table takes
// back the cells of a reload for the next one (dequeueReusableCell). A
// cell of the plain style shows its text in textLabel(), which the table
// places as it places a title (after the delete control when editing).
class UITableViewCell : public UIView {
public:
    explicit UITableViewCell(std::string reuseIdentifier, CGRect frame = {})
        : UIView(frame), reuseIdentifier(std::move(reuseIdentifier)) {}
    // The cell's text label, made on first use.
    UILabel& textLabel();
    bool hasTextLabel() const { return textLabel_ != nullptr; }

    std::string reuseIdentifier;
    bool selectable = true;  // false: the selection style none

private:
    std::shared_ptr<UILabel> textLabel_;
};

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual int numberOfRows(UITableView& table) = 0;
    virtual std::string titleForRow(UITableView&, int) { return {}; }
    // A row's own views; null draws its title.
    virtual std::shared_ptr<UITableViewCell> cellForRow(UITableView&, int) { return nullptr; }
    virtual double heightForRow(UITableView&, int) { return 44; }
    virtual void didSelectRow(UITableView&, int) {}
    // A committed delete of the row.
    virtual void commitDelete(UITableView&, int) {}
};

// One section of rows, each a title or a cell of views; in editing mode
// every row shows a delete control at its left. A footer view follows the
// rows. Rows and footer that do not fit scroll: a drag of the finger moves
// them (the touch it began with is cancelled), between the top and the
// end of the footer; what lies outside the table is cut off.
class UITableView : public UIView {
public:
    explicit UITableView(CGRect frame = {});
    // Asks the data source for its rows again (and their cells).
    void reloadData();
    // A cell of the identifier that the last reload made and this one has
    // not handed out yet, or null.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& identifier);
    const std::vector<std::shared_ptr<UITableViewCell>>& visibleCells() const { return cells_; }
    int rowCount() { return dataSource ? dataSource->numberOfRows(*this) : 0; }
    // Where a row and its delete control are now, in the table's own
    // coordinates (scrolled by the content offset).
    CGRect rectForRow(int row);
    CGRect deleteControlRect(int row);

    // How far the rows are scrolled up, in points: 0 at the top, at most
    // the content's height less the table's.
    double contentOffset() const { return offset_; }
    void setContentOffset(double y);
    // The rows' heights, the footer's gap and the footer's height.
    double contentHeight();
    double maximumContentOffset();
    // As the player's touches would.
    void selectRow(int row);
    void deleteRow(int row);

    UIView* hitTest(CGPoint point) override;
    void touchesBegan(const UITouch&) override {}
    void touchesMoved(const UITouch&) override {}
    void touchesEnded(const UITouch& touch, bool inside) override;
    void touchesCancelled() override {}
    void Draw(Painter& painter) override;

    // The footer, added as a child; its frame's y is its gap below the rows.
    void setTableFooterView(std::shared_ptr<UIView> footer);

    UITableViewDataSource* dataSource = nullptr;  // not owned
    bool editing = false;
    bool separatorLines = true;
    std::shared_ptr<UIView> tableFooterView;
    double rowFontSize = 16;

private:
    void Layout();
    void OnPan(UIPanGestureRecognizer& pan);
    double RowsHeight();
    double footerOffset_ = 0;
    double offset_ = 0;
    double panStart_ = 0;
    std::vector<std::shared_ptr<UITableViewCell>> cells_, reusable_;
};

class UIGestureRecognizer {
public:
    virtual ~UIGestureRecognizer() = default;
    bool enabled = true;
};

// Recognises a single tap (a touch that ends inside the view) and runs its
// action instead of the view's own touch handling.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    explicit UITapGestureRecognizer(std::function<void()> action) : action(std::move(action)) {}
    std::function<void()> action;
    int numberOfTapsRequired = 1;
};

// Recognises a drag: once a touch has moved kThreshold points it takes the
// touch from the view (whose touch is cancelled) and runs its action with
// the state Began, then Changed at each move and Ended at the release
// (Cancelled when the touches are cancelled). A touch that never moves
// that far stays the view's, a tap included.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    enum class State { Possible, Began, Changed, Ended, Cancelled };
    static constexpr double kThreshold = 10;

    explicit UIPanGestureRecognizer(std::function<void(UIPanGestureRecognizer&)> action) : action(std::move(action)) {}
    // How far the finger has moved since the touch began, in points (the
    // toolkit's views do not scale, so the same in every view).
    CGPoint translation() const { return {current.x - start.x, current.y - start.y}; }
    // Where the finger is, in screen points.
    CGPoint location() const { return current; }

    std::function<void(UIPanGestureRecognizer&)> action;
    State state = State::Possible;
    bool delaysTouchesBegan = false;
    UIView* view = nullptr;  // the view it is attached to, while it recognises
    CGPoint start, current;
};

// A repeating main-thread timer. Tests may fire it by hand (fire()) to run
// a countdown on a clock of their own.
class NSTimer : public std::enable_shared_from_this<NSTimer> {
public:
    static std::shared_ptr<NSTimer> scheduledTimer(double interval, std::function<void(NSTimer&)> tick,
                                                   bool repeats = true);
    ~NSTimer();
    void fire();
    void invalidate();
    bool isValid() const { return valid_; }
    double interval() const { return interval_; }
    // Timers run only when they are due on the main-thread clock; with
    // SetManualTimers(true) new timers wait for fire() (tests).
    static void SetManualTimers(bool manual);

private:
    double interval_ = 0;
    bool repeats_ = true;
    bool valid_ = true;
    uint64_t id_ = 0;
    std::function<void(NSTimer&)> tick_;
};

}  // namespace platform
