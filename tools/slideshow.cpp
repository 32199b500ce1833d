/*
 * Reads and writes the slide show file and the picture-folder list, fits pictures into the
 * editor's rows and onto the player's screen, and keeps the SlideShow being edited. ReadShowFile
 * and LoadFolderList decode their text through DecodeText. That function tries strict UTF-8, with
 * a lone byte 165 allowed as a caption line break, and falls back to Latin-1. SlideShow's edits
 * set modified_, which MayDiscard checks before New, Open and Close replace or drop the show. Save
 * and SaveAs end in WriteTo, which clears modified_ and records the file path.
 */
#include "tools/slideshow.h"

#include "common/dialogs.h"
#include "common/filenames.h"
#include "common/files.h"
#include "common/settings.h"
#include "common/textutil.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cmath>
#include <optional>

namespace {
// A caption's line break on disk: the single byte 165 (the "¥" of Latin-1).
constexpr char LineBreakByte = '\xA5';
// The character both decoders turn a line-break byte into; ReadShowFile then turns it into "\n".
constexpr char16_t LineBreakMark = 0x00A5;

// The length of the UTF-8 character a byte begins, 0 for a byte that begins none.
int Utf8Length(unsigned char c)
{
    // 0xC3 (110xxxxx) begins 2 bytes, 0xE2 begins 3 and 0xF0 begins 4. A continuation byte
    // (10xxxxxx) such as 0xA5, or any byte from 0xF8 up, gives 0.
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// Our files: UTF-8, each caption line break the single byte 165 (which no
// UTF-8 character begins with), or in files written before, the two bytes
// of "¥" in UTF-8. Both give "¥" here. Nothing when the bytes are not UTF-8
// apart from those bytes.
std::optional<QString> DecodeUtf8WithMarks(const QByteArray &bytes)
{
    // Validates byte by byte but decodes in chunks: flush decodes the bytes from start up to end,
    // each chunk being the run between two line-break bytes.
    QString text;
    qsizetype start = 0;
    const auto flush = [&](qsizetype end) {
        // A fresh stateless decoder for each chunk, so hasError reports only this chunk's bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text += utf8.decode(QByteArrayView(bytes.constData() + start, end - start));
        return !utf8.hasError();
    };
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const int length = Utf8Length(c);
        // A byte that begins no character is accepted only when it is 165 and stands alone; any
        // other such byte makes the whole text non-UTF-8.
        if (length == 0) {
            // The bytes before the mark are decoded first, so the text keeps its order.
            if (bytes[i] != LineBreakByte || !flush(i))
                return std::nullopt;
            text += QChar(LineBreakMark);
            // Skips the mark byte and starts the next chunk after it.
            start = ++i;
            continue;
        }
        // A character cut off by the end of the data fails.
        if (i + length > n)
            return std::nullopt;
        // Each following byte must be a continuation byte (10xxxxxx); the older two-byte form of
        // "¥", 194 165, passes here as an ordinary character.
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        i += length;
    }
    // Decodes the last chunk, which is the whole text when no mark byte was found.
    if (!flush(n))
        return std::nullopt;
    return text;
}

// UTF-8 as above, else Latin-1 (older files), where byte 165 is "¥" too.
QString DecodeText(const QByteArray &bytes)
{
    if (auto text = DecodeUtf8WithMarks(bytes))
        return *text;
    // fromLatin1 maps every byte, so this fallback always gives text, with byte 165 becoming
    // U+00A5, the mark.
    return QString::fromLatin1(bytes);
}

QString Quoted(const QString &text) { return "\"" + text + "\""; }
} // namespace

QByteArray WriteShowFile(const std::vector<Slide> &slides)
{
    QByteArray bytes;
    for (const Slide &slide : slides) {
        QString picture = slide.picture;
        // A line break in the path would split the record, so CR and LF are removed.
        picture.remove('\r').remove('\n');
        QString caption = slide.caption;
        // CR LF and lone CR become LF so split finds every break: "a\r\nb\rc" gives the lines a, b
        // and c, written as a, byte 165, b, byte 165, c.
        caption.replace("\r\n", "\n").replace('\r', '\n');
        bytes += picture.toUtf8() + "\r\n";
        const QStringList lines = caption.split('\n');
        for (qsizetype k = 0; k < lines.size(); ++k)
            bytes += (k > 0 ? QByteArray(1, LineBreakByte) : QByteArray()) + lines[k].toUtf8();
        // Every caption, even an empty one, ends its two-line record.
        bytes += "\r\n";
    }
    return bytes;
}

