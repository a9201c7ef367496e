// kav_data_texts <resource folder> <output file>: writes the texts the program shows from its data
// files as a C++ source for lupdate (see DataTexts.h). The file is left untouched when its content
// would not change. Exit status 0 written or unchanged, 1 bad arguments, 2 a data file unreadable.

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdio>
#include <exception>

#include "translations/DataTexts.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: kav_data_texts <resource folder> <output file>\n");
        return 1;
    }
    QByteArray content;
    try {
        content =
            ui::translations::lupdateSource(ui::translations::collectDataTexts(arguments.at(1)))
                .toUtf8();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kav_data_texts: %s\n", error.what());
        return 2;
    }
    QFile existing(arguments.at(2));
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return 0;
    QSaveFile output(arguments.at(2));
    if (!output.open(QIODevice::WriteOnly) || output.write(content) != content.size() ||
        !output.commit()) {
        std::fprintf(stderr, "kav_data_texts: cannot write %s\n", qPrintable(arguments.at(2)));
        return 2;
    }
    return 0;
}
