// The error handler, the per-thread error state, the message table and the
// message sinks. See errors.h.
#include "platform/rt/errors.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace dh::rt {

namespace {

constexpr unsigned YesNo = button::Yes | button::No;

// The class library's messages that the system relies on, with the titles
// and texts as users have always seen them. Notices have an OK button;
// questions Yes and No.
const std::vector<MessageDefinition> kMessages = {
    {msg::AccessDenied, "Access Denied", "Could not get write access to %File so trying read-only.",
     level::Benign, Icon::Exclamation, button::Ok, button::Ok},
    {msg::InsertError, "Record Insert Error",
     "An error was experienced during the creation of a record.|File: %File|Error: %ErrorText.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::ChangedByOther, "Record Was Not Updated", "This record was changed by another station.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::ChangedByOtherForm, "Record Was Not Updated",
     "This record was changed by another station. Those changes will now be displayed. "
     "Use the Ditto Button or Ctrl+H to recall your changes.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::ConfirmDelete, "Confirm Delete", "Are you sure you want to delete the highlighted record?",
     level::Benign, Icon::Question, YesNo, button::Yes},
    {msg::CreateError, "File Creation Error", "Error: (%ErrorText) creating %File.",
     level::Fatal, Icon::Stop, button::Ok, button::Ok},
    {msg::DeleteError, "Record was not deleted",
     "An error (%ErrorText) was experienced when deleting a record from the %File file.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::FormCannotDelete, "Invalid Request", "This form cannot be used to delete a record",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::DuplicateKey, "Duplicate Key Error", "Adding this record creates a duplicate entry for the key: %Message",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::MustExist, "Field contents error", "The value of %Field must be found in the %Message file.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::NotInList, "Value Error", "The value of %Field must be in the list : %Message.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::NotInRange, "Range Error", "The value of %Field must be in range %Message.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::FormCannotInsert, "Invalid Request", "This form cannot be used to insert a record",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::TransactionFailed, "Transaction cancelled", "Error: (%ErrorText) attempting to frame the transaction on %File.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::NoRecords, "No Records", "There are no records available to process.",
     level::Notify, Icon::Information, button::Ok, button::Ok},
    {msg::OpenError, "File Access Error", "File %File could not be opened.  Error: %ErrorText.",
     level::Fatal, Icon::Stop, button::Ok, button::Ok},
    {msg::ProcedureNotDefined, "Procedure not defined", "The Procedure %Message has not been defined.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::UpdateError, "Record was not updated",
     "An error (%ErrorText) was experienced when making changes to the %File file.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::RecordNotAvailable, "Record Not Available", "The record requested from %File could not be found.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::RestrictDelete, "Referential Integrity Delete Error",
     "This record is referenced from the file %File. This record cannot be deleted while these "
     "references exist.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::RestrictUpdate, "Referential Integrity Update Error",
     "This record is referenced from the file %File. Linking field(s) have been restricted from "
     "change and have been reset to original values.",
     level::Notify, Icon::Exclamation, button::Ok, button::Ok},
    {msg::RetryDelete, "Record Delete Error",
     "An error was experienced deleting this record. Do you want to try to delete it again?",
     level::Benign, Icon::Question, YesNo, button::Yes},
    {msg::RetryUpdate, "Record Update Error",
     "An error was experienced changing this record. Do you want to try to save again?",
     level::Benign, Icon::Question, YesNo, button::Yes},
    {msg::UseBeforeOpen, "File Usage Error", "Attempt to use file (%File) before it was opened",
     level::Fatal, Icon::Stop, button::Ok, button::Ok},
};

StderrMessageSink g_stderrSink;
std::atomic<MessageSink*> g_sink{nullptr};

ErrorStatus& defaultStatus() {
    return ErrorStatus::forThisThread();
}

}  // namespace

// ---- message sinks -------------------------------------------------------

int StderrMessageSink::show(const Message& m) {
    std::string text = m.text;
    std::replace(text.begin(), text.end(), '|', ' ');
    static std::mutex out;
    std::lock_guard lock(out);
    if (!m.procedure.empty()) std::cerr << '[' << m.procedure << "] ";
    std::cerr << m.title << ": " << text << '\n';
    return m.defaultButton;
}

int RecordingMessageSink::show(const Message& m) {
    std::lock_guard lock(m_);
    shown_.push_back(m);
    if (answers_.empty()) return m.defaultButton;
    int a = answers_.front();
    answers_.pop_front();
    return a;
}

void RecordingMessageSink::answer(int buttonOrCaption) {
    std::lock_guard lock(m_);
    answers_.push_back(buttonOrCaption);
}

std::vector<Message> RecordingMessageSink::messages() const {
    std::lock_guard lock(m_);
    return shown_;
}

std::size_t RecordingMessageSink::count() const {
    std::lock_guard lock(m_);
    return shown_.size();
}

