// The ledger journal as an XML document (XML_DNEVNIK): one "stavka" element
// per posting, assembled in memory and written in one pass. Internal to the
// library.
#pragma once
#include <memory>
#include <string>

namespace dh::ledgerline {

// One posting as the journal writes it; the texts are as stored (trailing
// blanks are cut here).
struct JournalPosting {
    std::string sintetika, analitika, nazivKonta;
    int32_t datum = 0;
    std::string vrsta, dokument, tm;
    int simbol = 0;
    std::string opis;
    double duguje = 0, potrazuje = 0;
};

// The document: the declaration (windows-1250), the root element
// "dnevnik_knjizenja" and the comment "GLAVNA_KNJIGA", then the postings in
// the order added. Every line ends with CR LF; an element's text stands on a
// line of its own, an empty element is one line "<opis/>"; the texts are
// escaped (& > < ' "), the synthetic-account attribute is not.
class JournalXml {
public:
    JournalXml();
    ~JournalXml();
    void Add(const JournalPosting& p);
    // The whole file in windows-1250.
    std::string Bytes() const;

private:
    struct Doc;
    std::unique_ptr<Doc> doc_;
};

}  // namespace dh::ledgerline
