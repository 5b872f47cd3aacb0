// The shared globals of the data library, with their widths and load values,
// and the registry that finds a global by name.
#include "datalib/runtime/globals.h"

#include "platform/db/sql.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::datalib {

void InitGlobalVariables() {
    for (Global* g : allGlobals()) g->reset();
}

std::string WorkTableName(std::string_view purpose) {
    if (dh::rt::sub(OP_SISTEM.get(), 8, 1) != "X") return "#zzz_" + std::string(purpose);
    return dh::db::uniqueWorkTableName(purpose);
}

}  // namespace dh::datalib

using dh::datalib::ByteGlobal;
using dh::datalib::CStringGlobal;
using dh::datalib::FixedTextGlobal;
using dh::datalib::LongGlobal;
using dh::datalib::ShortGlobal;

// ---- Company identity ----
FixedTextGlobal NAZIVFIRME{"NAZIVFIRME", 255};
FixedTextGlobal ADRESA{"ADRESA", 50};
FixedTextGlobal MESTO{"MESTO", 50};
FixedTextGlobal PTT{"PTT", 50};
FixedTextGlobal OPSTINA{"OPSTINA", 50};
FixedTextGlobal PIB{"PIB", 50};
FixedTextGlobal EPPDV{"EPPDV", 50};
FixedTextGlobal DELATNOST{"DELATNOST", 50};
FixedTextGlobal REGBROJ{"REGBROJ", 50};
FixedTextGlobal MATBROJ{"MATBROJ", 50};
FixedTextGlobal TELEFON{"TELEFON", 50};
FixedTextGlobal ZIRORAC1{"ZIRORAC1", 50};
FixedTextGlobal ZIRORAC2{"ZIRORAC2", 50};
FixedTextGlobal ODG_LICE{"ODG_LICE", 50};
FixedTextGlobal APR{"APR", 50};
FixedTextGlobal BUDZET{"BUDZET", 50};
FixedTextGlobal MONITOR{"MONITOR", 50};
FixedTextGlobal OP_SISTEM{"OP_SISTEM", 50};
FixedTextGlobal COMPUTER{"COMPUTER", 50};
FixedTextGlobal PRINTER{"PRINTER", 50};

// ---- Business year, working period and databases ----
LongGlobal RAD_GOD{"RAD_GOD"};
LongGlobal ODDATUMA{"ODDATUMA"};
LongGlobal DODATUMA{"DODATUMA"};
LongGlobal ZDATUM{"ZDATUM"};
LongGlobal ZKDATUM{"ZKDATUM"};
FixedTextGlobal MSBASE{"MSBASE", 35};
FixedTextGlobal IMEFOLDERA{"IMEFOLDERA", 30};
FixedTextGlobal SERVERVREME{"SERVERVREME", 50};
LongGlobal SERVERDATUM{"SERVERDATUM"};
LongGlobal SERVERSAT{"SERVERSAT"};
CStringGlobal VERZIJA{"VERZIJA", 10};

// ---- Connection strings ----
FixedTextGlobal CON{"CON", 175};
FixedTextGlobal CONVER{"CONVER", 175};
FixedTextGlobal SMSCON{"SMSCON", 140};
FixedTextGlobal MYSQLCON{"MYSQLCON", 140};
FixedTextGlobal CONTMP{"CONTMP", 175};
LongGlobal MSSQL_EXIST{"MSSQL_EXIST"};

// ---- User and document in work ----
CStringGlobal GLO_COMPUTERNAME{"GLO:COMPUTERNAME", 36};
ByteGlobal GLO_LIMIT{"GLO:LIMIT"};
ByteGlobal ONJEADMIN{"ONJEADMIN"};
CStringGlobal GLO_NALOG{"GLO:NALOG", 11};
FixedTextGlobal COPYRIGHT{"COPYRIGHT", 30, "Datahall poslovni sistem"};

