#pragma once
// Example descriptions of a spin on one foot in one position that meet the
// chosen Level 2 criteria, on an upright, a sit and a camel position.

#include <QString>

namespace duv {

struct SpinExampleSet {
    QString upright;
    QString sit;
    QString camel;
};

// Bit 1: backward entry; bit 2: one difficult variation; bit 4: change of edge.
int ExampleMaskFor(bool backEntry, bool oneDifficultVariation, bool changeOfEdge);

// The three examples of a mask; empty texts for 0 (or anything outside 1..7).
SpinExampleSet SpinExamplesFor(int mask);

// All three criteria at once: more than Level 2 asks for.
bool IsOverkill(int mask);

// The heading that always opens the text, with an empty line after it.
QString ExamplesHeading();
// The three examples, an empty line and the two reminders, each line ending
// in CR LF.
QString ExamplesBody(const SpinExampleSet& examples);

inline const QString kOverkillMessage = QStringLiteral("This group of options is overkill!");

}  // namespace duv
