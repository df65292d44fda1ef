/*
 * Checks that PlanChapterParts turns a chapter list and a sound length into numbered extraction
 * parts with notices, and that PartNumberText pads part numbers. A table of cases drives one loop.
 * Each case gives the chapters, the length, each expected part as a start, end, title and number
 * tuple, and a piece of text that each notice must contain, in order. Besides matching the table,
 * the loop sorts the planned parts by start and checks that together they cover the sound from
 * zero to its end with no gap.
 */
#include "extract/chapter_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace quillon;

namespace {

// One row of the table. The parts are compared by start and by end, so each part's Length is
// checked through Start plus Length.
struct PartsCase {
    const char *name;
    std::vector<Chapter> chapters;
    // The sound's length in seconds; zero stands for an unknown length, and the coverage check
    // then takes the latest chapter end as the end.
    double length;
    // Start, end, title and number of each part.
    std::vector<std::tuple<double, double, std::string, int>> parts;
    std::vector<std::string> noticesSay; // a piece of each notice, in order
};

// Renders the plan as "number:[start,end)title" for each part, followed by "| notice" for each
// notice, so a failed assertion shows the whole plan, for example "1:[0,5)A 2:[5,10)B ".
std::string describe(const ChapterParts &planned)
{
    std::ostringstream text;
    for (const ExtractionPart &p : planned.Parts)
        text << p.Number << ":[" << p.Start << "," << p.Start + p.Length << ")" << p.Title << " ";
    for (const std::string &n : planned.Notices)
        text << "| " << n << " ";
    return text.str();
}

} // namespace