// ---- Weighbridge scale ----
ShortGlobal GLOVAGA{"GLOVAGA"};
ShortGlobal GLOVAGAR{"GLOVAGAR"};
CStringGlobal COMPORT{"COMPORT", 6};
LongGlobal BAUDRATE{"BAUDRATE"};
ShortGlobal PORTID{"PORTID"};
CStringGlobal STARTSIMBOL{"STARTSIMBOL", 2};
ShortGlobal DUZINASEKVENCE{"DUZINASEKVENCE"};
ShortGlobal ODPOZICIJE{"ODPOZICIJE"};
ShortGlobal DOPOZICIJE{"DOPOZICIJE"};
CStringGlobal TIPVAGE{"TIPVAGE", 20};
ByteGlobal SAKRI{"SAKRI"};
ByteGlobal PREUZMI{"PREUZMI"};
ByteGlobal BROJKOPIJAD{"BROJKOPIJAD"};

// ---- Printing ----
ShortGlobal BROJKOPIJA{"BROJKOPIJA"};

// ---- Issuer of invoices ----
FixedTextGlobal IZDAO{"IZDAO", 25};
FixedTextGlobal ADRESA_IZD{"ADRESA_IZD", 35};
FixedTextGlobal JMBG_IZD{"JMBG_IZD", 13};
FixedTextGlobal LK_IZD{"LK_IZD", 20};
FixedTextGlobal TELEFON_IZD{"TELEFON_IZD", 15};

// ---- Filters and file names ----
FixedTextGlobal IMEDATOTEKE{"IMEDATOTEKE", 1024};
FixedTextGlobal AUTOINC_STR{"AUTOINC_STR", 1024};

// ---- Payroll and other shared values ----
FixedTextGlobal ZAP_OSN{"ZAP_OSN", 9, "Zaposleni"};
ShortGlobal IQQ{"IQQ"};
FixedTextGlobal GLO_MAGACIN{"GLO:MAGACIN", 3};
FixedTextGlobal GLO_ARTIKAL{"GLO:ARTIKAL", 7};
FixedTextGlobal GLO_ANALITIKA{"GLO:ANALITIKA", 5};
FixedTextGlobal GLO_KAT1{"GLO:KAT1", 30};
FixedTextGlobal GLO_KAT2{"GLO:KAT2", 30};
FixedTextGlobal GLO_KAT3{"GLO:KAT3", 30};
FixedTextGlobal GLOSHPRO{"GLOSHPRO", 3};
FixedTextGlobal USBULM{"USBULM", 40};
FixedTextGlobal USBART{"USBART", 40};
FixedTextGlobal USBNAZ{"USBNAZ", 40};
FixedTextGlobal USBPRULM{"USBPRULM", 40};
FixedTextGlobal USBULK{"USBULK", 40};
FixedTextGlobal USBPRULK{"USBPRULK", 40};
FixedTextGlobal USBFAK{"USBFAK", 40};
FixedTextGlobal USBFPROM{"USBFPROM", 40};
FixedTextGlobal EMSERVER{"EMSERVER", 60};
FixedTextGlobal EMUSER{"EMUSER", 60};
FixedTextGlobal EMPASS{"EMPASS", 60};
FixedTextGlobal EMSENDER{"EMSENDER", 60};
LongGlobal EMPORT{"EMPORT"};

