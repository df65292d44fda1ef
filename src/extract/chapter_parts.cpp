#include "extract/chapter_parts.h"

#include "platform/translation.h"

#include <algorithm>
#include <cstdio>

namespace quillon {

namespace {

std::string seconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// How a notice names a chapter of the source: its place in the source's
// list, and its title when it has one.
std::string chapterName(size_t place, const std::string &title)
{
    return title.empty() ? std::to_string(place + 1) : std::to_string(place + 1) + " (" + title + ")";
}

} // namespace

std::string PartNumberText(int n, int count)
{
    const size_t digits = std::max<size_t>(2, std::to_string(count).size());
    std::string text = std::to_string(n);
    text.insert(0, digits > text.size() ? digits - text.size() : 0, '0');
    return text;
}

ChapterParts PlanChapterParts(const std::vector<Chapter> &chapters, double length)
{
    struct Planned {
        double Start, End;
        std::string Title;
        bool Stretch = false;            // seconds no chapter covers
        std::vector<size_t> MergedHere;  // places of chapters too short to stand alone
    };
    std::vector<size_t> order(chapters.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return chapters[a].Start < chapters[b].Start; });
    double end = length;
    if (end <= 0)
        for (const Chapter &c : chapters)
            end = std::max(end, c.End);

    ChapterParts result;
    std::vector<Planned> planned;
    std::vector<size_t> tooShort;  // waiting for a part to go into
    size_t furthest = 0;           // the part that reaches furthest
    double cursor = 0;
    auto reach = [&](size_t index) {
        if (planned[index].End >= cursor) {
            cursor = planned[index].End;
            furthest = index;
        }
    };
    for (const size_t place : order) {
        const Chapter &c = chapters[place];
        if (c.Start >= end - MinChapterSeconds) {
            result.Notices.push_back(Arg(Tr("Batch", "Chapter %1 starts after the end of the sound: there is nothing in it"),
                                         {chapterName(place, c.Title)}));
            continue;
        }
        const double chapterEnd = std::min(c.End, end);
        if (chapterEnd - c.Start < MinChapterSeconds) {
            // Its seconds go into the part before it, or the next one.
            if (planned.empty()) {
                tooShort.push_back(place);
            } else {
                planned[furthest].End = std::max(planned[furthest].End, chapterEnd);
                planned[furthest].MergedHere.push_back(place);
                reach(furthest);
            }
            continue;
        }
        double start = c.Start;
        if (start > cursor) {
            if (start - cursor < MinStretchSeconds) {
                // Too short for a file: the part before takes it, or this
                // one starts at the beginning.
                if (planned.empty())
                    start = 0;
                else
                    planned[furthest].End = start;
            } else {
                planned.push_back({cursor, start, {}, true, {}});
                furthest = planned.size() - 1;
            }
        }
        planned.push_back({start, chapterEnd, c.Title, false, {}});
        planned.back().MergedHere.insert(planned.back().MergedHere.end(), tooShort.begin(), tooShort.end());
        tooShort.clear();
        reach(planned.size() - 1);
    }
    if (planned.empty())
        return result; // nothing to cut: the source stays one file
    if (end > cursor) {
        if (end - cursor < MinStretchSeconds)
            planned[furthest].End = end;
        else
            planned.push_back({cursor, end, {}, true, {}});
    }

    // Numbered in the order they lie; a lead-in before the first chapter is
    // 00, so that the chapters keep the numbers a player gives them.
    const int first = planned.front().Stretch ? 0 : 1;
    const int count = static_cast<int>(planned.size()) - 1 + first;
    for (size_t i = 0; i < planned.size(); ++i) {
        const Planned &p = planned[i];
        const int n = static_cast<int>(i) + first;
        result.Parts.push_back({p.Start, p.End - p.Start, p.Title, n, count});
        if (p.Stretch)
            result.Notices.push_back(Arg(Tr("Batch", "Seconds %1 to %2 belong to no chapter: they are in part %3"),
                                         {seconds(p.Start), seconds(p.End), PartNumberText(n, count)}));
        for (const size_t place : p.MergedHere)
            result.Notices.push_back(
                Arg(Tr("Batch", "Chapter %1 is too short for a file of its own: its sound is in part %2"),
                    {chapterName(place, chapters[place].Title), PartNumberText(n, count)}));
    }
    return result;
}

} // namespace quillon
