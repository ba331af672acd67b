/*
 * Implements the widgets of a UIKit-like view layer on top of Painter, together with a picture
 * cache and timers. Controls paint from their current fields in Draw, and touches are tested
 * against the same rectangles. One global pointer names the text field being edited; that field
 * holds the on-screen keyboard, and SyncKeyboard brings typed text and closing back from it. A
 * table places its cells through Layout, which runs when the offset changes and again before hit
 * testing and drawing.
 */
#include "platform/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/io/Files.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Painter.h"
#include "platform/Paths.h"

namespace platform {

// ---------------------------------------------------------------- pictures

namespace {

std::map<std::string, std::shared_ptr<UIImage>>& Images() {
    static auto* m = new std::map<std::string, std::shared_ptr<UIImage>>();
    return *m;
}

}  // namespace

std::shared_ptr<UIImage> UIImageNamed(const std::string& path) {
    auto& cache = Images();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<UIImage> image;
    // Only a picture inside the bundle: absolute names and ".." are refused.
    if (auto file = engine::Files::Resolve(Bundle::mainBundle().bundlePath(), path))
        image = UIImage::imageWithContentsOfFile(*file);
    cache[path] = image;  // a missing picture is remembered too
    return image;
}

// Views holding a picture keep it through their shared_ptr; the next UIImageNamed looks for the
// file again, even for paths remembered as missing.
void ClearImageCache() { Images().clear(); }

// ---------------------------------------------------------------- labels

CGSize UILabel::textSize() const { return Painter::MeasureText(text, fontSize); }

void UILabel::sizeToFit() {
    CGSize s = textSize();
    frame.width = std::ceil(s.width);
    frame.height = std::ceil(s.height);
    SetNeedsDisplay();
}

// A limit of 1 gives the text unwrapped, and 0 or less gives every wrapped line. With a limit of 2
// and five wrapped lines, the last three are dropped without an ellipsis.
std::vector<std::string> UILabel::lines() const {
    if (numberOfLines == 1) return {text};
    std::vector<std::string> all = Painter::WrapText(text, fontSize, frame.width);
    if (numberOfLines > 0 && all.size() > size_t(numberOfLines)) all.resize(size_t(numberOfLines));
    return all;
}

void UILabel::Draw(Painter& p) {
    UIView::Draw(p);
    const std::vector<std::string> shown = lines();
    if (shown.size() <= 1) return p.DrawText(text, bounds(), fontSize, textColor, textAlignment);
    // The lines stacked, the block centred vertically in the frame.
    const double lineHeight = std::ceil(fontSize * kLineSpacing);
    const CGRect b = bounds();
    // Two lines of 20 in a frame 60 high start at y = 10; a block taller than the frame starts
    // above it.
    double y = b.y + (b.height - lineHeight * double(shown.size())) / 2;
    for (const std::string& line : shown) {
        p.DrawText(line, {b.x, y, b.width, lineHeight}, fontSize, textColor, textAlignment);
        y += lineHeight;
    }
}

UIImageView::UIImageView(CGRect frame, std::string path) : UIView(frame), imagePath(std::move(path)) {
    userInteractionEnabled = false;
    if (!imagePath.empty()) image = UIImageNamed(imagePath);
}

void UIImageView::Draw(Painter& p) {
    UIView::Draw(p);
    if (image) p.DrawImage(*image, bounds());
}

// ---------------------------------------------------------------- buttons

void UIButton::setTitle(std::string title, UIControlState state) {
    titles_[int(state)] = std::move(title);
    SetNeedsDisplay();
}
void UIButton::setTitleColor(UIColor color, UIControlState state) { titleColors_[int(state)] = color; }
void UIButton::setImage(std::string path, UIControlState state) { images_[int(state)] = std::move(path); }
void UIButton::setBackgroundImage(std::string path, UIControlState state) {
    backgrounds_[int(state)] = std::move(path);
}

// Disabled wins over highlighted, and a state without an entry falls back to the normal one, so a
// highlighted button with only a normal title keeps it. With neither entry the result is empty.
std::string UIButton::Lookup(const std::map<int, std::string>& table) const {
    int state = !enabled      ? int(UIControlState::Disabled)
                : highlighted ? int(UIControlState::Highlighted)
                              : int(UIControlState::Normal);
    if (auto it = table.find(state); it != table.end()) return it->second;
    if (auto it = table.find(int(UIControlState::Normal)); it != table.end()) return it->second;
    return {};
}

std::string UIButton::currentTitle() const { return Lookup(titles_); }
std::string UIButton::currentImage() const { return Lookup(images_); }

void UIButton::addTarget(Action action, UIControlEvent events) { actions_.emplace_back(events, std::move(action)); }

void UIButton::sendActionsForControlEvents(UIControlEvent events) {
    if (!enabled) return;
    auto self = shared_from_this();  // an action may remove the button
    // The loop runs over a copy, since an action may call addTarget; a target added that way first
    // runs at the next event.
    auto actions = actions_;
    for (auto& [ev, action] : actions)
        if ((int(ev) & int(events)) != 0 && action) action();
}

void UIButton::touchesBegan(const UITouch&) {
    highlighted = true;
    SetNeedsDisplay();
    sendActionsForControlEvents(UIControlEvent::TouchDown);
}

// The highlight is cleared before the action runs, so the action no longer finds the button
// highlighted.
void UIButton::touchesEnded(const UITouch&, bool inside) {
    highlighted = false;
    SetNeedsDisplay();
    if (inside) sendActionsForControlEvents(UIControlEvent::TouchUpInside);
}

void UIButton::Draw(Painter& p) {
    UIView::Draw(p);
    CGRect b = bounds();
    if (std::string bg = Lookup(backgrounds_); !bg.empty())
        if (auto img = UIImageNamed(bg)) p.DrawImage(*img, b);
    if (std::string im = Lookup(images_); !im.empty())
        if (auto img = UIImageNamed(im)) p.DrawImage(*img, b);
    UIColor color = UIColor::white();
    if (auto it = titleColors_.find(int(UIControlState::Normal)); it != titleColors_.end()) color = it->second;
    if (highlighted)
        if (auto it = titleColors_.find(int(UIControlState::Highlighted)); it != titleColors_.end()) color = it->second;
    p.DrawText(currentTitle(), b, titleFontSize, color, NSTextAlignment::Center);
    if (highlighted) p.FillRect(b, UIColor::rgba(0, 0, 0, 0.15f), cornerRadius);
}

// ---------------------------------------------------------------- text fields

namespace {
// The field being edited, or null. It owns nothing: the destructor clears it, so no call can reach
// a field that is gone.
UITextField* g_first = nullptr;
}

UITextField::~UITextField() {
    if (g_first == this) {
        g_first = nullptr;
        if (keyboard_) keyboard_->SetActive(false);
    }
}

UITextField* UITextField::FirstResponder() { return g_first; }
bool UITextField::isFirstResponder() const { return g_first == this; }

// The previous field resigns first, which closes its keyboard before the new one opens. On the
// field already being edited this does nothing.
void UITextField::becomeFirstResponder() {
    if (g_first == this) return;
    if (g_first) g_first->resignFirstResponder();
    g_first = this;
    keyboard_ = engine::TouchScreenKeyboard::Open(text_, engine::TouchScreenKeyboardType::Default, autocorrection,
                                                  false, secureTextEntry, false, placeholder);
    SetNeedsDisplay();
}

void UITextField::resignFirstResponder() {
    if (g_first != this) return;
    g_first = nullptr;
    if (keyboard_ && keyboard_->active()) keyboard_->SetActive(false);
    keyboard_.reset();
    SetNeedsDisplay();
}

void UITextField::setText(std::string text) {
    text_ = std::move(text);
    // Without this, the next SyncKeyboard would find the keyboard's older text different and write
    // it back over the new one.
    if (g_first == this && keyboard_ && keyboard_->active()) keyboard_->SetText(text_);
    SetNeedsDisplay();
}

void UITextField::pressReturn() {
    if (delegate) delegate->textFieldShouldReturn(*this);
}

// Typed text reaches the field only through here, so it has to run repeatedly while a keyboard is
// open. Text is copied before done is checked, so the delegate sees the last keystrokes on return.
void UITextField::SyncKeyboard() {
    UITextField* f = g_first;
    if (!f || !f->keyboard_) return;
    auto kb = f->keyboard_;
    if (kb->text() != f->text_) {
        f->text_ = kb->text();
        SetNeedsDisplay();
    }
    if (kb->done()) {
        const bool canceled = kb->wasCanceled();
        // Editing ends before pressReturn because the delegate may make another field first
        // responder there; clearing g_first afterwards would undo that.
        f->keyboard_.reset();
        g_first = nullptr;
        SetNeedsDisplay();
        if (!canceled) f->pressReturn();
        return;
    }
    if (!kb->active()) {  // another keyboard took over
        f->keyboard_.reset();
        g_first = nullptr;
        SetNeedsDisplay();
    }
}

// In the field's own coordinates: in a field 200 wide the button covers x from 174 to 192, and
// Draw ends the text at 170.
CGRect UITextField::ClearButtonRect() const { return {frame.width - 26, (frame.height - 18) / 2, 18, 18}; }

void UITextField::touchesEnded(const UITouch& touch, bool inside) {
    if (!inside) return;
    // The same condition as in Draw; keep the two alike, or taps would clear the text where no
    // button shows.
    const bool showsClear =
        !text_.empty() && (clearButtonMode == UITextFieldViewMode::Always ||
                           (clearButtonMode == UITextFieldViewMode::WhileEditing && g_first == this));
    if (showsClear && ClearButtonRect().contains(touch.location)) {
        setText({});
        return;
    }
    becomeFirstResponder();
}

void UITextField::Draw(Painter& p) {
    UIView::Draw(p);
    CGRect b = bounds();
    if (!backgroundImage.empty())
        if (auto img = UIImageNamed(backgroundImage)) p.DrawImage(*img, b);
    if (borderStyle == UITextBorderStyle::RoundedRect) {
        p.FillRect(b, UIColor::white(), 5);
        p.StrokeRect(b, UIColor::rgba(0.75f, 0.75f, 0.75f, 1), 1, 5);
    }
    double x = 6;
    if (leftView && leftViewMode != UITextFieldViewMode::Never) {
        leftView->frame.x = 0;
        leftView->frame.y = (b.height - leftView->frame.height) / 2;
        p.PaintTree(*leftView);
        x = leftView->frame.width + 2;
    }
    const bool editing = g_first == this;
    const bool showsClear = !text_.empty() && (clearButtonMode == UITextFieldViewMode::Always ||
                                               (clearButtonMode == UITextFieldViewMode::WhileEditing && editing));
    double right = b.width - (showsClear ? 30 : 6);
    CGRect textBox{x, 0, right - x, b.height};
    std::string shown = text_;
    if (secureTextEntry) {
        shown.clear();
        // One bullet per UTF-16 unit, not per byte: an accented letter of two UTF-8 bytes gives
        // one, a character outside the basic plane two.
        for (size_t i = 0, n = engine::Utf8ToUtf16(text_).size(); i < n; ++i) shown += "\xE2\x80\xA2";  // bullets
    }
    if (shown.empty() && !editing)
        p.DrawText(placeholder, textBox, fontSize, UIColor::rgba(0.7f, 0.7f, 0.72f, 1));
    else
        p.DrawText(shown, textBox, fontSize, textColor);
    if (editing) {  // the caret after the text
        // Measured on the shown string, so in a secure field it follows the bullets. With text
        // wider than the box, the caret stops 2 short of the right edge.
        double caret = x + Painter::MeasureText(shown, fontSize).width + 1;
        p.FillRect({std::min(caret, right - 2), (b.height - fontSize * 1.1) / 2, 1.5, fontSize * 1.1},
                   UIColor::rgba(0.1f, 0.4f, 1, 1));
    }
    if (showsClear) {
        CGRect c = ClearButtonRect();
        p.FillRect(c, UIColor::rgba(0.6f, 0.6f, 0.6f, 1), 9);
        p.DrawText("\xC3\x97", c, 14, UIColor::white(), NSTextAlignment::Center);  // ×
    }
}

// ---------------------------------------------------------------- tables

UILabel& UITableViewCell::textLabel() {
    // Made on first use. The 23 is the left margin of 15 plus 8 on the right, the same as in
    // Layout.
    if (!textLabel_) {
        textLabel_ = std::make_shared<UILabel>(CGRect{15, 0, std::max(0.0, frame.width - 23), frame.height});
        addSubview(textLabel_);
    }
    return *textLabel_;
}

UITableView::UITableView(CGRect frame) : UIView(frame) {
    clipsToBounds = true;
    addGestureRecognizer(std::make_shared<UIPanGestureRecognizer>([this](UIPanGestureRecognizer& pan) { OnPan(pan); }));
}

double UITableView::RowsHeight() {
    double rows = 0;
    for (int i = 0, n = rowCount(); i < n; ++i) rows += dataSource->heightForRow(*this, i);
    return rows;
}

double UITableView::contentHeight() {
    double height = dataSource ? RowsHeight() : 0;
    if (tableFooterView) height += footerOffset_ + tableFooterView->frame.height;
    return height;
}

// Never below zero, which keeps the clamps valid: content of 500 in a frame of 400 scrolls by 100,
// content of 300 not at all.
double UITableView::maximumContentOffset() { return std::max(0.0, contentHeight() - frame.height); }

void UITableView::setContentOffset(double y) {
    const double clamped = std::clamp(y, 0.0, maximumContentOffset());
    if (clamped == offset_) return;
    offset_ = clamped;
    Layout();
    SetNeedsDisplay();
}

// The translation counts from the start of the pan, so it is applied to the offset saved then, not
// to the current one. A finger moving up by 30 from offset 100 gives 100 - (-30) = 130.
void UITableView::OnPan(UIPanGestureRecognizer& pan) {
    using State = UIPanGestureRecognizer::State;
    if (pan.state == State::Began) panStart_ = offset_;
    if (pan.state == State::Began || pan.state == State::Changed || pan.state == State::Ended)
        setContentOffset(panStart_ - pan.translation().y);
}

// Relative to the table's visible top: with rows of 44 and an offset of 50, row 1 starts at -6.
// Needs a data source, and asks it for the height of each row above on every call.
CGRect UITableView::rectForRow(int row) {
    double y = -offset_;
    for (int i = 0; i < row; ++i) y += dataSource->heightForRow(*this, i);
    return {0, y, frame.width, dataSource->heightForRow(*this, row)};
}

CGRect UITableView::deleteControlRect(int row) {
    CGRect r = rectForRow(row);
    return {8, r.y + (r.height - 22) / 2, 22, 22};
}

void UITableView::selectRow(int row) {
    if (dataSource && row >= 0 && row < rowCount()) dataSource->didSelectRow(*this, row);
}

void UITableView::deleteRow(int row) {
    if (dataSource && row >= 0 && row < rowCount()) dataSource->commitDelete(*this, row);
}

// The old cells move to reusable_ first, so that dequeueReusableCell can hand them out while the
// data source is asked for rows. The tag is overwritten with the row number, by which Layout and
// Draw match cells to rows. A row with a null cell gets its title from Draw.
void UITableView::reloadData() {
    reusable_ = std::move(cells_);
    cells_.clear();
    const int n = rowCount();
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<UITableViewCell> cell = dataSource->cellForRow(*this, i);
        if (!cell) continue;
        cell->tag = i;
        addSubview(cell);
        cells_.push_back(std::move(cell));
    }
    // Cells the data source did not take again leave the table.
    for (auto& cell : reusable_)
        if (std::find(cells_.begin(), cells_.end(), cell) == cells_.end()) cell->removeFromSuperview();
    reusable_.clear();
    // Fewer rows than before: the offset stays within the content.
    offset_ = std::clamp(offset_, 0.0, maximumContentOffset());
    Layout();
    SetNeedsDisplay();
}