// ---- Table-name globals ----
FixedTextGlobal AINC_DAT{"AINC_DAT", 40};
FixedTextGlobal ARTBROJ_DAT{"ARTBROJ_DAT", 60};
FixedTextGlobal ASTANJA1_DAT{"ASTANJA1_DAT", 60};
FixedTextGlobal ASTANJAK_DAT{"ASTANJAK_DAT", 40};
FixedTextGlobal ASTANJAP_DAT{"ASTANJAP_DAT", 40};
FixedTextGlobal ASTANJAR_DAT{"ASTANJAR_DAT", 40};
FixedTextGlobal ASTANJAX_DAT{"ASTANJAX_DAT", 40};
FixedTextGlobal ASTANJA_DAT{"ASTANJA_DAT", 40};
FixedTextGlobal B1_DAT{"B1_DAT", 40};
FixedTextGlobal B3_DAT{"B3_DAT", 40};
FixedTextGlobal BABS_DAT{"BABS_DAT", 40};
FixedTextGlobal BILANS_DAT{"BILANS_DAT", 40};
FixedTextGlobal BPBS_DAT{"BPBS_DAT", 40};
FixedTextGlobal BPIR_DAT{"BPIR_DAT", 40};
FixedTextGlobal BS_DAT{"BS_DAT", 40};
FixedTextGlobal BUD5_DAT{"BUD5_DAT", 40};
FixedTextGlobal BU_DAT{"BU_DAT", 40};
FixedTextGlobal DISPOZS_DAT{"DISPOZS_DAT", 60};
FixedTextGlobal DISPOZV_DAT{"DISPOZV_DAT", 60};
FixedTextGlobal EIZVPOD_DAT{"EIZVPOD_DAT", 40};
FixedTextGlobal EXP_DAT{"EXP_DAT", 128};
FixedTextGlobal GRUPEO_DAT{"GRUPEO_DAT", 40};
FixedTextGlobal JSONPOS_DAT{"JSONPOS_DAT", 60};
FixedTextGlobal JSONRES_DAT{"JSONRES_DAT", 60};
FixedTextGlobal KASTANJA_DAT{"KASTANJA_DAT", 40};
FixedTextGlobal KEPO_DAT{"KEPO_DAT", 40};
FixedTextGlobal KIIF_DAT{"KIIF_DAT", 40};
FixedTextGlobal KIR_DAT{"KIR_DAT", 40};
FixedTextGlobal KKNJIZ_DAT{"KKNJIZ_DAT", 40};
FixedTextGlobal KOBRACUN_DAT{"KOBRACUN_DAT", 40};
FixedTextGlobal KOMPENZ_DAT{"KOMPENZ_DAT", 40};
FixedTextGlobal KPSTANJA_DAT{"KPSTANJA_DAT", 40};
FixedTextGlobal LET_TMP_DAT{"LET_TMP_DAT", 40};
FixedTextGlobal LNABCENE_DAT{"LNABCENE_DAT", 40};
FixedTextGlobal MPRAVAT_DAT{"MPRAVAT_DAT", 60};
FixedTextGlobal NORMATIVR_DAT{"NORMATIVR_DAT", 40};
FixedTextGlobal NOVTOK_DAT{"NOVTOK_DAT", 40};
FixedTextGlobal OAO_DAT{"OAO_DAT", 40};
FixedTextGlobal ODVAGEP_DAT{"ODVAGEP_DAT", 60};
FixedTextGlobal OSREZ_DAT{"OSREZ_DAT", 60};
FixedTextGlobal OSRPRO_DAT{"OSRPRO_DAT", 40};
FixedTextGlobal OSRSRE_DAT{"OSRSRE_DAT", 40};
FixedTextGlobal OSTAVKED_DAT{"OSTAVKED_DAT", 40};
FixedTextGlobal OSTAVKE_DAT{"OSTAVKE_DAT", 40};
FixedTextGlobal PDV72_DAT{"PDV72_DAT", 60};
FixedTextGlobal PLA_DOPRIN_DAT{"PLA_DOPRIN_DAT", 40, "PLA_DOPRIN"};
FixedTextGlobal PLA_KARTON_DAT{"PLA_KARTON_DAT", 40, "PLA_KARTON"};
FixedTextGlobal PLA_KPROM_DAT{"PLA_KPROM_DAT", 40, "PLA_KPROM"};
FixedTextGlobal PLA_KREDIT_DAT{"PLA_KREDIT_DAT", 40, "PLA_KREDIT"};
FixedTextGlobal PLA_M4K_DAT{"PLA_M4K_DAT", 40, "PLA_M4K"};
FixedTextGlobal PLA_OBRACUNI_DAT{"PLA_OBRACUNI_DAT", 40, "PLA_OBRACUNI"};
FixedTextGlobal PLA_ODOBRAZ_DAT{"PLA_ODOBRAZ_DAT", 40, "PLA_ODOBRAZ"};
FixedTextGlobal PLA_ODTAB2_DAT{"PLA_ODTAB2_DAT", 40, "PLA_ODTAB2"};
FixedTextGlobal PLA_ODTABLA_DAT{"PLA_ODTABLA_DAT", 40, "PLA_ODTABLA"};
FixedTextGlobal PLA_OPJ_DAT{"PLA_OPJ_DAT", 40, "PLA_OPJ"};
FixedTextGlobal PLA_OPROMET_DAT{"PLA_OPROMET_DAT", 40, "PLA_OPROMET"};
FixedTextGlobal PLA_OSOBR1_DAT{"PLA_OSOBR1_DAT", 40, "PLA_OSOBR1"};
FixedTextGlobal PLA_OSOBR_DAT{"PLA_OSOBR_DAT", 40, "PLA_OSOBR"};
FixedTextGlobal PLA_POPJ1_DAT{"PLA_POPJ1_DAT", 40, "PLA_POPJ1"};
FixedTextGlobal PLA_PPOD1_DAT{"PLA_PPOD1_DAT", 40, "PLA_PPOD1"};
FixedTextGlobal PLA_PROMET_DAT{"PLA_PROMET_DAT", 40, "PLA_PROMET"};
FixedTextGlobal PLA_PVIRMAN_DAT{"PLA_PVIRMAN_DAT", 40, "PLA_PVIRMAN"};
FixedTextGlobal PLA_RANIJE_DAT{"PLA_RANIJE_DAT", 40, "PLA_RANIJE"};
FixedTextGlobal PLA_REKSATI_DAT{"PLA_REKSATI_DAT", 40, "PLA_REKSATI"};
FixedTextGlobal PLA_S1PECPP_DAT{"PLA_S1PECPP_DAT", 40, "PLA_S1PECPP"};
FixedTextGlobal PLA_SOD_DAT{"PLA_SOD_DAT", 40, "PLA_SOD"};
FixedTextGlobal PLA_SPECPP_DAT{"PLA_SPECPP_DAT", 40, "PLA_SPECPP"};
FixedTextGlobal POPDVXS_DAT{"POPDVXS_DAT", 60};
FixedTextGlobal POPDVX_DAT{"POPDVX_DAT", 60};
FixedTextGlobal PPRAVAT_DAT{"PPRAVAT_DAT", 60};
FixedTextGlobal PRIJEMTMP_DAT{"PRIJEMTMP_DAT", 60};
FixedTextGlobal PSOSTAV_DAT{"PSOSTAV_DAT", 40};
FixedTextGlobal RAMOSR_DAT{"RAMOSR_DAT", 40};
FixedTextGlobal REKAOP_DAT{"REKAOP_DAT", 40};
FixedTextGlobal REKAP1_DAT{"REKAP1_DAT", 40};
FixedTextGlobal REKAPOSR_DAT{"REKAPOSR_DAT", 40};
FixedTextGlobal REKAP_DAT{"REKAP_DAT", 40};
FixedTextGlobal REKMPROD_DAT{"REKMPROD_DAT", 40};
FixedTextGlobal REK_DAT{"REK_DAT", 40};
FixedTextGlobal RESULTSET_DAT{"RESULTSET_DAT", 40};
FixedTextGlobal RKPTRG_DAT{"RKPTRG_DAT", 60};
FixedTextGlobal ROSR_DAT{"ROSR_DAT", 40};
FixedTextGlobal ROZ_DAT{"ROZ_DAT", 40};
FixedTextGlobal RTMOSR_DAT{"RTMOSR_DAT", 40};
FixedTextGlobal RUL1_DAT{"RUL1_DAT", 40};
FixedTextGlobal RUL2_DAT{"RUL2_DAT", 40};
FixedTextGlobal RUL_DAT{"RUL_DAT", 40};
FixedTextGlobal SKDEVPR_DAT{"SKDEVPR_DAT", 40};
FixedTextGlobal SKPROTMP_DAT{"SKPROTMP_DAT", 60};
FixedTextGlobal SKSTANJA_DAT{"SKSTANJA_DAT", 60};
FixedTextGlobal SSRAV_DAT{"SSRAV_DAT", 40};
FixedTextGlobal STANJAD_DAT{"STANJAD_DAT", 40};
FixedTextGlobal STANJAO_DAT{"STANJAO_DAT", 40};
FixedTextGlobal STANJA_DAT{"STANJA_DAT", 40};
FixedTextGlobal TG_DAT{"TG_DAT", 60};
FixedTextGlobal TKNJIGA_DAT{"TKNJIGA_DAT", 40};
FixedTextGlobal TOSPY_DAT{"TOSPY_DAT", 40};
FixedTextGlobal TSQLVAR_DAT{"TSQLVAR_DAT", 40};
FixedTextGlobal TTKNJIGA_DAT{"TTKNJIGA_DAT", 40};
FixedTextGlobal TZADUZ_DAT{"TZADUZ_DAT", 40};
FixedTextGlobal UTROSAK_DAT{"UTROSAK_DAT", 40};
FixedTextGlobal UTROSK_DAT{"UTROSK_DAT", 40};
FixedTextGlobal UTROSP_DAT{"UTROSP_DAT", 40};
FixedTextGlobal VGSTA_DAT{"VGSTA_DAT", 60};
FixedTextGlobal VGSTA_PAR_A_DAT{"VGSTA_PAR_A_DAT", 60};
FixedTextGlobal VGSTA_PAR_DAT{"VGSTA_PAR_DAT", 60};
FixedTextGlobal VGSTA_PAR_SVE_DAT{"VGSTA_PAR_SVE_DAT", 60};
FixedTextGlobal VGSTA_PAR_VA_DAT{"VGSTA_PAR_VA_DAT", 60};
FixedTextGlobal VGSTA_PAR_V_DAT{"VGSTA_PAR_V_DAT", 60};
FixedTextGlobal VGSTA_P_DAT{"VGSTA_P_DAT", 60};
FixedTextGlobal VGSTA_SVE_DAT{"VGSTA_SVE_DAT", 60};
FixedTextGlobal VGSTA_VP_DAT{"VGSTA_VP_DAT", 60};
FixedTextGlobal VGSTA_V_DAT{"VGSTA_V_DAT", 60};
FixedTextGlobal VUREK_DAT{"VUREK_DAT", 60};
FixedTextGlobal XASTANJA_DAT{"XASTANJA_DAT", 40};
FixedTextGlobal XDART_DAT{"XDART_DAT", 60};
FixedTextGlobal XGKCHK_DAT{"XGKCHK_DAT", 40};
FixedTextGlobal XKEPUCHK_DAT{"XKEPUCHK_DAT", 40};
FixedTextGlobal XMLIZVOD_DAT{"XMLIZVOD_DAT", 60};
FixedTextGlobal XOBRPROS_DAT{"XOBRPROS_DAT", 40};
FixedTextGlobal XREKPROMETM_DAT{"XREKPROMETM_DAT", 40};
FixedTextGlobal XSTAART_DAT{"XSTAART_DAT", 40};
FixedTextGlobal XSVENAB_DAT{"XSVENAB_DAT", 40};
FixedTextGlobal XUTROS_DAT{"XUTROS_DAT", 40};
FixedTextGlobal ZBSTANJA_DAT{"ZBSTANJA_DAT", 40};
