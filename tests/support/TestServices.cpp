/*
 * Sets up the test's folder as drive C and as the PDF output of printing. Helpers copy the source
 * data files into that folder, and write or read files there.
 */
#include "support/TestServices.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace duv {

TestServices::TestServices() {
    services.drives.map(QLatin1Char('C'), dir.path());
    printers.setPdfOutput(dir.filePath(QStringLiteral("print.pdf")));
}

void TestServices::installDataFiles() const {
    const QDir src(QStringLiteral(DUV_SOURCE_DATA_DIR));
    for (const QString& name : src.entryList(QDir::Files)) {
        // QFile::copy does not overwrite, so an earlier copy is removed first; each failed copy is
        // reported with its file name.
        QFile::remove(dir.filePath(name));
        EXPECT_TRUE(QFile::copy(src.filePath(name), dir.filePath(name))) << name.toStdString();
    }
}

void TestServices::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    // ASSERT_TRUE returns from this void function on failure, so nothing is written to a file that
    // did not open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TestServices::readFile(const QString& name) const {
    // A relative name is resolved in the test folder. A file that cannot be opened reads as empty,
    // the same as an empty file.
    QFile f(QDir::isAbsolutePath(name) ? name : path(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString SourceDataFile(const QString& name) { return QStringLiteral(DUV_SOURCE_DATA_DIR "/") + name; }

QString RealEventFile(const QString& name) { return QStringLiteral(DUV_TEST_DATA_DIR "/real-events/") + name; }

}  // namespace duv