// Every second of the sound is in some part, whatever the chapters leave out;
// chapters keep their bounds and numbers where nothing lies between them.
TEST(ChapterParts, EverySecondOfTheSoundIsInSomePart)
{
    // In the sub-second case, the 0.4 s lead-in, the 0.0005 s tail of A and the 0.5 s gap before B
    // become no parts of their own and produce no notice: A grows to cover 0 to 5.5.
    const PartsCase cases[] = {
        {"chapters that cover it", {{0, 5, "A"}, {5, 10, "B"}}, 10, {{0, 5, "A", 1}, {5, 10, "B", 2}}, {}},
        {"stretches between them",
         {{0, 3, "One"}, {6, 9, "Two"}, {12, 20, "Three"}},
         20,
         {{0, 3, "One", 1}, {3, 6, "", 2}, {6, 9, "Two", 3}, {9, 12, "", 4}, {12, 20, "Three", 5}},
         {"Seconds 3.0 to 6.0 belong to no chapter: they are in part 02", "Seconds 9.0 to 12.0"}},
        {"a lead-in is part 00, the chapters keep their numbers",
         {{2, 10, "A"}, {10, 20, "B"}},
         20,
         {{0, 2, "", 0}, {2, 10, "A", 1}, {10, 20, "B", 2}},
         {"Seconds 0.0 to 2.0"}},
        {"a tail after the last chapter", {{0, 5, "A"}}, 8, {{0, 5, "A", 1}, {5, 8, "", 2}}, {"Seconds 5.0 to 8.0"}},
        {"stretches under a second go to the part before",
         {{0.4, 4.9995, "A"}, {5.5, 9.8, "B"}},
         10,
         {{0, 5.5, "A", 1}, {5.5, 10, "B", 2}},
         {}},
        {"overlapping chapters are kept whole, nothing dropped",
         {{0, 10, "A"}, {5, 15, "B"}, {15, 20, "C"}},
         20,
         {{0, 10, "A", 1}, {5, 15, "B", 2}, {15, 20, "C", 3}},
         {}},
        {"a chapter inside another, then a gap",
         {{0, 10, "A"}, {2, 4, "B"}, {13, 20, "C"}},
         20,
         {{0, 10, "A", 1}, {2, 4, "B", 2}, {10, 13, "", 3}, {13, 20, "C", 4}},
         {"Seconds 10.0 to 13.0"}},
        {"a chapter of a millisecond gives its sound to the one before",
         {{0, 5, "A"}, {5, 5.001, "Blip"}, {5.001, 10, "C"}},
         10,
         {{0, 5.001, "A", 1}, {5.001, 10, "C", 2}},
         {"Chapter 2 (Blip) is too short for a file of its own: its sound is in part 01"}},
        {"a first chapter of a millisecond goes into the next",
         {{0, 0.001, ""}, {0.001, 10, "B"}},
         10,
         {{0, 10, "B", 1}},
         {"Chapter 1 is too short for a file of its own: its sound is in part 01"}},
        {"chapters past the end are left out, in any order",
         {{12, 15, "Late"}, {0, 5, "A"}, {5, 10, "B"}},
         10,
         {{0, 5, "A", 1}, {5, 10, "B", 2}},
         {"Chapter 1 (Late) starts after the end of the sound: there is nothing in it"}},
        {"a last chapter past the end is cut there", {{0, 4, "A"}, {4, 30, "B"}}, 10, {{0, 4, "A", 1}, {4, 10, "B", 2}}, {}},
        {"without a known length the chapters' end is the end",
         {{0, 3, "A"}, {6, 9, "B"}},
         0,
         {{0, 3, "A", 1}, {3, 6, "", 2}, {6, 9, "B", 3}},
         {"Seconds 3.0 to 6.0"}},
        {"nothing before the end: the source stays one file", {{20, 30, "A"}}, 10, {}, {"starts after the end"}},
    };
    for (const PartsCase &c : cases) {
        // Names the case in every failure message from this iteration.
        SCOPED_TRACE(c.name);
        const ChapterParts planned = PlanChapterParts(c.chapters, c.length);
        // Stops this case before indexing when the counts differ, so the loop below never reads
        // past the end of Parts.
        ASSERT_EQ(planned.Parts.size(), c.parts.size()) << describe(planned);
        for (size_t i = 0; i < c.parts.size(); ++i) {
            const auto &[start, end, title, number] = c.parts[i];
            const ExtractionPart &part = planned.Parts[i];
            EXPECT_NEAR(part.Start, start, 1e-9) << describe(planned);
            EXPECT_NEAR(part.Start + part.Length, end, 1e-9) << describe(planned);
            EXPECT_EQ(part.Title, title);
            EXPECT_EQ(part.Number, number);
            // Every part's Count is the number of parts, not counting a lead-in part 00. In the
            // lead-in case there are three parts numbered 0 to 2, so Count is 2.
            EXPECT_EQ(part.Count, static_cast<int>(c.parts.size()) - (std::get<3>(c.parts[0]) == 0 ? 1 : 0));
        }
        // Notices are matched in order and only by substring, so the table needs only a piece that
        // tells them apart.
        ASSERT_EQ(planned.Notices.size(), c.noticesSay.size()) << describe(planned);
        for (size_t i = 0; i < c.noticesSay.size(); ++i)
            EXPECT_NE(planned.Notices[i].find(c.noticesSay[i]), std::string::npos) << planned.Notices[i];
        // Whatever the chapters, no second of the sound is left out.
        if (planned.Parts.empty())
            continue;
        // The furthest second covered so far. Sorting by start makes the check independent of the
        // order in which the plan lists overlapping parts.
        double reached = 0;
        std::vector<ExtractionPart> byStart = planned.Parts;
        std::sort(byStart.begin(), byStart.end(), [](auto &a, auto &b) { return a.Start < b.Start; });
        for (const ExtractionPart &p : byStart) {
            // A part may overlap the ones before it, but it must not start beyond what they reach.
            EXPECT_LE(p.Start, reached + 1e-9) << "a gap before " << p.Number;
            reached = std::max(reached, p.Start + p.Length);
        }
        // The expected end is the given length, or the latest chapter end when the length is zero
        // or less. In the unknown-length case that end is 9.
        double end = c.length;
        for (const Chapter &ch : c.chapters)
            if (c.length <= 0)
                end = std::max(end, ch.End);
        EXPECT_NEAR(reached, end, 1e-9);
    }
}

// The width is set by the largest number, with at least two digits.
TEST(ChapterParts, NumbersHaveTheDigitsTheLargestNeeds)
{
    // Two digits even when every number is under ten.
    EXPECT_EQ(PartNumberText(0, 5), "00");
    EXPECT_EQ(PartNumberText(7, 12), "07");
    // 150 needs three digits, so 7 is padded to "007".
    EXPECT_EQ(PartNumberText(7, 150), "007");
    EXPECT_EQ(PartNumberText(150, 150), "150");
}
