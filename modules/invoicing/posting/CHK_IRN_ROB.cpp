// CHK_IRN_ROB: the internal invoices whose lines' purchase value differs
// from what their posting took out of the warehouse (RMPROMET kind "R").
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/controls.h"

namespace dh::billbook {

void CHK_IRN_ROB() {
    RunPostingControl({"CHK_IRN_ROB", "KONTROLA (INTERNI RAČUNI) - MAGACINI", "chk_irn",
                       "SELECT MAGACIN AS SH, VRSTAKNJIZ AS VK, BROJ AS NALOG, SUM(NABVREDROBE) AS UNETO, 0E2 AS KNJIZENO "
                       "FROM PRIRACUN WHERE MAGACIN < '099' GROUP BY MAGACIN, VRSTAKNJIZ, BROJ",
                       "SELECT SIFRAMAG, VRSTAKNJIZ, NALOG, 0E2, SUM(-DUGUJE) FROM RMPROMET "
                       "WHERE VRSTAKNJIZ = 'R' AND SIFRAMAG < '099' GROUP BY SIFRAMAG, VRSTAKNJIZ, NALOG",
                       "UNETO - unete stavke u internim računima", "KNJIŽENO - proknjiženo u artiklima magacina"});
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(CHK_IRN_ROB);
