// The error handler (the `ERRORCLASS` role), its per-thread error state (the
// `ERRORSTATUSCLASS` role), the numbered English messages of the class
// library, and the message sink through which every message box is shown.
//
// One ErrorClass object is shared by all threads (the data library's own,
// a library's own, or the host's). Everything it keeps between calls (the
// field and file named for the next message, the driver's error text, the
// last error, the current procedure name) lives in the calling thread's
// ErrorStatus, so threads never see each other's state.
//
// A message is shown through a MessageSink: the window engine installs one
// that shows a message box and blocks the calling thread until it is
// answered; tests install a RecordingMessageSink; without either, messages
// are written to stderr and answered with their default button.
#pragma once
#include <atomic>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/messages.h"

namespace dh::rt {

// Result levels of the class library's operations and messages.
namespace level {
constexpr int Benign = 0;   // done, or nothing to report
constexpr int User = 1;     // not written; the caller may offer to try again
constexpr int Program = 2;  // a program error
constexpr int Fatal = 3;    // the file or table cannot be used
constexpr int Cancel = 4;   // cancelled by the user
constexpr int Notify = 5;   // refused or failed, the user has been told
}  // namespace level

enum class Icon { None, Information, Exclamation, Question, Stop };

// Standard buttons of a message box; a set of them is or-ed together.
namespace button {
constexpr unsigned Ok = 1;
constexpr unsigned Yes = 2;
constexpr unsigned No = 4;
constexpr unsigned Abort = 8;
constexpr unsigned Retry = 16;
constexpr unsigned Ignore = 32;
constexpr unsigned Cancel = 64;
constexpr unsigned Help = 128;
}  // namespace button

// One message box. A "|" in text starts a new line. With captions empty the
// box offers the standard buttons in `buttons` and the answer is one of them;
// with captions (own button texts such as "Da" and "Ne") the answer is the
// 1-based number of the chosen caption, and defaultButton is such a number.
struct Message {
    int number = 0;  // number in the message table; 0 for any other message
    std::string title;
    std::string text;
    Icon icon = Icon::None;
    unsigned buttons = button::Ok;
    std::vector<std::string> captions;
    int defaultButton = static_cast<int>(button::Ok);
    bool beep = false;
    std::string procedure;  // the thread's current procedure name, "" when none
    int level = level::Benign;  // the message's level (table messages)
};

// Shows messages. show() blocks until the message is answered and returns the
// chosen button (see Message). Implementations must accept calls from any
// thread.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int show(const Message& m) = 0;
};

// Writes "[procedure] title: text" to stderr (without the beep) and answers the default button.
class StderrMessageSink : public MessageSink {
public:
    int show(const Message& m) override;
};

// Records every message shown and answers from a queue of prepared answers;
// when the queue is empty it answers the message's default button.
// Thread-safe.
class RecordingMessageSink : public MessageSink {
public:
    int show(const Message& m) override;
    // Queues the answer to a later message (a button value or caption number).
    void answer(int buttonOrCaption);
    std::vector<Message> messages() const;
    std::size_t count() const;
    // The last message shown; throws std::out_of_range when none was.
    Message last() const;
    // Forgets the recorded messages and the queued answers.
    void clear();

private:
    mutable std::mutex m_;
    std::vector<Message> shown_;
    std::deque<int> answers_;
};

// The process-wide sink; nullptr returns to the stderr sink. The sink must
// outlive its use.
void setMessageSink(MessageSink* sink);
MessageSink& messageSink();
// Shows m through the process-wide sink (beep flag and all) and returns the
// answer.
int showMessage(const Message& m);

// Installs a sink for the life of the object and puts the previous one back.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink);
    ~ScopedMessageSink();
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

// One entry of the class library's message table.
struct MessageDefinition {
    int number;
    const char* title;
    const char* text;  // with %File, %Field, %Message, %ErrorText
    int level;         // the level a notice returns
    Icon icon;
    unsigned buttons;      // button::Ok for a notice, Yes|No for a question
    unsigned defaultButton;
};

// The table entry for number, or nullptr when the table has none.
const MessageDefinition* findMessage(int number);
// All entries, in number order.
const std::vector<MessageDefinition>& messageTable();

// The values put in place of %File, %Field, %Message and %ErrorText.
struct MessageValues {
    std::string file;
    std::string field;
    std::string message;
    std::string errorText;
};
// text with every %File, %Field, %Message and %ErrorText replaced by its
// value, in one pass (a value holding such a word is not replaced again).
std::string substitute(std::string_view text, const MessageValues& values);

// The error state of one thread.
class ErrorStatus {
public:
    // Named for the next message; kept until changed.
    std::string file;       // %File: the table label
    std::string field;      // %Field: the field's display name
    std::string errorText;  // %ErrorText: the driver's error text
    // The last error set or shown in this thread.
    int errorNumber = 0;
    std::string errorTitle;
    std::string errorMessage;  // its text after substitution
    std::string messageText;   // the %Message text it was thrown with
    // Names of the procedures whose windows are open in this thread, the
    // current one last.
    std::vector<std::string> procedures;

    // The calling thread's instance of the default per-thread status.
    static ErrorStatus& forThisThread();
};

// The error handler. Init binds it to a per-thread status (by default the
// runtime's own per-thread ErrorStatus); a library may pass its own accessor
// that returns the calling thread's instance. Init is called before any
// thread uses the handler; every other operation may be called from any
// thread and works on the calling thread's status.
class ErrorClass {
public:
    using StatusSource = ErrorStatus& (*)();

    ErrorClass() = default;
    ErrorClass(const ErrorClass&) = delete;
    ErrorClass& operator=(const ErrorClass&) = delete;

    void Init();
    void Init(StatusSource source);
    // The calling thread's status.
    ErrorStatus& Status() const;

    // The sink this handler shows its messages through; nullptr (the start
    // value) means the process-wide sink.
    void SetSink(MessageSink* sink);

    // Names the field (%Field) and the table (%File) for the next messages,
    // and the driver's error text (%ErrorText).
    void SetField(std::string_view displayName);
    void SetFile(std::string_view label);
    void SetErrorText(std::string_view text);

    // The current procedure: a window names its procedure when it opens
    // (SetProcedureName(name)) and clears it when it closes
    // (SetProcedureName()), which brings back the name of the window that
    // called it in the same thread.
    void SetProcedureName(std::string_view name);
    void SetProcedureName();
    std::string GetProcedureName() const;

    // Records error number (with the current file, field and error text)
    // as the thread's last error without showing anything.
    void SetError(int number);
    // The thread's last error number (0 when none).
    int GetError() const;
    // The text of message number with the thread's current values.
    std::string MessageText(int number, std::string_view messageText = {}) const;

    // Shows message number with %Message replaced by messageText and returns
    // its level: a notice returns the level the table gives it (level::Notify
    // for most); a question returns level::Benign for Yes and level::Cancel
    // for No or Cancel. A number the table lacks shows "Unknown error"
    // naming the number and returns level::Notify. The message becomes the
    // thread's last error.
    int ThrowMessage(int number, std::string_view messageText);
    int Throw(int number);
    // Shows the thread's last error (as set by SetError) again; with none,
    // shows nothing and returns level::Benign.
    int Throw();

private:
    int show(int number, std::string_view messageText);
    std::atomic<StatusSource> source_{nullptr};
    std::atomic<MessageSink*> sink_{nullptr};
};

// The role names, so that a search for them finds these classes.
using ErrorStatusClass = ErrorStatus;

}  // namespace dh::rt
