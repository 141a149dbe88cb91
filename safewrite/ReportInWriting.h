#pragma once
// One report in writing, for test-results and the window's «Сохранить
// как…» alike: into a new file beside the old one, which takes the old
// one's place only once it is whole, so that on failure the old file stays
// as it was; or, named "-", to the standard output.

#include "safewrite/OutputChecks.h"
#include "safewrite/OutputFile.h"
#include "reports/ReportWriter.h"

#include <string>

class ReportInWriting
{
public:
    explicit ReportInWriting(NamedOutput output);

    const NamedOutput &output() const { return m_output; }
    // Writes the report into its new file, or to the standard output where
    // it is named "-" (a failure there is the stream's, told at its end).
    void write(const ReportWriter &writer);
    // Puts the new file in the old one's place; false when the report was
    // not written whole or could not take its place.
    bool putInPlace();

    const std::string &error() const { return m_file.error(); } // the system's reason, when it gave one
    bool replacesAFile() const { return m_existed; }            // the old file stays when it fails

private:
    NamedOutput m_output;
    bool m_existed = false;
    OutputFile m_file;
    bool m_written = false;
};
