#pragma once
// The typefaces themes and forms name were made for another desktop:
// "Tahoma", "MS Sans Serif", "Verdana", "Trebuchet MS", "Georgia"... Where
// they are not installed, each is drawn in the metric-close free face the
// package brings (Liberation Sans, Serif and Mono; DejaVu Sans for Verdana,
// whose widths it shares), and names in Chinese, Japanese and Korean fall
// back to a face for those scripts. One table, for every window.

namespace quillon {

void InstallFontSubstitutes();

} // namespace quillon
