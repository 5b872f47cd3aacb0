// Message boxes of the Qt front end: the runtime's messages (dh::rt::Message)
// shown as modal boxes with the message's icon, its standard buttons or its
// own button captions ("Da|Ne"), its default button and its beep.
#pragma once
#include <QString>

#include "platform/rt/errors.h"

class QMessageBox;
class QWidget;

namespace dh::gui {

// The box's text: every "|" of the message starts a new line.
QString messageText(const dh::rt::Message& m);

// Builds the box for a message (not shown). The caller owns it.
QMessageBox* makeMessageBox(const dh::rt::Message& m, QWidget* parent = nullptr);

// Shows the message and waits for the answer: the chosen standard button
// (dh::rt::button::...) or, with own captions, the 1-based number of the
// chosen caption. Closing the box answers Cancel (or No, or Ok, whichever
// the box offers first) and 0 for a box with own captions. Must run in the
// main thread.
int execMessage(const dh::rt::Message& m, QWidget* parent = nullptr);

// The sink that shows every message of the process as a message box. A
// message from a window thread is shown in the main thread while the window
// thread waits for the answer. Install it with dh::rt::setMessageSink once a
// QApplication exists.
class QtMessageSink : public dh::rt::MessageSink {
public:
    int show(const dh::rt::Message& m) override;
};

}  // namespace dh::gui
