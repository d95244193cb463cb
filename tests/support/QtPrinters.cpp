/*
 * Prints Qt strings, string lists and byte arrays for GoogleTest failure messages as quoted,
 * escaped text. Strings go through PrintQuoted, while bytes print per byte with their count.
 */
#include "support/QtPrinters.h"

#include <iomanip>

namespace {

void PrintQuoted(const QString& text, std::ostream* os) {
    *os << '"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Quotes and backslashes are escaped, so the closing quote cannot be confused with one
        // inside the text.
        if (u == '"' || u == '\\') {
            *os << '\\' << static_cast<char>(u);
        } else if (u == '\r') {
            *os << "\\r";
        } else if (u == '\n') {
            *os << "\\n";
        } else if (u == '\t') {
            *os << "\\t";
        } else if (u < 0x20) {
            *os << "\\x" << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(u) << std::dec;
        } else {
            *os << QString(c).toStdString();
        }
    }
    *os << '"';
}

}  // namespace

void PrintTo(const QString& text, std::ostream* os) { PrintQuoted(text, os); }

void PrintTo(const QStringView& text, std::ostream* os) { PrintQuoted(text.toString(), os); }

void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) *os << ", ";
        PrintQuoted(list[i], os);
    }
    *os << '}';
}

void PrintTo(const QByteArray& bytes, std::ostream* os) {
    // Printable ASCII as itself, anything else as \xNN: file bytes stay readable.
    *os << '"';
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Unlike the string printers, a newline byte prints as \x0a, not \n.
        if (b == '"' || b == '\\') {
            *os << '\\' << ch;
        } else if (b >= 0x20 && b < 0x7F) {
            *os << ch;
        } else {
            *os << "\\x" << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(b) << std::dec;
        }
    }
    *os << "\" (" << bytes.size() << " bytes)";
}
