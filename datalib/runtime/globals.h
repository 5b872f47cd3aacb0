// The shared globals of the data library: process-wide values through which
// the host, the weighing-station programs and the module libraries pass the
// company, the period, the connection strings, the user, the scale settings,
// filters, file names and the names of work tables; and the three per-thread
// request variables of a window. The few the platform reads itself are
// defined there and exported here under the same names.
//
// Every global has one kind and width (see global_var.h); a write stores the
// whole value cut or padded to that width. At load every fixed text is blank,
// every text empty and every number 0, except COPYRIGHT, ZAP_OSN and the
// payroll table names. A name written with a colon (GLO:NAME) is spelled with
// an underscore here (GLO_NAME); findGlobal() finds either spelling.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "datalib/runtime/global_var.h"

// ---- Company identity (set by the host at start-up; modules read them) ----
extern dh::datalib::FixedTextGlobal NAZIVFIRME;   // fixed text 255: company name
extern dh::datalib::FixedTextGlobal ADRESA;       // fixed text 50: street address
extern dh::datalib::FixedTextGlobal MESTO;        // fixed text 50: town
extern dh::datalib::FixedTextGlobal PTT;          // fixed text 50: postal code
extern dh::datalib::FixedTextGlobal OPSTINA;      // fixed text 50: municipality
extern dh::datalib::FixedTextGlobal PIB;          // fixed text 50: tax identification number
extern dh::datalib::FixedTextGlobal EPPDV;        // fixed text 50: VAT registration number
extern dh::datalib::FixedTextGlobal DELATNOST;    // fixed text 50: activity code
extern dh::datalib::FixedTextGlobal REGBROJ;      // fixed text 50: register number
extern dh::datalib::FixedTextGlobal MATBROJ;      // fixed text 50: registration number
extern dh::datalib::FixedTextGlobal TELEFON;      // fixed text 50: telephone
extern dh::datalib::FixedTextGlobal ZIRORAC1;     // fixed text 50: bank account
extern dh::datalib::FixedTextGlobal ZIRORAC2;     // fixed text 50: second bank account
extern dh::datalib::FixedTextGlobal ODG_LICE;     // fixed text 50: responsible person
extern dh::datalib::FixedTextGlobal APR;          // fixed text 50: switch text (first character)
extern dh::datalib::FixedTextGlobal BUDZET;       // fixed text 50: budget-user setting
extern dh::datalib::FixedTextGlobal MONITOR;      // fixed text 50
extern dh::datalib::FixedTextGlobal OP_SISTEM;    // fixed text 50: options string (character 8 "X": permanent work tables)
extern dh::datalib::FixedTextGlobal COMPUTER;     // fixed text 50
extern dh::datalib::FixedTextGlobal PRINTER;      // fixed text 50

// ---- Business year, working period and databases ----
extern dh::datalib::LongGlobal RAD_GOD;           // business year
extern dh::datalib::LongGlobal ODDATUMA;          // day number: start of the working period
extern dh::datalib::LongGlobal DODATUMA;          // day number: end of the working period
extern dh::datalib::LongGlobal ZDATUM;            // day number: document lock date
extern dh::datalib::LongGlobal ZKDATUM;           // day number: posting lock date
extern dh::datalib::FixedTextGlobal MSBASE;       // fixed text 35: company-year database name
extern dh::datalib::FixedTextGlobal IMEFOLDERA;   // fixed text 30: program folder name without the year
extern dh::datalib::FixedTextGlobal SERVERVREME;  // fixed text 50: server date and time as text
extern dh::datalib::LongGlobal SERVERDATUM;       // day number: server date
extern dh::datalib::LongGlobal SERVERSAT;         // server clock time
extern dh::datalib::CStringGlobal VERZIJA;        // text 10: program version

// ---- Connection strings (owners of the SQL tables) ----
extern dh::datalib::FixedTextGlobal CON;          // fixed text 175: company-year database
extern dh::datalib::FixedTextGlobal CONVER;       // fixed text 175: version-check server
extern dh::datalib::FixedTextGlobal SMSCON;       // fixed text 140: SMS gateway database
extern dh::datalib::FixedTextGlobal MYSQLCON;     // fixed text 140: ODBC data source
extern dh::datalib::FixedTextGlobal CONTMP;       // fixed text 175: spare
extern dh::datalib::LongGlobal MSSQL_EXIST;       // host-side indicator

// ---- User and document in work ----
extern dh::datalib::CStringGlobal GLO_COMPUTERNAME;   // GLO:COMPUTERNAME, text 36: user "-" workstation
extern dh::datalib::ByteGlobal GLO_LIMIT;             // GLO:LIMIT: 1 restricted user
extern dh::datalib::ByteGlobal ONJEADMIN;             // 1 administrator
extern dh::datalib::CStringGlobal GLO_NALOG;          // GLO:NALOG, text 11: key of the document in work
extern dh::datalib::FixedTextGlobal COPYRIGHT;        // fixed text 30: caption line

