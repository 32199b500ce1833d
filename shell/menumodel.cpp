/*
 * Holds the widget-free state of the animated menu: main entries and submenu items as Labels, a
 * motion pattern and colour offset, the opening transition and the highlight frame. The window
 * supplies a text-measuring function and a random source, adds each main entry, calls
 * ArrangeMainMenu, then calls Tick on each timer tick. Mouse and key calls move the highlight and
 * return Actions for the window to carry out. State goes from Main to Opening through ShowSubMenu,
 * on to Submenu once progress reaches 1, and back to Main through ReturnToMainMenu. progress_ is
 * shared by the opening and pattern 4's exchange.
 */
#include "shell/menumodel.h"

#include "shell/catalogue.h"

#include <cmath>

namespace {
// The motion pattern has always used pi to fourteen places.
constexpr double MenuPi = 3.14159265358979;
}

MenuModel::MenuModel(std::function<double(const QString &, bool)> textWidth, RandomFn random)
    : textWidth_(std::move(textWidth)), random_(std::move(random))
{
}

void MenuModel::DrawStyle()
{
    // The casts truncate, so with R() below 1 these give a colour offset from 0 to 5 and a pattern
    // from 0 to 4.
    colorOffset_ = static_cast<int>(R() * 6);
    pattern_ = static_cast<int>(R() * 5);
}

std::uint32_t MenuModel::MenuItemColor(int index) const
{
    static const std::uint32_t colors[6] = {255, 0x0060FF, 0x00C0C0, 0x008000, 0xFF0000, 0xFF00FF};
    // The offset rotates the six colours: with offset 2, index 5 takes colours[(5 + 2) % 6], that
    // is colours[1].
    return colors[(index + colorOffset_) % 6];
}

void MenuModel::AddMainMenuItem(const QString &caption)
{
    Label l;
    l.caption = caption;
    // Each entry starts 600 below the one before, so the third gets top 1200; ArrangeMainMenu
    // later overwrites these positions.
    l.top = 600.0 * main_.size();
    l.left = 0;
    l.x = l.left;
    l.y = l.top;
    l.width = textWidth_(caption, false);
    l.height = MainHeight;
    main_.push_back(l);
}

void MenuModel::ArrangeMainMenu()
{
    const int n = static_cast<int>(main_.size());
    for (int i = 0; i < n; ++i) {
        Label &e = main_[i];
        // Patterns 0 to 2 give velocities that Tick applies and bounces; pattern 3 places entries
        // on a circle that Tick rotates; any other value stacks a centred column whose entries
        // Tick exchanges in pairs.
        switch (pattern_) {
        case 0:
            e.x = 750.0 * i;
            // With the default H_ of 5985 and five entries, entry 2 gets y = 0.9 * 5985 * 2 / 5 +
            // 180 = 2334.6.
            e.y = 0.9 * H_ * i / n + 180;
            e.vx = 30 * (R() + 0.5);
            e.vy = 0;
            break;
        case 1:
            // With W_ 8040 and four entries, entry 0 gets x = 8040 * 1 / 4 / 1.5 = 1340.
            e.x = W_ * (i + 1) / n / 1.5;
            e.y = 600.0 * i + 600;
            e.vx = 0;
            e.vy = -30 * (R() + 0.5);
            break;
        case 2: {
            const double a = 0.4 + 2 * MenuPi * i / n;
            e.x = W_ / 3 + 600 * std::cos(a);
            e.y = H_ / 3 + 600 * std::sin(a);
            const double r1 = R(), r2 = R();
            e.vx = 30 * std::cos(a) * (r1 + 0.5);
            e.vy = 30 * std::sin(a) * (r2 + 0.5);
            break;
        }
        case 3: {
            const double a = angle_ + 2 * MenuPi * i / n;
            const double radius = 0.35 * std::min(W_, H_);
            e.x = 0.35 * (W_ - 150) + radius * std::cos(a);
            e.y = 0.45 * (H_ - 330) + radius * std::sin(a);
            e.vx = e.vy = 0;
            break;
        }
        default:
            e.x = (W_ - e.width) / 2;
            e.y = 0.9 * H_ * i / n + 180;
            e.vx = e.vy = 0;
            break;
        }
        e.left = e.x;
        e.top = e.y;
    }
    // Rearranging drops the highlight and clears the freeze and keyboard flags, so the next Tick
    // moves the entries again.
    highlight_ = -1;
    frozen_ = false;
    keyboard_ = false;
    frameVisible_ = false;
}

