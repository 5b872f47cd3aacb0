// The two code lists of invoices without VAT, VAT categories (PDVK) and
// exemption reasons (PDVI): twins that differ only in the texts and limits
// that CodeList names. Each has a list window (a pick list with request 4,
// else a maintenance list), a form of one row and a loader that adds to the
// company's list the codes of its standard list (the template PDVKSH or
// PDVISH) that it lacks; rows the company holds keep their texts and rows
// only the company has stay.
#pragma once
#include <functional>
#include <string>

#include "platform/db/file_manager.h"
#include "platform/db/relation_manager.h"
#include "platform/db/table.h"
#include "platform/ui/window.h"

namespace dh::taxbook {

struct CodeList {
    // The running thread's tables and fields of the list and of its template.
    dh::db::Table& record;
    dh::db::Field& code;
    dh::db::Field& text;
    dh::db::Key& key;
    dh::db::FileManager& file;
    dh::db::RelationManager& relate;
    dh::db::Table& templ;
    dh::db::Field& templCode;
    dh::db::Field& templText;
    dh::db::Key& templKey;
    dh::db::FileManager& templFile;
    // Procedures and texts.
    const char* listProcedure;
    const char* listTitle;
    const char* tabCaption;
    const char* codeHeader;
    const char* codePicture;
    const char* textHeader;
    const char* textPicture;     // of the list's column
    const char* loadButton;
    const char* formProcedure;
    const char* formTitle;
    const char* codePrompt;
    const char* textPrompt;
    const char* formTextPicture;
    bool multiLineText;          // the text is typed in a multi-line field
    bool textReadOnlyInView;     // view mode: the text is read-only as well as the code
    const char* loaderProcedure;
    const char* loaderCaption;
    int expectedRows;            // the progress bar's range
    // True when the list must be loaded before it is shown.
    std::function<bool()> needsLoading;
    ::dh::ui::Procedure form, loader;
};

// The descriptions of the two lists over the running thread's buffers.
CodeList Categories();
CodeList Exemptions();

// The list window, the form and the loader of a code list.
void RunCodeList(const CodeList& list);
void RunCodeForm(const CodeList& list);
void LoadCodeList(const CodeList& list);

}  // namespace dh::taxbook
