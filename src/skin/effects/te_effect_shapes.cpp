// The built-in effect procedures. Mask effects write, per cell of the grid,
// the opacity with which the new picture shows; names beginning with Slide
// cover with 255 behind a hard edge, Fade with a uniform percent of 255,
// Smooth with a ramp that is opaque at the shape's origin and fades towards
// its moving edge. Move effects name, per cell, the source cell it shows.
// Draw effects paint the frame themselves.
//
// Rounding: MulDiv rounds halves away from zero, as the arithmetic these
// shapes were drawn with; every other value rounds halves to even.

#include "skin/effects/te_effect.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace quillon {

namespace {

// Used wherever a double must become a cell count or a ramp value, so those values round halves to
// even: 2.5 becomes 2 and 3.5 becomes 4.
long Round(double v) { return std::lrint(v); } // halves to even under the default rounding mode

// a x b / c to the nearest integer, halves away from zero; c = 0 answers -1.
long MulDiv(long a, long b, long c)
{
    if (c == 0)
        return -1;
    // The product is taken in long long, so a x b does not overflow a 32-bit long before the
    // division.
    const long long n = static_cast<long long>(a) * b;
    const bool negative = (n < 0) != (c < 0);
    const long long an = n < 0 ? -n : n, ac = c < 0 ? -static_cast<long long>(c) : c;
    // Adding half the divisor to the magnitude before truncating rounds halves away from zero, and
    // the sign goes back on afterwards. For example, MulDiv(5, 255, 100) gives (1275 + 50) / 100 =
    // 13, and MulDiv(-1, 50, 100) gives -1 where plain division gives 0.
    const long long q = (an + ac / 2) / ac;
    return static_cast<long>(negative ? -q : q);
}
// The double argument is rounded to even first and only then multiplied, so MulDiv(2.5, 10, 1)
// gives 20, not 25.
long MulDiv(double a, long b, long c) { return MulDiv(Round(a), b, c); }
long MulDiv(long a, double b, long c) { return MulDiv(a, Round(b), c); }

// The seeded generator of the random effects: the same seed gives the same
// sequence on every machine.
class Random {
public:
    explicit Random(uint32_t seed) : Seed(seed) {}
    uint32_t Below(uint32_t n)
    {
        // One linear congruential step, taken modulo 2^32 by unsigned wraparound; the state
        // advances once per call.
        Seed = Seed * 134775813u + 1u;
        // The top 32 bits of the 64-bit product Seed x n, which is always in 0..n-1 for n above 0,
        // and 0 when n is 0.
        return static_cast<uint32_t>((static_cast<uint64_t>(Seed) * n) >> 32);
    }

private:
    uint32_t Seed;
};

// A view over a caller's byte grid of W x H cells, row-major. It does not own the cells.
class Mask {
public:
    Mask(uint8_t *cells, int across, int down) : Cells(cells), W(across), H(down) {}
    uint8_t *Cells;
    int W, H;