void MenuModel::Tick()
{
    const int n = static_cast<int>(main_.size());
    if (state_ == State::Main) {
        if (frozen_ || n == 0)
            return;
        // The sign flips only take effect on the next tick, so a label may stand briefly past the
        // edge of the region that ends 150 before the width and 330 before the height.
        if (pattern_ <= 2) {
            for (Label &e : main_) {
                e.x += e.vx;
                e.y += e.vy;
                e.left = e.x;
                e.top = e.y;
                if (e.x < 0)
                    e.vx = std::fabs(e.vx);
                if (e.x + e.width > W_ - 150)
                    e.vx = -std::fabs(e.vx);
                if (e.y < 0)
                    e.vy = std::fabs(e.vy);
                if (e.y + e.height > H_ - 330)
                    e.vy = -std::fabs(e.vy);
            }
        } else if (pattern_ == 3) {
            // Pattern 3 writes only left and top, so x and y keep the values ArrangeMainMenu gave
            // them.
            angle_ += 0.01f;
            const double radius = 0.35 * std::min(W_, H_);
            for (int i = 0; i < n; ++i) {
                const double a = angle_ + 2 * MenuPi * i / n;
                main_[i].left = 0.35 * (W_ - 150) + radius * std::cos(a);
                main_[i].top = 0.45 * (H_ - 330) + radius * std::sin(a);
            }
        } else {
            // Pattern 4 swaps two entries over 50 ticks at 0.02 a tick. Tops move linearly, while
            // lefts bow apart by up to 900 at t = 0.5, where sin(pi / 2) is 1, and come back.
            // Since progress_ starts at 1, the first tick draws a pair at once.
            progress_ += 0.02f;
            if (progress_ >= 1.0f) {
                progress_ = 0.0f;
                // This must come before the loop: with one entry no pair with exI_ below exJ_
                // exists, and the loop would never end.
                if (n < 2)
                    return;
                do {
                    exI_ = static_cast<int>(R() * n);
                    exJ_ = static_cast<int>(R() * n);
                } while (exI_ >= exJ_);
                li_ = main_[exI_].left;
                ti_ = main_[exI_].top;
                lj_ = main_[exJ_].left;
                tj_ = main_[exJ_].top;
            }
            // Also skips the ticks that did not wrap when fewer than two entries exist.
            if (n < 2)
                return;
            const double t = progress_;
            main_[exI_].top = ti_ + (tj_ - ti_) * t;
            main_[exJ_].top = tj_ + (ti_ - tj_) * t;
            main_[exI_].left = li_ + 900 * std::sin(MenuPi * t);
            main_[exJ_].left = lj_ - 900 * std::sin(MenuPi * t);
        }
    } else if (state_ == State::Opening) {
        // Clamped at 1, so the last step puts every label exactly on its target.
        progress_ = std::min(progress_ + 0.04f, 1.0f);
        const double t = progress_;
        for (Label &e : main_) {
            e.left = e.startX + (e.targetX - e.startX) * t;
            e.top = e.startY + (e.targetY - e.startY) * t;
        }
        for (Label &e : items_) {
            e.left = e.startX + (e.targetX - e.startX) * t;
            e.top = e.startY + (e.targetY - e.startY) * t;
        }
        // On arrival the index becomes 0, but the frame is shown only when keys were in use,
        // through MouseOnItem(0).
        if (progress_ >= 1.0f) {
            highlight_ = 0;
            state_ = State::Submenu;
            if (keyboard_ && !items_.empty())
                MouseOnItem(0);
        }
    }
}

bool MenuModel::ShowSubMenu(const QString &category)
{
    // Refusing Exit lets the window unload instead; an unknown category also returns false and
    // leaves the state as it was.
    if (category == "Exit")
        return false;
    const CatalogueCategory *cat = FindCategory(category);
    if (!cat)
        return false;
    // Items are added before the start points are recorded, so each item starts from the
    // off-screen point AddSubMenuItem chose.
    for (const CatalogueItem &item : cat->items)
        AddSubMenuItem(item.caption, item.left, item.top, item.description);
    state_ = State::Opening;
    currentCategory_ = category;
    progress_ = 0.0f;
    for (Label &e : main_) {
        e.startX = e.left;
        e.startY = e.top;
    }
    for (Label &e : items_) {
        e.startX = e.left;
        e.startY = e.top;
    }
    // Every entry that was not chosen shares one random direction and flies to a point 1.2 window
    // sizes from the centre; the chosen entry moves to the horizontal centre at top 600.
    const double c = R() * 2 * MenuPi;
    for (Label &e : main_) {
        if (e.caption == category) {
            e.targetX = (W_ - e.width) / 2;
            e.targetY = 600;
        } else {
            e.targetX = W_ / 2 + 1.2 * W_ * std::cos(c);
            e.targetY = H_ / 2 + 1.2 * H_ * std::sin(c);
        }
    }
    return true;
}

