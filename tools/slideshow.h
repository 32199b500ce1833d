#pragma once
// Slide Show Creator: the show being edited with its edits and the
// New/Open/Save/Save As/Close questions, the ".rss" file, the list of
// picture folders, the picture filter and the fits of a picture into a row
// and onto the player's screen. No display.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

constexpr int MaxSlides = 201;
inline constexpr const char *UntitledShow = "[UNTITLED SLIDE SHOW]";
inline constexpr const char *CaptionPlaceholder = "[Type caption here, if desired]";
inline constexpr const char *SlideFoldersFile = "SlideFolders.txt";
inline constexpr const char *SamplePictureFolder = "SlidePictures";

struct Slide {
    QString picture; // as stored: a full path, or one relative to the program's folder
    QString caption; // line breaks as "\n"
    bool operator==(const Slide &) const = default;
};

// ---- The ".rss" file --------------------------------------------------
// Two lines per slide (CR LF ends): the picture's path, then the caption with
// each line break written as the single byte 165. The rest is UTF-8. Reading
// also takes a line break written as "¥" in UTF-8 (the two bytes 194 165, as
// files were saved before), and a file that is not UTF-8 apart from the
// bytes 165 as Latin-1, byte 165 again a line break.
QByteArray WriteShowFile(const std::vector<Slide> &slides);
struct ShowReadResult {
    std::vector<Slide> slides;
    bool truncated = false; // more than MaxSlides: the first ones kept
};
// A missing last caption line is an empty caption.
ShowReadResult ReadShowFile(const QByteArray &bytes);
// The picture's file: a relative path is taken from `folder`.
QString ResolvePicturePath(const QString &picture, const QString &folder);
// The file of a stored picture path: a relative one from the program's
// folder (the user's data folder when it holds it, else the content folder).
QString PictureFile(const QString &picture);

// ---- Pictures and fits --------------------------------------------------
// A file whose extension is BMP, GIF, JPG or ICO (any case).
bool IsPictureFile(const QString &fileName);

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};
// The picture (width by height pixels) in the 2100 by 1575 box of row i.
TwipsRect FitRow(int row, double width, double height);
// The picture on a window of windowWidth by windowHeight twips above a caption
// captionHeight twips high.
TwipsRect FitPlayer(double windowWidth, double windowHeight, double width, double height, double captionHeight);
// The height of one line of a caption: 0 when empty, else 720 twips for
// each window's width of its text.
double CaptionHeight(bool empty, double windowWidth, double textWidth);
// The whole caption's height: 0 when it is empty, else the heights of its
// lines (split at its line breaks; an empty line among them takes 720
// twips), `textWidth` measuring a line in the caption's font, in twips.
double CaptionHeight(const QString &caption, double windowWidth,
                     const std::function<double(const QString &)> &textWidth);

// ---- The folder list --------------------------------------------------------
// "SlideFolders.txt" in the data folder: one folder a line. Without the file
// (before the first folder is added) the shipped sample folder.
QStringList LoadFolderList();
// Rewrites the whole file; false, after a message, when it cannot be written.
bool SaveFolderList(const QStringList &folders);
// Where the folder chooser opens: the user's pictures folder, or the home
// folder when there is none.
QString FolderChooserStart();

// ---- The show ---------------------------------------------------------------
class SlideShow
{
public:
    QString Title() const { return title_; }
    const std::vector<Slide> &Slides() const { return slides_; }
    int Count() const { return static_cast<int>(slides_.size()); }
    int Selected() const { return selected_; }
    bool Modified() const { return modified_; }
    // The file the show was opened from or saved to ("" when untitled).
    QString FilePath() const { return filePath_; }

    // Appends a slide; the 202nd is refused with a message.
    bool Add(const QString &picture);
    void Select(int index);
    // The user's typing; the placeholder text counts as an empty caption.
    void SetCaption(int index, const QString &text);
    bool MoveUp();
    bool MoveDown();
    // Asks first; true when the slide went.
    bool DeleteSelected();

    // The menu questions. Each returns true when it went on.
    bool New();
    bool Open();
    bool Save();
    bool SaveAs();
    // True when the editor may close.
    bool Close();

    // Reads a show file by path (the title taken from its name); false with a
    // message when it cannot be read.
    bool OpenFile(const QString &path);

private:
    // "Save changes to ...?" when modified: true to go on.
    bool MayDiscard(const QString &question);
    // Saves the show as the file of that name in the data folder.
    bool WriteTo(const QString &fileName);
    void Reset();

    QString title_ = UntitledShow;
    QString filePath_;
    std::vector<Slide> slides_;
    int selected_ = -1;
    bool modified_ = false;
};

// The show file of a title as it lies on disk (any case of ".rss"), the
// user's copy first, then the shipped one; "" when there is none.
QString FindShowFile(const QString &title);
