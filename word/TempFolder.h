// The user's folder for temporary files and the program's own folders in it.
#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

// The folder for temporary files (QDir::tempPath()), or an empty text when it
// is not an existing folder. (QDir::tempPath() alone gives an empty path then,
// which would put new folders into the root.)
QString UserTempFolder();

// The folder for temporary files as the user knows it, for messages: the one
// UserTempFolder found, or the one that was looked for when there was none.
QString TempFolderName();

// The QTemporaryDir template of the private folder that holds one exported
// document: "lamvera-dokument-" and six letters or digits.
QString DocumentFolderTemplate(const QString& TempRoot);

// Removes the document folders (DocumentFolderTemplate) in TempRoot whose
// folder and every entry directly in it were last changed more than MaxAge
// before Now, and whose document was not changed after the export: no entry
// in the folder was last modified later than a few seconds after the folder
// was made (the export writes its document at once; a document saved again
// from the word processor, or another file saved beside it, is the user's
// and keeps the folder). A folder whose file system does not tell when it was
// made is kept. Only real folders (no links) owned by this user whose name
// matches the template exactly are touched; anything else is left alone, and
// a folder that cannot be removed is passed over silently.
void RemoveOldDocumentFolders(const QString& TempRoot, std::chrono::seconds MaxAge,
                              const QDateTime& Now = QDateTime::currentDateTimeUtc());

// The QTemporaryDir template of the private folder of one export's figure
// files: "lamvera-", the number of this process, "-" and six letters or
// digits. The number tells a later start whether the export still runs.
QString ExportFolderTemplate(const QString& TempRoot);

// Removes the export folders (ExportFolderTemplate) in TempRoot that this
// user's processes left when they ended before their export did (killed,
// crashed): those whose process no longer runs. A folder of a running process,
// of another user, a link, or a name that does not match the template exactly
// is left alone; a folder that cannot be removed is passed over silently.
void RemoveAbandonedExportFolders(const QString& TempRoot);
