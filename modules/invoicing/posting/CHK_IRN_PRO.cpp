// CHK_IRN_PRO: the internal invoices whose lines' retail value differs from
// what their posting booked on the shop cards (PRARTPRO kind "R").
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/controls.h"

namespace dh::billbook {

// The shop cards carry the issuing warehouse as the number in SIMBOL
// (warehouse "001" as 1), so both sides meet on the warehouse's number.
void CHK_IRN_PRO() {
    RunPostingControl({"CHK_IRN_PRO", "KONTROLA (INTERNI RAČUNI) - PRODAVNICE", "chk_irn",
                       "SELECT CAST(CAST(MAGACIN AS INTEGER) AS TEXT) AS SH, VRSTAKNJIZ AS VK, BROJ AS NALOG, "
                       "SUM(PRODVREDROBE) AS UNETO, 0E2 AS KNJIZENO FROM PRIRACUN GROUP BY MAGACIN, VRSTAKNJIZ, BROJ",
                       "SELECT CAST(P.SIMBOL AS TEXT), P.VRSTAKNJIZ, P.NALOG, 0E2, SUM(P.DUGUJE) FROM PRARTPRO P "
                       "WHERE P.VRSTAKNJIZ = 'R' GROUP BY P.SIMBOL, P.VRSTAKNJIZ, P.NALOG",
                       "UNETO - unete stavke u internim računima", "KNJIŽENO - proknjiženo u artiklima prodavnica"});
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(CHK_IRN_PRO);