// ---- Weighbridge scale ----
extern dh::datalib::ShortGlobal GLOVAGA;          // scale number
extern dh::datalib::ShortGlobal GLOVAGAR;         // weigher number
extern dh::datalib::CStringGlobal COMPORT;        // text 6: serial port name
extern dh::datalib::LongGlobal BAUDRATE;          // baud rate
extern dh::datalib::ShortGlobal PORTID;           // handle of the open port, negative on failure
extern dh::datalib::CStringGlobal STARTSIMBOL;    // text 2: start character of a message
extern dh::datalib::ShortGlobal DUZINASEKVENCE;   // length of one message
extern dh::datalib::ShortGlobal ODPOZICIJE;       // first position of the weight
extern dh::datalib::ShortGlobal DOPOZICIJE;       // last position of the weight
extern dh::datalib::CStringGlobal TIPVAGE;        // text 20: scale type
extern dh::datalib::ByteGlobal SAKRI;             // 1 when the type text contains "#"
extern dh::datalib::ByteGlobal PREUZMI;           // automatic taking of the weight on
extern dh::datalib::ByteGlobal BROJKOPIJAD;       // copies of the weighing ticket

// ---- Printing ----
extern dh::datalib::ShortGlobal BROJKOPIJA;       // copies to print

// ---- Issuer of invoices ----
extern dh::datalib::FixedTextGlobal IZDAO;        // fixed text 25
extern dh::datalib::FixedTextGlobal ADRESA_IZD;   // fixed text 35
extern dh::datalib::FixedTextGlobal JMBG_IZD;     // fixed text 13
extern dh::datalib::FixedTextGlobal LK_IZD;       // fixed text 20
extern dh::datalib::FixedTextGlobal TELEFON_IZD;  // fixed text 15

// ---- Filters and file names ----
extern dh::datalib::FixedTextGlobal IMEDATOTEKE;  // fixed text 1024: picked file name
extern dh::datalib::FixedTextGlobal AUTOINC_STR;  // fixed text 1024: spare

// ---- Payroll and other shared values ----
extern dh::datalib::FixedTextGlobal ZAP_OSN;      // fixed text 9, "Zaposleni" at load
extern dh::datalib::ShortGlobal IQQ;              // counter of the weighing-station programs
extern dh::datalib::FixedTextGlobal GLO_MAGACIN;  // GLO:MAGACIN, fixed text 3
extern dh::datalib::FixedTextGlobal GLO_ARTIKAL;  // GLO:ARTIKAL, fixed text 7
extern dh::datalib::FixedTextGlobal GLO_ANALITIKA;  // GLO:ANALITIKA, fixed text 5
extern dh::datalib::FixedTextGlobal GLO_KAT1;     // GLO:KAT1, fixed text 30
extern dh::datalib::FixedTextGlobal GLO_KAT2;     // GLO:KAT2, fixed text 30
extern dh::datalib::FixedTextGlobal GLO_KAT3;     // GLO:KAT3, fixed text 30
extern dh::datalib::FixedTextGlobal GLOSHPRO;     // fixed text 3: shop code
extern dh::datalib::FixedTextGlobal USBULM;       // fixed text 40 each: host-side texts
extern dh::datalib::FixedTextGlobal USBART;
extern dh::datalib::FixedTextGlobal USBNAZ;
extern dh::datalib::FixedTextGlobal USBPRULM;
extern dh::datalib::FixedTextGlobal USBULK;
extern dh::datalib::FixedTextGlobal USBPRULK;
extern dh::datalib::FixedTextGlobal USBFAK;
extern dh::datalib::FixedTextGlobal USBFPROM;
extern dh::datalib::FixedTextGlobal EMSERVER;     // fixed text 60 each: e-mail settings
extern dh::datalib::FixedTextGlobal EMUSER;
extern dh::datalib::FixedTextGlobal EMPASS;
extern dh::datalib::FixedTextGlobal EMSENDER;
extern dh::datalib::LongGlobal EMPORT;            // e-mail server port

