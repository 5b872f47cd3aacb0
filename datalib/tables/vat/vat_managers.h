// What the VAT table definitions share: their owner and driver options, and
// the base of the file managers that check a code against a code table.
// Internal to datalib/tables/vat: modules include vat_tables.h only.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "datalib/tables/vat/vat_tables.h"

namespace dh::vat {

// Driver options of the VAT tables: over-long text is cut without an error,
// a failed connection never asks for a login.
inline constexpr const char* kOptions = "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE";

// The owner of the VAT tables: the company-year connection string.
inline std::string CompanyOwner() { return CON.get(); }

// A file manager with a field check that looks a code up in a code table.
// The table layer checks the record field by field before every insert and
// update, so a failing check also keeps the row from being written.
class LookupFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;

protected:
    // Looks a code up in its code table (CheckInFile), opening the code table
    // for the lookup when the running thread has not opened it. `base` is the
    // answer for an empty code or a thread without the code table's objects.
    int LookUp(int fieldNumber, bool handleErrors, int base, dh::db::AccessRefBase& codeTable, dh::db::Key& key,
               std::initializer_list<std::pair<dh::db::Field*, dh::db::Field*>> copies) {
        if (!codeTable) return base;
        dh::db::FileManager& fm = *codeTable;
        const bool openHere = fm.UseCount() == 0;
        if (openHere) fm.Open();
        const int r = CheckInFile(fieldNumber, handleErrors, base, fm, key, copies);
        if (openHere) fm.Close();
        return r;
    }
};

}  // namespace dh::vat
