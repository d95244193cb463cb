#pragma once
// Where the graph control puts its picture: the desktop clipboard, or a
// memory that tests read.

#include <QByteArray>
#include <QImage>

namespace duv {

class GraphClipboard {
public:
    virtual ~GraphClipboard() = default;
    virtual void clear() = 0;
    // The picture as an image and as metafile bytes.
    virtual void setPicture(const QImage& image, const QByteArray& metafile) = 0;
};

// The system clipboard (QClipboard): the image, and the metafile as "image/x-wmf".
class DesktopGraphClipboard final : public GraphClipboard {
public:
    void clear() override;
    void setPicture(const QImage& image, const QByteArray& metafile) override;
};

// Holds what was put on it; counts the clears.
class MemoryGraphClipboard final : public GraphClipboard {
public:
    void clear() override {
        image = QImage();
        metafile.clear();
        ++clears;
    }
    void setPicture(const QImage& i, const QByteArray& m) override {
        image = i;
        metafile = m;
        ++copies;
    }
    QImage image;
    QByteArray metafile;
    int clears = 0;
    int copies = 0;
};

}  // namespace duv