void MenuModel::AddSubMenuItem(const QString &caption, double left, double top, const QString &description)
{
    // A left of -1 places the item 420 below the previous one: after an item at (300, 900) the
    // next goes to (300, 1320). The last position is not reset when a new category opens.
    if (left == -1) {
        left = lastItemLeft_;
        top = lastItemTop_ + 420;
    }
    Label l;
    l.caption = caption;
    l.description = description;
    const double b = R() * 2 * MenuPi;
    // The item starts on an ellipse 1.5 window sizes around the centre, at a random angle, so it
    // flies in from outside the window.
    l.top = H_ / 2 + 1.5 * H_ * std::sin(b);
    l.left = W_ / 2 + 1.5 * W_ * std::cos(b);
    l.width = textWidth_(caption, true);
    l.height = ItemHeight;
    l.targetX = left;
    l.targetY = top;
    items_.push_back(l);
    lastItemLeft_ = left;
    lastItemTop_ = top;
}

void MenuModel::ReturnToMainMenu()
{
    items_.clear();
    // Setting progress_ to 1 makes pattern 4 draw a new exchange pair on its next tick.
    progress_ = 1.0f;
    ArrangeMainMenu();
    state_ = State::Main;
}

void MenuModel::Highlight(const Label &label, int index, std::uint32_t color)
{
    frameTop_ = label.top;
    // The frame reaches 60 past each side of the label: a label at left 1000 and width 2000 gets a
    // frame at 940, 2120 wide.
    frameLeft_ = label.left - 60;
    frameHeight_ = label.height;
    frameWidth_ = label.width + 120;
    frameColor_ = color;
    frameVisible_ = true;
    highlight_ = index;
}

void MenuModel::MouseOnMain(int index)
{
    if (state_ != State::Main || index < 0 || index >= int(main_.size()))
        return;
    Highlight(main_[index], index, MenuItemColor(index));
    // Hovering freezes the motion so the entry stays under the pointer; MouseOnBackground releases
    // it.
    frozen_ = true;
    if (keyboard_)
        progress_ = 1.0f;
}

void MenuModel::MouseOnItem(int index)
{
    if (state_ != State::Submenu || index < 0 || index >= int(items_.size()))
        return;
    Highlight(items_[index], index, MenuItemColor(index));
}

void MenuModel::MouseOnBackground()
{
    frameVisible_ = false;
    frozen_ = false;
}

MenuModel::Action MenuModel::ClickMain(int index)
{
    // The frame is hidden even when the click is then refused.
    frameVisible_ = false;
    if (state_ != State::Main || index < 0 || index >= int(main_.size()))
        return {};
    return {Action::Kind::OpenCategory, index};
}

MenuModel::Action MenuModel::ClickItem(int index)
{
    // Does not check the state; KeyPress handles the Opening case itself.
    if (index < 0 || index >= int(items_.size()))
        return {};
    return {Action::Kind::LaunchItem, index};
}

void MenuModel::LayColumn()
{
    const int n = static_cast<int>(main_.size());
    for (int i = 0; i < n; ++i) {
        Label &e = main_[i];
        e.x = (W_ - e.width) / 2;
        // Keyboard use stacks the entries in a centred column, 60 lower than the default pattern's
        // column (240 instead of 180).
        e.y = 0.9 * H_ * i / n + 240;
        e.left = e.x;
        e.top = e.y;
    }
}

void MenuModel::HighlightLevel(int index)
{
    if (state_ == State::Main)
        MouseOnMain(index);
    else
        MouseOnItem(index);
}

MenuModel::Action MenuModel::KeyPress(QChar key)
{
    // Any key turns on keyboard mode, and in Main each key first lays the entries into a column
    // before the key is handled.
    keyboard_ = true;
    if (state_ == State::Opening)
        return {};
    if (state_ == State::Main)
        LayColumn();
    const std::vector<Label> &level = state_ == State::Main ? main_ : items_;
    const int count = static_cast<int>(level.size());
    const ushort k = key.unicode();
    if (k == 27) {
        if (state_ == State::Main)
            return {Action::Kind::Unload, -1};
        return {Action::Kind::ReturnToMainMenu, -1};
    }
    if (k == 13) {
        if (highlight_ < 0)
            return {};
        return state_ == State::Main ? ClickMain(highlight_) : ClickItem(highlight_);
    }
    if (count == 0)
        return {};
    if (k == 32) {
        // Space and Backspace step with wrap-around; from no highlight (-1), Space goes to 0, and
        // Backspace with five entries goes to (-1 + 5 - 1) % 5 = 3.
        HighlightLevel((highlight_ + 1) % count);
        return {};
    }
    if (k == 8) {
        HighlightLevel((highlight_ + count - 1) % count);
        return {};
    }
    const QChar lower = key.toLower();
    // Searches forward from the entry after the highlight, wrapping, for a caption whose first
    // letter matches without regard to case. Pressing the same letter again cycles through the
    // matches; with no match, the first entry is highlighted.
    for (int step = 1; step <= count; ++step) {
        const int i = ((highlight_ < 0 ? -1 : highlight_) + step) % count;
        const QString &c = level[i].caption;
        if (!c.isEmpty() && c[0].toLower() == lower) {
            HighlightLevel(i);
            return {};
        }
    }
    HighlightLevel(0);
    return {};
}
