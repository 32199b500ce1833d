#pragma once
// The animated menu without widgets: main entries and items with their
// positions (twips), the five motion patterns, the opening transition, the
// highlight and the keys. The window draws what this says.
#include "platform/random.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class MenuModel
{
public:
    enum class State { Main, Opening, Submenu };

    struct Label {
        QString caption;
        QString description;
        double left = 0, top = 0;     // where the label stands
        double width = 0, height = 0;
        double x = 0, y = 0;          // main entries: stored position
        double vx = 0, vy = 0;        // main entries: velocity
        double startX = 0, startY = 0; // opening transition
        double targetX = 0, targetY = 0;
    };

    // What a key or a click asks the window to do.
    struct Action {
        enum class Kind { None, Unload, OpenCategory, LaunchItem, ReturnToMainMenu } kind = Kind::None;
        int index = -1;
    };

    static constexpr double MainHeight = 495;
    static constexpr double ItemHeight = 315;

    // textWidth(caption, isItem) measures a caption in twips in the label's font.
    MenuModel(std::function<double(const QString &, bool)> textWidth, RandomFn random);

    void SetWindowSize(double outerWidth, double outerHeight) { W_ = outerWidth; H_ = outerHeight; }
    double W() const { return W_; }
    double H() const { return H_; }

    // Draws the colour offset and the motion pattern (startup).
    void DrawStyle();
    void SetStyle(int colorOffset, int pattern) { colorOffset_ = colorOffset; pattern_ = pattern; }
    int ColorOffset() const { return colorOffset_; }
    int Pattern() const { return pattern_; }
    std::uint32_t MenuItemColor(int index) const;

    void AddMainMenuItem(const QString &caption);
    void ArrangeMainMenu();
    // Builds the category's items and starts the opening; false for "Exit"
    // (the window unloads instead) or an unknown category.
    bool ShowSubMenu(const QString &category);
    void AddSubMenuItem(const QString &caption, double left, double top, const QString &description);
    void ReturnToMainMenu();

    // One tick of the 50 ms timer.
    void Tick();

    // Mouse.
    void MouseOnMain(int index);
    void MouseOnItem(int index);
    void MouseOnBackground();
    Action ClickMain(int index);
    Action ClickItem(int index);

    // Keys: Qt key codes of Up and Down are turned into Backspace and Space
    // by the window; here the key is the character typed (27 Esc, 13 Enter,
    // 32 Space, 8 Backspace, or a letter).
    Action KeyPress(QChar key);

    State GetState() const { return state_; }
    const std::vector<Label> &MainEntries() const { return main_; }
    const std::vector<Label> &Items() const { return items_; }
    const QString &CurrentCategory() const { return currentCategory_; }
    float Progress() const { return progress_; }
    bool Frozen() const { return frozen_; }
    bool KeyboardFlag() const { return keyboard_; }
    int HighlightIndex() const { return highlight_; }
    bool HighlightVisible() const { return frameVisible_; }
    // The frame: left, top, width, height in twips, and its colour.
    double FrameLeft() const { return frameLeft_; }
    double FrameTop() const { return frameTop_; }
    double FrameWidth() const { return frameWidth_; }
    double FrameHeight() const { return frameHeight_; }
    std::uint32_t FrameColor() const { return frameColor_; }
    int ExchangeI() const { return exI_; }
    int ExchangeJ() const { return exJ_; }

private:
    void Highlight(const Label &label, int index, std::uint32_t color);
    void HighlightLevel(int index);
    void LayColumn();
    double R() { return random_(); }

    std::function<double(const QString &, bool)> textWidth_;
    RandomFn random_;
    double W_ = 8040, H_ = 5985;
    int colorOffset_ = 0, pattern_ = 0;
    State state_ = State::Main;
    std::vector<Label> main_, items_;
    QString currentCategory_;
    float progress_ = 1.0f; // single precision: shared by the opening and pattern 4
    bool frozen_ = false, keyboard_ = false;
    int highlight_ = -1;
    bool frameVisible_ = false;
    double frameLeft_ = 0, frameTop_ = 0, frameWidth_ = 0, frameHeight_ = 0;
    std::uint32_t frameColor_ = 0;
    float angle_ = 0.0f; // pattern 3
    int exI_ = 0, exJ_ = 0;
    double li_ = 0, ti_ = 0, lj_ = 0, tj_ = 0;
    double lastItemLeft_ = 0, lastItemTop_ = 0;
};