// The match leaves reusable_, so one cell is not handed out for two rows.
std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCell(const std::string& identifier) {
    for (auto it = reusable_.begin(); it != reusable_.end(); ++it) {
        if ((*it)->reuseIdentifier != identifier) continue;
        std::shared_ptr<UITableViewCell> cell = *it;
        reusable_.erase(it);
        return cell;
    }
    return nullptr;
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> footer) {
    if (tableFooterView) tableFooterView->removeFromSuperview();
    tableFooterView = std::move(footer);
    if (!tableFooterView) return;
    // Has to be read before Layout overwrites frame.y: the y the footer arrives with becomes its
    // gap below the last row.
    footerOffset_ = tableFooterView->frame.y;
    addSubview(tableFooterView);
    Layout();
}

// Cells and the footer where the rows are now.
void UITableView::Layout() {
    if (!dataSource) return;
    for (auto& cell : cells_) {
        cell->frame = rectForRow(cell->tag);
        // Checked first because textLabel() would create a missing label. While editing, the text
        // starts at 40, past the delete control that ends at 30.
        if (cell->hasTextLabel()) {
            const double x = editing ? deleteControlRect(cell->tag).maxX() + 10 : 15;
            cell->textLabel().frame = {x, 0, std::max(0.0, cell->frame.width - x - 8), cell->frame.height};
        }
    }
    // Rows of 300 in total, a gap of 10 and an offset of 50 put the footer at 260.
    if (tableFooterView) tableFooterView->frame.y = RowsHeight() + footerOffset_ - offset_;
}

