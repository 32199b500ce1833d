/*
 * Turns typed text into file names and finds saved files by name. AskFileName repeats GetInputText
 * and CheckFileName until a name passes or the user cancels.
 */
#include "common/filenames.h"

#include "common/dialogs.h"
#include "common/textutil.h"
#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>

const char *const RefusedFileNameMessage =
    "That name cannot be used for a file.  Please leave out / and \\, line breaks and a leading dot.";

std::optional<QString> CheckFileName(const QString &typed)
{
    // Only the trimmed text is checked and returned, so "  Show  " comes back as "Show".
    const QString name = typed.trimmed();
    if (name.isEmpty() || name.size() > 100 || name.startsWith('.'))
        return std::nullopt;
    for (const QChar c : name)
        if (c == '/' || c == '\\' || c.category() == QChar::Other_Control)
            return std::nullopt;
    return name;
}

std::optional<QString> AskFileName(const QString &prompt, const QString &defaultText)
{
    for (;;) {
        const QString typed = GetInputText(prompt, defaultText);
        // GetInputText answers Cancel with the text "cancel", so a name typed as "cancel" also
        // ends the loop.
        if (typed == "cancel")
            return std::nullopt;
        if (auto name = CheckFileName(typed))
            return name;
        ShowMessage(RefusedFileNameMessage);
    }
}

QString FindSavedFile(const QString &name, const QString &extension)
{
    const QString wanted = name + extension;
    for (const QString &folder : {DataFolder(), ContentFolder()}) {
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        // The exact name is tried first; only when it misses is the folder listed for a name
        // differing in letter case.
        if (QFileInfo(dir.filePath(wanted)).isFile())
            return dir.filePath(wanted);
        for (const QString &found : ListFolderFileNames(folder))
            if (found.compare(wanted, Qt::CaseInsensitive) == 0)
                return dir.filePath(found);
    }
    return QString();
}
