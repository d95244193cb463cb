#pragma once
// What a walk over the results session meets on its way: elements whose code
// the point model lacks, segments a competition does not have, and the other
// messages of its selections and graphs. A walk (a report, a graph, a batch)
// gathers them here instead of showing a box for each; at its end the screen
// shows one box with the counts and writes the whole list to the Message
// Center.
//
// Each notice is kept once: an element by its code, skater, segment and
// competition; a missing segment by its competition and segment; a message by
// its text and place. Walking the same skater again adds nothing.

#include <vector>

#include <QSet>
#include <QString>
#include <QStringList>

namespace duv {

inline const QString ElementNotFoundText = QStringLiteral("ELEMENT NOT FOUND");

class WalkNotices {
public:
    // Where a notice arose; a part that does not apply stays empty.
    struct Where {
        QString competition;
        QString segment;  // the segment code as the segment list shows it ("LSP")
        QString skater;
    };

    void elementNotFound(const QString& code, const Where& where);
    void segmentNotFound(const QString& competition, const QString& segment);
    void message(const QString& text, const Where& where = {});

    bool isEmpty() const { return entries_.empty(); }
    int count() const { return static_cast<int>(entries_.size()); }
    int elementCount() const { return elements_; }
    // How many different codes the elements not found have.
    int codeCount() const { return static_cast<int>(codes_.size()); }
    int segmentCount() const { return segments_; }
    int messageCount() const { return messages_; }

    // The text of the one box at the end of a walk: a single notice as its
    // line, several as their counts and where the list is.
    QString summary() const;
    // One line per notice, in the order they came, for the Message Center.
    QStringList lines() const;
    // The heading above the lines in the Message Center.
    static QString heading();

private:
    enum class Kind { Element, Segment, Message };
    struct Entry {
        Kind kind;
        QString text;
        Where where;
    };
    void add(Kind kind, const QString& text, const Where& where);

    std::vector<Entry> entries_;
    QSet<QString> keys_;
    QSet<QString> codes_;
    int elements_ = 0;
    int segments_ = 0;
    int messages_ = 0;
};

// The box of a user's selection that met codes the point model lacks:
// "ELEMENT NOT FOUND: 3Lz+3T, CCoSp4".
QString ElementNotFoundMessage(const QStringList& codes);

}  // namespace duv