// Row heights or the editing flag may have changed since the last draw, so the cells are placed
// anew before the point is tested.
UIView* UITableView::hitTest(CGPoint point) {
    Layout();
    return UIView::hitTest(point);
}

// While editing, the delete control also takes touches 8 points around it and as far as the left
// edge, an area of 38 by 38.
void UITableView::touchesEnded(const UITouch& touch, bool inside) {
    if (!inside || !dataSource) return;
    for (int i = 0, n = rowCount(); i < n; ++i) {
        if (!rectForRow(i).contains(touch.location)) continue;
        CGRect del = deleteControlRect(i);
        if (editing && CGRect{0, del.y - 8, del.maxX() + 8, del.height + 16}.contains(touch.location))
            deleteRow(i);
        else
            selectRow(i);
        return;
    }
}

void UITableView::Draw(Painter& p) {
    UIView::Draw(p);
    if (!dataSource) return;
    Layout();
    const int n = rowCount();
    for (int i = 0; i < n; ++i) {
        CGRect r = rectForRow(i);
        if (r.maxY() <= 0 || r.y >= frame.height) continue;
        const bool hasCell = std::any_of(cells_.begin(), cells_.end(), [i](const auto& c) { return c->tag == i; });
        double x = 15;
        if (editing) {
            CGRect del = deleteControlRect(i);
            p.FillRect(del, UIColor::rgba(0.95f, 0.2f, 0.2f, 1), 11);
            p.FillRect({del.x + 5, del.y + 10, 12, 2.5}, UIColor::white());
            x = del.maxX() + 10;
        }
        // A row with a cell shows the cell's content, so the title would be drawn over it.
        if (!hasCell)
            p.DrawText(dataSource->titleForRow(*this, i), {x, r.y, r.width - x - 8, r.height}, rowFontSize,
                       UIColor::black());
        if (separatorLines) p.FillRect({15, r.maxY() - 0.5, r.width - 15, 0.5}, UIColor::rgba(0.8f, 0.8f, 0.82f, 1));
    }
}

