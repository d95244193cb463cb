// The graph window at 1600 x 1000 over a background picture: its first
// paint (the background painted at that size) and a repaint (the background
// copied), for the shipped background and the worst picture each bound
// still admits: the reader's bounds at their limits, the pictures that
// froze the window (two of them only on a scaled screen, where they are now
// painted at the window's own size and scaled up), and pictures that spend
// the painter's whole budget in each of the ways it counts.
//
// Each on a screen scaled 1, 1.25 and 2 (scale:100, 125, 200): the window
// is rendered into an image of its size times the scale that has that
// device pixel ratio, as a screen of that scale (QT_SCALE_FACTOR) paints it.
// The counter x_backdrop is the time against the shipped background's at
// the same scale, measured in the same run; a first paint should stay
// within 50 of it (the labels within 30) and a repaint within 3. The
// counter in_part is 1 where the window says the picture is shown only in
// part.

#include <chrono>
#include <cmath>
#include <functional>
#include <map>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include "model/FileIO.h"
#include "platform/GraphControl.h"
#include "platform/MetafileReader.h"
#include "platform/MetafileWriter.h"
#include "platform/PicturesAtBounds.h"
#include "platform/SlowPictures.h"
#include "WidgetBenchMain.h"

namespace duv {

namespace {

using namespace graphset;

const QSize WindowSize(1600, 1000);

QByteArray ShippedBackdrop() {
    QByteArray bytes;
    ReadPlainFile(QStringLiteral(DUV_SOURCE_DATA_DIR "/backdrop.wmf"), MaxMetafileBytes, bytes);
    return bytes;
}

QByteArray Recorded(QSize size, const std::function<void(MetafileRecorder&)>& draw) {
    MetafileRecorder w(size);
    draw(w);
    return w.bytes();
}

std::vector<QPoint> Circle(QPoint centre, int radius) {
    std::vector<QPoint> points;
    for (int step = 0; step <= 48; ++step)
        points.emplace_back(centre.x() + static_cast<int>(std::lround(radius * std::cos(step * 0.1309))),
                            centre.y() + static_cast<int>(std::lround(radius * std::sin(step * 0.1309))));
    return points;
}

// The pictures, by name.
const std::map<std::string, std::function<QByteArray()>>& Pictures() {
    static const std::map<std::string, std::function<QByteArray()>> pictures = [] {
        std::map<std::string, std::function<QByteArray()>> all;
        all["Backdrop"] = ShippedBackdrop;
        for (const picturetest::BoundCase& bound : picturetest::BoundCases)
            all[std::string("Bound_") + bound.name] = [&bound] { return bound.make(false); };
        all["Froze_WidePen784Bytes"] = picturetest::WidePenPicture;
        all["Froze_LettersInAPictureOneHigh"] = [] { return picturetest::LettersPicture(); };
        all["Scaled_ThinZigzag"] = picturetest::ThinZigzagPicture;
        all["Scaled_Labels"] = [] { return picturetest::LabelsPicture(); };
        // Past the painter's budget at 1600 x 1000, each in one of the ways
        // it counts: painted up to the budget.
        all["Budget_FilledZigzags"] = [] {
            return Recorded(WindowSize, [](MetafileRecorder& w) {
                w.setPen(GraphPen{Qt::red, 0, Qt::NoPen});
                for (int k = 0; k < 20; ++k) {
                    w.setBrush(QColor(10 * k, 100, 200));
                    std::vector<QPoint> points;
                    for (int i = 0; i < 20; ++i) points.emplace_back(i % 2 ? 1570 : 30, (i * 123 + k * 7) % 1000);
                    w.polygon(points);
                }
            });
        };
        all["Budget_WidePenSaws"] = [] {
            return Recorded(WindowSize, [](MetafileRecorder& w) {
                w.setPen(GraphPen{Qt::red, 8, Qt::SolidLine});
                for (int k = 0; k < 200; ++k) {
                    std::vector<QPoint> points;
                    for (int s = 0; s < 50; ++s) points.emplace_back(100 + s * 2 + k, 500 + (s % 2) * 20);
                    w.polyline(points);
                }
            });
        };
        all["Budget_WidePenCircles"] = [] {
            return Recorded(WindowSize, [](MetafileRecorder& w) {
                w.setPen(GraphPen{Qt::blue, 2, Qt::SolidLine});
                w.setBrush(std::nullopt);
                for (int k = 0; k < 850; ++k) w.polyline(Circle({800 + k % 50, 500}, 300));
            });
        };
        all["Budget_DashedWidePen"] = [] {
            return Recorded(WindowSize, [](MetafileRecorder& w) {
                w.setPen(GraphPen{Qt::red, 2, Qt::DotLine});
                std::vector<QPoint> points;
                for (int i = 0; i < 200; ++i) points.emplace_back(i % 2 ? 1600 : 0, (i * 123) % 1000);
                w.polyline(points);
            });
        };
        all["Budget_LargeLetters"] = [] {
            return Recorded(WindowSize, [](MetafileRecorder& w) {
                w.setFont(GraphFont{QStringLiteral("DejaVu Sans"), 100, false, 0});
                for (int i = 0; i < 1500; ++i) w.text({(i * 37) % 1600, (i * 91) % 1000}, QStringLiteral("WW"));
            });
        };
        all["Budget_ThinLines"] = [] {
            return Recorded(WindowSize, [](MetafileRecorder& w) {
                w.setPen(GraphPen{Qt::black, 1, Qt::SolidLine});
                for (int i = 0; i < 850; ++i) w.line({0, i}, {1600, 999 - i});
            });
        };
        all["Budget_SmallLetters"] = [] {
            return Recorded(WindowSize, [](MetafileRecorder& w) {
                for (int f = 0; f < 64; ++f) {
                    w.setFont(GraphFont{QStringLiteral("DejaVu Serif"), 8 + f * 55 / 64, f % 2 == 1, 0});
                    for (int c = 0; c < 64; ++c)
                        w.text({(c * 37) % 1600, (c * 91 + f * 13) % 1000}, QString(QChar(c < 95 ? 32 + c : 96 + c)));
                }
            });
        };
        return all;
    }();
    return pictures;
}

// The graph window's graph: twelve bars with error bars and titles, on a
// screen of the scale given.
struct Window {
    Window(const QByteArray& picture, double scale) : screen((QSizeF(WindowSize) * scale).toSize(), QImage::Format_RGB32) {
        screen.setDevicePixelRatio(scale);
        file = dir.filePath(QStringLiteral("backdrop.wmf"));
        WriteFileAtomically(file, picture);
        graph.resize(WindowSize);
        graph.onRefusedBackground = [this](const QString& message) { said << message; };
        graph.set(DrawStyle, StyleBars);
        graph.set(NumPoints, 12);
        graph.set(ErrorBars, 5);
        graph.set(LeftTitle, QStringLiteral("Points"));
        graph.set(BottomTitle, QStringLiteral("Place"));
        for (int i = 1; i <= 12; ++i) {
            graph.set(ThisPoint, i);
            graph.set(XValue, i);
            graph.set(YValue, 80 - 3 * i);
            graph.set(ErrorBelow, 4);
            graph.set(ErrorAbove, 2);
        }
        graph.set(BackgroundStyle, BackgroundStretched);
        reload();
    }
    // A new background: the next paint paints it.
    void reload() { graph.set(BackgroundFile, file); }
    // One paint of the window, into the same pixels each time as the
    // window's own are.
    double secondsToPaint() {
        const auto start = std::chrono::steady_clock::now();
        graph.render(&screen);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // Whether the window said the picture is shown only in part.
    bool shownInPart() {
        QCoreApplication::processEvents();  // the box comes after the paint
        return said.join('|').contains(QStringLiteral("shown only in part"));
    }

    QImage screen;
    QTemporaryDir dir;
    QString file;
    GraphControl graph;
    QStringList said;
};

// The shipped background's first paint and repaint at a scale, the least of
// a few.
std::pair<double, double> BackdropSeconds(double scale) {
    static std::map<double, std::pair<double, double>> atScale;
    if (atScale.count(scale)) return atScale[scale];
    const std::pair<double, double> seconds = [scale] {
        Window window(ShippedBackdrop(), scale);
        window.secondsToPaint();  // fonts and caches that every graph sets up once
        double first = 1e9, again = 1e9;
        for (int round = 0; round < 20; ++round) {
            window.reload();
            first = std::min(first, window.secondsToPaint());
            again = std::min(again, window.secondsToPaint());
        }
        return std::make_pair(first, again);
    }();
    return atScale[scale] = seconds;
}

void Paint(benchmark::State& state, const std::string& name, bool repaint) {
    const double scale = state.range(0) / 100.0;
    Window window(Pictures().at(name)(), scale);
    if (!window.graph.hasBackground()) {
        state.SkipWithError(qPrintable(window.said.join('|')));
        return;
    }
    window.secondsToPaint();
    double least = 1e9;
    for (auto _ : state) {
        if (!repaint) window.reload();
        const double seconds = window.secondsToPaint();
        least = std::min(least, seconds);
        state.SetIterationTime(seconds);
    }
    const auto [first, again] = BackdropSeconds(scale);
    state.counters["least_ms"] = least * 1000;
    state.counters["x_backdrop"] = least / (repaint ? again : first);
    state.counters["in_part"] = window.shownInPart();
}

const bool Registered = [] {
    for (const auto& [name, make] : Pictures()) {
        for (const bool repaint : {false, true})
            benchmark::RegisterBenchmark(((repaint ? "BM_Repaint/" : "BM_FirstPaint/") + name).c_str(), Paint, name, repaint)
                ->ArgName("scale")
                ->Args({100})
                ->Args({125})
                ->Args({200})
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

}  // namespace duv

int main(int argc, char** argv) { return duv::bench::RunWidgetBenchmarks(argc, argv); }