Message RecordingMessageSink::last() const {
    std::lock_guard lock(m_);
    if (shown_.empty()) throw std::out_of_range("no message has been shown");
    return shown_.back();
}

void RecordingMessageSink::clear() {
    std::lock_guard lock(m_);
    shown_.clear();
    answers_.clear();
}

void setMessageSink(MessageSink* sink) {
    g_sink.store(sink);
}

MessageSink& messageSink() {
    MessageSink* s = g_sink.load();
    return s ? *s : g_stderrSink;
}

int showMessage(const Message& m) {
    return messageSink().show(m);
}

ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(g_sink.exchange(&sink)) {}

ScopedMessageSink::~ScopedMessageSink() {
    g_sink.store(previous_);
}

// ---- message table -------------------------------------------------------

const MessageDefinition* findMessage(int number) {
    auto it = std::lower_bound(kMessages.begin(), kMessages.end(), number,
                               [](const MessageDefinition& d, int n) { return d.number < n; });
    return (it != kMessages.end() && it->number == number) ? &*it : nullptr;
}

const std::vector<MessageDefinition>& messageTable() {
    return kMessages;
}

std::string substitute(std::string_view text, const MessageValues& v) {
    struct Word {
        std::string_view name;
        const std::string* value;
    };
    // Longer names first where one is a prefix of another.
    const Word words[] = {{"%ErrorText", &v.errorText},
                          {"%Message", &v.message},
                          {"%Field", &v.field},
                          {"%File", &v.file}};
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '%') {
            for (const auto& w : words) {
                if (text.substr(i, w.name.size()) == w.name) {
                    out += *w.value;
                    i += w.name.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// ---- error status and handler --------------------------------------------

ErrorStatus& ErrorStatus::forThisThread() {
    thread_local ErrorStatus status;
    return status;
}

void ErrorClass::Init() {
    source_.store(&defaultStatus);
}

void ErrorClass::Init(StatusSource source) {
    source_.store(source ? source : &defaultStatus);
}

ErrorStatus& ErrorClass::Status() const {
    StatusSource s = source_.load();
    return s ? s() : defaultStatus();
}

void ErrorClass::SetSink(MessageSink* sink) {
    sink_.store(sink);
}

void ErrorClass::SetField(std::string_view displayName) {
    Status().field = displayName;
}

void ErrorClass::SetFile(std::string_view label) {
    Status().file = label;
}

void ErrorClass::SetErrorText(std::string_view text) {
    Status().errorText = text;
}

void ErrorClass::SetProcedureName(std::string_view name) {
    Status().procedures.emplace_back(name);
}

void ErrorClass::SetProcedureName() {
    auto& p = Status().procedures;
    if (!p.empty()) p.pop_back();
}

std::string ErrorClass::GetProcedureName() const {
    const auto& p = Status().procedures;
    return p.empty() ? std::string() : p.back();
}

std::string ErrorClass::MessageText(int number, std::string_view messageText) const {
    const ErrorStatus& st = Status();
    MessageValues values{st.file, st.field, std::string(messageText), st.errorText};
    if (const MessageDefinition* d = findMessage(number)) return substitute(d->text, values);
    return "Unknown error " + std::to_string(number) + ".";
}

void ErrorClass::SetError(int number) {
    ErrorStatus& st = Status();
    const MessageDefinition* d = findMessage(number);
    st.errorNumber = number;
    st.errorTitle = d ? d->title : "Unknown error";
    st.messageText.clear();
    st.errorMessage = MessageText(number);
}

int ErrorClass::GetError() const {
    return Status().errorNumber;
}

int ErrorClass::show(int number, std::string_view messageText) {
    ErrorStatus& st = Status();
    const MessageDefinition* d = findMessage(number);
    Message m;
    m.number = number;
    m.title = d ? d->title : "Unknown error";
    m.text = MessageText(number, messageText);
    m.icon = d ? d->icon : Icon::Stop;
    m.buttons = d ? d->buttons : button::Ok;
    m.defaultButton = static_cast<int>(d ? d->defaultButton : button::Ok);
    m.beep = true;
    m.procedure = GetProcedureName();
    m.level = d ? d->level : level::Notify;

    st.errorNumber = number;
    st.errorTitle = m.title;
    st.errorMessage = m.text;
    st.messageText = messageText;

    MessageSink* sink = sink_.load();
    int answer = sink ? sink->show(m) : showMessage(m);
    if (m.buttons & button::Yes) {
        // A question: Yes lets the operation go on, anything else ends it.
        return answer == static_cast<int>(button::Yes) ? level::Benign : level::Cancel;
    }
    return m.level;
}

int ErrorClass::ThrowMessage(int number, std::string_view messageText) {
    return show(number, messageText);
}

int ErrorClass::Throw(int number) {
    return show(number, {});
}

int ErrorClass::Throw() {
    ErrorStatus& st = Status();
    if (st.errorNumber == 0) return level::Benign;
    std::string text = st.messageText;
    return show(st.errorNumber, text);
}

}  // namespace dh::rt