// ---------------------------------------------------------------- timers

namespace {
// Read only when a timer is created, so switching it leaves existing timers as they are. A timer
// made in manual mode ticks only through direct calls to fire.
bool g_manualTimers = false;
}

void NSTimer::SetManualTimers(bool manual) { g_manualTimers = manual; }

std::shared_ptr<NSTimer> NSTimer::scheduledTimer(double interval, std::function<void(NSTimer&)> tick, bool repeats) {
    auto t = std::shared_ptr<NSTimer>(new NSTimer());
    t->interval_ = interval;
    t->repeats_ = repeats;
    t->tick_ = std::move(tick);
    if (!g_manualTimers) {
        // The callback does not keep the timer alive, so the caller must hold the returned
        // pointer; dropping the last one runs the destructor, which cancels the callback.
        std::weak_ptr<NSTimer> weak = t;
        t->id_ = MainThread::Every(interval, [weak] {
            if (auto self = weak.lock()) self->fire();
        });
    }
    return t;
}

NSTimer::~NSTimer() {
    if (id_) MainThread::Cancel(id_);
}

void NSTimer::fire() {
    if (!valid_) return;
    // The tick may drop the last outside reference to this timer, and repeats_ is still read after
    // it.
    auto self = shared_from_this();
    if (tick_) tick_(*this);
    if (!repeats_) invalidate();
}

// Final, since fire returns early from then on. Releasing tick_ frees whatever it captured, and
// the zero id keeps the destructor from cancelling a second time.
void NSTimer::invalidate() {
    valid_ = false;
    if (id_) MainThread::Cancel(id_);
    id_ = 0;
    tick_ = nullptr;
}

}  // namespace platform