ShowReadResult ReadShowFile(const QByteArray &bytes)
{
    ShowReadResult result;
    // Splits at CR, LF or CR LF, then reads the lines in pairs, the picture followed by its
    // caption.
    const QStringList lines = SplitContentText(DecodeText(bytes), LineEnds::CrOrLf);
    for (qsizetype k = 0; k < lines.size(); k += 2) {
        // Stops at the 202nd record and flags the show as cut short.
        if (static_cast<int>(result.slides.size()) == MaxSlides) {
            result.truncated = true;
            break;
        }
        Slide slide;
        slide.picture = lines[k];
        // An odd final line is a picture whose caption line is missing.
        if (k + 1 < lines.size()) {
            slide.caption = lines[k + 1];
            slide.caption.replace(QChar(LineBreakMark), '\n');
        }
        result.slides.push_back(slide);
    }
    return result;
}

QString ResolvePicturePath(const QString &picture, const QString &folder)
{
    // Empty and absolute paths are returned as stored.
    if (picture.isEmpty() || QDir::isAbsolutePath(picture))
        return picture;
    return QDir(folder).filePath(picture);
}

QString PictureFile(const QString &picture)
{
    if (picture.isEmpty() || QDir::isAbsolutePath(picture))
        return picture;
    // A relative picture is looked for in the data folder first; when no file is there, the
    // content folder's path is returned whether or not it exists.
    const QString own = ResolvePicturePath(picture, DataFolder());
    return QFileInfo(own).isFile() ? own : ResolvePicturePath(picture, ContentFolder());
}

bool IsPictureFile(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf('.');
    // dot <= 0 rejects names without a dot and names whose only dot comes first, such as ".jpg".
    if (dot <= 0)
        return false;
    const QString ext = name.mid(dot + 1).toUpper();
    return ext == "BMP" || ext == "GIF" || ext == "JPG" || ext == "ICO";
}

TwipsRect FitRow(int row, double width, double height)
{
    // r is height over width, defaulting to 0.75 (the 2100 by 1575 box's own shape) when either
    // size is zero or negative.
    const float r = width > 0 && height > 0 ? static_cast<float>(height / width) : 0.75f;
    TwipsRect fit;
    // A picture at least as tall as the box uses the full 1575 height and is centred across it:
    // 600 by 800 gives r 1.333, width 1181.25 and left 720 + 459.375.
    if (r >= 0.75f) {
        fit.height = 1575;
        fit.width = 1575 / r;
        fit.left = 720 + (2100 - fit.width) / 2;
        fit.top = 120 + 1800.0 * row;
    } else {
        fit.width = 2100;
        fit.height = 2100 * r;
        fit.left = 720;
        fit.top = 120 + (1575 - fit.height) / 2 + 1800.0 * row;
    }
    return fit;
}

TwipsRect FitPlayer(double windowWidth, double windowHeight, double width, double height, double captionHeight)
{
    const float r = width > 0 && height > 0 ? static_cast<float>(height / width) : 0.75f;
    // free is the height left above the caption.
    const double free = windowHeight - captionHeight;
    TwipsRect fit;
    // A picture flatter than the free area fills the width and is centred vertically; otherwise it
    // fills the free height and is centred across. On a 9600 by 7200 window with a 720-twip
    // caption, free is 6480 (ratio 0.675), so an 800 by 600 picture (0.75) gets height 6480, width
    // 8640 and left 480.
    if (windowWidth > 0 && r < free / windowWidth) {
        fit.width = windowWidth;
        fit.height = windowWidth * r;
        fit.left = 0;
        fit.top = (free - fit.height) / 2;
    } else {
        fit.height = free;
        fit.width = free / r;
        fit.left = (windowWidth - fit.width) / 2;
        fit.top = 0;
    }
    return fit;
}

