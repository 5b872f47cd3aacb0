// The error handler: numbered messages, substitution, levels, answers, and
// per-thread error state.
#include "platform/rt/errors.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/rt/threads.h"

using namespace dh::rt;

namespace {

class ErrorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler.Init();
        auto& st = handler.Status();
        st = ErrorStatus{};
    }
    RecordingMessageSink sink;
    ScopedMessageSink scope{sink};
    ErrorClass handler;
};

TEST_F(ErrorsTest, FieldCheckMessageNamesFieldAndTable) {
    handler.SetField("VOZ:SHVLASNIKA");
    int result = handler.ThrowMessage(18, "NAZIVI");
    EXPECT_EQ(result, level::Notify);
    ASSERT_EQ(sink.count(), 1u);
    Message m = sink.last();
    EXPECT_EQ(m.number, 18);
    EXPECT_EQ(m.title, "Field contents error");
    EXPECT_EQ(m.text, "The value of VOZ:SHVLASNIKA must be found in the NAZIVI file.");
    EXPECT_EQ(m.buttons, button::Ok);
    EXPECT_TRUE(m.beep);
    EXPECT_EQ(handler.GetError(), 18);
    EXPECT_EQ(handler.Status().errorMessage, m.text);
}

TEST_F(ErrorsTest, TableMessagesShowTheirTitlesAndSubstitutions) {
    struct Case {
        int number;
        const char* message;
        const char* title;
        const char* text;
        int level;
    };
    handler.SetFile("SKPROMET");
    handler.SetField("NP:NACIN");
    handler.SetErrorText("deadlock");
    const Case cases[] = {
        {36, "", "Referential Integrity Delete Error",
         "This record is referenced from the file SKPROMET. This record cannot be deleted while "
         "these references exist.",
         level::Notify},
        {37, "", "Referential Integrity Update Error",
         "This record is referenced from the file SKPROMET. Linking field(s) have been restricted "
         "from change and have been reset to original values.",
         level::Notify},
        {27, "", "Transaction cancelled",
         "Error: (deadlock) attempting to frame the transaction on SKPROMET.", level::Notify},
        {12, "", "File Creation Error", "Error: (deadlock) creating SKPROMET.", level::Fatal},
        {45, "", "File Usage Error", "Attempt to use file (SKPROMET) before it was opened", level::Fatal},
        {4, "", "Record Insert Error",
         "An error was experienced during the creation of a record.|File: SKPROMET|Error: deadlock.",
         level::Notify},
        {15, "KLA:BY_KLASA", "Duplicate Key Error",
         "Adding this record creates a duplicate entry for the key: KLA:BY_KLASA", level::Notify},
        {19, "'Gotovina','Ček','Kartica'", "Value Error",
         "The value of NP:NACIN must be in the list : 'Gotovina','Ček','Kartica'.", level::Notify},
        {20, "1 .. 12", "Range Error", "The value of NP:NACIN must be in range 1 .. 12.", level::Notify},
        {30, "IspisLokacija", "Procedure not defined",
         "The Procedure IspisLokacija has not been defined.", level::Notify},
        {25, "", "Invalid Request", "This form cannot be used to insert a record", level::Notify},
        {14, "", "Invalid Request", "This form cannot be used to delete a record", level::Notify},
        {28, "", "No Records", "There are no records available to process.", level::Notify},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(handler.ThrowMessage(c.number, c.message), c.level) << c.number;
        Message m = sink.last();
        EXPECT_EQ(m.title, c.title) << c.number;
        EXPECT_EQ(m.text, c.text) << c.number;
    }
}

TEST_F(ErrorsTest, QuestionsReturnPerAnswer) {
    // Default answer of the recording sink: the default button (Yes).
    EXPECT_EQ(handler.Throw(11), level::Benign);
    EXPECT_EQ(sink.last().buttons, button::Yes | button::No);
    EXPECT_EQ(sink.last().icon, Icon::Question);
    sink.answer(button::No);
    EXPECT_EQ(handler.Throw(11), level::Cancel);
    sink.answer(button::Yes);
    EXPECT_EQ(handler.Throw(39), level::Benign);
    sink.answer(button::No);
    EXPECT_EQ(handler.Throw(40), level::Cancel);
    EXPECT_EQ(sink.messages()[1].title, "Confirm Delete");
}

TEST_F(ErrorsTest, MessageTableHoldsEveryNumberInOrder) {
    std::vector<int> numbers;
    for (const auto& d : messageTable()) {
        numbers.push_back(d.number);
        EXPECT_NE(std::string(d.title), "") << d.number;
        EXPECT_NE(std::string(d.text), "") << d.number;
        EXPECT_EQ(findMessage(d.number), &d);
    }
    EXPECT_EQ(numbers, (std::vector<int>{2, 4, 7, 8, 11, 12, 13, 14, 15, 18, 19, 20, 25, 27, 28, 29,
                                         30, 31, 33, 36, 37, 39, 40, 45}));
}

