// The project-file reader on arbitrary bytes, followed by the window's
// validation and, for an accepted project, the calculation of every member
// and its report as a chapter. Every accepted project, saved and read back,
// gives exactly its cover texts and members.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/ConnectionReport.h"
#include "input/ProjectFile.h"
#include "markup/ReportChapter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string json(reinterpret_cast<const char*>(Data), Size);
    TProject project;
    try {
        project = ReadProjectText(json);
    } catch (const EError&) {
        return 0;
    }
    const TProject back = ReadProjectText(WriteProjectText(project));
    if (!(back.Info == project.Info) || back.Members != project.Members ||
        back.Connections != project.Connections)
        std::abort();
    std::vector<TTimberInput> inputs;
    try {
        inputs = ValidateProject(project);
    } catch (const EError&) {
        return 0;
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        TTimberRes res;
        TReport lines;
        CalculateTimber(inputs[i], res, lines);
        if (ChapterLines(lines, static_cast<int>(i + 1), inputs[i].Element).size() != lines.size()) std::abort();
    }
    // The connections, numbered after the members.
    for (std::size_t k = 0; k < project.Connections.size(); ++k) {
        TConnectionRes res;
        TReport lines;
        CalculateConnection(project.Connections[k], res, lines);
        const int chapter = static_cast<int>(inputs.size() + k + 1);
        if (ChapterLines(lines, chapter, project.Connections[k].Element).size() != lines.size()) std::abort();
    }
    return 0;
}
