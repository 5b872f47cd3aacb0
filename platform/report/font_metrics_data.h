// Advance widths of the report fonts, generated from the installed font files
// by tools/gen_font_metrics.cpp (see there). Internal to the report layout.
#pragma once

namespace dh::report::detail {

// One font face: units per em, ascent and descent (font units, both positive)
// and the advance of each character of kCodePoints, in the same order.
struct FaceMetrics {
    unsigned unitsPerEm;
    int ascent;
    int descent;
    const unsigned short* advances;
};

// The characters measured: every character of windows-1250 from the blank up,
// in windows-1250 byte order.
extern const unsigned kCodePoints[];
extern const unsigned kCodePointCount;

// Faces in the order: Sans, Serif, Mono, Narrow; each Regular, Bold, Italic,
// BoldItalic.
extern const FaceMetrics kFaces[16];

}  // namespace dh::report::detail
