#pragma once
// The parts a source's sound is cut into when each chapter becomes a file of
// its own. Chapters as a file lists them need not cover the sound: a lead-in
// before the first, a stretch between two, a tail after the last, chapters
// that overlap or lie in another's. Every second of the sound must still end
// in some file, so a stretch that no chapter covers becomes a part of its
// own, numbered where it lies, and a chapter too short to hold a sound frame
// gives its seconds to the part before it.

#include "extract/media_facts.h"

#include <string>
#include <vector>

namespace quillon {

// One part of a source, extracted as an output of its own.
struct ExtractionPart {
    double Start = 0, Length = 0; // seconds
    std::string Title;            // "" when the chapter has none, and for a stretch between chapters
    int Number = 0, Count = 0;    // its place among Count (from 1; 0 for a lead-in before the first chapter)
};

struct ChapterParts {
    std::vector<ExtractionPart> Parts; // in the order of their start
    // What the user should know of how the chapters were cut: a stretch no
    // chapter covers, a chapter too short or past the end.
    std::vector<std::string> Notices;
};

// A stretch of sound shorter than this between chapters, or a chapter
// shorter than MinChapterSeconds, is no file of its own: it goes into the
// part before it (the first part, for a lead-in).
inline constexpr double MinStretchSeconds = 1.0;
inline constexpr double MinChapterSeconds = 0.1;

// A part's number as its name shows it: as many digits as the largest
// needs, at least two ("03", "007").
std::string PartNumberText(int number, int count);
inline std::string PartNumberText(const ExtractionPart &part) { return PartNumberText(part.Number, part.Count); }

// The parts of a source of length seconds (0 when unknown: the end of the
// last chapter is then the end) with chapters. Chapters keep their bounds
// and their numbers where nothing lies between them.
ChapterParts PlanChapterParts(const std::vector<Chapter> &chapters, double length);

} // namespace quillon
