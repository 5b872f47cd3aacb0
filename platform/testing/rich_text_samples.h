// Rich-text documents for tests: run formats and paragraphs written in one
// line, and the markup fixtures of other writers (platform/rt/tests/fixtures).
#pragma once
#include <string>
#include <vector>

#include "platform/rt/rich_text.h"

namespace dh::testing {

// A run format: font, size in half points, character set.
rt::RichFormat richFormat(std::string font = "Arial", int halfPoints = 20, int charset = 238);
// A paragraph of runs with its alignment and list kind.
rt::RichParagraph richParagraph(std::vector<rt::RichRun> runs, rt::RichAlign align = rt::RichAlign::Left,
                                rt::RichList list = rt::RichList::None);
// The bytes of a markup fixture ("wordpad_note.rtf"), read under DH_SOURCE_DIR.
std::string richTextFixture(const std::string& name);

}  // namespace dh::testing