double CaptionHeight(bool empty, double windowWidth, double textWidth)
{
    if (empty || windowWidth <= 0)
        return 0;
    // One 720-twip line for each started window width of text: 1.5 widths gives floor(2.5) = 2
    // lines (1440), and text exactly one width wide also gives 2 lines.
    return 720.0 * std::floor(textWidth / windowWidth + 1);
}

double CaptionHeight(const QString &caption, double windowWidth,
                     const std::function<double(const QString &)> &textWidth)
{
    if (caption.isEmpty() || windowWidth <= 0)
        return 0;
    QString text = caption;
    text.replace("\r\n", "\n").replace('\r', '\n');
    double height = 0;
    for (const QString &line : text.split('\n'))
        height += CaptionHeight(false, windowWidth, line.isEmpty() ? 0 : textWidth(line));
    return height;
}

QStringList LoadFolderList()
{
    const QString path = DataPath(SlideFoldersFile);
    // With no file yet the list is the shipped sample folder alone; a file that exists but cannot
    // be read gives an empty list.
    if (!FileExistsAt(path))
        return {ContentPath(SamplePictureFolder)};
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        return {};
    QStringList folders;
    // Blank lines are skipped.
    for (const QString &line : SplitContentText(DecodeText(*bytes), LineEnds::CrOrLf))
        if (!line.isEmpty())
            folders << line;
    return folders;
}

bool SaveFolderList(const QStringList &folders)
{
    QString text;
    // Every folder, the last one included, ends with CR LF.
    for (const QString &folder : folders)
        text += folder + "\r\n";
    QString error;
    if (!SaveUserFile(UserFile::SlideFolders, SlideFoldersFile, text.toUtf8(), &error)) {
        ShowMessage("The list of picture folders could not be saved: " + error);
        return false;
    }
    return true;
}

QString FolderChooserStart()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the platform gives no pictures folder or that folder does
    // not exist.
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString FindShowFile(const QString &title) { return FindSavedFile(title, ".rss"); }

bool SlideShow::Add(const QString &picture)
{
    // The message's number matches MaxSlides.
    if (Count() >= MaxSlides) {
        ShowMessage("A slide show holds at most 201 slides.");
        return false;
    }
    // A new slide starts with an empty caption and is not selected.
    slides_.push_back({picture, QString()});
    modified_ = true;
    return true;
}

void SlideShow::Select(int index)
{
    // Any out-of-range index, including one past the end, clears the selection to -1.
    selected_ = index >= 0 && index < Count() ? index : -1;
}

void SlideShow::SetCaption(int index, const QString &text)
{
    if (index < 0 || index >= Count())
        return;
    // Text equal to the placeholder is stored as empty, and an unchanged caption leaves the show
    // unmodified.
    const QString caption = text == CaptionPlaceholder ? QString() : text;
    if (slides_[index].caption == caption)
        return;
    slides_[index].caption = caption;
    modified_ = true;
}

bool SlideShow::MoveUp()
{
    // The first slide cannot move up; the selection follows the moved slide.
    if (selected_ <= 0 || selected_ >= Count())
        return false;
    std::swap(slides_[selected_], slides_[selected_ - 1]);
    --selected_;
    modified_ = true;
    return true;
}

bool SlideShow::MoveDown()
{
    // The last slide cannot move down; the selection follows the moved slide.
    if (selected_ < 0 || selected_ + 1 >= Count())
        return false;
    std::swap(slides_[selected_], slides_[selected_ + 1]);
    ++selected_;
    modified_ = true;
    return true;
}

bool SlideShow::DeleteSelected()
{
    if (selected_ < 0 || selected_ >= Count())
        return false;
    // Answering No leaves both the show and the selection unchanged.
    if (ShowMessage("Are you sure you want to delete this slide?", mbYesNo) != idYes)
        return false;
    // The selection stays on the same index, which now holds the next slide, unless the last slide
    // went; then it moves to the new last one, so deleting index 4 of 5 selects 3.
    const bool wasLast = selected_ == Count() - 1;
    slides_.erase(slides_.begin() + selected_);
    if (slides_.empty())
        selected_ = -1;
    else if (wasLast)
        selected_ = Count() - 1;
    modified_ = true;
    return true;
}