// ---- Table-name globals: the SQL name or file path of the tables named
// after them; fixed text 40 or 60 (EXP_DAT 128, a file path). Blank at load
// except the payroll names, which hold "PLA_" and the table label. ----
extern dh::datalib::FixedTextGlobal AINC_DAT;
extern dh::datalib::FixedTextGlobal ARTBROJ_DAT;
extern dh::datalib::FixedTextGlobal ASTANJA1_DAT;
extern dh::datalib::FixedTextGlobal ASTANJAK_DAT;
extern dh::datalib::FixedTextGlobal ASTANJAP_DAT;
extern dh::datalib::FixedTextGlobal ASTANJAR_DAT;
extern dh::datalib::FixedTextGlobal ASTANJAX_DAT;
extern dh::datalib::FixedTextGlobal ASTANJA_DAT;
extern dh::datalib::FixedTextGlobal B1_DAT;
extern dh::datalib::FixedTextGlobal B3_DAT;
extern dh::datalib::FixedTextGlobal BABS_DAT;
extern dh::datalib::FixedTextGlobal BILANS_DAT;
extern dh::datalib::FixedTextGlobal BPBS_DAT;
extern dh::datalib::FixedTextGlobal BPIR_DAT;
extern dh::datalib::FixedTextGlobal BS_DAT;
extern dh::datalib::FixedTextGlobal BUD5_DAT;
extern dh::datalib::FixedTextGlobal BU_DAT;
extern dh::datalib::FixedTextGlobal DISPOZS_DAT;
extern dh::datalib::FixedTextGlobal DISPOZV_DAT;
extern dh::datalib::FixedTextGlobal EIZVPOD_DAT;
extern dh::datalib::FixedTextGlobal EXP_DAT;
extern dh::datalib::FixedTextGlobal GRUPEO_DAT;
extern dh::datalib::FixedTextGlobal JSONPOS_DAT;
extern dh::datalib::FixedTextGlobal JSONRES_DAT;
extern dh::datalib::FixedTextGlobal KASTANJA_DAT;
extern dh::datalib::FixedTextGlobal KEPO_DAT;
extern dh::datalib::FixedTextGlobal KIIF_DAT;
extern dh::datalib::FixedTextGlobal KIR_DAT;
extern dh::datalib::FixedTextGlobal KKNJIZ_DAT;
extern dh::datalib::FixedTextGlobal KOBRACUN_DAT;
extern dh::datalib::FixedTextGlobal KOMPENZ_DAT;
extern dh::datalib::FixedTextGlobal KPSTANJA_DAT;
extern dh::datalib::FixedTextGlobal LET_TMP_DAT;
extern dh::datalib::FixedTextGlobal LNABCENE_DAT;
extern dh::datalib::FixedTextGlobal MPRAVAT_DAT;
extern dh::datalib::FixedTextGlobal NORMATIVR_DAT;
extern dh::datalib::FixedTextGlobal NOVTOK_DAT;
extern dh::datalib::FixedTextGlobal OAO_DAT;
extern dh::datalib::FixedTextGlobal ODVAGEP_DAT;
extern dh::datalib::FixedTextGlobal OSREZ_DAT;
extern dh::datalib::FixedTextGlobal OSRPRO_DAT;
extern dh::datalib::FixedTextGlobal OSRSRE_DAT;
extern dh::datalib::FixedTextGlobal OSTAVKED_DAT;
extern dh::datalib::FixedTextGlobal OSTAVKE_DAT;
extern dh::datalib::FixedTextGlobal PDV72_DAT;
extern dh::datalib::FixedTextGlobal PLA_DOPRIN_DAT;
extern dh::datalib::FixedTextGlobal PLA_KARTON_DAT;
extern dh::datalib::FixedTextGlobal PLA_KPROM_DAT;
extern dh::datalib::FixedTextGlobal PLA_KREDIT_DAT;
extern dh::datalib::FixedTextGlobal PLA_M4K_DAT;
extern dh::datalib::FixedTextGlobal PLA_OBRACUNI_DAT;
extern dh::datalib::FixedTextGlobal PLA_ODOBRAZ_DAT;
extern dh::datalib::FixedTextGlobal PLA_ODTAB2_DAT;
extern dh::datalib::FixedTextGlobal PLA_ODTABLA_DAT;
extern dh::datalib::FixedTextGlobal PLA_OPJ_DAT;
extern dh::datalib::FixedTextGlobal PLA_OPROMET_DAT;
extern dh::datalib::FixedTextGlobal PLA_OSOBR1_DAT;
extern dh::datalib::FixedTextGlobal PLA_OSOBR_DAT;
extern dh::datalib::FixedTextGlobal PLA_POPJ1_DAT;
extern dh::datalib::FixedTextGlobal PLA_PPOD1_DAT;
extern dh::datalib::FixedTextGlobal PLA_PROMET_DAT;
extern dh::datalib::FixedTextGlobal PLA_PVIRMAN_DAT;
extern dh::datalib::FixedTextGlobal PLA_RANIJE_DAT;
extern dh::datalib::FixedTextGlobal PLA_REKSATI_DAT;
extern dh::datalib::FixedTextGlobal PLA_S1PECPP_DAT;
extern dh::datalib::FixedTextGlobal PLA_SOD_DAT;
extern dh::datalib::FixedTextGlobal PLA_SPECPP_DAT;
extern dh::datalib::FixedTextGlobal POPDVXS_DAT;
extern dh::datalib::FixedTextGlobal POPDVX_DAT;
extern dh::datalib::FixedTextGlobal PPRAVAT_DAT;
extern dh::datalib::FixedTextGlobal PRIJEMTMP_DAT;
extern dh::datalib::FixedTextGlobal PSOSTAV_DAT;
extern dh::datalib::FixedTextGlobal RAMOSR_DAT;
extern dh::datalib::FixedTextGlobal REKAOP_DAT;
extern dh::datalib::FixedTextGlobal REKAP1_DAT;
extern dh::datalib::FixedTextGlobal REKAPOSR_DAT;
extern dh::datalib::FixedTextGlobal REKAP_DAT;
extern dh::datalib::FixedTextGlobal REKMPROD_DAT;
extern dh::datalib::FixedTextGlobal REK_DAT;
extern dh::datalib::FixedTextGlobal RESULTSET_DAT;
extern dh::datalib::FixedTextGlobal RKPTRG_DAT;
extern dh::datalib::FixedTextGlobal ROSR_DAT;
extern dh::datalib::FixedTextGlobal ROZ_DAT;
extern dh::datalib::FixedTextGlobal RTMOSR_DAT;
extern dh::datalib::FixedTextGlobal RUL1_DAT;
extern dh::datalib::FixedTextGlobal RUL2_DAT;
extern dh::datalib::FixedTextGlobal RUL_DAT;
extern dh::datalib::FixedTextGlobal SKDEVPR_DAT;
extern dh::datalib::FixedTextGlobal SKPROTMP_DAT;
extern dh::datalib::FixedTextGlobal SKSTANJA_DAT;
extern dh::datalib::FixedTextGlobal SSRAV_DAT;
extern dh::datalib::FixedTextGlobal STANJAD_DAT;
extern dh::datalib::FixedTextGlobal STANJAO_DAT;
extern dh::datalib::FixedTextGlobal STANJA_DAT;
extern dh::datalib::FixedTextGlobal TG_DAT;
extern dh::datalib::FixedTextGlobal TKNJIGA_DAT;
extern dh::datalib::FixedTextGlobal TOSPY_DAT;
extern dh::datalib::FixedTextGlobal TSQLVAR_DAT;
extern dh::datalib::FixedTextGlobal TTKNJIGA_DAT;
extern dh::datalib::FixedTextGlobal TZADUZ_DAT;
extern dh::datalib::FixedTextGlobal UTROSAK_DAT;
extern dh::datalib::FixedTextGlobal UTROSK_DAT;
extern dh::datalib::FixedTextGlobal UTROSP_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_PAR_A_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_PAR_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_PAR_SVE_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_PAR_VA_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_PAR_V_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_P_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_SVE_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_VP_DAT;
extern dh::datalib::FixedTextGlobal VGSTA_V_DAT;
extern dh::datalib::FixedTextGlobal VUREK_DAT;
extern dh::datalib::FixedTextGlobal XASTANJA_DAT;
extern dh::datalib::FixedTextGlobal XDART_DAT;
extern dh::datalib::FixedTextGlobal XGKCHK_DAT;
extern dh::datalib::FixedTextGlobal XKEPUCHK_DAT;
extern dh::datalib::FixedTextGlobal XMLIZVOD_DAT;
extern dh::datalib::FixedTextGlobal XOBRPROS_DAT;
extern dh::datalib::FixedTextGlobal XREKPROMETM_DAT;
extern dh::datalib::FixedTextGlobal XSTAART_DAT;
extern dh::datalib::FixedTextGlobal XSVENAB_DAT;
extern dh::datalib::FixedTextGlobal XUTROS_DAT;
extern dh::datalib::FixedTextGlobal ZBSTANJA_DAT;

// ---- Defined by the platform, exported here under the same names ----
// GLO_NAME (login name), QUERYRESULT and QUERYDC (filters handed to a
// report), and per thread GLOBALREQUEST, GLOBALRESPONSE and VCRREQUEST: see
// platform/rt/shared_globals.h.

namespace dh::datalib {
// Gives every shared global its value at load (the module start of the
// library). The library runs it once when it is loaded; tests call it to
// start from the load values.
void InitGlobalVariables();

// The name of a work table for `purpose` ("tmpsal_skmp"), by the rule the
// libraries share: "#zzz_" and the purpose (a temporary table of the
// connection); when character 8 of OP_SISTEM is "X", the permanent name
// "zzz_", the purpose, "_", today's day number (5 digits), the clock
// (7 digits) and a random number from 1 to 999 (3 digits), each zero-padded,
// which the caller drops after use. Safe from any thread.
std::string WorkTableName(std::string_view purpose);
}  // namespace dh::datalib
