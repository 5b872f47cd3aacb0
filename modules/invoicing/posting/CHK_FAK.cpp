// CHK_FAK: the wholesale invoices whose lines (FPROMET, warehouses before
// "099") differ from the goods their posting issued (RMPROMET kind "F").
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/controls.h"

namespace dh::billbook {

void CHK_FAK() {
    RunPostingControl({"CHK_FAK", "KONTROLA (FAKTURE VELEPRODAJA)", "chk_fak",
                       "SELECT MAGACIN AS SH, VRSTAKNJIZ AS VK, BROJ AS NALOG, SUM(IZNOS) AS UNETO, 0E2 AS KNJIZENO "
                       "FROM FPROMET WHERE MAGACIN < '099' GROUP BY MAGACIN, VRSTAKNJIZ, BROJ",
                       "SELECT SIFRAMAG, VRSTAKNJIZ, NALOG, 0E2, SUM(POTRAZUJE) FROM RMPROMET "
                       "WHERE VRSTAKNJIZ = 'F' AND SIFRAMAG < '099' GROUP BY SIFRAMAG, VRSTAKNJIZ, NALOG",
                       "UNETO - unete stavke u veleprodajnim fakturama", "KNJIŽENO - proknjiženo u artiklima magacina"});
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(CHK_FAK);