void SlideShow::Reset()
{
    title_ = UntitledShow;
    filePath_.clear();
    slides_.clear();
    selected_ = -1;
    modified_ = false;
}

bool SlideShow::MayDiscard(const QString &question)
{
    if (!modified_)
        return true;
    // Yes goes on only when the save succeeds, which fails too when the user cancels a SaveAs; No
    // discards the changes; Cancel, or any other answer, stops.
    switch (ShowMessage(question, mbYesNoCancel)) {
    case idYes:
        return Save();
    case idNo:
        return true;
    default:
        return false;
    }
}

bool SlideShow::New()
{
    if (!MayDiscard("Save changes to " + Quoted(title_) + "?"))
        return false;
    Reset();
    return true;
}

bool SlideShow::Open()
{
    if (!MayDiscard("Save changes to " + Quoted(title_) + "?"))
        return false;
    const QString chosen = ChooseFileByExtension(".rss", "Please select a slide show to open:");
    if (chosen.isEmpty())
        return false;
    // The chooser gives a name; FindShowFile looks for it in the user's folder first, then among
    // the shipped shows.
    const QString path = FindShowFile(chosen);
    if (path.isEmpty()) {
        ShowMessage("The slide show " + Quoted(chosen) + " could not be found.");
        return false;
    }
    return OpenFile(path);
}

bool SlideShow::OpenFile(const QString &path)
{
    const auto bytes = ReadWholeFile(path);
    const QString name = QFileInfo(path).fileName();
    if (!bytes) {
        ShowMessage("The slide show " + Quoted(name) + " could not be read.");
        return false;
    }
    // The file is parsed before Reset, and Reset follows in every case, so the old show is dropped
    // once the file has been read.
    ShowReadResult read = ReadShowFile(*bytes);
    Reset();
    // Drops the four-character extension: "Trip.rss" gives "Trip".
    title_ = name.left(name.size() - 4);
    // Saving writes back to the user's own file; a shipped show is saved as
    // a copy in the data folder.
    filePath_ = QFileInfo(path).absolutePath() == QFileInfo(DataPath(name)).absolutePath() ? path : QString();
    slides_ = std::move(read.slides);
    // The show still opens, holding the first MaxSlides slides.
    if (read.truncated)
        ShowMessage("This slide show has more than 201 slides.  Only the first 201 were opened.");
    return true;
}

bool SlideShow::WriteTo(const QString &fileName)
{
    QString error;
    if (!SaveUserFile(UserFile::SlideShow, fileName, WriteShowFile(slides_), &error)) {
        ShowMessage("The slide show could not be saved: " + error);
        return false;
    }
    // Always records the data-folder path, so a shipped show that has been saved is afterwards
    // saved as the user's copy.
    filePath_ = DataPath(fileName);
    modified_ = false;
    return true;
}

bool SlideShow::Save()
{
    if (title_ == UntitledShow)
        return SaveAs();
    // An untitled show asks for a title; otherwise the file name of the known path is reused, or
    // the title plus ".rss" for a shipped show.
    return WriteTo(filePath_.isEmpty() ? title_ + ".rss" : QFileInfo(filePath_).fileName());
}

bool SlideShow::SaveAs()
{
    for (;;) {
        // Loops until a title is accepted: declining the overwrite asks again, while cancelling
        // the title ends with false.
        const auto title = AskFileName("Please enter a title for this slide show:");
        if (!title)
            return false;
        const QString existing = FindShowFile(*title);
        if (!existing.isEmpty()
            && ShowMessage("There is already a slide show titled " + Quoted(*title)
                               + ".  Do you want to overwrite it?",
                           mbYesNo)
                   != idYes)
            continue;
        const QString own = DataPath(*title + ".rss");
        // The existing file is overwritten only when it lies in the data folder; a shipped show of
        // that title gets a new copy in the data folder instead.
        const QString path = !existing.isEmpty() && QFileInfo(existing).absolutePath() == QFileInfo(own).absolutePath()
                                 ? existing
                                 : own;
        if (!WriteTo(QFileInfo(path).fileName()))
            return false;
        // The title changes only after a successful write.
        title_ = *title;
        return true;
    }
}

bool SlideShow::Close()
{
    return MayDiscard("Do you want to save your changes to " + title_ + "?");
}
