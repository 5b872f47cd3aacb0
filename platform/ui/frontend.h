// The front-end interface: what a window thread asks of whatever shows its
// windows. Two implementations exist: the scripted driver (tests) and the Qt
// front end (gui/). Every call comes from a window thread and blocks that
// thread until the front end has an answer, so an implementation must accept
// calls from many threads at once; the Qt one hands the request to the main
// thread and waits for the answer.
//
// A window's life as the front end sees it:
//   opened(model)          the window appears (a called window over its caller)
//   next(model, wait)      the window shows model and waits for the user's next
//                          input: wait < 0 until there is one; wait > 0 at most
//                          that many milliseconds (a window timer), nullopt on
//                          timeout; wait == 0 only polls (progress windows),
//                          nullopt when nothing is pending
//   closed(model)          the window disappears
// Message boxes, file and date dialogs, help and report output are separate
// blocking requests. Models are copies: the front end may keep them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/page.h"
#include "platform/report/runner.h"
#include "platform/rt/errors.h"
#include "platform/ui/model.h"

namespace dh::ui {

// A file or folder dialog: title, masks ("TXT files|*.txt|All Files|*.*"),
// the folder it starts in and a proposed name; folder: choose a folder;
// save: ask for a name to write.
struct FileRequest {
    std::string title;
    std::string masks;
    std::string folder;
    std::string fileName;
    bool folderOnly = false;
    bool save = false;
};

// The calendar dialog "Select a Date": the day number it opens on.
struct DateRequest {
    std::string title = "Select a Date";
    int32_t day = 0;
};

enum class Beep { Default, Error, Asterisk, Exclamation, Hand, Question };

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual void opened(const WindowModel& model) = 0;
    virtual std::optional<Input> next(const WindowModel& model, int waitMs) = 0;
    virtual void closed(const WindowModel& model) = 0;
    // A message box; the answer as rt::MessageSink::show gives it.
    virtual int message(const rt::Message& m) = 0;
    // The chosen path (UTF-8, Windows form as typed), or nullopt when cancelled.
    virtual std::optional<std::string> askFile(const FileRequest& r) = 0;
    virtual std::optional<int32_t> askDate(const DateRequest& r) = 0;
    virtual void showHelp(const std::string& file, const std::string& topic) = 0;
    virtual void beep(Beep kind) = 0;
    // A laid-out report for the print preview, the printer or a PDF file.
    virtual void deliver(const report::Document& document, const report::OutputChoice& choice) = 0;
    // A value typed into the window was refused: its field has the focus
    // again and the user has been told. Input the user gave after that
    // value (an OK pressed with it, a field left for another) and that the
    // window has not taken yet is dropped: it was given before the user saw
    // the refusal. The default holds no input of its own.
    virtual void refused(const WindowModel& model) {}
    // The print preview of a laid-out report, opened with choice.preview
    // (the settings kept for the report); returns the settings as the user
    // left them (window, zoom), which are then kept for the next time. The
    // default shows the pages through deliver() and keeps the settings.
    virtual report::PreviewSettings preview(const report::Document& document, const report::OutputChoice& choice) {
        deliver(document, choice);
        return choice.preview;
    }
};

// The process-wide front end. Without one (nullptr), the headless front end
// answers: windows are closed at once, messages get their default button,
// dialogs are cancelled.
void setFrontEnd(FrontEnd* frontEnd);
FrontEnd& frontEnd();

// Shows the runtime's messages (the error handler's numbered messages and
// every message box) through the front end. The window engine installs one
// process-wide sink of this kind when a front end is set.
class FrontEndMessageSink : public rt::MessageSink {
public:
    int show(const rt::Message& m) override;
};

// Sets a front end and routes the runtime's messages to it for the life of
// the object; puts the previous ones back at the end.
class ScopedFrontEnd {
public:
    explicit ScopedFrontEnd(FrontEnd& fe);
    ~ScopedFrontEnd();
    ScopedFrontEnd(const ScopedFrontEnd&) = delete;
    ScopedFrontEnd& operator=(const ScopedFrontEnd&) = delete;

private:
    FrontEnd* previous_;
    FrontEndMessageSink sink_;
    rt::ScopedMessageSink scoped_;
};

// ---- conveniences for procedures ----

// A message box: text ("|" starts a new line), title, icon; buttons given as
// own captions "Da|Ne" (answer: 1-based caption number) or, when captions is
// empty, the standard set in `buttons` (answer: the button). beep sounds the
// error beep first.
int Message(std::string_view text, std::string_view title = {}, rt::Icon icon = rt::Icon::None,
            std::string_view captions = {}, int defaultButton = 1, bool beep = false,
            unsigned buttons = rt::button::Ok);
// The error beep followed by a plain notice with an OK button: how every
// refusal and warning of the system is shown.
void Refuse(std::string_view text, std::string_view title = {});
void Sound(Beep kind = Beep::Default);
std::optional<std::string> FileDialog(const FileRequest& r);
std::optional<int32_t> DateDialog(int32_t day, std::string_view title = "Select a Date");

}  // namespace dh::ui
