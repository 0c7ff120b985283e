// The report as a .docx: saved for the user and opened, or written to a file.
#include "word/WordExport.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>

#include "calc/AssumptionsReport.h"
#include "calc/Error.h"
#include "canvas/AtomicFile.h"
#include "markup/MarkupUtil.h"
#include "word/DesktopOpen.h"
#include "word/DocxWord.h"
#include "word/TempFolder.h"
#include "word/WordDriver.h"

namespace {

// File systems limit a name to 255 bytes; the element keeps at most 200 of
// them, which leaves room for "Proračun - ", ".docx" and a copy's suffix.
constexpr std::size_t MaxElementBytes = 200;

// Documents of earlier exports are kept for the user this long.
constexpr std::chrono::hours KeepDocumentFolders{24 * 7};

QString QPath(const std::string& S) { return QString::fromStdString(S); }

// The document replaces a file of that name only once it is completely on the
// disk; a failed write leaves the earlier file as it was.
void WriteFile(const QString& Path, const std::string& Bytes) {
    WriteFileAtomically(Path.toStdString(), Bytes,
                        "Nije moguće spremiti dokument:\r\n" + QDir::toNativeSeparators(Path).toStdString());
}

// Saves the package into a new private folder under the temporary folder.
std::string SaveForUser(const std::string& Docx, const std::string& Element) {
    const QString tempRoot = UserTempFolder();
    QTemporaryDir folder(DocumentFolderTemplate(tempRoot));
    if (tempRoot.isEmpty() || !folder.isValid())
        throw EError("Nije moguće spremiti dokument u privremenu mapu:\r\n" +
                     TempFolderName().toStdString());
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
    return [OnShow] { return std::make_unique<TDocxWord>(OnShow, true); };
}

} // namespace

std::string SafeFileStem(const std::string& Element) {
    std::u16string name;
    for (char16_t c : ToWide(Element)) {
        const bool bad = c < 0x20 || c == 0x7F || std::u16string_view(u"<>:\"/\\|?*").find(c) !=
                                                     std::u16string_view::npos;
        name.push_back(bad ? u'_' : c);
    }
    // Windows drops trailing dots and blanks; leading blanks only confuse.
    const auto trim = [](std::u16string& N) {
        while (!N.empty() && (N.back() == u' ' || N.back() == u'.')) N.pop_back();
        while (!N.empty() && N.front() == u' ') N.erase(N.begin());
    };
    trim(name);
    std::string utf8 = ToUtf8(name);
    if (utf8.size() <= MaxElementBytes) return utf8;
    // Cut before the character that would pass the limit: never inside one
    // (continuation bytes are 10xxxxxx), then trim the new end again.
    std::size_t cut = MaxElementBytes;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
    name = ToWide(utf8.substr(0, cut));
    trim(name);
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
    RemoveOldDocumentFolders(UserTempFolder(), KeepDocumentFolders);
    TWordExportResult result;
    auto show = [&](const std::string& Docx) {
        result.FileName = SaveForUser(Docx, Input.Element);
        result.Opened = OpenForUser(result.FileName);
    };
    try {
        WriteWordReport(DocxStarter(show), WithAssumptions(Lines, Input), TMemberFigures(Input, Res));
    } catch (const EError& e) {
        if (!result.FileName.empty() && !result.Opened)
            throw EError(std::string(e.what()) + "\r\n" + WordExportNotice(result));
        throw;
    }
    return result;
}

std::string SavedNotOpenedText(const std::string& FileName) {
    return "Izvještaj je spremljen u datoteku:\r\n" + FileName +
           "\r\n\r\nNijedan program ga nije otvorio; otvorite ga sami iz te mape.";
}

void SaveWordReport(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                    const std::string& FileName) {
    RemoveOldDocumentFolders(UserTempFolder(), KeepDocumentFolders);
    ExportToDocxFile(Lines, Input, Res, FileName);
}

void ExportToDocxFile(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res,
                      const std::string& FileName) {
    ExportToDocxFile(WithAssumptions(Lines, Input), TMemberFigures(Input, Res), FileName);
}

void ExportToDocxFile(const TReport& Lines, const TFigureSource& Source, const std::string& FileName) {
    WriteWordReport(DocxStarter([&](const std::string& Docx) { WriteFile(QPath(FileName), Docx); }), Lines,
                    Source);
}

std::string ExportToDocxBytes(const TReport& Lines, const TTimberInput& Input, const TTimberRes& Res) {
    return ExportToDocxBytes(WithAssumptions(Lines, Input), TMemberFigures(Input, Res));
}

std::string ExportToDocxBytes(const TReport& Lines, const TFigureSource& Source) {
    std::string bytes;
    WriteWordReport(DocxStarter([&](std::string Docx) { bytes = std::move(Docx); }), Lines, Source);
    return bytes;
}
