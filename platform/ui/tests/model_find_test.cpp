// Finding a control by its caption: a caption given exactly as a button
// shows it is found even when an earlier button differs only by its "&".
#include <gtest/gtest.h>

#include "platform/ui/model.h"

TEST(WindowModelFind, AnExactCaptionWinsOverOneThatDiffersOnlyByItsAmpersand) {
    dh::ui::WindowModel m;
    dh::ui::Control first, second;
    first.id = 1;
    first.kind = dh::ui::ControlKind::Button;
    first.text = "&VIRMAN";
    second.id = 2;
    second.kind = dh::ui::ControlKind::Button;
    second.text = "VI&RMAN";
    m.controls = {first, second};
    ASSERT_NE(m.find("VI&RMAN"), nullptr);
    EXPECT_EQ(m.find("VI&RMAN")->id, 2);
    EXPECT_EQ(m.find("&VIRMAN")->id, 1);
    EXPECT_EQ(m.find("VIRMAN")->id, 1);  // without "&": the first
}