TEST_F(ErrorsTest, SubstitutionIsOnePassAndLeavesOtherWordsAlone) {
    MessageValues v{"%Field", "X", "100%", ""};
    EXPECT_EQ(substitute("%File / %Field / %Message / %Other / %ErrorText|", v),
              "%Field / X / 100% / %Other / |");
}

TEST_F(ErrorsTest, UnknownNumberStillTellsTheUser) {
    EXPECT_EQ(handler.Throw(9999), level::Notify);
    EXPECT_EQ(sink.last().text, "Unknown error 9999.");
    EXPECT_EQ(findMessage(9999), nullptr);
    ASSERT_NE(findMessage(2), nullptr);
    EXPECT_EQ(findMessage(2)->title, std::string("Access Denied"));
}

TEST_F(ErrorsTest, SetErrorRecordsWithoutShowingAndThrowShowsIt) {
    EXPECT_EQ(handler.Throw(), level::Benign);  // nothing set yet: nothing shown
    EXPECT_EQ(sink.count(), 0u);
    handler.SetFile("ARTIKLI");
    handler.SetErrorText("disk full");
    handler.SetError(13);
    EXPECT_EQ(sink.count(), 0u);
    EXPECT_EQ(handler.GetError(), 13);
    EXPECT_EQ(handler.Status().errorMessage,
              "An error (disk full) was experienced when deleting a record from the ARTIKLI file.");
    EXPECT_EQ(handler.Throw(), level::Notify);
    EXPECT_EQ(sink.last().number, 13);
}

TEST_F(ErrorsTest, ProcedureNamesNestAndGoWithTheMessage) {
    handler.SetProcedureName("BrowseNazivi");
    handler.SetProcedureName("UpdateNazivi");
    handler.Throw(7);
    EXPECT_EQ(sink.last().procedure, "UpdateNazivi");
    handler.SetProcedureName();
    EXPECT_EQ(handler.GetProcedureName(), "BrowseNazivi");
    handler.SetProcedureName();
    handler.SetProcedureName();  // one too many: stays empty
    EXPECT_EQ(handler.GetProcedureName(), "");
}

TEST_F(ErrorsTest, StateIsPerThread) {
    handler.SetField("A:MAIN");
    handler.SetProcedureName("Main");
    handler.SetError(36);
    std::string fieldSeen, procSeen;
    int errorSeen = -1;
    auto t = startThread([&] {
        fieldSeen = handler.Status().field;
        procSeen = handler.GetProcedureName();
        errorSeen = handler.GetError();
        handler.SetField("B:OTHER");
        handler.ThrowMessage(18, "NAZIVI");
    });
    t.join();
    EXPECT_EQ(fieldSeen, "");
    EXPECT_EQ(procSeen, "");
    EXPECT_EQ(errorSeen, 0);
    EXPECT_EQ(sink.last().text, "The value of B:OTHER must be found in the NAZIVI file.");
    EXPECT_EQ(handler.Status().field, "A:MAIN");
    EXPECT_EQ(handler.GetError(), 36);
    handler.SetProcedureName();
}

// A status source of its own, as a library that keeps its per-thread status
// itself passes it.
ErrorStatus& ownStatus() {
    thread_local ErrorStatus s;
    return s;
}

TEST_F(ErrorsTest, InitWithAStatusSourceUsesIt) {
    ErrorClass own;
    own.Init(&ownStatus);
    own.SetField("OWN:FIELD");
    EXPECT_EQ(ownStatus().field, "OWN:FIELD");
    EXPECT_NE(handler.Status().field, "OWN:FIELD");
}

TEST_F(ErrorsTest, HandlerSinkOverridesTheProcessSink) {
    RecordingMessageSink own;
    handler.SetSink(&own);
    handler.Throw(28);
    EXPECT_EQ(own.count(), 1u);
    EXPECT_EQ(sink.count(), 0u);
    handler.SetSink(nullptr);
    handler.Throw(28);
    EXPECT_EQ(sink.count(), 1u);
}

TEST(MessageSinks, RecordingSinkAnswersQueueThenDefault) {
    RecordingMessageSink s;
    Message m;
    m.captions = {"Da", "Ne"};
    m.defaultButton = 2;
    s.answer(1);
    EXPECT_EQ(s.show(m), 1);
    EXPECT_EQ(s.show(m), 2);
    s.clear();
    EXPECT_EQ(s.count(), 0u);
    EXPECT_THROW(s.last(), std::out_of_range);
}

TEST(MessageSinks, ScopedSinkRestoresThePrevious) {
    MessageSink& before = messageSink();
    RecordingMessageSink a;
    {
        ScopedMessageSink s(a);
        EXPECT_EQ(&messageSink(), &a);
        Message m;
        m.text = "x";
        showMessage(m);
    }
    EXPECT_EQ(&messageSink(), &before);
    EXPECT_EQ(a.count(), 1u);
}

}  // namespace
