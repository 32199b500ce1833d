#pragma once
// Typed titles and names that become file names in the program's folder.
#include <QString>
#include <optional>

// The message for a refused name.
extern const char *const RefusedFileNameMessage;

// The name with its surrounding spaces trimmed, or nothing when it cannot be
// a file name: empty, "." or "..", starting with a dot, holding "/", "\" or
// a control character, or longer than 100 characters.
std::optional<QString> CheckFileName(const QString &typed);

// Asks for a name with GetInputText until an acceptable one comes (a refused
// one is answered with RefusedFileNameMessage and the prompt again). Returns
// nothing for Cancel.
std::optional<QString> AskFileName(const QString &prompt, const QString &defaultText = QString());

// The saved file of a name as it lies on disk, its extension in any case
// ("Show.RSS" for "Show" and ".rss"): the user's copy in the data folder
// first, then the shipped one; "" when there is none.
QString FindSavedFile(const QString &name, const QString &extension);
