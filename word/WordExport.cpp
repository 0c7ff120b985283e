// The report as a .docx: saved for the user and opened, or written to a file.
#include "word/WordExport.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "calc/Error.h"
#include "markup/MarkupUtil.h"
#include "word/DesktopOpen.h"
#include "word/DocxWord.h"
#include "word/TempFolder.h"
#include "word/WordDriver.h"

namespace {

constexpr std::size_t MaxElementChars = 80;

QString QPath(const std::string& S) { return QString::fromStdString(S); }

// A plain write: the document is handed over at once, a flush to the disk
// (QSaveFile) would cost more than the whole export.
void WriteFile(const QString& Path, const std::string& Bytes) {
    QFile file(Path);
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(Bytes.data(), static_cast<qint64>(Bytes.size())) ==
                        static_cast<qint64>(Bytes.size()) &&
                    file.flush();
    file.close();
    if (!ok)
        throw EError("Nije moguće spremiti dokument:\r\n" + QDir::toNativeSeparators(Path).toStdString());
}

// Saves the package into a new private folder under the temporary folder.
std::string SaveForUser(const std::string& Docx, const std::string& Element) {
    const QString tempRoot = UserTempFolder();
    QTemporaryDir folder(tempRoot + QStringLiteral("/lamvera-dokument-XXXXXX"));
    if (tempRoot.isEmpty() || !folder.isValid())
        throw EError("Nije moguće spremiti dokument u privremenu mapu:\r\n" +
                     QDir::toNativeSeparators(qEnvironmentVariable("TMPDIR", QStringLiteral("/tmp"))).toStdString());
    const QString path = folder.filePath(QPath(DocumentFileName(Element)));
    WriteFile(path, Docx); // on failure the folder goes with it
    folder.setAutoRemove(false);
    return path.toStdString();
}

bool OpenForUser(const std::string& FileName) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return OpenOnDesktop(QPath(FileName));
}

TWordStarter DocxStarter(TDocxWord::TShowHandler OnShow) {
    return [OnShow] { return std::make_unique<TDocxWord>(OnShow); };
}

} // namespace

std::string SafeFileStem(const std::string& Element) {
    std::u16string name;
    for (char16_t c : ToWide(Element)) {
        if (name.size() >= MaxElementChars) break;
        const bool bad = c < 0x20 || c == 0x7F || std::u16string_view(u"<>:\"/\\|?*").find(c) !=
                                                     std::u16string_view::npos;
        name.push_back(bad ? u'_' : c);
    }
    // Windows drops trailing dots and blanks; leading blanks only confuse.
    while (!name.empty() && (name.back() == u' ' || name.back() == u'.')) name.pop_back();
    while (!name.empty() && name.front() == u' ') name.erase(name.begin());
    return ToUtf8(name);
}

std::string DocumentFileName(const std::string& Element) {
    const std::string stem = SafeFileStem(Element);
    return stem.empty() ? "Proračun.docx" : "Proračun - " + stem + ".docx";
}

std::string WordExportNotice(const TWordExportResult& Result) {
    return "Dokument nije moguće otvoriti.\r\nSpremljen je u: " +
           QDir::toNativeSeparators(QPath(Result.FileName)).toStdString();
}

TWordExportResult ExportToWord(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res) {
    TWordExportResult result;
    auto show = [&](const std::string& Docx) {
        result.FileName = SaveForUser(Docx, Input.Element);
        result.Opened = OpenForUser(result.FileName);
    };
    try {
        WriteWordReport(DocxStarter(show), Lines, Input, Res);
    } catch (const EError& e) {
        if (!result.FileName.empty() && !result.Opened)
            throw EError(std::string(e.what()) + "\r\n" + WordExportNotice(result));
        throw;
    }
    return result;
}

void ExportToDocxFile(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                      const std::string& FileName) {
    WriteWordReport(DocxStarter([&](const std::string& Docx) { WriteFile(QPath(FileName), Docx); }),
                    Lines, Input, Res);
}

std::string ExportToDocxBytes(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res) {
    std::string bytes;
    WriteWordReport(DocxStarter([&](const std::string& Docx) { bytes = Docx; }), Lines, Input, Res);
    return bytes;
}