    void Set(long x, long y, int value)
    {
        // Writes outside the grid are dropped, so the shapes can draw lines and circles that run
        // past the edges without checking. The value is clamped to 0..255.
        if (x >= 0 && y >= 0 && x < W && y < H)
            Cells[y * W + x] = static_cast<uint8_t>(std::clamp(value, 0, 255));
    }
    void Fill(int value) { std::memset(Cells, std::clamp(value, 0, 255), size_t(W) * size_t(H)); }
    void Row(long y, int value)
    {
        for (long x = 0; x < W; ++x)
            Set(x, y, value);
    }
    // Bresenham's line, both ends included, clipped to the mask.
    void Line(long x0, long y0, long x1, long y1, int value)
    {
        // dy is kept negative, so one error term covers all eight octants. The loop stops only
        // once the far end is reached, so both ends are drawn.
        const long dx = std::labs(x1 - x0), dy = -std::labs(y1 - y0);
        const long sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        long error = dx + dy;
        for (;;) {
            Set(x0, y0, value);
            if (x0 == x1 && y0 == y1)
                return;
            const long e2 = 2 * error;
            if (e2 >= dy) {
                error += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }
    // The midpoint circle, eight-way symmetric.
    void Circle(long cx, long cy, long r, int value)
    {
        // A negative radius draws nothing; radius 0 sets only the centre.
        if (r < 0)
            return;
        long x = r, y = 0, error = 1 - r;
        while (x >= y) {
            // Each point computed in the first octant is mirrored into all eight. On the axes and
            // diagonals the same cell is set more than once, which is harmless.
            for (const auto &[px, py] :
                 {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
                Set(cx + px, cy + py, value);
            ++y;
            // A negative error means the midpoint is still inside the circle, so x stays put;
            // otherwise x steps inward.
            if (error < 0) {
                error += 2 * y + 1;
            } else {
                --x;
                error += 2 * (y - x) + 1;
            }
        }
    }
    void Polygon(std::initializer_list<std::pair<long, long>> points, int value)
    {
        const auto *p = points.begin();
        for (size_t i = 0; i < points.size(); ++i) {
            // The modulo joins the last point back to the first, closing the outline. An empty
            // list draws nothing.
            const auto &a = p[i], &b = p[(i + 1) % points.size()];
            Line(a.first, a.second, b.first, b.second, value);
        }
    }
};

enum class Family { Slide, Fade, Smooth };

// Slide always draws at 255. Fade draws p percent of 255, so p = 40 gives 10200 / 100 = 102.
int familyValue(Family f, int p) { return f == Family::Slide ? 255 : int(MulDiv(long(p), 255L, 100L)); }

// The Smooth ramp: opaque at the origin (step 0), fading out towards step n.
// A shape of no steps (tiny masks, low percentages) is its origin alone.
int ramp(long k, long n, int p)
{
    // The fall grows linearly from 0 at the origin to 2p at step n, so the value starts at 2p
    // percent, clamped to 255, and reaches 0 at step n. For example, p = 30, n = 10: k = 0 gives
    // MulDiv(60, 255, 100) = 153, k = 5 gives 77, and k = 10 gives 0.
    const double fall = n > 0 ? double(k) * 2 * p / double(n) : 0;
    return int(std::clamp(MulDiv(2.0 * p - fall, 255L, 100L), 0L, 255L));
}

// (1, H / W) when the mask is wider than high, else (W / H, 1).
std::pair<double, double> steps(int W, int H)
{
    // The longer side advances one cell per step and the shorter side by its ratio, so outlines
    // keep the mask's proportions. W = 40, H = 20 gives (1, 0.5); a square takes the else branch,
    // (1, 1).
    return H < W ? std::pair{1.0, double(H) / W} : std::pair{double(W) / H, 1.0};
}

// The diagonal length in cells, rounded to even: 30 x 40 gives 50.
long diagonal(int W, int H) { return Round(std::sqrt(double(W) * W + double(H) * H)); }

// ---- The shapes, each for a percent above 0 and below or at 100.

void diagonalShape(Mask &m, int p, int value)
{
    // c and r are p percent of the last column and row. Anti-diagonal lines from the left edge to
    // the top edge, up to s = 2 max(c, r), fill the triangle x + y <= 2c (for a square). With 11 x
    // 11 and p = 50, c = r = 5 and the triangle reaches the main anti-diagonal; at 100 it covers
    // everything.
    const long c = MulDiv(long(m.W - 1), long(p), 100L), r = MulDiv(long(m.H - 1), long(p), 100L);
    for (long s = 0; s <= 2 * std::max(c, r); ++s)
        m.Line(0, std::min(s, 2 * r), std::min(s, 2 * c), 0, value);
}

std::pair<long, long> cornerLegs(const Mask &m, int p)
{
    // Unlike the other shapes, these legs use Round, so halves go to even rather than away from
    // zero.
    return {Round(p / 100.0 * (m.W - 1)), Round(p / 100.0 * (m.H - 1))};
}

void diagonalInShape(Mask &m, int p, int value)
{
    const auto [cw, ch] = cornerLegs(m, p);
    // Two triangles grow at the same time, one from the bottom-left corner and one from the
    // top-right. Each leg stops at its own cw or ch while the other keeps growing.
    for (long s = 0; s <= std::max(cw, ch); ++s) {
        const long j = std::min(s, cw), k = std::min(s, ch);
        m.Line(0, m.H - 1 - k, j, m.H - 1, value);
        m.Line(m.W - 1 - j, 0, m.W - 1, k, value);
    }
}

void diagonalOutShape(Mask &m, int p, int value)
{
    const auto [cw, ch] = cornerLegs(m, p);
    for (long s = 0; s <= std::max(cw, ch); ++s) {
        const long x = std::min(s, cw), y = std::min(s, ch);
        // At s = 0 both lines lie on the top-left to bottom-right diagonal. Each step moves one
        // line down-left and the other up-right, so a band widens from that diagonal towards the
        // two other corners.
        m.Line(0, y, m.W - 1 - x, m.H - 1, value);
        m.Line(x, 0, m.W - 1, m.H - 1 - y, value);
    }
}

void downShape(Mask &m, int p, int value)
{
    // The bound is inclusive, so even p = 1 fills row 0. With H = 20 and p = 50, MulDiv(50, 19,
    // 100) = 10, so rows 0..10 are filled.
    for (long y = 0; y <= MulDiv(long(p), long(m.H - 1), 100L); ++y)
        m.Row(y, value);
}

void inShape(Mask &m, int p, int value)
{
    // Rows close in from the top and bottom together. At p = 100, n = H / 2, so for H = 5 the rows
    // 0..2 and 4..2 meet on the middle row.
    const long n = MulDiv(long(p), long(m.H / 2), 100L);
    for (long k = 0; k <= n; ++k) {
        m.Row(k, value);
        m.Row(m.H - 1 - k, value);
    }
}

void outShape(Mask &m, int p, int value)
{
    // Rows spread from the middle row cy both ways. For an even H the lower side reaches past the
    // last row, and those writes are dropped.
    const long cy = m.H / 2;
    for (long k = 0; k <= MulDiv(long(p), cy, 100L); ++k) {
        m.Row(cy - k, value);
        m.Row(cy + k, value);
    }
}

void crossOutShape(Mask &m, int p, int value)
{
    const long cx = m.W / 2, cy = m.H / 2;
    // The arm lengths are 2W and 2H times p percent, and the half-widths are a quarter of those.
    // For 20 x 10 at p = 50: c = 20 and r = 10, a vertical band at x = 10 ± 5 and a horizontal
    // band at y = 5 ± 2.
    const long c = MulDiv(long(p), 2L * m.W, 100L), r = MulDiv(long(p), 2L * m.H, 100L);
    for (long e = -(c / 4); e <= c / 4; ++e)
        m.Line(cx + e, cy - r, cx + e, cy + r, value);
    for (long h = -(r / 4); h <= r / 4; ++h)
        m.Line(cx - c, cy + h, cx + c, cy + h, value);
}

void rectOutline(Mask &m, long k, double sx, double sy, int value)
{
    // One outline only. Successive k from 0 upward lay nested outlines that together fill the
    // rectangle.
    const long cx = m.W / 2, cy = m.H / 2, hw = Round(k * sx), hh = Round(k * sy);
    m.Polygon({{cx - hw, cy - hh}, {cx + hw, cy - hh}, {cx + hw, cy + hh}, {cx - hw, cy + hh}}, value);
}

void rectOutShape(Mask &m, int p, int value)
{
    const auto [sx, sy] = steps(m.W, m.H);
    // e is p percent of the longer side, and outlines go to e / 2, so at 100 the outer outline
    // reaches the edges.
    const long e = m.H < m.W ? MulDiv(long(p), long(m.W), 100L) : MulDiv(long(p), long(m.H), 100L);
    for (long k = 0; k <= e / 2; ++k)
        rectOutline(m, k, sx, sy, value);
}

void circleOutShape(Mask &m, int p, int value)
{
    // Concentric circles from the centre. At 100 the radius is half the diagonal, which reaches
    // the corners.
    for (long k = 0; k <= MulDiv(diagonal(m.W, m.H), long(p), 100L) / 2; ++k)
        m.Circle(m.W / 2, m.H / 2, k, value);
}

void circleInShape(Mask &m, int p, int value)
{
    const long d = diagonal(m.W, m.H);
    // The radii start at half the diagonal and shrink as k grows, so the covered ring closes in
    // from the corners towards the centre.
    for (long k = 0; k <= MulDiv(d, long(p), 100L) / 2; ++k)
        m.Circle(m.W / 2, m.H / 2, d / 2 - k, value);
}

void circleCornerShape(Mask &m, int p, int value)
{
    // Centred on the bottom-left cell. At 100 the radius is the full diagonal, which reaches the
    // top-right corner.
    for (long k = 0; k <= MulDiv(diagonal(m.W, m.H), long(p), 100L); ++k)
        m.Circle(0, m.H - 1, k, value);
}

void diamondOutline(Mask &m, long k, double sx, double sy, int value)
{
    // Vertices at the centre ± a across and ± b down.
    const long cx = m.W / 2, cy = m.H / 2, a = Round(k * sx), b = Round(k * sy);
    m.Polygon({{cx - a, cy}, {cx, cy - b}, {cx + a, cy}, {cx, cy + b}}, value);
}

void diamondOutShape(Mask &m, int p, int value)
{
    const auto [sx, sy] = steps(m.W, m.H);
    // At 100 the longer side's half-axis equals that whole side, and the shorter one scales to its
    // side, so the diamond's edge passes through the corners: 0.5 + 0.5 = 1.
    for (long k = 0; k <= MulDiv(long(p), long(std::max(m.W, m.H)), 100L); ++k)
        diamondOutline(m, k, sx, sy, value);
}

void rotateLine(Mask &m, long i, int value)
{
    // Every line pivots on the bottom-left cell. For i below H the far end climbs the right edge;
    // after that it moves left along the top, reaching (0, 0) at i = W + H.
    if (i < m.H)
        m.Line(0, m.H - 1, m.W - 1, m.H - i, value);
    else
        m.Line(0, m.H - 1, m.W + m.H - i, 0, value);
}

void rotateShape(Mask &m, int p, int value)
{
    // At 100 the fan sweeps the whole mask; smaller p stops the far end partway.
    for (long i = 0; i <= MulDiv(long(m.W + m.H), long(p), 100L); ++i)
        rotateLine(m, i, value);
}

// What a complemented shape leaves: the cells outside the shape drawn for
// 100 - p become value, the cells inside it 0.
template <class Shape>
void complemented(Mask &m, int p, int value, Shape shape)
{
    // The shape is marked with 1 and the marks are then inverted. Any cell already non-zero on
    // entry counts as inside and ends at 0.
    if (p < 100) // at 100 the inner shape is drawn for 0: nothing
        shape(m, 100 - p, 1);
    for (long i = 0; i < long(m.W) * m.H; ++i)
        m.Cells[i] = m.Cells[i] ? 0 : static_cast<uint8_t>(value);
}

// ---- Smooth shapes.

void smoothDiagonal(Mask &m, int p)
{
    const auto [sx, sy] = steps(m.W, m.H);
    // The double overload rounds 2.5 x diagonal before scaling. For 30 x 40 that gives 125, and p
    // = 40 gives n = 50 steps.
    const long n = MulDiv(long(p), 2.5 * std::sqrt(double(m.W) * m.W + double(m.H) * m.H), 100L);
    for (long k = 0; k <= n; ++k)
        m.Line(0, Round(k * sy), Round(k * sx), 0, ramp(k, n, p));
}

void smoothDiagonalInOut(Mask &m, int p, bool in)
{
    const long b = MulDiv(diagonal(m.W, m.H), long(p), 100L);
    const double fx = std::min(1.0, double(m.W) / m.H), fy = std::min(1.0, double(m.H) / m.W);
    // Lines stop at the longer side's length as well as at 2b, so large p does not loop past the
    // mask.
    for (long k = 0; k <= 2 * b && k < std::max(m.W, m.H); ++k) {
        const long f = Round(k * fx), g = Round(k * fy);
        const double fall = b > 0 ? double(k) * p / double(b) : 0; // no division by zero on tiny masks
        // Unlike ramp, the fall is k x p / b, so the value reaches 0 at k = 2b. With p = 50 and b
        // = 10: k = 0 gives 255, k = 10 gives 128, and k = 20 gives 0.
        const int value = int(std::clamp(MulDiv(2.0 * p - fall, 255L, 100L), 0L, 255L));
        if (in) {
            m.Line(0, m.H - 1 - g, f, m.H - 1, value);
            m.Line(m.W - f, 0, m.W - 1, g, value);
        } else {
            m.Line(0, m.H - 1 - g, m.W - f, 0, value);
            m.Line(f, m.H - 1, m.W - 1, g, value);
        }
    }
}

void smoothDown(Mask &m, int p)
{
    // 1.5H is rounded first: H = 20 gives 30, and p = 50 gives n = 15. Rows past H are dropped.
    const long n = MulDiv(1.5 * m.H, long(p), 100L);
    for (long k = 0; k <= n; ++k)
        m.Row(k, ramp(k, n, p));
}

void smoothInOut(Mask &m, int p, bool in)
{
    const long cy = m.H / 2, n = MulDiv(0.8 * m.H, long(p), 100L);
    // k also stops at cy, so the two sides never cross the middle row.
    for (long k = 0; k <= n && k <= cy; ++k) {
        const int value = ramp(k, n, p);
        m.Row(in ? k : cy - k, value);
        m.Row(in ? m.H - 1 - k : cy + k, value);
    }
}

void smoothCrossOut(Mask &m, int p)
{
    const auto [sx, sy] = steps(m.W, m.H);
    const long cx = m.W / 2, cy = m.H / 2;
    // Half of p percent of 2.5 times the longer side, so the ramp runs past the edges before it
    // fades.
    const long n = MulDiv(long(p), 2.5 * std::max(m.W, m.H), 100L) / 2;
    for (long k = 0; k <= n; ++k) {
        // rx and ry are the arm reaches; hx and hy are the arm half-widths, half of those. The
        // twelve points trace the cross's outline.
        const long rx = Round(k * sx), ry = Round(k * sy), hx = Round(k * sx / 2), hy = Round(k * sy / 2);
        m.Polygon({{cx - hx, cy - ry},
                   {cx + hx, cy - ry},
                   {cx + hx, cy - hy},
                   {cx + rx, cy - hy},
                   {cx + rx, cy + hy},
                   {cx + hx, cy + hy},
                   {cx + hx, cy + ry},
                   {cx - hx, cy + ry},
                   {cx - hx, cy + hy},
                   {cx - rx, cy + hy},
                   {cx - rx, cy - hy},
                   {cx - hx, cy - hy}},
                  ramp(k, n, p));
    }
}

void smoothRectOut(Mask &m, int p)
{
    const auto [sx, sy] = steps(m.W, m.H);
    const long e = MulDiv(long(p), 1.6 * std::max(m.W, m.H), 100L);
    // The ramp runs over the same e / 2 steps as the outlines, so the outermost outline is the
    // faded edge.
    for (long k = 0; k <= e / 2; ++k)
        rectOutline(m, k, sx, sy, ramp(k, e / 2, p));
}

void smoothCircle(Mask &m, int p, bool fromCorner)
{
    const double d = std::sqrt(double(m.W) * m.W + double(m.H) * m.H);
    // Corner circles get 1.5 diagonals and centred ones 0.9, scaled to p percent.
    const long n = MulDiv(fromCorner ? 1.5 * d : 0.9 * d, long(p), 100L);
    for (long k = 0; k <= n; ++k)
        m.Circle(fromCorner ? 0 : m.W / 2, fromCorner ? m.H - 1 : m.H / 2, k, ramp(k, n, p));
}

void smoothDiamondOut(Mask &m, int p)
{
    const auto [sx, sy] = steps(m.W, m.H);
    const long n = MulDiv(long(p), 2.5 * std::max(m.W, m.H), 100L) / 2;
    for (long k = 0; k <= n; ++k)
        diamondOutline(m, k, sx, sy, ramp(k, n, p));
}

void smoothRotate(Mask &m, int p)
{
    // The fan's step count reaches 2(W + H), twice the sweep, so the ramp's bright part still
    // covers the mask while its tail runs out.
    const long b = MulDiv(2L * (m.W + m.H), long(p), 100L);
    for (long i = 0; i <= b; ++i)
        rotateLine(m, i, ramp(i, b, p));
}

// 255 minus the outward shape drawn for 100 - p.
template <class Shape>
void smoothInverse(Mask &m, int p, Shape outward)
{
    // At 100 nothing is drawn, so cells still at 0 become 255. Any existing value v becomes 255 -
    // v.
    if (p < 100)
        outward(m, 100 - p);
    for (long i = 0; i < long(m.W) * m.H; ++i)
        m.Cells[i] = static_cast<uint8_t>(255 - m.Cells[i]);
}

// ---- The registered procedures: each family in its variants.

template <void (*Shape)(Mask &, int, int), Family F>
void slideOrFade(uint8_t *cells, int across, int down, int p)
{
    // Non-positive p or an empty grid leaves the mask untouched; p above 100 is treated as 100.
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    Mask m(cells, across, down);
    Shape(m, std::min(p, 100), familyValue(F, std::min(p, 100)));
}

template <void (*Shape)(Mask &, int, int), Family F>
void slideOrFadeComplement(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    Mask m(cells, across, down);
    p = std::min(p, 100);
    complemented(m, p, familyValue(F, p), Shape);
}

template <void (*Shape)(Mask &, int)>
void smooth(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    Mask m(cells, across, down);
    // At step n the ramp falls to 0, so drawing the shape at 100 would leave cells below 255. The
    // final frame is therefore filled solid instead.
    if (p >= 100) {
        m.Fill(255);
        return;
    }
    Shape(m, p);
}

template <void (*Shape)(Mask &, int)>
void smoothComplement(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    Mask m(cells, across, down);
    smoothInverse(m, std::min(p, 100), Shape);
}

void smoothDiagonalIn(Mask &m, int p) { smoothDiagonalInOut(m, p, true); }
void smoothDiagonalOut(Mask &m, int p) { smoothDiagonalInOut(m, p, false); }
void smoothIn(Mask &m, int p) { smoothInOut(m, p, true); }
void smoothOut(Mask &m, int p) { smoothInOut(m, p, false); }
void smoothCircleCentre(Mask &m, int p) { smoothCircle(m, p, false); }
void smoothCircleCorner(Mask &m, int p) { smoothCircle(m, p, true); }

void fade(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    // Every cell gets the same value: p = 50 gives 128.
    Mask(cells, across, down).Fill(int(MulDiv(long(std::min(p, 100)), 255L, 100L)));
}

// The cells the pixel effects take at p: the first ones of one seeded
// shuffle of the grid, so every frame adds to what the earlier ones took.
std::vector<int> pixelOrder(int across, int down)
{
    std::vector<int> order(size_t(across) * size_t(down));
    std::iota(order.begin(), order.end(), 0);
    // The seed depends only on the grid size, so every frame of one grid gets the same order. A
    // larger p then only extends the set of cells already taken.
    Random random(uint32_t(across) * uint32_t(down));
    // Fisher-Yates from the top: each position swaps with one at or below it.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[random.Below(uint32_t(i))]);
    return order;
}

// Not capped at 100, so callers take the minimum with the grid size. A 10 x 10 grid at p = 25
// gives 25 cells.
size_t pixelCount(int across, int down, int p) { return size_t(Round(double(across) * down * p / 100.0)); }

void pixel(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    const std::vector<int> order = pixelOrder(across, down);
    for (size_t i = 0; i < std::min(order.size(), pixelCount(across, down, p)); ++i)
        cells[order[i]] = 255;
}

void pixelFade(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    const std::vector<int> order = pixelOrder(across, down);
    // All selected cells share one value, p percent of 255 rounded to even; p = 50 gives 128.
    const auto value = static_cast<uint8_t>(Round(std::min(p, 100) / 100.0 * 255));
    for (size_t i = 0; i < std::min(order.size(), pixelCount(across, down, p)); ++i)
        cells[order[i]] = value;
}

void pixelLine(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    p = std::min(p, 100);
    const std::vector<int> order = pixelOrder(across, down);
    std::vector<bool> selected(order.size());
    for (size_t i = 0; i < std::min(order.size(), pixelCount(across, down, p)); ++i)
        selected[size_t(order[i])] = true;
    // The last column index is p percent of 2 x across - 1. Columns beyond the grid are skipped by
    // the loop test.
    const long last = Round(p / 100.0 * (2 * across - 1));
    for (long i = 0; i <= last && i < across; ++i) {
        // Columns start at 2p percent and lose i x across / 10p percent each. With across = 10 and
        // p = 50, column 0 gives 100 % and 255, and column 5 gives 99.9 % and still 255.
        const double percent = std::max(0.0, 2.0 * p - i * across * 0.1 / p);
        const auto value = static_cast<uint8_t>(std::min(255L, Round(percent / 100.0 * 255)));
        for (long y = 0; y < down; ++y)
            if (selected[size_t(y * across + i)])
                cells[y * across + i] = value;
    }
}

void stream(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    Random random(uint32_t(across) * uint32_t(down));
    std::vector<long> head(static_cast<size_t>(across));
    for (long &h : head)
        h = -long(random.Below(80));
    // Eight passes of a (1, 2, 1) / 4 average smooth neighbouring heads towards each other. Pass j
    // leaves j columns at each end unchanged, and the integer division truncates towards zero.
    for (int j = 1; j <= 8; ++j)
        for (int k = j; k <= across - j - 1; ++k)
            head[size_t(k)] = (head[size_t(k) - 1] + 2 * head[size_t(k)] + head[size_t(k) + 1]) / 4;
    Mask m(cells, across, down);
    // At 100 there are down + 80 steps, enough for a head starting at -79 to reach the last row.
    const long stepsTaken = MulDiv(long(down + 79), long(std::min(p, 100)), 100L) + 1;
    for (long s = 0; s < stepsTaken; ++s)
        for (long x = 0; x < across; ++x) {
            long &h = head[size_t(x)];
            // Cells once set stay at 255, so each head leaves a trail down its column.
            if (h >= 0 && h < down)
                m.Set(x, h, 255);
            ++h;
        }
}

void plasma(uint8_t *cells, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    // Built once, on the first call, by a static local.
    static const auto tables = [] {
        struct Tables {
            int S[512], C[512], P[512];
        } t{};
        const double pi = 3.14159265358979323846;
        for (int k = 0; k < 512; ++k) {
            // Sine and cosine are scaled to ±256 and shifted into 0..511, so they can index the
            // tables themselves.
            t.S[k] = (int(256 * std::sin(2 * pi * k / 512)) + 256) % 512;
            t.C[k] = (int(256 * std::cos(2 * pi * k / 512)) + 256) % 512;
        }
        const int keys[13] = {255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        for (int i = 0; i < 512; ++i) {
            const double at = i * 12.0 / 512;
            const int segment = int(at);
            // Linear interpolation over 12 segments between 13 keys. At i = 511, at is below 12,
            // so keys[segment + 1] stays in range.
            t.P[i] = int(Round(keys[segment] + (keys[segment + 1] - keys[segment]) * (at - segment)));
        }
        return t;
    }();
    // base runs up to 510. A cell shows base minus its palette value, so low palette values turn
    // opaque first. At p = 50, base = 255: palette 0 gives 255 and palette 255 gives 0. At 100
    // every cell is 255.
    const long base = MulDiv(2L * std::min(p, 100), 255L, 100L);
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x) {
            const int index = (tables.S[(x + tables.S[y % 512]) % 512] + tables.C[y % 512]) % 512;
            cells[y * across + x] = static_cast<uint8_t>(std::clamp(base - tables.P[index], 0L, 255L));
        }
}

// ---- Move effects: opacity, source column, source row per cell.

void setMove(uint16_t *table, int across, int x, int y, int sx, int sy)
{
    // Three entries per cell, row-major.
    uint16_t *cell = table + 3 * (size_t(y) * size_t(across) + size_t(x));
    cell[0] = 255;
    cell[1] = static_cast<uint16_t>(sx);
    cell[2] = static_cast<uint16_t>(sy);
}

void interlace(uint16_t *table, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    // s is the shift still to go. Even rows read from x + s and odd rows from x - s. For across =
    // 10 and p = 70, s = 3, so row 0 cell 2 shows source 5, and cells whose source falls outside
    // the grid are left alone.
    const long s = MulDiv(long(100 - std::min(p, 100)), long(across), 100L);
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x) {
            const long sx = y % 2 == 0 ? x + s : x - s;
            if (sx >= 0 && sx < across)
                setMove(table, across, x, y, int(sx), y);
        }
}

void corner(uint16_t *table, int across, int down, int p)
{
    if (p <= 0 || across <= 0 || down <= 0)
        return;
    p = std::min(p, 100);
    // The bottom-right block of the source, (c + 1) x (r + 1) cells, appears at the top-left and
    // grows. At 100 each cell shows itself.
    const long c = MulDiv(long(across - 1), long(p), 100L), r = MulDiv(long(down - 1), long(p), 100L);
    for (long j = 0; j <= r && j < down; ++j)
        for (long i = 0; i <= c && i < across; ++i)
            setMove(table, across, int(i), int(j), int(across - 1 - c + i), int(down - 1 - r + j));
}

// ---- Draw effects.

QPoint slideOffset(const TteBitmap &picture, TteRotation rotation, int p)
{
    // The top-left of the new picture at p. krNone comes in from the left: w = 200 and p = 25 give
    // x = 50 - 200 = -150. krRotate90 comes from below, krRotate180 from the right and krRotate270
    // from above, and at 100 each offset is (0, 0).
    const long w = picture.Width(), h = picture.Height();
    switch (rotation) {
    case krRotate90: return QPoint(0, int(h - MulDiv(h, long(p), 100L)));
    case krRotate180: return QPoint(int(w - MulDiv(w, long(p), 100L)), 0);
    case krRotate270: return QPoint(0, int(MulDiv(h, long(p), 100L) - h));
    default: return QPoint(int(MulDiv(w, long(p), 100L) - w), 0);
    }
}

void slide(TteBitmap &work, const TteBitmap &newPicture, const TteAnimationRec &record, int p)
{
    if (p <= 0)
        return;
    const QPoint at = slideOffset(newPicture, record.Rotation, std::min(p, 100));
    // The new picture is blended over work at the offset, clipped to work's rectangle.
    newPicture.DrawOnBitmap(work, QRect(at, newPicture.Rect().size()), newPicture.Rect(), work.Rect(),
                            TteDrawMode::Alpha);
}

void push(TteBitmap &work, const TteBitmap &newPicture, const TteAnimationRec &record, int p)
{
    if (p <= 0)
        return;
    p = std::min(p, 100);
    // The old picture moves on by as much as the new one came in.
    TteBitmap old;
    // The copy keeps the old frame, since work is cleared next and then redrawn.
    old.Assign(work);
    const QPoint in = slideOffset(newPicture, record.Rotation, p);
    // The distance the new picture has travelled since p = 0. With krNone, w = 200 and p = 25, it
    // is (-150, 0) - (-200, 0) = (50, 0).
    const QPoint moved = in - slideOffset(newPicture, record.Rotation, 0);
    // Clears work, so the area that neither picture covers does not keep old pixels.
    work.Fill(0xFF000000);
    old.DrawOnBitmap(work, QRect(moved, old.Rect().size()), old.Rect(), work.Rect(), TteDrawMode::Opaque);
    newPicture.DrawOnBitmap(work, QRect(in, newPicture.Rect().size()), newPicture.Rect(), work.Rect(),
                            TteDrawMode::Alpha);
}

} // namespace

void RegisterBuiltinEffects()
{
    using F = Family;
    // Registered in this order, which is also the order in which EffectNames lists them after the
    // random and bitmap names.
    const std::pair<const char *, TteMaskProc> masks[] = {
        {"SmoothDiagonal", smooth<smoothDiagonal>},
        {"SmoothDiagonalIn", smooth<smoothDiagonalIn>},
        {"SmoothDiagonalOut", smooth<smoothDiagonalOut>},
        {"SmoothDown", smooth<smoothDown>},
        {"SmoothIn", smooth<smoothIn>},
        {"SmoothOut", smooth<smoothOut>},
        {"SmoothCrossOut", smooth<smoothCrossOut>},
        {"SmoothCrossIn", smoothComplement<smoothCrossOut>},
        {"SmoothRectIn", smoothComplement<smoothRectOut>},
        {"SmoothRectOut", smooth<smoothRectOut>},
        {"SlideDiagonal", slideOrFade<diagonalShape, F::Slide>},
        {"SlideDiagonalIn", slideOrFade<diagonalInShape, F::Slide>},
        {"SlideDiagonalOut", slideOrFade<diagonalOutShape, F::Slide>},
        {"SlideDown", slideOrFade<downShape, F::Slide>},
        {"SlideIn", slideOrFade<inShape, F::Slide>},
        {"SlideOut", slideOrFade<outShape, F::Slide>},
        {"SlideCrossOut", slideOrFade<crossOutShape, F::Slide>},
        {"SlideCrossIn", slideOrFadeComplement<crossOutShape, F::Slide>},
        {"SlideRectOut", slideOrFade<rectOutShape, F::Slide>},
        {"SlideRectIn", slideOrFadeComplement<rectOutShape, F::Slide>},
        {"Fade", fade},
        {"FadeDiagonal", slideOrFade<diagonalShape, F::Fade>},
        {"FadeDiagonalIn", slideOrFade<diagonalInShape, F::Fade>},
        {"FadeDiagonalOut", slideOrFade<diagonalOutShape, F::Fade>},
        {"FadeDown", slideOrFade<downShape, F::Fade>},
        {"FadeIn", slideOrFade<inShape, F::Fade>},
        {"FadeOut", slideOrFade<outShape, F::Fade>},
        {"FadeCrossOut", slideOrFade<crossOutShape, F::Fade>},
        {"FadeCrossIn", slideOrFadeComplement<crossOutShape, F::Fade>},
        {"FadeRectOut", slideOrFade<rectOutShape, F::Fade>},
        {"FadeRectIn", slideOrFadeComplement<rectOutShape, F::Fade>},
        {"Pixel", pixel},
        {"Pixel fade", pixelFade},
        {"Pixel line", pixelLine},
        {"CircleSlideOut", slideOrFade<circleOutShape, F::Slide>},
        {"CircleFadeOut", slideOrFade<circleOutShape, F::Fade>},
        {"CircleSmoothOut", smooth<smoothCircleCentre>},
        {"CircleSlideIn", slideOrFade<circleInShape, F::Slide>},
        {"CircleFadeIn", slideOrFade<circleInShape, F::Fade>},
        {"CircleSmoothIn", smoothComplement<smoothCircleCentre>},
        {"CircleSlide", slideOrFade<circleCornerShape, F::Slide>},
        {"CircleFade", slideOrFade<circleCornerShape, F::Fade>},
        {"CircleSmooth", smooth<smoothCircleCorner>},
        {"DiamondSlideIn", slideOrFadeComplement<diamondOutShape, F::Slide>},
        {"DiamondFadeIn", slideOrFadeComplement<diamondOutShape, F::Fade>},
        {"DiamondSmoothIn", smoothComplement<smoothDiamondOut>},
        {"DiamondSlideOut", slideOrFade<diamondOutShape, F::Slide>},
        {"DiamondFadeOut", slideOrFade<diamondOutShape, F::Fade>},
        {"DiamondSmoothOut", smooth<smoothDiamondOut>},
        {"RotateSlide", slideOrFade<rotateShape, F::Slide>},
        {"RotateFade", slideOrFade<rotateShape, F::Fade>},
        {"RotateSmooth", smooth<smoothRotate>},
        {"Stream", stream},
        {"Plasma", plasma},
    };
    // RegisterEffect raises EProcItemError for a name or procedure that is already registered.
    // Each template instantiation here is a distinct procedure, but a second run of this function
    // would raise on its first entry.
    for (const auto &[name, procedure] : masks)
        RegisterEffect(name, procedure);
    // The casts pick the move and draw overloads, so these four register as their own kinds rather
    // than as masks.
    RegisterEffect("Interlace", TteMoveProc(interlace));
    RegisterEffect("Corner", TteMoveProc(corner));
    RegisterEffect("Slide", TteDrawProc(slide));
    RegisterEffect("Push", TteDrawProc(push));
}

} // namespace quillon
