// Feeds a fuzz target every kept input: the seeds, and what fuzzing found. A fault aborts the run.
#include "FuzzTarget.h"

#include <QDirIterator>
#include <QFile>

#include <cstdio>

// Returns 0 when at least one input was replayed, so an empty or mistyped folder fails rather than
// passing with nothing tested. An unreadable file ends the run at once.
int main(int argc, char* argv[])
{
    int inputs = 0;
    for (int argument = 1; argument < argc; ++argument) {
        QDirIterator files(QString::fromLocal8Bit(argv[argument]), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "Cannot read %s\n", qPrintable(file.fileName()));
                return 1;
            }
            const QByteArray content = file.readAll();
            std::printf("%s\n", qPrintable(file.fileName()));
            // An abort doesn't flush stdio, so without this the name of the input that caused it
            // could be lost.
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(content.constData()),
                                   std::size_t(content.size()));
            ++inputs;
        }
    }
    std::printf("%d inputs\n", inputs);
    return inputs > 0 ? 0 : 1;
}
